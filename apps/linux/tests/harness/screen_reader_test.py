"""The real program as a screen reader meets it: through the desktop's accessibility bus (AT-SPI), from another
process. The program runs on a display and a session bus of this test's own (Xvfb, and the bus dbus-run-session gives
the test); the test reads the tree of accessible elements the program publishes and acts through it only, as
assistive technology does (its Press on buttons, tabs, menu titles and entries). Every window, sheet, popover and
menu it opens so names what a user reaches (each button, check box, tab, entry, list and row has a name); the menu
bar's titles are entries that open menus; the settings window's tabs are page tabs, the one shown selected; a choice
among a few (the conversion sheet's formats, the theme) is a radio button, the chosen one checked; what a screen
shows as a state or a result (the savings cards' captions, the file-manager actions' states and the last request's
report) is in the tree; a file handed to the program makes a row that speaks its state and offers Cancel; the
question the same file asks when it comes again is a dialog named by its title, with its message to read and its
default button marked.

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

import warnings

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
    with warnings.catch_warnings():
        # Marked deprecated for a successor that Debian 12's bindings do not offer.
        warnings.simplefilter("ignore", DeprecationWarning)
        return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def do_action(node, name):
    names = action_names(node)
    if name not in names:
        raise AssertionError("%s %r offers no %s (only %s)" % (node.get_role_name(), node.get_name(), name, names))
    return Atspi.Action.do_action(node, names.index(name))


def find(root, role, name=None, name_start=None, showing=False):
    for node in walk(root):
        if node.get_role_name() != role or (showing and not is_showing(node)):
            continue
        if name is not None and node.get_name() != name:
            continue
        if name_start is not None and not node.get_name().startswith(name_start):
            continue
        return node
    return None


def is_showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def is_selected(node):
    return node.get_state_set().contains(Atspi.StateType.SELECTED)


def is_checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def checked_names(nodes):
    return [node.get_name() for node in nodes if is_checked(node)]


def all_of(root, role):
    return [node for node in walk(root) if node.get_role_name() == role and is_showing(node)]


# What a user acts on or moves to; besides these, anything that takes the focus (scroll bars aside: they are named by
# what they scroll, everywhere on the desktop).
NAMED_ROLES = {"push button", "toggle button", "check box", "radio button", "page tab", "list", "list item",
               "menu item", "check menu item", "radio menu item", "link", "slider", "spin button", "combo box",
               "dialog", "frame", "menu", "text"}


def unnamed(root):
    """Every element on screen under root that a user reaches and a screen reader could not name, with its path."""
    found = []

    def visit(node, path):
        states = node.get_state_set()
        if not states.contains(Atspi.StateType.VISIBLE):
            return
        role = node.get_role_name()
        here = path + ["%s %r" % (role, node.get_name())]
        reached = role in NAMED_ROLES or (states.contains(Atspi.StateType.FOCUSABLE) and role != "scroll bar")
        if reached and not node.get_name().strip():
            found.append(" > ".join(here))
        for child in children(node):
            visit(child, here)

    visit(root, [])
    return found


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zendrel-screen-reader-")
        cls.display = cls.start_display()
        home = os.path.join(cls.folder, "home")
        os.makedirs(home)
        # English, whatever the machine's language: the test reads the program's texts. The C library's locale stays
        # the machine's, as a user's does.
        preferences = os.path.join(home, ".config", "Zendrel")
        os.makedirs(preferences)
        with open(os.path.join(preferences, "preferences.json"), "w", encoding="utf-8") as out:
            out.write('{"zr.pref.general.language": "en"}')
        # One file compressed a while ago: the savings history has an all-time card with its "Since" caption.
        history = os.path.join(home, ".local", "share", "Zendrel")
        os.makedirs(history)
        with open(os.path.join(history, "history.jsonl"), "w", encoding="utf-8") as out:
            out.write('{"v":1,"t":%d,"f":"png","n":1,"b":10000,"a":4000}\n' % (int(time.time()) - 86400))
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
        cls.environment = environment
        cls.program = subprocess.Popen([PROGRAM], env=environment, cwd=cls.folder)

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

    def hand_over(self, path):
        """`zendrel FILE` run again, as a file manager opens a file with it: the running program takes the file."""
        second = subprocess.run([PROGRAM, path], env=self.environment, cwd=self.folder, timeout=CEILING)
        self.assertEqual(second.returncode, 0)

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

        try:
            return wait_for("the window %r" % title, published)
        except AssertionError as error:
            # Whether the program is there at all tells a program that never started from one never published.
            status = self.program.poll()
            state = "still runs" if status is None else "ended with status %d" % status
            raise AssertionError("%s (the program %s)" % (error, state)) from None

    def tree(self):
        app = self.application()
        return "\n".join(describe(app)) if app else "(no application named Zendrel)"

    def shown(self, root, role, name):
        """The element `role` named `name` under root, once it is on screen."""
        return wait_for("%s %r" % (role, name), lambda: find(root, role, name, showing=True))

    def gone(self, root, role, name):
        wait_for("%s %r gone" % (role, name), lambda: not find(root, role, name, showing=True))

    def press(self, root, role, name):
        self.assertTrue(do_action(self.shown(root, role, name), "Press"), "%s %r" % (role, name))

    def expect_all_named(self, root, where):
        self.assertEqual(unnamed(root), [], "unnamed in %s:\n%s" % (where, self.tree()))

    def test_every_screen_names_what_a_user_reaches(self):
        main = self.window("Zendrel")
        for name in ("Convert", "Add files (Ctrl+O)", "Settings (Ctrl+,)", "Active profile: Lossless", "Output"):
            self.shown(main, "push button", name)
        self.expect_all_named(main, "the main window")

        # The menu bar's titles are its entries, each opening a menu, as a screen reader opens it; their entries open
        # the sheets.
        bar = self.shown(main, "menu bar", "")
        self.assertEqual([(title.get_role_name(), title.get_name()) for title in children(bar)],
                         [("menu item", "File"), ("menu item", "Window"), ("menu item", "Help")], self.tree())
        for title, entry, sheet, close in (("File", "Convert…", "Convert", "Cancel"),
                                           ("File", "Edit Profiles…", "Profiles", "Done"),
                                           ("Window", "Savings History", "Savings History", "Done"),
                                           ("Help", "About Zendrel", "About Zendrel", "Close")):
            with self.subTest(sheet=sheet):
                self.press(bar, "menu item", title)
                self.shown(main, "menu item", entry)
                self.expect_all_named(main, "the %s menu" % title)
                self.press(main, "menu item", entry)
                dialog = self.shown(main, "dialog", sheet)
                self.expect_all_named(main, "the %s sheet" % sheet)
                self.press(dialog, "push button", close)
                self.gone(main, "dialog", sheet)

        self.press(main, "push button", "Output")
        self.shown(main, "dialog", "Output")
        self.expect_all_named(main, "the output popover")
        self.press(main, "push button", "Output")
        self.gone(main, "dialog", "Output")

        self.press(main, "push button", "Settings (Ctrl+,)")
        settings = self.window("Settings")
        tabs = wait_for("the settings tabs",
                        lambda: [node for node in walk(settings) if node.get_role_name() == "page tab"])
        names = ["General", "Originals", "Integration", "Watch Folders", "Advanced"]
        self.assertEqual([tab.get_name() for tab in tabs], names, self.tree())
        for index, tab in enumerate(tabs):
            with self.subTest(tab=names[index]):
                self.assertTrue(do_action(tab, "Press"))
                wait_for("the tab %s shown" % names[index], lambda: is_selected(tab))
                self.assertEqual([is_selected(other) for other in tabs], [other is tab for other in tabs])
                self.expect_all_named(settings, "the settings tab %s" % names[index])

    def test_a_choice_a_state_and_a_result_are_heard(self):
        main = self.window("Zendrel")

        # The conversion sheet's targets: one radio button each, the chosen one checked, and the check follows the
        # choice.
        self.press(main, "push button", "Convert")
        sheet = self.shown(main, "dialog", "Convert")
        chips = wait_for("the format chips", lambda: all_of(sheet, "radio button"))
        self.assertEqual([chip.get_name() for chip in chips], ["PNG", "JPEG", "WebP", "AVIF", "HEIC", "JPEG XL"],
                         self.tree())
        self.assertEqual(checked_names(chips), ["WebP"], self.tree())
        self.assertTrue(do_action(chips[-1], "Press"))
        wait_for("JPEG XL chosen", lambda: checked_names(chips) == ["JPEG XL"])
        self.press(sheet, "push button", "Cancel")
        self.gone(main, "dialog", "Convert")

        # The savings history: its heading is named, and the all-time card says its caption.
        self.press(self.shown(main, "menu bar", ""), "menu item", "Window")
        self.press(main, "menu item", "Savings History")
        sheet = self.shown(main, "dialog", "Savings History")
        self.assertEqual(self.shown(sheet, "heading", "Savings History").get_name(), "Savings History")
        card = self.shown(sheet, "label", "All time")
        self.assertTrue(card.get_description().startswith("6 KB saved, 1 file(s), Since "), card.get_description())
        self.press(sheet, "push button", "Done")
        self.gone(main, "dialog", "Savings History")

        # The theme: three radio buttons, the stored choice checked.
        self.press(main, "push button", "Settings (Ctrl+,)")
        settings = self.window("Settings")
        self.press(settings, "page tab", "General")
        themes = wait_for("the theme choices", lambda: [node for node in all_of(settings, "radio button")
                                                        if node.get_name() in ("System", "Light", "Dark")])
        self.assertEqual([theme.get_name() for theme in themes], ["System", "Light", "Dark"], self.tree())
        self.assertEqual(checked_names(themes), ["System"], self.tree())
        self.assertTrue(do_action(themes[2], "Press"))
        wait_for("Dark chosen", lambda: checked_names(themes) == ["Dark"])
        self.assertTrue(do_action(themes[0], "Press"))
        wait_for("System chosen", lambda: checked_names(themes) == ["System"])

        # Integration: each folder's state is its row's description; the report of a request is a status.
        self.press(settings, "page tab", "Integration")

        def scripts_state():
            row = find(settings, "panel", name_start="Nautilus scripts", showing=True)
            return row.get_description() if row else None

        self.assertEqual(wait_for("the scripts' state", scripts_state), "Not in place", self.tree())
        self.press(settings, "push button", "Add to File Managers")
        report = wait_for("the report", lambda: find(settings, "status bar", showing=True))
        wait_for("the scripts in place", lambda: scripts_state() == "In place")
        self.assertTrue(report.get_name().startswith("Nautilus scripts added to "), report.get_name())
        self.press(settings, "push button", "Remove")
        wait_for("the scripts gone", lambda: scripts_state() == "Not in place")
        wait_for("the report of the removal",
                 lambda: find(settings, "status bar", showing=True).get_name().startswith("Nautilus scripts removed"))

    def test_the_files_row_speaks_its_state_offers_cancel_and_its_question_is_named(self):
        main = self.window("Zendrel")
        self.hand_over(self.picture)
        files = wait_for("the list of files", lambda: find(main, "list", "Files"))

        def finished_row():
            row = find(files, "list item", name_start="pic.png, ")
            return row if row and row.get_name() not in ("pic.png, queued", "pic.png, compressing") else None

        row = wait_for("the row of pic.png finished", finished_row)
        self.assertIn("Cancel", action_names(row), self.tree())
        self.expect_all_named(main, "the results")
        # A finished file's Cancel does nothing: the row keeps its state. The action's answer comes after the
        # program has handled it.
        spoken = row.get_name()
        self.assertTrue(do_action(row, "Cancel"))
        self.assertEqual(finished_row().get_name(), spoken)

        # The same file again: the program asks before it takes it a second time.
        self.hand_over(self.picture)

        def asked():
            for dialog in walk(main):
                if dialog.get_role_name() == "dialog" and is_showing(dialog) and find(dialog, "push button", "Skip"):
                    return dialog
            return None

        question = wait_for("the question", asked)
        self.assertEqual(question.get_name(), "Process these files again?", self.tree())
        self.assertEqual(find(question, "heading").get_name(), question.get_name())
        message = find(question, "label")
        self.assertTrue(message and message.get_name().startswith("1 file(s) are already in the list."), self.tree())
        default = find(question, "push button", "Process Again")
        self.assertTrue(default.get_state_set().contains(Atspi.StateType.IS_DEFAULT), self.tree())
        self.expect_all_named(main, "the question")
        self.press(question, "push button", "Skip")
        wait_for("the question answered", lambda: not is_showing(question))

if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    # Each call into the program waits for its answer up to the ceiling too (the library's own bound is under a
    # second): a busy program answers late, not never.
    Atspi.set_timeout(int(CEILING * 1000), int(CEILING * 1000))
    unittest.main(verbosity=2)
