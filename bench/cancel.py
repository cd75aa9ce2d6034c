#!/usr/bin/env python3
"""How soon a cancel ends a file's work and frees the machine, and whether the file still lands.

Runs `zendrel-probe run --cancel-after-ms MS` on large files at several moments of their work and prints, per
case and moment: the seconds from the probe's "cancel" line to its "all_done" line (to_end); how long after the
cancel the probe and its helper processes still used more than a tenth of a core (busy) and how many CPU seconds
they used after it (cpu), the probe staying after its batch as a program runs on, until it has been idle for a
second; what was still resident half a second after all_done (rss); the file's result; and whether any output was
written (an optimised file goes into an output folder, a converted one lands beside its source). The goals: both
to_end and busy under 1 s from any moment; a cancel that lands a file is a fault whatever its time.

Cases: a 5120x2880 photograph (JPEG) converted to PNG, WebP, AVIF, TIFF and GIF; the same photograph scaled to
7680x4320 converted to AVIF; the photograph as a PNG optimised at the default level on 8 threads, on 1 thread, and
with Zopfli; 2,000 PNGs of the corpus optimised on 8 threads; a drawing of 300,000 shapes (24 MB of SVG) optimised;
an 8000x6000 photograph (48 megapixels, JPEG) optimised on 1 thread losslessly, with its lossy candidate, and turned
by its EXIF orientation 6 first, and converted to TIFF on 3 threads; an icon whose one entry is the 5120x2880
photograph as a PNG optimised.

The HEIC encoder is the application's (its platform codecs), so its cases run the real program (offscreen, on a
private session bus, in a temporary home) on a 5120x2880 HEIC photograph handed to it by its D-Bus Compress method,
which re-encodes it as HEIC. heic-quit asks the program to quit (SIGTERM: its Quit cancels the batch and waits up
to five seconds for it) at moments of the encoding and prints the seconds until it has exited, the CPU seconds
it and its helpers used after the request, its exit status and what was written. heic-budget-3 (a thread budget
of 3 in the preferences) and heic-pinned-2 (automatic budget, the program started by taskset on CPUs 0 and 1) let
the encoding run to its end and print its seconds, the CPU it used on average and at most over one second (100%
= one core), the most threads the encoding process had (the helper; the program itself where it encodes in
process) and the CPUs the program and its helpers ran on.

Usage: bench/cancel.py [--probe PATH] [--program PATH] [--case NAME]... [--at MS,MS,...] [--full] [--limit S]
  --case   only these cases (names as printed); default all
  --at     cancel moments in ms for every case; default each case's own early, middle and late moments
  --full   also time one uncancelled run per case (seconds to all_done, no cancel)
  --limit  a run still going S seconds after its cancel is ended and shown as "> S s" (default 60)
Environment: ZENDREL_PROBE (default build/core/tools/zendrel-probe), ZENDREL_PROGRAM (default
build/apps/linux/zendrel), ZENDREL_CORPUS (default ../shared/corpus). Needs dbus-run-session and gdbus for the
program's cases. The inputs are made once into bench/work/cancel: the PNG by the engine's own conversion, the
7680x4320 photograph by ImageMagick's convert, the HEIC by libheif's heif-enc, the 48-megapixel JPEG by mirroring
the photograph's pixels (converted to BMP by the engine) into a larger BMP and converting that to JPEG, its turned
copy by an EXIF segment put in front, the icon by an icon header put in front of the PNG.
"""
import argparse
import json
import os
import selectors
import random
import shutil
import signal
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
    ("jpeg8k-to-avif", "jpg8k", ["--threads", "8", "--mode", "convert:avif"], [1000, 6000, 15000]),
    ("jpeg-to-tiff", "jpg", ["--threads", "8", "--mode", "convert:tiff"], [100, 250, 400]),
    ("jpeg-to-gif", "jpg", ["--threads", "8", "--mode", "convert:gif"], [300, 1500, 3000]),
    ("png-8-threads", "png", ["--threads", "8"], [300, 3000, 12000]),
    ("png-1-thread", "png", ["--threads", "1"], [300, 5000, 20000]),
    ("png-zopfli", "png", ["--threads", "8", "--profile", "{zopfli}"], [3000, 20000, 40000]),
    ("batch-2000", "batch", ["--threads", "8"], [1000, 3000, 6000]),
    ("svg-24mb", "svg", ["--threads", "8"], [300, 1500, 3000]),
    ("jpeg48-1-thread", "jpg48", ["--threads", "1"], [300, 1000, 2000]),
    ("jpeg48-lossy", "jpg48", ["--threads", "1", "--profile", "{lossy}"], [300, 2000, 4000]),
    ("jpeg48-turned", "jpg48turned", ["--threads", "1"], [300, 1000, 2500]),
    ("jpeg48-to-tiff", "jpg48", ["--threads", "3", "--mode", "convert:tiff"], [300, 700, 1200]),
    ("ico-photo", "ico", ["--threads", "1"], [100, 300, 500]),
]


# name, thread budget (None: automatic), CPUs the program may run on (None: all), quit moments in ms after the
# request (None: the batch runs to its end)
APP_CASES = [
    ("heic-quit", None, None, [2000, 5000, 8000]),
    ("heic-budget-3", 3, None, [None]),
    ("heic-pinned-2", None, "0,1", [None]),
]
BUS_NAME = "org.zendrel.Zendrel"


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
              "jpg8k": os.path.join(work, "photo8k.jpg"), "svg": os.path.join(work, "drawing.svg"),
              "zopfli": os.path.join(work, "zopfli.json"), "lossy": os.path.join(work, "lossy.json"),
              "jpg48": os.path.join(work, "photo48.jpg"), "jpg48turned": os.path.join(work, "turned48.jpg"),
              "ico": os.path.join(work, "photo.ico")}
    if not os.path.exists(inputs["jpg"]):
        shutil.copyfile(os.path.join(corpus, PHOTO), inputs["jpg"])
    if not os.path.exists(inputs["jpg8k"]):
        subprocess.run(["convert", inputs["jpg"], "-resize", "7680x4320!", "-quality", "90", inputs["jpg8k"]],
                       check=True)
    pngs = sorted(os.path.join(corpus, "png", name) for name in os.listdir(os.path.join(corpus, "png")))
    batch = os.path.join(work, "batch")
    if not os.path.isdir(batch):
        os.makedirs(batch + ".part", exist_ok=True)
        for i in range(2000):
            shutil.copyfile(pngs[i % len(pngs)], os.path.join(batch + ".part", "%04d-%s" % (i, os.path.basename(
                pngs[i % len(pngs)]))))
        os.rename(batch + ".part", batch)
    inputs["batch"] = sorted(os.path.join(batch, name) for name in os.listdir(batch))
    if not os.path.exists(inputs["png"]):
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copyfile(inputs["jpg"], os.path.join(tmp, "photo.jpg"))
            subprocess.run([probe, "run", "--mode", "convert:png", os.path.join(tmp, "photo.jpg")], check=True,
                           stdout=subprocess.DEVNULL)
            shutil.copyfile(os.path.join(tmp, "photo.png"), inputs["png"])
    inputs["heic"] = os.path.join(work, "photo.heic")
    if not os.path.exists(inputs["heic"]) and shutil.which("heif-enc"):
        subprocess.run(["heif-enc", "-q", "90", inputs["jpg"], "-o", inputs["heic"]], check=True,
                       stdout=subprocess.DEVNULL)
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


TICK = os.sysconf("SC_CLK_TCK")
PAGE = os.sysconf("SC_PAGE_SIZE")


def tree_usage(root):
    """(CPU seconds, resident bytes, {pid: (name, threads, CPUs its threads last ran on)}) of the process `root`
    and every process below it. A child's CPU counts while it lives and, once waited for, in its parent's figures
    for waited-for children."""
    parents, stats = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                head, tail = stat.read().rsplit(")", 1)
        except OSError:
            continue
        fields = tail.split()
        parents[int(entry)] = int(fields[1])
        stats[int(entry)] = (head.split("(", 1)[1], fields)
    cpu, rss, processes = 0.0, 0, {}
    for pid, (name, fields) in stats.items():
        walk = pid
        while walk not in (root, 0, 1) and walk in parents:
            walk = parents[walk]
        if walk != root:
            continue
        cpu += sum(int(f) for f in fields[11:15]) / TICK
        rss += int(fields[21]) * PAGE
        cpus = set()
        try:
            for task in os.listdir("/proc/%d/task" % pid):
                with open("/proc/%d/task/%s/stat" % (pid, task)) as stat:
                    cpus.add(int(stat.read().rsplit(")", 1)[1].split()[36]))
        except OSError:
            pass
        processes[pid] = (name, int(fields[17]), cpus)
    return cpu, rss, processes


def run_once(probe, inputs, kind, args, cancel_ms, limit):
    """What one run did after its cancel: a dict of `to_end` (seconds from the cancel to all_done, or from the
    start when not cancelled), `busy` (seconds from the cancel to the last moment the process, with its helper
    processes, used more than a tenth of a core), `cpu` (CPU seconds used after the cancel), `rss` (bytes
    resident half a second after all_done), `result` (the file's result) and `written` (files written).
    The probe stays after its batch, as a program would, until it has been idle for a second; a run still going
    `limit` seconds after its cancel is killed and shows as "> limit s"."""
    with tempfile.TemporaryDirectory(prefix="zendrel-cancel-") as tmp:
        source_dir = os.path.join(tmp, "in")
        out_dir = os.path.join(tmp, "out")
        os.makedirs(source_dir)
        os.makedirs(out_dir)
        sources = []
        for path in inputs[kind] if isinstance(inputs[kind], list) else [inputs[kind]]:
            sources.append(os.path.join(source_dir, os.path.basename(path)))
            shutil.copyfile(path, sources[-1])
        argv = [probe, "run"] + [inputs[a[1:-1]] if a.startswith("{") else a for a in args]
        if "--mode" not in args:
            argv += ["--mode", "folder:" + out_dir]
        if cancel_ms is not None:
            argv += ["--cancel-after-ms", str(cancel_ms), "--stay-ms", str(int(limit * 1000) + 5000)]
        argv += sources
        start = time.perf_counter()
        child = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        cancelled_at = ended_at = None
        cpu_at_cancel = rss = None
        samples = []
        results = []
        killed = False
        pending = b""
        watch = selectors.DefaultSelector()
        watch.register(child.stdout, selectors.EVENT_READ)
        open_pipe = True
        while True:
            now = time.perf_counter()
            cpu, resident, _ = tree_usage(child.pid)
            if cancelled_at is not None:
                samples.append((now, cpu))
            if ended_at is not None and rss is None and now - ended_at >= 0.5:
                rss = resident
            if cancel_ms is None and ended_at is not None:
                break
            if ended_at is not None and rss is not None:
                recent = [c for t, c in samples if now - t <= 1.0]
                if now - ended_at >= 1.0 and recent and recent[-1] - recent[0] < 0.05:
                    break
            if cancelled_at is not None and now - cancelled_at > limit:
                killed = True
                break
            if child.poll() is not None and not open_pipe:
                break
            if not open_pipe or not watch.select(timeout=0.05):
                if not open_pipe:
                    time.sleep(0.05)
                continue
            chunk = os.read(child.stdout.fileno(), 65536)
            if not chunk:
                open_pipe = False
                continue
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                event = json.loads(line)
                if event["event"] == "cancel":
                    cancelled_at = time.perf_counter()
                    cpu_at_cancel = tree_usage(child.pid)[0]
                    samples.append((cancelled_at, cpu_at_cancel))
                elif event["event"] == "done":
                    results.append(event["error"] or event["winner"])
                elif event["event"] == "all_done":
                    ended_at = time.perf_counter()
        if child.poll() is None:
            child.kill()
        child.wait()
        written = sorted(set(os.listdir(source_dir)) - {os.path.basename(s) for s in sources})
        written += sorted(os.listdir(out_dir))
        outcome = {"to_end": None, "busy": None, "cpu": None, "rss": rss, "written": written}
        if len(results) == 1:
            outcome["result"] = results[0]
        else:
            outcome["result"] = "%d files: %d cancelled" % (len(results), results.count("cancelled"))
        if cancelled_at is not None:
            busy_until = cancelled_at
            for (t0, c0), (t1, c1) in zip(samples, samples[1:]):
                if c1 - c0 > 0.1 * (t1 - t0):
                    busy_until = t1
            outcome["busy"] = None if killed else busy_until - cancelled_at
            outcome["cpu"] = samples[-1][1] - cpu_at_cancel
        if killed and ended_at is None:
            outcome["result"] = "> %d s" % limit
            return outcome
        if ended_at is None:
            outcome["result"] = "fault (exit %d)" % child.returncode
            return outcome
        base = cancelled_at if cancelled_at is not None else start
        outcome["to_end"] = ended_at - base
        if cancel_ms is not None and cancelled_at is None:
            outcome["result"] = "ended before"
        return outcome


def gdbus(*args, timeout=60):
    return subprocess.run(["gdbus", "call", "--session", "--timeout", str(timeout), *args],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def app_run(program, heic, budget, cpus, quit_ms, limit):
    """One run of the program on the HEIC file: a dict of what the case prints."""
    with tempfile.TemporaryDirectory(prefix="zendrel-cancel-app-") as home:
        env = dict(os.environ)
        env.update(HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
                   XDG_CACHE_HOME=home + "/.cache", QT_QPA_PLATFORM="offscreen")
        env.pop("QT_LOGGING_RULES", None)
        os.makedirs(home + "/.config/Zendrel")
        with open(home + "/.config/Zendrel/preferences.json", "w") as prefs:
            json.dump({} if budget is None else {"zr.pref.adv.threadBudget": budget}, prefs)
        os.makedirs(home + "/in")
        source = home + "/in/photo.heic"
        shutil.copyfile(heic, source)
        history = home + "/.local/share/Zendrel/history.jsonl"
        argv = ([] if cpus is None else ["taskset", "-c", cpus]) + [program]
        app = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 60
        while gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus", "--method",
                    "org.freedesktop.DBus.NameHasOwner", BUS_NAME).stdout.strip() != "(true,)":
            if time.time() > deadline:
                app.kill()
                sys.exit("the program did not take its bus name")
            time.sleep(0.1)
        cpu_start = tree_usage(app.pid)[0]
        start = time.perf_counter()
        reply = gdbus("--dest", BUS_NAME, "--object-path", "/ZendrelDozidu", "--method",
                      "org.zendrel.Zendrel.Services.Compress", "[%r]" % source)
        if reply.returncode != 0:
            app.kill()
            sys.exit("Compress failed: " + reply.stderr.strip())
        out = {"threads": 0, "cpus": set(), "peak": 0.0}
        quit_at = cpu_at_quit = None
        samples = []
        while True:
            now = time.perf_counter()
            cpu, _, processes = tree_usage(app.pid)
            samples.append((now, cpu))
            encoders = [p for p in processes.values() if p[0].startswith("zendrel-heif")] or \
                [p for pid, p in processes.items() if pid == app.pid]
            out["threads"] = max([out["threads"]] + [p[1] for p in encoders])
            for p in processes.values():
                out["cpus"] |= p[2]
            window = [c for t, c in samples if now - t <= 1.0]
            if now - samples[0][0] >= 1.0:
                out["peak"] = max(out["peak"], window[-1] - window[0])
            if quit_ms is not None and quit_at is None and now - start >= quit_ms / 1000:
                app.send_signal(signal.SIGTERM)
                quit_at, cpu_at_quit = now, cpu
            if quit_at is not None:
                if app.poll() is not None:
                    out["to_exit"], out["cpu"], out["status"] = now - quit_at, cpu - cpu_at_quit, app.returncode
                    break
                if now - quit_at > limit:
                    app.kill()
                    out["to_exit"], out["cpu"], out["status"] = None, cpu - cpu_at_quit, "killed"
                    break
            elif os.path.exists(history) and os.path.getsize(history) > 0:
                out["wall"], out["average"] = now - start, (cpu - cpu_start) / (now - start)
                break
            time.sleep(0.1)
        if app.poll() is None:
            app.terminate()
            try:
                app.wait(timeout=20)
            except subprocess.TimeoutExpired:
                app.kill()
        app.wait()
        out["written"] = sorted(set(os.listdir(home + "/in")) - {"photo.heic"})
        return out


def app_cases(options, heic):
    """The program's cases, on the private session bus this script runs on then."""
    def seconds(value):
        return "-" if value is None else "%.2fs" % value

    for name, budget, cpus, moments in APP_CASES:
        if options.case and name not in options.case:
            continue
        for ms in moments:
            run = app_run(options.program, heic, budget, cpus, ms, options.limit)
            if ms is not None:
                print("%-14s quit at %5d ms: exited after %s, %s CPU after the quit, status %s, written: %s" % (
                    name, ms, seconds(run["to_exit"]), seconds(run["cpu"]), run["status"],
                    " ".join(run["written"]) or "nothing"), flush=True)
            else:
                print("%-14s %s, CPU %d%% on average, %d%% at most; encoder threads at most %d; CPUs used %s" % (
                    name, seconds(run["wall"]), 100 * run["average"], 100 * run["peak"], run["threads"],
                    ",".join(str(c) for c in sorted(run["cpus"]))), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--probe", default=os.environ.get("ZENDREL_PROBE",
                                                          os.path.join(ROOT, "build/core/tools/zendrel-probe")))
    parser.add_argument("--program", default=os.environ.get("ZENDREL_PROGRAM",
                                                            os.path.join(ROOT, "build/apps/linux/zendrel")))
    parser.add_argument("--case", action="append", default=[])
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--at", default=None)
    parser.add_argument("--full", action="store_true")
    parser.add_argument("--limit", type=float, default=60)
    options = parser.parse_args()
    corpus = os.environ.get("ZENDREL_CORPUS", os.path.join(ROOT, "..", "shared", "corpus"))
    if not os.access(options.probe, os.X_OK):
        sys.exit("no probe at %s: build first, or set ZENDREL_PROBE" % options.probe)
    inputs = prepare(options.probe, corpus, os.path.join(HERE, "work", "cancel"))
    if options.inner:
        app_cases(options, inputs["heic"])
        return

    engine_cases = [case for case in CASES if not options.case or case[0] in options.case]
    if engine_cases:
        print("%-14s %9s %7s %7s %7s %7s  %-24s %s" % ("case", "cancel_ms", "to_end", "busy", "cpu", "rss_MB",
                                                         "result", "written"))
    worst_end = worst_busy = 0.0

    def seconds(value, unknown="-"):
        return unknown if value is None else "%.2fs" % value

    for name, kind, args, moments in engine_cases:
        if options.full:
            run = run_once(options.probe, inputs, kind, args, None, 3600)
            print("%-14s %9s %7s %7s %7s %7s  %-24s %s" % (name, "none", seconds(run["to_end"]), "", "", "",
                                                          run["result"][:24], len(run["written"])), flush=True)
        at = [int(x) for x in options.at.split(",")] if options.at else moments
        for ms in at:
            run = run_once(options.probe, inputs, kind, args, ms, options.limit)
            if run["result"] != "ended before":
                worst_end = max(worst_end, options.limit if run["to_end"] is None else run["to_end"])
                worst_busy = max(worst_busy, options.limit if run["busy"] is None else run["busy"])
            written = run["written"]
            shown = "nothing" if not written else " ".join(written) if len(written) < 4 else "%d files" % len(written)
            rss = "-" if run["rss"] is None else "%d" % (run["rss"] >> 20)
            print("%-14s %9d %7s %7s %7s %7s  %-24s %s" % (name, ms, seconds(run["to_end"]), seconds(run["busy"], "> %ds" % options.limit),
                                                          seconds(run["cpu"]), rss, run["result"][:24], shown),
                  flush=True)
    if engine_cases:
        print("worst cancel: %.2fs to the end, busy %.2fs after it" % (worst_end, worst_busy))

    if any(not options.case or name in options.case for name, _, _, _ in APP_CASES):
        if not os.access(options.program, os.X_OK) or not os.path.exists(inputs["heic"]):
            print("the program's cases need %s and heif-enc (libheif-examples)" % options.program)
            return
        # A session bus of its own: the program owns its bus name there.
        child = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, "--inner"] + sys.argv[1:],
                               stderr=subprocess.PIPE, text=True)
        for line in child.stderr.splitlines():
            if not line.startswith("dbus-daemon["):
                print(line, file=sys.stderr)


if __name__ == "__main__":
    main()
