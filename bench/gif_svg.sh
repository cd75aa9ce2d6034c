#!/usr/bin/env bash
# GIF and SVG side by side with the peer tools, on the same files, one process per file and tool:
#   GIF: zendrel-probe candidates FILE (smallest of our candidates)  vs  gifsicle -O3 FILE -o OUT
#   SVG: zendrel-probe candidates FILE ("svgnorm")                    vs  scour -i FILE -o OUT (default options)
# Per tool: files, bytes in, bytes kept (the original where an output is not smaller), saved %, CPU and wall
# seconds. Every SVG output of ours that is kept is rendered with rsvg-convert next to its source and compared
# pixel by pixel (ImageMagick compare); the script lists any file that differs. Per SVG file, our kept bytes over
# scour's: their geometric mean, median and worst, and the files where scour keeps fewer bytes.
# Usage: bench/gif_svg.sh [PROBE] [GIF_DIR] [SVG_DIR...]
#   GIF_DIR "-" skips the GIFs; several SVG folders are read as one set, each with its subfolders (the program's
#   own: bench/gif_svg.sh build/core/tools/zendrel-probe - apps/linux core/testdata/svg).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
probe="${1:-$here/../build/core/tools/zendrel-probe}"
gif_dir="${2:-$here/../../shared/corpus/gif}"
svg_dirs=("${@:3}")
[ "${#svg_dirs[@]}" -gt 0 ] || svg_dirs=("$here/../../shared/corpus/svg")

missing=()
for pair in gifsicle:gifsicle scour:scour rsvg-convert:librsvg2-bin compare:imagemagick python3:python3; do
  command -v "${pair%%:*}" >/dev/null || missing+=("${pair#*:}")
done
if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
[ -x "$probe" ] || { echo "probe not built: $probe" >&2; exit 1; }

ZENDREL_BENCH_DIR="$here" exec python3 - "$probe" "$gif_dir" "${svg_dirs[@]}" <<'PY'
import json, math, os, resource, statistics, subprocess, sys, tempfile, time
sys.path.insert(0, os.environ["ZENDREL_BENCH_DIR"])
from benchlib import run

probe, gif_dir, svg_dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
work = tempfile.mkdtemp(prefix="zendrel-gif-svg-bench-")


startup = {"cpu": 0.0, "wall": 0.0}

def ours(path):
    """Our smallest candidate: (kept bytes, its file or None, cpu, wall, error text or None)."""
    size = os.path.getsize(path)
    out, cpu, wall = run([probe, "candidates", path, "--out", work])
    # The probe's own cost apart from the pipeline (start-up with every codec linked, reading, detection).
    _, base_cpu, base_wall = run([probe, "detect", path])
    startup["cpu"] += base_cpu
    startup["wall"] += base_wall
    best, best_file, error = size, None, None
    for line in out.splitlines():
        record = json.loads(line)
        if "error" in record:
            error = record["error"]
        elif 0 < record["size"] < best:
            best, best_file = record["size"], record.get("file")
    return best, best_file, cpu, wall, error

def peer(argv, target, size):
    _, cpu, wall = run(argv)
    kept = size
    if os.path.exists(target):
        kept = min(size, os.path.getsize(target))
    return kept, cpu, wall

def renders_same(a, b):
    pa, pb = os.path.join(work, "a.png"), os.path.join(work, "b.png")
    for src, dst in ((a, pa), (b, pb)):
        if subprocess.run(["rsvg-convert", src, "-o", dst], stderr=subprocess.DEVNULL).returncode != 0:
            return "does not render" if src == b else "source does not render"
    diff = subprocess.run(["compare", "-metric", "AE", pa, pb, "null:"], stderr=subprocess.PIPE,
                          stdout=subprocess.DEVNULL).stderr.decode().split()
    return "same" if diff and diff[0] == "0" else f"{diff[0] if diff else '?'} pixels differ"

def files_of(folder, suffix):
    return sorted(os.path.join(folder, f) for f in os.listdir(folder)
                  if f.lower().endswith(suffix) and os.path.isfile(os.path.join(folder, f)))

def files_under(folders, suffix):
    found = []
    for folder in folders:
        if not os.path.isdir(folder):
            sys.exit(f"no such folder: {folder}")
        for parent, _, names in os.walk(folder):
            found += [os.path.join(parent, n) for n in names if n.lower().endswith(suffix)]
    return sorted(found)

def report(title, totals, order):
    print(f"\n{title}")
    net_cpu = totals["ours"]["cpu"] - startup["cpu"]
    net_wall = totals["ours"]["wall"] - startup["wall"]
    print(f"{'tool':<14}{'files':>7}{'bytes in':>12}{'bytes out':>12}{'saved':>9}{'saved %':>9}{'cpu s':>9}{'wall s':>9}")
    for name in order:
        t = totals[name]
        saved = t["in"] - t["kept"]
        pct = 100.0 * saved / t["in"] if t["in"] else 0.0
        print(f"{name:<14}{t['files']:>7}{t['in']:>12}{t['kept']:>12}{saved:>9}{pct:>8.2f}%{t['cpu']:>9.2f}{t['wall']:>9.2f}")
    print(f"  ours without the probe's start-up (a detect run per file): cpu {net_cpu:.2f} s, wall {net_wall:.2f} s")
    startup["cpu"] = startup["wall"] = 0.0

def blank():
    return {"files": 0, "in": 0, "kept": 0, "cpu": 0.0, "wall": 0.0}

def add(t, size, kept, cpu, wall):
    t["files"] += 1; t["in"] += size; t["kept"] += kept; t["cpu"] += cpu; t["wall"] += wall

# GIF
gif = {"ours": blank(), "gifsicle -O3": blank()}
gif_errors, gif_worse = [], []
for path in ([] if gif_dir == "-" else files_of(gif_dir, ".gif")):
    size = os.path.getsize(path)
    kept, _, cpu, wall, error = ours(path)
    add(gif["ours"], size, kept, cpu, wall)
    if error:
        gif_errors.append((os.path.basename(path), error))
    target = os.path.join(work, "gifsicle.gif")
    peer_kept, cpu, wall = peer(["gifsicle", "-O3", path, "-o", target], target, size)
    add(gif["gifsicle -O3"], size, peer_kept, cpu, wall)
    if os.path.exists(target):
        os.remove(target)
    if kept > peer_kept:
        gif_worse.append((kept - peer_kept, os.path.basename(path)))
if gif["ours"]["files"]:
    report("GIF", gif, ["ours", "gifsicle -O3"])
    for name, error in gif_errors:
        print(f"  ours failed: {name}: {error}")
    print(f"  files where gifsicle keeps fewer bytes: {len(gif_worse)}; largest gaps: "
          + ", ".join(f"{n} (+{d})" for d, n in sorted(gif_worse, reverse=True)[:5]))

# SVG
svg = {"ours": blank(), "scour": blank()}
differs, svg_worse, ratios = [], [], []
for path in files_under(svg_dirs, ".svg"):
    size = os.path.getsize(path)
    kept, best_file, cpu, wall, _ = ours(path)
    add(svg["ours"], size, kept, cpu, wall)
    if best_file:
        verdict = renders_same(path, best_file)
        if verdict != "same":
            differs.append((os.path.basename(path), verdict))
    target = os.path.join(work, "scour.svg")
    peer_kept, cpu, wall = peer(["scour", "-q", "-i", path, "-o", target], target, size)
    add(svg["scour"], size, peer_kept, cpu, wall)
    if os.path.exists(target):
        os.remove(target)
    ratios.append(kept / peer_kept)
    if kept > peer_kept:
        svg_worse.append((kept - peer_kept, os.path.basename(path)))
report("SVG", svg, ["ours", "scour"])
if ratios:
    geomean = math.exp(sum(math.log(r) for r in ratios) / len(ratios))
    print(f"  our bytes / scour's per file: geometric mean {geomean:.3f}, median {statistics.median(ratios):.3f}, "
          f"worst {max(ratios):.3f}; total {svg['ours']['kept'] / svg['scour']['kept']:.3f}")
print(f"  our kept outputs rendering differently from their source: {len(differs)}")
for name, verdict in differs:
    print(f"    {name}: {verdict}")
print(f"  files where scour keeps fewer bytes: {len(svg_worse)}; largest gaps: "
      + ", ".join(f"{n} (+{d})" for d, n in sorted(svg_worse, reverse=True)[:5]))
PY
