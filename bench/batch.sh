#!/usr/bin/env bash
# Batch benchmark: the default profile over a folder of real images, at 1 thread and at all cores.
# Prints files, bytes in and out, wall seconds, files per second, CPU seconds and peak memory per run, the
# speed-up, and the engine's own overhead: a run whose profile ignores every format still reads, detects and
# reports each file, so its CPU time against the full run's is what the engine costs beside the pipelines.
# Usage: bench/batch.sh [IMAGE_FOLDER] [MAX_FILES]   (default: ../shared/corpus, every format; all files)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=${1:-../shared/corpus}
max_files=${2:-100000}
probe=${ZENDREL_PROBE:-build/core/tools/zendrel-probe}
[ -x "$probe" ] || { echo "build first: scripts/test or cmake --build build" >&2; exit 1; }

work=$(mktemp -d /tmp/zendrel-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT

"$probe" default-profile bench | python3 -c '
import json, sys
profile = json.load(sys.stdin)
for settings in profile["formats"].values():
    settings["action"] = "ignore"
print(json.dumps(profile))' > "$work/ignore.json"

prepare() {
  rm -rf "$work/files" && mkdir -p "$work/files"
  find "$source_dir" -type f \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.gif' \
    -o -iname '*.webp' -o -iname '*.tif' -o -iname '*.tiff' -o -iname '*.svg' -o -iname '*.ico' \) \
    | sort | head -n "$max_files" | while read -r f; do cp --backup=numbered "$f" "$work/files/"; done
}

run_once() {
  local threads=$1 label=$2
  shift 2
  prepare
  mapfile -t files < <(find "$work/files" -type f | sort)
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$probe" run --threads "$threads" "$@" "${files[@]}" \
    > "$work/out.jsonl"
  read -r wall user sys peak_kb < "$work/time"
  python3 - "$work/out.jsonl" "$label" "$wall" "$user" "$sys" "$peak_kb" <<'PY'
import json, sys
path, label, wall, user, sys_s, peak = sys.argv[1:]
lines = [json.loads(l) for l in open(path)]
done = [d for d in lines if d["event"] == "done"]
summary = [d for d in lines if d["event"] == "all_done"][-1]
errors = sum(1 for d in done if d["error"])
wall, cpu = float(wall), float(user) + float(sys_s)
saved = 100 * (1 - summary["bytes_after"] / max(1, summary["bytes_before"]))
print(f"{label:>16}  files {summary['files_total']:5d}  in {summary['bytes_before']:>11,d}  "
      f"out {summary['bytes_after']:>11,d}  saved {saved:5.2f}%  wall {wall:7.2f}s  "
      f"{len(done) / max(wall, 1e-9):7.1f} files/s  cpu {cpu:7.2f}s  peak {int(peak) / 1024:7.1f} MiB  "
      f"errors {errors}")
PY
  echo "$wall $user $sys" > "$work/times-$label"
}

threads=$(nproc)
run_once 1 "1 thread"
run_once "$threads" "$threads threads"
run_once "$threads" "ignore-all" --profile "$work/ignore.json"
python3 - "$work" "$threads" <<'PY'
import sys
work, threads = sys.argv[1], sys.argv[2]
def read(label):
    wall, user, sys_s = map(float, open(f"{work}/times-{label}").read().split())
    return wall, user + sys_s
one_wall, one_cpu = read("1 thread")
all_wall, all_cpu = read(f"{threads} threads")
_, ignore_cpu = read("ignore-all")
print(f"speed-up at {threads} threads: {one_wall / max(all_wall, 1e-9):.2f}x")
print(f"engine overhead (read, detection, reporting; process start included): "
      f"{100 * ignore_cpu / max(all_cpu - ignore_cpu, 1e-9):.2f}% of the pipelines' CPU time")
PY
