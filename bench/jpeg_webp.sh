#!/usr/bin/env bash
# Lossless JPEG and WebP re-coding side by side with the peer tools, on the same files, one process per file and
# tool, run one after another so CPU figures do not compete.
#   JPEG: our candidates (zendrel-probe candidates FILE, default profile: lossless only, ICC kept) against
#         jpegtran -copy none -optimize and -progressive (the smaller per file, CPU of the pair), and, for a
#         like-for-like view on files with an ICC profile, the same pair with -copy icc.
#   WebP: on lossless (VP8L) sources, our candidates against cwebp -lossless -z 9 -exact.
# Per tool: files, bytes in, bytes kept (the original where an output is not smaller), CPU and wall seconds; then
# the files where we keep more bytes than the peer.
# Usage: bench/jpeg_webp.sh [PROBE] [JPEG_DIR] [WEBP_DIR]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
probe="${1:-$here/../build/core/tools/zendrel-probe}"
jpeg_dir="${2:-$here/../../shared/corpus/jpeg}"
webp_dir="${3:-$here/../../shared/corpus/webp}"

for tool in jpegtran cwebp python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$probe" ] || { echo "probe not built: $probe" >&2; exit 1; }

ZENDREL_BENCH_DIR="$here" exec python3 - "$probe" "$jpeg_dir" "$webp_dir" <<'PY'
import json, os, resource, subprocess, sys, time
sys.path.insert(0, os.environ["ZENDREL_BENCH_DIR"])
import benchlib

probe, jpeg_dir, webp_dir = sys.argv[1:4]

def run(argv):
    return benchlib.run(argv, text=False)

def ours(path):
    out, cpu, wall = run([probe, "candidates", path])
    sizes = []
    for line in out.decode().splitlines():
        row = json.loads(line)
        if "size" in row and row["size"] > 0:
            sizes.append(row["size"])
    return sizes, cpu, wall

def startup_cpu(path):
    """The probe's own cost apart from the pipeline (start-up with every codec of the engine linked, reading the
    file, detection), from a `detect` run on the same file."""
    return run([probe, "detect", path])[1]

def riff_chunks(data):
    p = 12
    while p + 8 <= len(data):
        size = int.from_bytes(data[p + 4:p + 8], "little")
        yield data[p:p + 4]
        p += 8 + size + (size & 1)

def is_lossless_still_webp(path):
    data = open(path, "rb").read()
    if data[:4] != b"RIFF" or data[8:12] != b"WEBP":
        return False
    codes = set(riff_chunks(data))
    return b"VP8L" in codes and b"VP8 " not in codes and b"ANIM" not in codes and b"ANMF" not in codes

def has_icc_jpeg(path):
    data = open(path, "rb").read(1 << 20)
    return b"ICC_PROFILE\0" in data

class Tally:
    def __init__(self, name):
        self.name, self.files, self.bytes_in, self.kept, self.cpu, self.wall = name, 0, 0, 0, 0.0, 0.0
        self.per_file = {}
        self.overhead = 0.0
    def add(self, path, size_in, sizes, cpu, wall):
        kept = min([s for s in sizes if 0 < s < size_in], default=size_in)
        self.files += 1
        self.bytes_in += size_in
        self.kept += kept
        self.cpu += cpu
        self.wall += wall
        self.per_file[path] = kept
    def row(self):
        saved = 100.0 * (self.bytes_in - self.kept) / self.bytes_in if self.bytes_in else 0.0
        return f"{self.name:<44} {self.files:>5} {self.bytes_in:>12} {self.kept:>12} {saved:>6.2f}% {self.cpu:>8.2f} {self.wall:>8.2f}"

def header(title):
    print(f"\n== {title}")
    print(f"{'tool':<44} {'files':>5} {'bytes in':>12} {'bytes kept':>12} {'saved':>7} {'cpu s':>8} {'wall s':>8}")

def compare(mine, peer, label):
    worse = [(p, mine.per_file[p] - peer.per_file[p]) for p in mine.per_file if mine.per_file[p] > peer.per_file[p]]
    extra = sum(d for _, d in worse)
    print(f"files where {mine.name} keeps more bytes than {label}: {len(worse)} (+{extra} bytes)")
    for p, d in sorted(worse, key=lambda x: -x[1])[:10]:
        print(f"  +{d:>8}  {os.path.basename(p)}")
    if peer.cpu > 0:
        net = mine.cpu - mine.overhead
        print(f"CPU ratio {mine.name} / {label}: {mine.cpu / peer.cpu:.3f} as measured, "
              f"{net / peer.cpu:.3f} without the probe's own start-up and detection "
              f"({1000 * mine.overhead / max(mine.files, 1):.0f} ms a file)")

# ---- JPEG ----
jpegs = sorted(os.path.join(jpeg_dir, f) for f in os.listdir(jpeg_dir))
jpegs = [p for p in jpegs if os.path.isfile(p)]
z, jt, jt_icc = Tally("zendrel (lossless, ICC kept)"), Tally("jpegtran -copy none (best of the pair)"), \
    Tally("jpegtran -copy icc (best of the pair)")
icc_files = 0
for path in jpegs:
    size_in = os.path.getsize(path)
    z.add(path, size_in, *ours(path))
    z.overhead += startup_cpu(path)
    for tally, copy in ((jt, "none"), (jt_icc, "icc")):
        a, cpu_a, wall_a = run(["jpegtran", "-copy", copy, "-optimize", path])
        b, cpu_b, wall_b = run(["jpegtran", "-copy", copy, "-progressive", path])
        tally.add(path, size_in, [len(a), len(b)], cpu_a + cpu_b, wall_a + wall_b)
    icc_files += has_icc_jpeg(path)
header(f"JPEG: {jpeg_dir} ({icc_files} files carry an ICC profile)")
for t in (z, jt, jt_icc):
    print(t.row())
compare(z, jt, "jpegtran -copy none")
compare(z, jt_icc, "jpegtran -copy icc")

# ---- WebP ----
webps = sorted(os.path.join(webp_dir, f) for f in os.listdir(webp_dir))
webps = [p for p in webps if os.path.isfile(p) and is_lossless_still_webp(p)]
zw, cw = Tally("zendrel (libwebp:lossless)"), Tally("cwebp -lossless -z 9 -exact")
for path in webps:
    size_in = os.path.getsize(path)
    zw.add(path, size_in, *ours(path))
    zw.overhead += startup_cpu(path)
    out, cpu, wall = run(["cwebp", "-quiet", "-lossless", "-z", "9", "-exact", path, "-o", "-"])
    cw.add(path, size_in, [len(out)], cpu, wall)
header(f"WebP lossless sources: {webp_dir}")
for t in (zw, cw):
    print(t.row())
compare(zw, cw, "cwebp -z 9")
PY
