#!/usr/bin/env bash
# Collects the PNG benchmark set into bench/corpus/png (git-ignored): a sample of the PNGs shipped in a few
# Debian packages (clip-art, icon themes, wallpapers), plus the shared corpus when it exists.
# Usage: bench/png_corpus.sh [PER_PACKAGE_LIMIT]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
limit="${1:-60}"
work="$here/work/debs"
out="$here/corpus/png"
mkdir -p "$work" "$out"

# package:max-files:max-bytes
packages=(
  "openclipart-png:$limit:2000000"
  "adwaita-icon-theme:$limit:2000000"
  "papirus-icon-theme:$limit:2000000"
  "breeze-icon-theme:$limit:2000000"
  "plasma-workspace-wallpapers:8:4000000"
)

for entry in "${packages[@]}"; do
  IFS=: read -r pkg max maxbytes <<<"$entry"
  dest="$work/$pkg"
  if [ ! -d "$dest/x" ]; then
    mkdir -p "$dest"
    (cd "$dest" && apt-get download -qq "$pkg" >/dev/null)
    dpkg -x "$dest"/"$pkg"_*.deb "$dest/x"
  fi
  mapfile -t files < <(find "$dest/x" -type f -name '*.png' -size -"${maxbytes}"c | LC_ALL=C sort)
  total=${#files[@]}
  [ "$total" -eq 0 ] && continue
  step=$(( (total + max - 1) / max ))
  [ "$step" -lt 1 ] && step=1
  n=0
  for ((i = 0; i < total && n < max; i += step)); do
    f="${files[$i]}"
    # Only real PNG files (some packages ship symlinks or other formats under .png).
    [ -L "$f" ] && continue
    head -c 8 "$f" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') || continue
    name="${pkg}__$(echo "${f#"$dest/x/"}" | tr '/' '_')"
    cp -n "$f" "$out/$name"
    n=$((n + 1))
  done
  echo "$pkg: $n files"
done

shared="${ZENDREL_SHARED_CORPUS:-$here/../../shared/corpus/png}"
if [ -d "$shared" ]; then
  n=0
  for f in "$shared"/*.png; do
    [ -f "$f" ] || continue
    cp -n "$f" "$out/shared__$(basename "$f")"
    n=$((n + 1))
  done
  echo "shared corpus: $n files"
fi
echo "$(find "$out" -name '*.png' | wc -l) files, $(du -sb "$out" | cut -f1) bytes in $out"
