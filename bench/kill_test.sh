#!/usr/bin/env bash
# Reliability: an in-place batch killed with SIGKILL at random moments never leaves a lost or damaged file.
# After every kill, every file must decode to the original's pixels (the default profile is lossless; colours
# under fully transparent pixels do not count) and the only debris allowed is a ".zendrel-*.tmp" file that a
# kill mid-write can leave (counted, then removed).
# Usage: bench/kill_test.sh [ROUNDS] [IMAGE_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
source_dir=${2:-../shared/corpus}
probe=${ZENDREL_PROBE:-build/core/tools/zendrel-probe}

work=$(mktemp -d /tmp/zendrel-kill-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/orig"
for kind in png jpeg gif tiff; do
  find "$source_dir/$kind" -maxdepth 1 -type f 2>/dev/null | sort | head -25 | xargs -r -I{} cp {} "$work/orig/"
done
"$probe" pixels "$work/orig"/* | sed "s|$work/orig/||" | sort > "$work/expected" || true

bad=0
leftovers=0
for round in $(seq 1 "$rounds"); do
  rm -rf "$work/files" && cp -r "$work/orig" "$work/files"
  "$probe" run --threads "$(nproc)" "$work/files"/* > /dev/null &
  pid=$!
  sleep "0.$(( RANDOM % 10 ))$(( RANDOM % 10 ))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  leftovers=$(( leftovers + $(find "$work/files" -name '.zendrel-*.tmp' | wc -l) ))
  find "$work/files" -name '.zendrel-*.tmp' -delete
  "$probe" pixels "$work/files"/* | sed "s|$work/files/||" | sort > "$work/actual" || true
  if ! diff -q "$work/expected" "$work/actual" >/dev/null; then
    echo "round $round: files differ from the originals:"
    diff "$work/expected" "$work/actual" | head -10
    bad=$((bad + 1))
  fi
done
echo "rounds $rounds, files $(wc -l < "$work/expected"), rounds with a damaged file $bad, temporary files left by kills $leftovers"
[ "$bad" -eq 0 ]
