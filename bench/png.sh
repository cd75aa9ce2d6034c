#!/usr/bin/env bash
# Compares pngopt (through zendrel-probe) with the peer PNG optimisers on the same files and prints, per tool and
# setting: files, bytes in, bytes out (the original counted where a tool's output is not smaller), saved %, CPU
# seconds (user + system of everything the tool ran) and wall seconds.
#
# Usage: bench/png.sh [CORPUS_DIR] [SETTING...]
#   CORPUS_DIR defaults to bench/corpus/png (fill it with bench/png_corpus.sh).
#   SETTINGs default to all of them; names as printed in the first column.
# Environment: PROBE (default build-png-rel/core/tools/zendrel-probe), OXIPNG (default: node_modules/.bin/oxipng
#   or the one npm installs into bench/work/npm), JOBS (files run at once, default 4).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
corpus="${1:-$here/corpus/png}"
shift || true
probe="${PROBE:-$root/build-png-rel/core/tools/zendrel-probe}"
jobs="${JOBS:-4}"
work="$here/work/png"

if [ -z "${OXIPNG:-}" ]; then
  OXIPNG="$(ls "$here"/work/npm/node_modules/oxipng/bin/oxipng-*-x86_64-unknown-linux-musl/oxipng 2>/dev/null | head -1 || true)"
  if [ -z "$OXIPNG" ] && command -v npm >/dev/null; then
    mkdir -p "$here/work/npm"
    (cd "$here/work/npm" && npm install --silent --no-audit --no-fund oxipng@1.0.1 >/dev/null 2>&1) || true
    OXIPNG="$(ls "$here"/work/npm/node_modules/oxipng/bin/oxipng-*-x86_64-unknown-linux-musl/oxipng 2>/dev/null | head -1 || true)"
  fi
fi
[ -n "$OXIPNG" ] && chmod +x "$OXIPNG"
export probe OXIPNG

# name|command; {in} and {out} are replaced by the input and output paths. A command with {files} and {dir}
# instead takes a batch of files at once and writes each result into {dir} (the probe: one process for many
# files, as the engine runs in the application, so loading its libraries is not counted per file).
settings=(
  "zendrel-p2|\"\$probe\" pngopt --preset 2 --strip safe --out {dir} {files}"
  "zendrel-max|\"\$probe\" pngopt --preset 6 --strip safe --out {dir} {files}"
  "zendrel-max-zopfli|\"\$probe\" pngopt --preset 6 --zopfli --strip safe --out {dir} {files}"
  "optipng-o2|optipng -quiet -o2 -out {out} {in}"
  "optipng-o7|optipng -quiet -o7 -out {out} {in}"
  "oxipng-o6-strip-safe|\"\$OXIPNG\" -q -o 6 --strip safe --out {out} {in}"
  "zopflipng-m|zopflipng -m -y {in} {out}"
  "pngcrush|pngcrush -q {in} {out}"
  "advpng-z4|cp {in} {out} && advpng -q -z -4 {out}"
)

wanted=("$@")
mapfile -t files < <(find "$corpus" -maxdepth 1 -type f -name '*.png' | LC_ALL=C sort)
[ "${#files[@]}" -gt 0 ] || { echo "no PNG files in $corpus (run bench/png_corpus.sh)" >&2; exit 1; }
bytes_in=0
for f in "${files[@]}"; do bytes_in=$((bytes_in + $(stat -c %s "$f"))); done

printf '%-22s %6s %12s %12s %8s %9s %9s\n' setting files bytes_in bytes_out saved% cpu_s wall_s
for entry in "${settings[@]}"; do
  name="${entry%%|*}"
  cmd="${entry#*|}"
  if [ "${#wanted[@]}" -gt 0 ] && ! printf '%s\n' "${wanted[@]}" | grep -qx "$name"; then continue; fi
  tool="${cmd%% *}"
  tool="${tool//\"/}"
  tool="${tool//\$probe/$probe}"
  tool="${tool//\$OXIPNG/$OXIPNG}"
  if [ "$tool" != "cp" ] && ! command -v "$tool" >/dev/null && [ ! -x "$tool" ]; then
    printf '%-22s (not installed)\n' "$name"
    continue
  fi
  out="$work/$name"
  rm -rf "$out"
  mkdir -p "$out"
  export cmd out
  TIMEFORMAT='%R %U %S'
  if [[ "$cmd" == *"{files}"* ]]; then
    timing=$( { time (printf '%s\0' "${files[@]}" | xargs -0 -n 8 -P "$jobs" bash -c '
        c="${cmd//\{dir\}/\"\$out\"}"; c="${c//\{files\}/\"\$@\"}"
        eval "$c" >/dev/null 2>&1 || true' _) ; } 2>&1 )
  else
    timing=$( { time (printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -I{} bash -c '
        in="$1"; o="$out/$(basename "$1")"
        c="${cmd//\{in\}/\"\$in\"}"; c="${c//\{out\}/\"\$o\"}"
        eval "$c" >/dev/null 2>&1 || rm -f "$o"' _ {}) ; } 2>&1 )
  fi
  read -r wall user sys <<<"$timing"
  bytes_out=0
  for f in "${files[@]}"; do
    size_in=$(stat -c %s "$f")
    o="$out/$(basename "$f")"
    if [ -s "$o" ] && [ "$(stat -c %s "$o")" -lt "$size_in" ]; then
      bytes_out=$((bytes_out + $(stat -c %s "$o")))
    else
      bytes_out=$((bytes_out + size_in))
    fi
  done
  awk -v n="$name" -v c="${#files[@]}" -v bi="$bytes_in" -v bo="$bytes_out" -v u="$user" -v s="$sys" -v w="$wall" \
    'BEGIN { printf "%-22s %6d %12d %12d %8.2f %9.2f %9.2f\n", n, c, bi, bo, 100 * (bi - bo) / bi, u + s, w }'
done
