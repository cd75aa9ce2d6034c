#!/usr/bin/env python3
"""How long a cancel takes to end a file's work, and whether the file still lands.

Runs `zendrel-probe run --cancel-after-ms MS` on large files at several moments of their work and prints, per
case and moment, the seconds from the probe's "cancel" line to its "all_done" line, the file's result, and
whether any output was written (an optimised file goes into an output folder, a converted one lands beside its
source). The goal: under 1 s from any moment; a cancel that lands a file is a fault whatever its time.

Cases: a 5120x2880 photograph (JPEG) converted to PNG, WebP, AVIF, TIFF and GIF; the same photograph as a PNG
optimised at the default level on 8 threads, on 1 thread, and with Zopfli; a drawing of 300,000 shapes (24 MB of
SVG) optimised; an 8000x6000 photograph (48 megapixels, JPEG) optimised on 1 thread losslessly, with its lossy
candidate, and turned by its EXIF orientation 6 first, and converted to TIFF on 3 threads; an icon whose one entry is
the 5120x2880 photograph as a PNG optimised.

Usage: bench/cancel.py [--probe PATH] [--case NAME]... [--at MS,MS,...] [--full] [--limit S]
  --case   only these cases (names as printed); default all
  --at     cancel moments in ms for every case; default each case's own early, middle and late moments
  --full   also time one uncancelled run per case (seconds to all_done, no cancel)
  --limit  a run still going S seconds after its cancel is ended and shown as "> S s" (default 60)
Environment: ZENDREL_PROBE (default build/core/tools/zendrel-probe), ZENDREL_CORPUS (default ../shared/corpus).
The inputs are made once into bench/work/cancel: the PNG by the engine's own conversion, the 48-megapixel JPEG by
mirroring the photograph's pixels (converted to BMP by the engine) into a larger BMP and converting that to JPEG,
its turned copy by an EXIF segment put in front, the icon by an icon header put in front of the PNG.
"""
import argparse
import json
import os
import selectors
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PHOTO = "jpeg/plasma-workspace-wallpapers__images_5120x2880-4.jpg"

# name, input kind, probe arguments, cancel moments (ms) spread over the work as it runs on main
CASES = [
    ("jpeg-to-png", "jpg", ["--threads", "8", "--mode", "convert:png"], [300, 3000, 12000]),
    ("jpeg-to-webp", "jpg", ["--threads", "8", "--mode", "convert:webp"], [300, 3000, 9000]),
    ("jpeg-to-avif", "jpg", ["--threads", "8", "--mode", "convert:avif"], [300, 3000, 9000]),
    ("jpeg-to-tiff", "jpg", ["--threads", "8", "--mode", "convert:tiff"], [100, 250, 400]),
    ("jpeg-to-gif", "jpg", ["--threads", "8", "--mode", "convert:gif"], [300, 1500, 3000]),
    ("png-8-threads", "png", ["--threads", "8"], [300, 3000, 12000]),
    ("png-1-thread", "png", ["--threads", "1"], [300, 5000, 20000]),
    ("png-zopfli", "png", ["--threads", "8", "--profile", "{zopfli}"], [3000, 20000, 40000]),
    ("svg-24mb", "svg", ["--threads", "8"], [300, 1500, 3000]),
    ("jpeg48-1-thread", "jpg48", ["--threads", "1"], [300, 1000, 2000]),
    ("jpeg48-lossy", "jpg48", ["--threads", "1", "--profile", "{lossy}"], [300, 2000, 4000]),
    ("jpeg48-turned", "jpg48turned", ["--threads", "1"], [300, 1000, 2500]),
    ("jpeg48-to-tiff", "jpg48", ["--threads", "3", "--mode", "convert:tiff"], [300, 700, 1200]),
    ("ico-photo", "ico", ["--threads", "1"], [100, 300, 500]),
]


def make_drawing(path):
    """300,000 filled triangles with random corners, one path a line: what a drawing program exports."""
    noise = random.Random(7)
    with open(path, "w") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">')
        for _ in range(300000):
            p = " ".join("%.3f" % (noise.random() * 1000) for _ in range(6)).split()
            out.write('\n<path fill="#%06x" d="M %s %s L %s %s L %s %s Z"/>' % (noise.randrange(0x1000000), *p))
        out.write("\n</svg>\n")


def mirrored_bmp(source, target, width, height):
    """A width x height copy of a 32-bit bottom-up BMP, tiled with its mirror images so no seam stands out."""
    with open(source, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    w, h, _, bpp = struct.unpack_from("<iiHH", data, 18)
    assert bpp == 32 and h > 0
    rows = [data[offset + y * w * 4:offset + (y + 1) * w * 4] for y in range(h)]
    mirrored = [b"".join(row[i:i + 4] for i in range(len(row) - 4, -1, -4)) for row in rows]
    with open(target, "wb") as out:
        head = bytearray(data[:offset])
        struct.pack_into("<I", head, 2, offset + width * height * 4)
        struct.pack_into("<ii", head, 18, width, height)
        struct.pack_into("<I", head, 34, width * height * 4)
        out.write(head)
        for y in range(height):
            band, row = divmod(y, h)
            row = row if band % 2 == 0 else h - 1 - row
            parts, x, tile = [], 0, 0
            while x < width:
                n = min(w, width - x)
                parts.append((rows if tile % 2 == 0 else mirrored)[row][:n * 4])
                x, tile = x + n, tile + 1
            out.write(b"".join(parts))


def converted(probe, source, mode, extension):
    """The bytes of `source` converted by the engine (in a temporary folder)."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "in" + os.path.splitext(source)[1])
        shutil.copyfile(source, copy)
        subprocess.run([probe, "run", "--mode", mode, copy], check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(tmp, "in." + extension), "rb") as f:
            return f.read()


def with_orientation(jpeg, orientation):
    """The JPEG with an EXIF segment whose only entry is the orientation, right after its start marker."""
    app1 = (b"\xff\xe1\x00\x22Exif\x00\x00II*\x00\x08\x00\x00\x00\x01\x00\x12\x01\x03\x00\x01\x00\x00\x00"
            + bytes([orientation]) + b"\x00\x00\x00\x00\x00\x00\x00")
    return jpeg[:2] + app1 + jpeg[2:]


def icon_of(png):
    """An icon with one entry: the PNG (its size byte 0, as for 256 and above)."""
    header = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(png), 22)
    return header + png


def prepare(probe, corpus, work):
    os.makedirs(work, exist_ok=True)
    inputs = {"jpg": os.path.join(work, "photo.jpg"), "png": os.path.join(work, "photo.png"),
              "svg": os.path.join(work, "drawing.svg"), "zopfli": os.path.join(work, "zopfli.json"),
              "jpg48": os.path.join(work, "photo48.jpg"), "jpg48turned": os.path.join(work, "turned48.jpg"),
              "lossy": os.path.join(work, "lossy.json"), "ico": os.path.join(work, "photo.ico")}
    if not os.path.exists(inputs["jpg"]):
        shutil.copyfile(os.path.join(corpus, PHOTO), inputs["jpg"])
    if not os.path.exists(inputs["png"]):
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copyfile(inputs["jpg"], os.path.join(tmp, "photo.jpg"))
            subprocess.run([probe, "run", "--mode", "convert:png", os.path.join(tmp, "photo.jpg")], check=True,
                           stdout=subprocess.DEVNULL)
            shutil.copyfile(os.path.join(tmp, "photo.png"), inputs["png"])
    if not os.path.exists(inputs["svg"]):
        make_drawing(inputs["svg"])
    for name, change in (("zopfli", lambda p: p["formats"]["png"]["lossless"].update(zopfli=True)),
                         ("lossy", lambda p: p["formats"]["jpeg"].update(lossy=True))):
        if not os.path.exists(inputs[name]):
            profile = json.loads(subprocess.run([probe, "default-profile", "bench"], check=True,
                                                stdout=subprocess.PIPE).stdout)
            change(profile)
            with open(inputs[name], "w") as out:
                json.dump(profile, out)
    if not os.path.exists(inputs["jpg48"]):
        with tempfile.TemporaryDirectory() as tmp:
            small = os.path.join(tmp, "small.bmp")
            with open(small, "wb") as out:
                out.write(converted(probe, inputs["jpg"], "convert:bmp", "bmp"))
            large = os.path.join(tmp, "large.bmp")
            mirrored_bmp(small, large, 8000, 6000)
            with open(inputs["jpg48"], "wb") as out:
                out.write(converted(probe, large, "convert:jpeg", "jpg"))
    if not os.path.exists(inputs["jpg48turned"]):
        with open(inputs["jpg48"], "rb") as f, open(inputs["jpg48turned"], "wb") as out:
            out.write(with_orientation(f.read(), 6))
    if not os.path.exists(inputs["ico"]):
        with open(inputs["png"], "rb") as f, open(inputs["ico"], "wb") as out:
            out.write(icon_of(f.read()))
    return inputs


def run_once(probe, inputs, kind, args, cancel_ms, limit):
    """(seconds from cancel to all_done or from start when not cancelled, the file's result, files written).
    A run still going `limit` seconds after its cancel is killed: (None, "> limit s", written)."""
    with tempfile.TemporaryDirectory(prefix="zendrel-cancel-") as tmp:
        source_dir = os.path.join(tmp, "in")
        out_dir = os.path.join(tmp, "out")
        os.makedirs(source_dir)
        os.makedirs(out_dir)
        source = os.path.join(source_dir, os.path.basename(inputs[kind]))
        shutil.copyfile(inputs[kind], source)
        argv = [probe, "run"] + [inputs[a[1:-1]] if a.startswith("{") else a for a in args]
        if "--mode" not in args:
            argv += ["--mode", "folder:" + out_dir]
        if cancel_ms is not None:
            argv += ["--cancel-after-ms", str(cancel_ms)]
        argv.append(source)
        start = time.perf_counter()
        child = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        cancelled_at = None
        ended_at = None
        winner = "?"
        killed = False
        pending = b""
        watch = selectors.DefaultSelector()
        watch.register(child.stdout, selectors.EVENT_READ)
        while ended_at is None:
            if cancelled_at is not None and time.perf_counter() - cancelled_at > limit:
                child.kill()
                killed = True
                break
            if not watch.select(timeout=0.2):
                continue
            chunk = os.read(child.stdout.fileno(), 65536)
            if not chunk:
                break
            now = time.perf_counter()
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                event = json.loads(line)
                if event["event"] == "cancel":
                    cancelled_at = now
                elif event["event"] == "done":
                    winner = event["error"] or event["winner"]
                elif event["event"] == "all_done":
                    ended_at = now
        child.wait()
        written = sorted(set(os.listdir(source_dir)) - {os.path.basename(source)}) + sorted(os.listdir(out_dir))
        if killed:
            return None, "> %d s" % limit, written
        if ended_at is None:
            return None, "fault (exit %d)" % child.returncode, written
        base = cancelled_at if cancelled_at is not None else start
        return ended_at - base, winner if cancelled_at is not None or cancel_ms is None else "ended before", written


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--probe", default=os.environ.get("ZENDREL_PROBE",
                                                          os.path.join(ROOT, "build/core/tools/zendrel-probe")))
    parser.add_argument("--case", action="append", default=[])
    parser.add_argument("--at", default=None)
    parser.add_argument("--full", action="store_true")
    parser.add_argument("--limit", type=float, default=60)
    options = parser.parse_args()
    corpus = os.environ.get("ZENDREL_CORPUS", os.path.join(ROOT, "..", "shared", "corpus"))
    if not os.access(options.probe, os.X_OK):
        sys.exit("no probe at %s: build first, or set ZENDREL_PROBE" % options.probe)
    inputs = prepare(options.probe, corpus, os.path.join(HERE, "work", "cancel"))

    print("%-14s %9s %12s  %-24s %s" % ("case", "cancel_ms", "to_all_done", "result", "written"))
    worst = 0.0
    for name, kind, args, moments in CASES:
        if options.case and name not in options.case:
            continue
        if options.full:
            seconds, result, written = run_once(options.probe, inputs, kind, args, None, 3600)
            print("%-14s %9s %11.2fs  %-24s %s" % (name, "none", seconds or 0, result[:24], " ".join(written)),
                  flush=True)
        at = [int(x) for x in options.at.split(",")] if options.at else moments
        for ms in at:
            seconds, result, written = run_once(options.probe, inputs, kind, args, ms, options.limit)
            shown = "-" if seconds is None else "%.2fs" % seconds
            if result != "ended before":
                worst = max(worst, options.limit if seconds is None else seconds)
            print("%-14s %9d %12s  %-24s %s" % (name, ms, shown, result[:24], " ".join(written) or "nothing"),
                  flush=True)
    print("worst cancel: %.2fs" % worst)


if __name__ == "__main__":
    main()
