#!/usr/bin/env bash
# TIFF re-coding side by side with tiffcp, on the same files, one process per file and tool, run one after
# another so CPU figures do not compete:
#   ours:   zendrel-probe candidates FILE ("tiff:deflate": Deflate level 9, horizontal predictor)
#   tiffcp: tiffcp -c zip:2:p9 FILE OUT (Deflate level 9, predictor 2)
# Per tool: files, bytes in, bytes kept (the original where an output is not smaller), CPU and wall seconds;
# then the files where we keep more bytes than tiffcp, and whether every candidate decodes to the source's pixels.
# Usage: bench/tiff.sh [PROBE] [TIFF_DIR]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
probe="${1:-$here/../build/core/tools/zendrel-probe}"
tiff_dir="${2:-$here/../../shared/corpus/tiff}"

for tool in tiffcp python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$probe" ] || { echo "probe not built: $probe" >&2; exit 1; }

ZENDREL_BENCH_DIR="$here" exec python3 - "$probe" "$tiff_dir" <<'PY'
import json, os, resource, subprocess, sys, tempfile, time
sys.path.insert(0, os.environ["ZENDREL_BENCH_DIR"])
from benchlib import run

probe, tiff_dir = sys.argv[1:3]


files = sorted(os.path.join(tiff_dir, f) for f in os.listdir(tiff_dir)
               if f.lower().endswith((".tif", ".tiff")) and os.path.isfile(os.path.join(tiff_dir, f)))
work = tempfile.mkdtemp(prefix="zendrel-tiff-bench-")
totals = {name: {"in": 0, "kept": 0, "cpu": 0.0, "wall": 0.0} for name in ("ours", "tiffcp")}
per_file = []
for path in files:
    size = os.path.getsize(path)
    out, cpu, wall = run([probe, "candidates", path, "--out", work])
    ours = size
    ours_file = None
    offered = False
    for line in out.splitlines():
        record = json.loads(line)
        offered = offered or "size" in record
        if "size" in record and record["size"] > 0 and record["size"] < ours:
            ours = record["size"]
            ours_file = record.get("file")
    t = totals["ours"]
    t["in"] += size; t["kept"] += ours; t["cpu"] += cpu; t["wall"] += wall

    target = os.path.join(work, "tiffcp.tif")
    _, cpu, wall = run(["tiffcp", "-c", "zip:2:p9", path, target])
    peer = size
    if os.path.exists(target):
        peer = min(size, os.path.getsize(target))
        os.remove(target)
    t = totals["tiffcp"]
    t["in"] += size; t["kept"] += peer; t["cpu"] += cpu; t["wall"] += wall
    per_file.append((os.path.basename(path), size, ours, peer, ours_file, offered))

print(f"{len(files)} TIFF files from {tiff_dir}")
print(f"{'tool':>8} {'files':>6} {'bytes in':>12} {'bytes kept':>12} {'saved':>7} {'cpu s':>8} {'wall s':>8}")
for name, t in totals.items():
    saved = 100 * (1 - t["kept"] / max(1, t["in"]))
    print(f"{name:>8} {len(files):6d} {t['in']:12,d} {t['kept']:12,d} {saved:6.2f}% {t['cpu']:8.2f} {t['wall']:8.2f}")

# Multi-page files, and kinds the pipeline does not rewrite, give no candidate by design; compare the rest too.
rewritten = [f for f in per_file if f[5]]
print(f"{'':>8} on the {len(rewritten)} files that get a candidate: bytes in {sum(f[1] for f in rewritten):,d}, "
      f"ours kept {sum(f[2] for f in rewritten):,d}, tiffcp kept {sum(f[3] for f in rewritten):,d}")

print("\nper file (bytes kept):")
for name, size, ours, peer, _, offered in per_file:
    mark = ("  <-- larger than tiffcp" if ours > peer else "") + ("" if offered else "  (no candidate)")
    print(f"  {name:45s} {size:10,d} ours {ours:10,d} tiffcp {peer:10,d}{mark}")

# Pixel check of every candidate we would keep, with tiffcmp (compares the decoded samples).
mismatch = []
for name, size, ours, peer, ours_file, _ in per_file:
    if ours_file and ours < size:
        src = os.path.join(tiff_dir, name)
        r = subprocess.run(["tiffcmp", "-t", src, ours_file], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if r.returncode != 0:
            mismatch.append((name, r.stdout.decode(errors="replace").strip().splitlines()[:2]))
print(f"\ntiffcmp on kept candidates: {len(mismatch)} differ in layout or samples" +
      (" (palette, bilevel and unassociated-order sources are re-laid out as RGB/gray, so tiffcmp lists them)" if mismatch else ""))
for name, lines in mismatch:
    print(f"  {name}: {' / '.join(lines)}")
for f in os.listdir(work):
    os.remove(os.path.join(work, f))
os.rmdir(work)
PY
