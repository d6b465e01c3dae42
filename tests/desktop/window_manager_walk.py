#!/usr/bin/env python3
"""A short walk through the real program under a real window manager (openbox) on a virtual X server of
its own: a click paints a peg, F1 shows the help box, Ctrl+O the Open dialog and Esc closes it, Ctrl+N with
unsaved changes shows the save prompt. "Shows" means mapped and viewable, as the window manager leaves a
window once it has dealt with it: a program that floods the window manager gets its dialogs created but
never shown. Left alone in between, neither the program nor the window manager may keep a core busy, and
the window manager's memory must not grow.

Usage: window_manager_walk.py GLIMMERIX_BINARY [SCREENSHOT_FOLDER]
"""

import os
import sys
import time

from desktop import CpuMeter, Program, XSession, missing_tools, rss_kib, wait_until

QUIET_SECONDS = 5
MAX_IDLE_SHARE = 0.01  # of one core, for the program and the window manager left alone
MAX_WALK_SHARE = 0.10  # of one core, for the window manager over the whole walk
MAX_WM_GROWTH_KIB = 4096


def is_red(rgb):
    r, g, b = rgb
    return r > 120 and r > 2 * g and r > 2 * b


class Walk:
    """The steps of the walk; a step that fails is noted and the walk goes on, so one run tells all."""

    def __init__(self, session, program, shots):
        self.session = session
        self.program = program
        self.shots = shots
        self.step = 0
        self.failures = []

    def fail(self, what):
        self.failures.append(what)
        print("  FAILED: %s" % what)
        self.shot("failed")

    def shot(self, what):
        self.step += 1
        if self.shots:
            time.sleep(0.3)  # a window just shown may not have painted yet; this is for people to look at
            self.session.screenshot(os.path.join(self.shots, "%02d-%s.png" % (self.step, what)))

    def dialog(self, keys, title, what):
        """Presses keys in the main window, waits for the window titled title to show, then Esc closes it."""
        s, p = self.session, self.program
        s.key(p.window, *keys)
        try:
            window = s.wait_shown(p.pid, title)
        except AssertionError as e:
            self.fail("%s: %s" % (what, e))
            return
        self.shot(what)
        s.key(window, "Escape")
        try:
            s.wait_gone(p.pid, title)
        except AssertionError as e:
            self.fail("%s: %s" % (what, e))
            return
        print("  %-28s shown, closed by Esc" % what)

    def quiet(self, meter, what):
        time.sleep(1)  # what the last step set going (a repaint, the start's own work) is over
        meter.start()
        time.sleep(QUIET_SECONDS)
        shares, elapsed = meter.stop()
        print("  left alone %.0f s %s: program %.2f %%, openbox %.2f %% of a core"
              % (elapsed, what, 100 * shares["program"], 100 * shares["openbox"]))
        for name, share in shares.items():
            if share > MAX_IDLE_SHARE:
                self.fail("%s used %.2f %% of a core left alone %s" % (name, 100 * share, what))

    def paint(self):
        """A click on the board with the red peg, the tool at start: the hole turns red, the title gains
        its mark."""
        s, p = self.session, self.program
        x, y = p.board_point()
        if any(is_red(rgb) for rgb in s.pixels(x, y, 8)):
            self.fail("the board is red before the click")
        s.click(x, y)
        try:
            wait_until(lambda: any(is_red(rgb) for rgb in s.pixels(x, y, 8)), 10, "a red peg under the click")
            wait_until(lambda: "*" in s.title(p.window), 10, "the title's modified mark")
        except AssertionError as e:
            self.fail("click on the board: %s" % e)
            return
        self.shot("painted")
        print("  %-28s a red peg, title %r" % ("click on the board", s.title(p.window)))


def start_session_with_window_manager(attempts=3):
    """A fresh server under openbox. A window manager that fails to come up is openbox's or the machine's
    trouble, not the program's: it is reported and tried again on a new server, and only a repeated
    failure ends the test."""
    for attempt in range(1, attempts + 1):
        session = XSession("under openbox")
        try:
            session.start_server()
            return session, session.start_window_manager()
        except AssertionError as e:
            session.close()
            print("openbox did not come up (attempt %d of %d): %s" % (attempt, attempts, e))
            if attempt == attempts:
                raise


def main():
    binary = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    missing = missing_tools() + (["openbox"] if not __import__("shutil").which("openbox") else [])
    if missing:
        print("not installed: %s (the Makefile's DESKTOP_PACKAGES list has them)" % " ".join(missing))
        return 1
    if shots:
        os.makedirs(shots, exist_ok=True)
        for old in os.listdir(shots):
            os.remove(os.path.join(shots, old))

    session, wm = start_session_with_window_manager()
    try:
        wm_rss_start = rss_kib(wm.pid)
        walk_meter = CpuMeter({"openbox": wm.pid})
        walk_meter.start()
        program = Program(session, binary)
        program.wait_main_window()
        walk = Walk(session, program, shots)
        walk.shot("started")
        meter = CpuMeter({"program": program.pid, "openbox": wm.pid})
        print("walk under openbox:")
        walk.quiet(meter, "untouched")
        walk.paint()
        walk.quiet(meter, "with unsaved changes")
        walk.dialog(["F1"], "Glimmerix Help", "help box (F1)")
        walk.dialog(["ctrl+o"], "Open", "open dialog (Ctrl+O)")
        # The prompt carries the program's name alone; the main window's title has the picture's before it.
        walk.dialog(["ctrl+n"], "Glimmerix", "save prompt (Ctrl+N)")
        if "*" not in session.title(program.window):
            walk.fail("Esc in the save prompt dropped the unsaved picture")
        if not program.alive():
            walk.fail("the program ended")

        shares, elapsed = walk_meter.stop()
        growth = rss_kib(wm.pid) - wm_rss_start
        print("  openbox over the whole walk (%.0f s): %.2f %% of a core, memory %+d KiB"
              % (elapsed, 100 * shares["openbox"], growth))
        if shares["openbox"] > MAX_WALK_SHARE:
            walk.fail("openbox was kept busy")
        if growth > MAX_WM_GROWTH_KIB:
            walk.fail("openbox's memory grew by %d KiB" % growth)
        if walk.failures:
            logs = session.logs()
            if logs:
                print(logs)
            return 1
        return 0
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
