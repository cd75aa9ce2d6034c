"""The real program as a screen reader meets it: through the desktop's accessibility bus (AT-SPI), from another
process. The program runs on a display and a session bus of this test's own (Xvfb, and the bus dbus-run-session gives
the test), with a file on its command line; the test reads the tree of accessible elements the program publishes and
acts through it, as assistive technology does: the main window and its named controls, the file's row with its
spoken text and its Cancel action, and the settings window that the toolbar's Settings button opens when a screen
reader presses it, with its named tabs.

Run as: dbus-run-session -- python3 screen_reader_test.py PROGRAM
It needs Xvfb, the accessibility bus (at-spi2-core, started by the session bus on demand) and the AT-SPI client
library's Python bindings (python3-gi, gir1.2-atspi-2.0): scripts/setup installs them.
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = None
# Generous: a busy machine starts a program slowly; every wait ends as soon as its state is there.
CEILING = 90.0


def wait_for(what, condition):
    """The first true value of condition(), asked again until CEILING has passed; fails the test otherwise."""
    deadline = time.monotonic() + CEILING
    while True:
        try:
            value = condition()
        except GLib.Error:
            # An element can go away while it is read (a window closing, a list changing): not there yet.
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for " + what)
        time.sleep(0.1)


def png_bytes(width, height):
    """A small RGB gradient as a PNG file."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + b"".join(bytes((x * 16 % 256, y * 16 % 256, 128)) for x in range(width))
                    for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def children(node):
    return [child for child in (node.get_child_at_index(i) for i in range(node.get_child_count())) if child]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def describe(node, depth=0):
    """The tree under node, one element a line, for failure messages."""
    lines = []
    try:
        actions = action_names(node)
        lines.append("  " * depth + "%s %r%s" % (node.get_role_name(), node.get_name(),
                                                  " actions=" + ",".join(actions) if actions else ""))
        for child in children(node):
            lines.extend(describe(child, depth + 1))
    except GLib.Error as error:
        lines.append("  " * depth + "(gone: %s)" % error)
    return lines


def action_names(node):
    if "Action" not in node.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def do_action(node, name):
    names = action_names(node)
    if name not in names:
        raise AssertionError("%s %r offers no %s (only %s)" % (node.get_role_name(), node.get_name(), name, names))
    return Atspi.Action.do_action(node, names.index(name))


def find(root, role, name=None, name_start=None):
    for node in walk(root):
        if node.get_role_name() != role:
            continue
        if name is not None and node.get_name() != name:
            continue
        if name_start is not None and not node.get_name().startswith(name_start):
            continue
        return node
    return None


def is_showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zendrel-screen-reader-")
        cls.display = cls.start_display()
        home = os.path.join(cls.folder, "home")
        os.makedirs(home)
        cls.picture = os.path.join(cls.folder, "pic.png")
        with open(cls.picture, "wb") as out:
            out.write(png_bytes(16, 16))
        environment = {key: value for key, value in os.environ.items()
                       if not key.startswith(("QT_", "XDG_", "WAYLAND_"))}
        environment.update({
            "DISPLAY": ":%d" % cls.display_number,
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_RUNTIME_DIR": cls.folder,
            "QT_QPA_PLATFORM": "xcb",
            "QT_QUICK_BACKEND": "software",
            # What a screen reader switches on for the session: the program publishes its elements.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        cls.program = subprocess.Popen([PROGRAM, cls.picture], env=environment, cwd=cls.folder)

    @classmethod
    def tearDownClass(cls):
        # The program's own Quit path, as the desktop ends it.
        cls.program.send_signal(signal.SIGTERM)
        try:
            cls.program.wait(timeout=CEILING)
        except subprocess.TimeoutExpired:
            cls.program.kill()
            cls.program.wait()
        cls.display.terminate()
        cls.display.wait()
        shutil.rmtree(cls.folder, ignore_errors=True)

    @classmethod
    def start_display(cls):
        # Xvfb picks a free display itself and writes its number once it takes connections.
        read_end, write_end = os.pipe()
        display = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0",
                                    "1280x1024x24"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + CEILING
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                display.kill()
                raise AssertionError("Xvfb gave no display")
            piece = os.read(read_end, 16)
            if not piece:
                raise AssertionError("Xvfb ended before giving a display")
            number += piece
        os.close(read_end)
        cls.display_number = int(number)
        return display

    def application(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_name() == "Zendrel":
                return app
        return None

    def window(self, title):
        """The program's window titled `title`, once it is published with its content."""

        def published():
            app = self.application()
            if not app:
                return None
            for window in children(app):
                if window.get_role_name() == "frame" and window.get_name() == title and window.get_child_count():
                    return window
            return None

        return wait_for("the window %r" % title, published)

    def tree(self):
        app = self.application()
        return "\n".join(describe(app)) if app else "(no application named Zendrel)"

    def test_the_main_window_lists_its_named_controls(self):
        main = self.window("Zendrel")
        for name in ("Convert", "Add files (Ctrl+O)", "Settings (Ctrl+,)", "Active profile: Lossless", "Output"):
            self.assertIsNotNone(find(main, "push button", name), "no button %r in:\n%s" % (name, self.tree()))
        unnamed = [node.get_role_name() for node in walk(main)
                   if is_showing(node) and node.get_role_name() in ("push button", "check box", "list item")
                   and not node.get_name()]
        self.assertEqual(unnamed, [], self.tree())

    def test_the_files_row_speaks_its_state_and_offers_cancel(self):
        main = self.window("Zendrel")
        files = wait_for("the list of files", lambda: find(main, "list", "Files"))
        row = wait_for("the row of pic.png", lambda: find(files, "list item", name_start="pic.png, "))
        self.assertIn("Cancel", action_names(row), self.tree())

        # Once the file is finished, its Cancel does nothing: the row keeps its finished state. The action's answer
        # comes after the program has handled it.
        def finished_row():
            row = find(files, "list item", name_start="pic.png, ")
            return row if row and row.get_name() not in ("pic.png, queued", "pic.png, compressing") else None

        spoken = wait_for("the row finished", finished_row).get_name()
        self.assertTrue(do_action(finished_row(), "Cancel"))
        self.assertEqual(finished_row().get_name(), spoken)

    def test_pressing_settings_opens_the_settings_window_with_its_tabs(self):
        main = self.window("Zendrel")
        button = wait_for("the Settings button", lambda: find(main, "push button", "Settings (Ctrl+,)"))
        self.assertTrue(do_action(button, "Press"))
        settings = self.window("Settings")
        tabs = [node for node in walk(settings) if node.get_role_name() == "page tab"]
        self.assertEqual([tab.get_name() for tab in tabs],
                         ["General", "Originals", "Integration", "Watch Folders", "Advanced"], self.tree())
        self.assertTrue(tabs[0].get_state_set().contains(Atspi.StateType.SELECTED), self.tree())
        # A screen reader's Press on a tab shows that tab.
        self.assertTrue(do_action(tabs[4], "Press"))
        wait_for("the Advanced tab shown", lambda: tabs[4].get_state_set().contains(Atspi.StateType.SELECTED))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
