#!/usr/bin/env python3
"""The application against its engine on the same files.

For each batch size the same small real images (copied under distinct names) run twice: through the engine alone
(`zendrel-probe run --mode suffix:-min` with the files) and through the running application (its D-Bus Services
method Compress with their folder, in a window on a virtual X server (or offscreen with --offscreen), on a private
session bus, in a temporary HOME). For the application it reports the wall time from the call to the
savings-history line its finished batch writes, the UI thread's CPU seconds, the longest time an
org.freedesktop.Application.Activate call waited during the batch and when, in seconds after the request, it was
made (calls one after the other, 50 ms apart, over a bus connection the script holds open, so a call's time is the
application's answer and not a client's start-up), and the application's CPU over the 5 s after its batch ended.
Before the batches, the application's CPU over 10 s on its empty window, twice: while the window is not the active
one, and after an Activate made it active (the empty state's logo then breathes, which draws frames).

Under Xvfb OpenGL is Mesa's software rasterizer, so the program draws its window with Qt Quick's own software
renderer (only what changed is redrawn), on its UI thread: the frames still cost CPU here that a graphics card would
take on a desktop.

The 12,000-file case is the one the application's goals are set for: within 1.0x of the engine alone on a quiet
machine, no Activate call waiting over 0.2 s during the batch, and under 1 % of a core once it is over. One run of
each varies by a few percent from run to run: --rounds N measures each size N times, the engine first in odd rounds
and the application first in even ones (so that neither always runs on a machine the other has just warmed or
left busy), and reports the mean ratio.

Usage: bench/app_vs_engine.py [--sizes 300,1000,5000,12000] [--rounds 1] [--corpus ../shared/corpus] [--build build]
                              [--offscreen] [--kinds png,jpeg,gif,svg,webp,ico]
Needs: dbus-run-session, gdbus and xvfb-run (packages dbus, libglib2.0-bin, xvfb).
"""
import argparse
import os
import pathlib
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUS_NAME = "org.zendrel.Zendrel"
TICK = os.sysconf("SC_CLK_TCK")
KINDS = ("png", "jpeg", "gif", "svg", "webp", "ico")


def small_images(corpus, kinds=KINDS, limit_bytes=64 * 1024):
    files = []
    for kind in kinds:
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
    # On disk before the clock starts: neither run pays for writing back the copies, or the other run's outputs.
    os.sync()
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


def _pad(length, alignment):
    return (alignment - length % alignment) % alignment


class Bus:
    """A session-bus connection of the script's own (the wire protocol's few pieces a method call needs)."""

    def __init__(self):
        address = os.environ["DBUS_SESSION_BUS_ADDRESS"].split(";")[0]
        spec = dict(pair.split("=", 1) for pair in address.split(":", 1)[1].split(","))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(spec["path"] if "path" in spec else "\0" + spec["abstract"])
        self.sock.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
        answer = b""
        while not answer.endswith(b"\r\n"):
            answer += self.sock.recv(1)
        if not answer.startswith(b"OK"):
            sys.exit("the session bus refused the script's connection")
        self.sock.sendall(b"BEGIN\r\n")
        self.serial = 0
        self.buffer = b""
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello")

    def _read(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(65536)
            if not chunk:
                sys.exit("the session bus closed the script's connection")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def call(self, destination, path, interface, member, signature="", body=b""):
        """Sends a method call and returns once its reply (or error) is read; other messages are skipped."""
        self.serial += 1
        fields = b""
        for code, kind, value in ((1, b"o", path), (2, b"s", interface), (3, b"s", member), (6, b"s", destination),
                                  (8, b"g", signature)):
            if not value:
                continue
            encoded = value.encode()
            fields += b"\0" * _pad(len(fields), 8) + struct.pack("<B", code) + b"\x01" + kind + b"\0"
            fields += (struct.pack("<B", len(encoded)) if kind == b"g" else struct.pack("<I", len(encoded)))
            fields += encoded + b"\0"
        header = struct.pack("<cBBBIII", b"l", 1, 0, 1, len(body), self.serial, len(fields)) + fields
        self.sock.sendall(header + b"\0" * _pad(len(header), 8) + body)
        while True:
            fixed = self._read(16)
            kind = fixed[1]
            body_length, _, fields_length = struct.unpack("<III", fixed[4:16])
            raw = self._read(fields_length + _pad(16 + fields_length, 8) + body_length)
            reply_to, at = None, 0
            while at < fields_length:
                at += _pad(at, 8)
                code, signature_length = raw[at], raw[at + 1]
                field_type = raw[at + 2:at + 2 + signature_length]
                at += 3 + signature_length
                if field_type in (b"s", b"o"):
                    at += _pad(at, 4)
                    at += 4 + struct.unpack("<I", raw[at:at + 4])[0] + 1
                elif field_type == b"g":
                    at += 1 + raw[at] + 1
                elif field_type == b"u":
                    at += _pad(at, 4)
                    if code == 5:
                        reply_to = struct.unpack("<I", raw[at:at + 4])[0]
                    at += 4
                else:
                    sys.exit(f"unexpected D-Bus header field of type {field_type!r}")
            if kind in (2, 3) and reply_to == self.serial:
                return kind == 2

    def activate_wait(self):
        """How long org.freedesktop.Application.Activate (empty platform data) takes to be answered."""
        start = time.perf_counter()
        self.call(BUS_NAME, "/org/zendrel/Zendrel", "org.freedesktop.Application", "Activate", "a{sv}", b"\0" * 8)
        return time.perf_counter() - start


def engine_run(probe, paths):
    start = time.perf_counter()
    before = os.times()
    subprocess.run([str(probe), "run", "--mode", "suffix:-min", *paths], stdout=subprocess.DEVNULL, check=True)
    after = os.times()
    return time.perf_counter() - start, (after.children_user - before.children_user) + (
        after.children_system - before.children_system)


class App:
    def __init__(self, program, home, platform, log=None):
        """`log`: a file for the program's ingest log lines, or None for a quiet program."""
        home.mkdir(parents=True)
        self.home = home
        env = dict(os.environ)
        env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), XDG_DATA_HOME=str(home / ".local/share"),
                   XDG_CACHE_HOME=str(home / ".cache"), QT_QPA_PLATFORM=platform)
        env.pop("QT_LOGGING_RULES", None)
        if log is not None:
            env.update(QT_LOGGING_RULES="org.zendrel.Zendrel.ingest.info=true", QT_FORCE_STDERR_LOGGING="1")
        self.history = home / ".local/share/Zendrel/history.jsonl"
        with open(log if log is not None else os.devnull, "wb") as errors:
            self.process = subprocess.Popen([str(program)], env=env, stdout=subprocess.DEVNULL, stderr=errors)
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

    def idle_cpu(self, seconds):
        before = self.process_cpu()
        time.sleep(seconds)
        return (self.process_cpu() - before) / seconds

    def run(self, folder, bus):
        lines = self.history_lines()
        ui_before, all_before = self.ui_cpu(), self.process_cpu()
        waits, done = [], threading.Event()

        def ping():
            while not done.is_set():
                made = time.perf_counter() - start
                waits.append((bus.activate_wait(), made))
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
        ui_cpu, app_cpu = self.ui_cpu() - ui_before, self.process_cpu() - all_before
        return wall, ui_cpu, app_cpu, max(waits, default=(0.0, 0.0)), self.idle_cpu(5)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()


def app_run(program, sources, size, work, platform, bus, round_):
    """The application's batch over `size` fresh copies, in a program of its own started in a fresh home."""
    prepare(sources, size, work / "app")
    app = App(program, work / f"home-{size}-{round_}", platform)
    try:
        time.sleep(2)
        return app.run(work / "app", bus)
    finally:
        app.stop()


def binaries(build_folder):
    """The engine's probe and the program in the build folder (relative to the checkout); exits when one is missing."""
    build = ROOT / build_folder
    probe, program = build / "core/tools/zendrel-probe", build / "apps/linux/zendrel"
    for binary in (probe, program):
        if not binary.exists():
            sys.exit(f"build first: {binary} is missing")
    return probe, program


def inner(args):
    probe, program = binaries(args.build)
    sources = small_images(pathlib.Path(args.corpus).resolve(), args.kinds.split(","))
    work = pathlib.Path(tempfile.mkdtemp(prefix="zendrel-appbench-"))
    platform = "offscreen" if args.offscreen else "xcb"
    try:
        bus = Bus()
        # Each measurement in a program of its own, started in a fresh home: a batch never joins the rows of another.
        app = App(program, work / "idle-home", platform)
        try:
            time.sleep(3)
            idle_inactive = app.idle_cpu(10)
            baseline = min(bus.activate_wait() for _ in range(5))
            time.sleep(1)
            idle_active = app.idle_cpu(10)
        finally:
            app.stop()
        print(f"idle on the empty window: {100 * idle_inactive:.1f}% of a core while the window is not active, "
              f"{100 * idle_active:.1f}% while it is the active one; an Activate call takes "
              f"{1000 * baseline:.1f} ms when nothing runs")
        print(f"{'files':>6} {'first':>6} {'engine s':>9} {'engine cpu':>10} {'app s':>8} {'ratio':>6} {'app cpu':>8} "
              f"{'UI cpu':>7} {'UI/eng':>7} {'max wait s':>10} {'at s':>6} {'after %':>7}")
        for size in args.sizes:
            ratios = []
            for round_ in range(args.rounds):
                app_first = round_ % 2 == 1
                if app_first:
                    app_result = app_run(program, sources, size, work, platform, bus, round_)
                engine_wall, engine_cpu = engine_run(probe, prepare(sources, size, work / "engine"))
                if not app_first:
                    app_result = app_run(program, sources, size, work, platform, bus, round_)
                app_wall, ui_cpu, app_cpu, (longest, at), after = app_result
                ratios.append(app_wall / engine_wall)
                print(f"{size:6d} {'app' if app_first else 'engine':>6} {engine_wall:9.2f} {engine_cpu:10.2f} "
                      f"{app_wall:8.2f} {app_wall / engine_wall:6.2f} {app_cpu:8.2f} {ui_cpu:7.2f} "
                      f"{ui_cpu / max(engine_cpu, 1e-9):7.3f} {longest:10.3f} {at:6.1f} {100 * after:7.1f}", flush=True)
            if len(ratios) > 1:
                print(f"{size:6d} files: mean ratio {sum(ratios) / len(ratios):.3f} over {len(ratios)} rounds "
                      f"({min(ratios):.2f}-{max(ratios):.2f})", flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run_wrapped(script, offscreen):
    """Runs `script --inner` with the same arguments on a private session bus, and on a virtual X server unless
    `offscreen`; exits with its status."""
    command = ["dbus-run-session", "--", sys.executable, script, "--inner", *sys.argv[1:]]
    if not offscreen:
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x800x24", *command]
    # dbus-daemon's own complaints (an fd limit it may not raise) are not ours to show.
    child = subprocess.run(command, stderr=subprocess.PIPE, text=True)
    for line in child.stderr.splitlines():
        if not line.startswith("dbus-daemon["):
            print(line, file=sys.stderr)
    sys.exit(child.returncode)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="300,1000,5000,12000")
    parser.add_argument("--rounds", type=int, default=1, help="measurements of each size, in alternating order")
    parser.add_argument("--corpus", default=str(ROOT.parent / "shared/corpus"))  # a checkout beside shared/
    parser.add_argument("--build", default="build")
    parser.add_argument("--kinds", default=",".join(KINDS),
                        help="the corpus folders to take images from (PNGs dominate the engine's time)")
    parser.add_argument("--offscreen", action="store_true", help="no X server: Qt's offscreen platform")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.sizes = [int(s) for s in args.sizes.split(",") if s]
    if args.inner:
        inner(args)
        return
    run_wrapped(__file__, args.offscreen)


if __name__ == "__main__":
    main()
