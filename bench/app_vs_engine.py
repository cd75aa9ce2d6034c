#!/usr/bin/env python3
"""The application against its engine on the same files.

For each batch size the same small real images (copied under distinct names) run twice: through the engine alone
(`zendrel-probe run --mode suffix:-min` with the files) and through the running application (its D-Bus Services
method Compress with their folder, in a window on a virtual X server (or offscreen with --offscreen), on a private session bus, in a
temporary HOME). For the application it reports the wall time
from the call to the savings-history line its finished batch writes, the UI thread's CPU seconds, and the longest
time an org.freedesktop.Application.Activate call waited during the batch (calls are made one after the other,
each timed from before `gdbus` starts to its return, so the figure includes gdbus's own start-up, shown as the
idle baseline). Before the batches, the application's CPU over 10 s on its empty window.

Usage: bench/app_vs_engine.py [--sizes 300,1000,5000] [--corpus ../shared/corpus] [--build build] [--offscreen]
Needs: dbus-run-session, gdbus and xvfb-run (packages dbus, libglib2.0-bin, xvfb).
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUS_NAME = "org.zendrel.Zendrel"
TICK = os.sysconf("SC_CLK_TCK")
KINDS = ("png", "jpeg", "gif", "svg", "webp", "ico")


def small_images(corpus, limit_bytes=64 * 1024):
    files = []
    for kind in KINDS:
        folder = corpus / kind
        if folder.is_dir():
            files += sorted(p for p in folder.iterdir() if p.is_file() and p.stat().st_size <= limit_bytes)
    if not files:
        sys.exit(f"no images under {corpus}")
    return files


def prepare(sources, count, folder):
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    paths = []
    for i in range(count):
        source = sources[i % len(sources)]
        target = folder / f"{i:05d}-{source.name}"
        shutil.copyfile(source, target)
        paths.append(str(target))
    return paths


def cpu_seconds(stat_path):
    try:
        fields = pathlib.Path(stat_path).read_text().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    return (int(fields[11]) + int(fields[12])) / TICK


def gdbus(*args, timeout=60):
    return subprocess.run(["gdbus", "call", "--session", "--timeout", str(timeout), *args],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def activate_wait():
    start = time.perf_counter()
    gdbus("--dest", BUS_NAME, "--object-path", "/org/zendrel/Zendrel", "--method",
          "org.freedesktop.Application.Activate", "{}")
    return time.perf_counter() - start


def engine_run(probe, paths):
    start = time.perf_counter()
    before = os.times()
    subprocess.run([str(probe), "run", "--mode", "suffix:-min", *paths], stdout=subprocess.DEVNULL, check=True)
    after = os.times()
    return time.perf_counter() - start, (after.children_user - before.children_user) + (
        after.children_system - before.children_system)


class App:
    def __init__(self, program, home, platform):
        home.mkdir(parents=True)
        self.home = home
        env = dict(os.environ)
        env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), XDG_DATA_HOME=str(home / ".local/share"),
                   XDG_CACHE_HOME=str(home / ".cache"), QT_QPA_PLATFORM=platform)
        env.pop("QT_LOGGING_RULES", None)
        self.history = home / ".local/share/Zendrel/history.jsonl"
        self.process = subprocess.Popen([str(program)], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 30
        while time.time() < deadline:
            if gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus", "--method",
                     "org.freedesktop.DBus.NameHasOwner", BUS_NAME).stdout.strip() == "(true,)":
                return
            time.sleep(0.1)
        sys.exit("the application did not take its bus name")

    def process_cpu(self):
        return cpu_seconds(f"/proc/{self.process.pid}/stat")

    def ui_cpu(self):
        return cpu_seconds(f"/proc/{self.process.pid}/task/{self.process.pid}/stat")

    def history_lines(self):
        try:
            return len(self.history.read_bytes().splitlines())
        except OSError:
            return 0

    def run(self, folder):
        lines = self.history_lines()
        ui_before, all_before = self.ui_cpu(), self.process_cpu()
        waits, done = [], threading.Event()

        def ping():
            while not done.is_set():
                waits.append(activate_wait())
                time.sleep(0.05)

        pinger = threading.Thread(target=ping)
        start = time.perf_counter()
        reply = gdbus("--dest", BUS_NAME, "--object-path", "/ZendrelDozidu", "--method",
                      "org.zendrel.Zendrel.Services.Compress", f"[{str(folder)!r}]",
                      timeout=600)
        if reply.returncode != 0:
            sys.exit(f"Compress failed: {reply.stderr.strip()}")
        pinger.start()
        while self.history_lines() == lines:
            time.sleep(0.01)
        wall = time.perf_counter() - start
        done.set()
        pinger.join()
        return wall, self.ui_cpu() - ui_before, self.process_cpu() - all_before, max(waits, default=0.0)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()


def inner(args):
    build = ROOT / args.build
    probe, program = build / "core/tools/zendrel-probe", build / "apps/linux/zendrel"
    for binary in (probe, program):
        if not binary.exists():
            sys.exit(f"build first: {binary} is missing")
    sources = small_images(pathlib.Path(args.corpus).resolve())
    work = pathlib.Path(tempfile.mkdtemp(prefix="zendrel-appbench-"))
    platform = "offscreen" if args.offscreen else "xcb"
    try:
        # Each measurement in a program of its own, started in a fresh home: a batch never joins the rows of another.
        app = App(program, work / "idle-home", platform)
        try:
            time.sleep(3)
            baseline = min(activate_wait() for _ in range(5))
            idle_before = app.process_cpu()
            time.sleep(10)
            idle = (app.process_cpu() - idle_before) / 10
        finally:
            app.stop()
        print(f"idle: {100 * idle:.1f}% of a core on the empty window; an Activate call takes "
              f"{1000 * baseline:.0f} ms when nothing runs")
        print(f"{'files':>6} {'engine s':>9} {'engine cpu':>10} {'app s':>8} {'ratio':>6} {'app cpu':>8} "
              f"{'UI cpu':>7} {'UI/eng':>7} {'max wait s':>10}")
        for size in args.sizes:
            engine_paths = prepare(sources, size, work / "engine")
            engine_wall, engine_cpu = engine_run(probe, engine_paths)
            prepare(sources, size, work / "app")
            app = App(program, work / f"home-{size}", platform)
            try:
                time.sleep(2)
                app_wall, ui_cpu, app_cpu, longest = app.run(work / "app")
            finally:
                app.stop()
            print(f"{size:6d} {engine_wall:9.2f} {engine_cpu:10.2f} {app_wall:8.2f} "
                  f"{app_wall / engine_wall:6.2f} {app_cpu:8.2f} {ui_cpu:7.2f} {ui_cpu / max(engine_cpu, 1e-9):7.3f} "
                  f"{longest:10.3f}", flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="300,1000,5000")
    parser.add_argument("--corpus", default=str(ROOT.parent / "shared/corpus"))  # a checkout beside shared/
    parser.add_argument("--build", default="build")
    parser.add_argument("--offscreen", action="store_true", help="no X server: Qt's offscreen platform")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.sizes = [int(s) for s in args.sizes.split(",") if s]
    if args.inner:
        inner(args)
        return
    command = ["dbus-run-session", "--", sys.executable, __file__, "--inner", *sys.argv[1:]]
    if not args.offscreen:
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x800x24", *command]
    # dbus-daemon's own complaints (an fd limit it may not raise) are not ours to show.
    child = subprocess.run(command, stderr=subprocess.PIPE, text=True)
    for line in child.stderr.splitlines():
        if not line.startswith("dbus-daemon["):
            print(line, file=sys.stderr)
    sys.exit(child.returncode)


if __name__ == "__main__":
    main()
