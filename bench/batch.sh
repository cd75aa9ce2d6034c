#!/usr/bin/env bash
# Batch benchmark: the default profile over a folder of real images, at 1 thread and at all cores.
# Prints files, bytes in and out, wall seconds, files per second, CPU seconds and peak memory per run.
# Usage: bench/batch.sh [IMAGE_FOLDER]   (default: ../shared/corpus, every format)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=${1:-../shared/corpus}
probe=${ZENDREL_PROBE:-build/core/tools/zendrel-probe}
[ -x "$probe" ] || { echo "build first: scripts/test or cmake --build build" >&2; exit 1; }

work=$(mktemp -d /tmp/zendrel-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT

run_once() {
  local threads=$1 label=$2
  rm -rf "$work/files" && mkdir -p "$work/files"
  find "$source_dir" -type f \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.gif' \
    -o -iname '*.webp' -o -iname '*.tif' -o -iname '*.tiff' -o -iname '*.svg' -o -iname '*.ico' \) \
    -exec cp --backup=numbered -t "$work/files" {} +
  mapfile -t files < <(find "$work/files" -type f | sort)
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$probe" run --threads "$threads" "${files[@]}" > "$work/out.jsonl"
  read -r wall user sys peak_kb < "$work/time"
  python3 - "$work/out.jsonl" "$label" "$wall" "$user" "$sys" "$peak_kb" <<'PY'
import json, sys
path, label, wall, user, sys_s, peak = sys.argv[1:]
done = [json.loads(l) for l in open(path) if '"event":"done"' in l]
summary = [json.loads(l) for l in open(path) if '"all_done"' in l][-1]
errors = sum(1 for d in done if d["error"])
wall, cpu = float(wall), float(user) + float(sys_s)
print(f"{label:>10}  files {summary['files_total']:5d}  in {summary['bytes_before']:>11,d}  "
      f"out {summary['bytes_after']:>11,d}  saved {100*(1-summary['bytes_after']/max(1,summary['bytes_before'])):5.2f}%  "
      f"wall {wall:7.2f}s  {len(done)/max(wall,1e-9):7.1f} files/s  cpu {cpu:7.2f}s  "
      f"peak {int(peak)/1024:7.1f} MiB  errors {errors}")
PY
  echo "$wall" > "$work/wall-$label"
}

run_once 1 "1 thread"
run_once "$(nproc)" "$(nproc) threads"
python3 -c "
a=float(open('$work/wall-1 thread').read()); b=float(open('$work/wall-$(nproc) threads').read())
print(f'speed-up at $(nproc) threads: {a/max(b,1e-9):.2f}x')"
