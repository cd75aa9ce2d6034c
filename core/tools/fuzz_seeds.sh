#!/usr/bin/env bash
# Seeds for the fuzz targets whose first bytes pick their options (jpeg_fuzz, png_fuzz, pngopt_fuzz, webp_fuzz):
# each real file is copied with control bytes in front, so the mutations start from inputs that reach the
# pipelines' code instead of dying in the option bytes' parse.
# Usage: core/tools/fuzz_seeds.sh CONTROL_BYTES SOURCE_FOLDER OUT_FOLDER [MAX_BYTES]
#   CONTROL_BYTES: 1 for jpeg_fuzz, pngopt_fuzz and webp_fuzz, 2 for png_fuzz. Files over MAX_BYTES (default
#   100000) are left out: large seeds slow every run down.
set -euo pipefail
count=$1 source_dir=$2 out_dir=$3 max_bytes=${4:-100000}
mkdir -p "$out_dir"
for variant in 0 1 2 3; do
  find "$source_dir" -maxdepth 1 -type f -size -"$max_bytes"c -print0 | while IFS= read -r -d '' file; do
    name=$(basename "$file")
    # Different control bytes per variant, spread over the option bits.
    prefix=""
    for ((i = 0; i < count; ++i)); do
      prefix+=$(printf '\\x%02x' $(((RANDOM + variant * 67) % 256)))
    done
    { printf "$prefix"; cat "$file"; } >"$out_dir/$name.$variant"
  done
done
