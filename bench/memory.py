#!/usr/bin/env python3
"""How much memory the application holds, and gives back, around large batches.

A folder of copies of real PNG, JPEG and GIF images (2,000 files, about 250 MB by default, the larger images of
the corpus cycled under distinct names) is compressed first by the engine alone (`zendrel-probe run --mode
suffix:-min`, whose peak resident size is the yardstick) and then by the running application (its D-Bus Services
method Compress with the folder, in a window on a virtual X server, on a private session bus, in a temporary HOME). The application's resident memory (VmRSS, and RssAnon: its heap and other
anonymous pages) is read from /proc at five moments: on the fresh empty window; at its peak during the batch (the
kernel's high-water mark, reset before each batch); idle after the batch; after Clear (Ctrl+Delete sent to the
window); and idle after a second batch of fresh copies of the same files. The second batch's own log line shows the
list was empty when it came, so a Clear that did not happen cannot pass for memory given back.

The goals: after Clear, resident memory within 150 MB of the fresh window's; during a batch, at most twice the
engine's peak. Not timed: the figures do not depend on the machine's speed, only on what the program keeps.

Usage: bench/memory.py [--files 2000] [--megabytes 250] [--corpus ../shared/corpus] [--build build] [--settle 5]
Needs: dbus-run-session, gdbus, xvfb-run and xdotool (packages dbus, libglib2.0-bin, xvfb, xdotool).
"""
import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

import app_vs_engine
from app_vs_engine import App, gdbus

ROOT = pathlib.Path(__file__).resolve().parent.parent
KINDS = ("png", "jpeg", "gif")
MB = 1024 * 1024


def sources_for(corpus, count, megabytes):
    """The corpus images whose copies, cycled to `count` files, come nearest `megabytes` from above (or all)."""
    files = sorted(p for kind in KINDS if (corpus / kind).is_dir() for p in (corpus / kind).iterdir() if p.is_file())
    if not files:
        sys.exit(f"no images under {corpus}")
    by_size = sorted(files, key=lambda p: p.stat().st_size)
    for start in range(len(by_size)):
        chosen = by_size[start:]
        if sum(p.stat().st_size for p in chosen) * count / len(chosen) < megabytes * MB:
            continue
        # The smallest images that still reach the size, taken in name order so the formats stay mixed.
        kept = set(chosen)
        return [p for p in files if p in kept]
    return files


def status(pid):
    """VmRSS, RssAnon and VmHWM of the process, in bytes."""
    fields = {}
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        key, _, value = line.partition(":")
        if key in ("VmRSS", "RssAnon", "VmHWM"):
            fields[key] = int(value.split()[0]) * 1024
    return fields


def reset_peak(pid):
    pathlib.Path(f"/proc/{pid}/clear_refs").write_text("5")


def probe_peak(probe, paths):
    """The engine's peak resident size (bytes) over the files, and its wall time."""
    start = time.perf_counter()
    child = subprocess.Popen([str(probe), "run", "--mode", "suffix:-min", *paths], stdout=subprocess.DEVNULL)
    _, code, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(code)
    if child.returncode != 0:
        sys.exit(f"zendrel-probe failed ({child.returncode})")
    return usage.ru_maxrss * 1024, time.perf_counter() - start


def batch(app, folder):
    """Compresses `folder` in the application; returns once its batch wrote its savings-history line."""
    lines = app.history_lines()
    start = time.perf_counter()
    reply = gdbus("--dest", app_vs_engine.BUS_NAME, "--object-path", "/ZendrelDozidu", "--method",
                  "org.zendrel.Zendrel.Services.Compress", f"[{str(folder)!r}]", timeout=600)
    if reply.returncode != 0:
        sys.exit(f"Compress failed: {reply.stderr.strip()}")
    while app.history_lines() == lines:
        if app.process.poll() is not None:
            sys.exit(f"the application ended during the batch ({app.process.returncode})")
        time.sleep(0.05)
    return time.perf_counter() - start


def clear(app):
    """Ctrl+Delete to the application's window: the summary bar's Clear."""
    windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app.process.pid)],
                             stdout=subprocess.PIPE, text=True, timeout=30).stdout.split()
    if not windows:
        sys.exit("the application's window was not found")
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True, timeout=30)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+Delete"], check=True, timeout=30)


def listed_before_batches(log):
    """The number of rows the list held as each batch came in, from the ingest log lines."""
    return [int(n) for n in re.findall(r"ingestFromService con \d+ URL\(s\), lista actual (\d+)", log.read_text())]


def inner(args):
    probe, program = app_vs_engine.binaries(args.build)
    sources = sources_for(pathlib.Path(args.corpus).resolve(), args.files, args.megabytes)
    work = pathlib.Path(tempfile.mkdtemp(prefix="zendrel-membench-"))
    try:
        folder = work / "images"
        paths = app_vs_engine.prepare(sources, args.files, folder)
        total = sum(os.path.getsize(p) for p in paths)
        print(f"{len(paths)} files, {total / MB:.0f} MB, copies of {len(sources)} corpus images", flush=True)
        engine_peak, engine_wall = probe_peak(probe, paths)
        print(f"engine alone: peak {engine_peak / MB:.0f} MB resident, {engine_wall:.1f} s", flush=True)

        log = work / "app.log"
        app = App(program, work / "home", "xcb", log=log)
        rows = []
        try:
            pid = app.process.pid
            time.sleep(args.settle)
            rows.append(("fresh window", status(pid)))
            for second in (False, True):
                app_vs_engine.prepare(sources, args.files, folder)
                reset_peak(pid)
                wall = batch(app, folder)
                peak = status(pid)
                rows.append((f"{'second' if second else 'first'} batch peak ({wall:.0f} s)",
                             {"VmRSS": peak["VmHWM"], "RssAnon": None}))
                time.sleep(args.settle)
                rows.append((f"after the {'second' if second else 'first'} batch", status(pid)))
                if not second:
                    clear(app)
                    time.sleep(args.settle)
                    rows.append(("after Clear", status(pid)))
            listed = listed_before_batches(log)
        finally:
            app.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print(f"{'moment':<28} {'VmRSS MB':>9} {'RssAnon MB':>10}")
    for name, values in rows:
        anon = "" if values["RssAnon"] is None else f"{values['RssAnon'] / MB:10.0f}"
        print(f"{name:<28} {values['VmRSS'] / MB:9.0f} {anon:>10}")
    figures = dict(rows)
    fresh, cleared = figures["fresh window"]["VmRSS"], figures["after Clear"]["VmRSS"]
    peak = max(values["VmRSS"] for name, values in rows if "peak" in name)
    print(f"after Clear: {(cleared - fresh) / MB:+.0f} MB against the fresh window (goal: within 150 MB); "
          f"batch peak: {peak / engine_peak:.2f}x the engine's (goal: at most 2x)")
    if listed != [0, 0]:
        sys.exit(f"the list held {listed} rows as the batches came in: Clear did not empty it")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--files", type=int, default=2000)
    parser.add_argument("--megabytes", type=int, default=250, help="about how large the batch's files are together")
    parser.add_argument("--corpus", default=str(ROOT.parent / "shared/corpus"))  # a checkout beside shared/
    parser.add_argument("--build", default="build")
    parser.add_argument("--settle", type=float, default=5, help="seconds idle before each reading")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.inner:
        inner(args)
        return
    app_vs_engine.run_wrapped(__file__, offscreen=False)


if __name__ == "__main__":
    main()
