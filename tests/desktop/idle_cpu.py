#!/usr/bin/env python3
"""A program left alone must rest: the real program, each case on a virtual X server of its own, is left
untouched for a while and may use at most 1 % of one core (all its threads, from /proc) in that time.

A program that tells its window system something at every idle pass is woken by the answer and goes round
for ever, keeping a core and the X server busy; a window manager then falls behind and leaves dialogs
unshown. The cases are set up one beside the other and measured over the same window of time.

Usage: idle_cpu.py GLIMMERIX_BINARY [SCREENSHOT_FOLDER]
"""

import os
import sys
import threading
import time

from desktop import CpuMeter, Program, XSession, missing_tools, wait_until

QUIET_SECONDS = 10
MAX_SHARE = 0.01  # of one core


def untouched(session, program):
    pass


def unsaved_changes(session, program):
    session.click(*program.board_point())
    wait_until(lambda: "*" in session.title(program.window), 10, "the title's modified mark")


def lights_on_show(session, program):
    unsaved_changes(session, program)
    session.key(program.window, "F5")
    # The show is the program's window that covers the whole screen (its title is not one xdotool reads).
    wait_until(lambda: [w for w in session.shown_windows(program.pid)
                        if session.geometry(w)[2:] == (1280, 1024)], 10, "the lights-on show")


def help_box(session, program):
    session.key(program.window, "F1")
    session.wait_shown(program.pid, "Glimmerix Help")


CASES = [
    ("untouched", untouched),
    ("unsaved changes", unsaved_changes),
    ("lights-on show open", lights_on_show),
    ("help box open", help_box),
]


def main():
    binary = sys.argv[1]
    missing = missing_tools()
    if missing:
        print("not installed: %s (the Makefile's DESKTOP_PACKAGES list has them)" % " ".join(missing))
        return 1

    sessions, programs, errors = {}, {}, {}

    def set_up(name, prepare):
        try:
            session = sessions[name]
            session.start_server()
            program = Program(session, binary)
            programs[name] = program
            program.wait_main_window()
            prepare(session, program)
            # Whatever the last step set going (a repaint, the first recovery timer) is over.
            time.sleep(1)
        except Exception as e:  # reported below with the program's log
            errors[name] = e

    for name, _ in CASES:
        sessions[name] = XSession(name)
    try:
        threads = [threading.Thread(target=set_up, args=case) for case in CASES]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        if errors:
            for name, e in errors.items():
                print("%s: could not set up: %s" % (name, e))
                print(sessions[name].logs())
            return 1

        if len(sys.argv) > 2:
            os.makedirs(sys.argv[2], exist_ok=True)
            for name, _ in CASES:
                sessions[name].screenshot(os.path.join(sys.argv[2], name.replace(" ", "-") + ".png"))

        meter = CpuMeter({name: programs[name].pid for name, _ in CASES})
        servers = CpuMeter({name: sessions[name].xvfb.pid for name, _ in CASES})
        meter.start()
        servers.start()
        time.sleep(QUIET_SECONDS)
        shares, elapsed = meter.stop()
        server_shares, _ = servers.stop()

        failed = False
        print("CPU of one core over %.1f s left alone (program / its X server):" % elapsed)
        for name, _ in CASES:
            alive = programs[name].alive()
            ok = alive and shares[name] <= MAX_SHARE
            failed |= not ok
            print("  %-22s %6.2f %% / %6.2f %%  %s" % (name, 100 * shares[name], 100 * server_shares[name],
                                                    "ok" if ok else "FAIL" if alive else "FAIL (it ended)"))
        if failed:
            print("a program left alone may use at most %.0f %% of a core" % (100 * MAX_SHARE))
            for name, _ in CASES:
                print(sessions[name].logs())
            return 1
        return 0
    finally:
        for session in sessions.values():
            session.close()


if __name__ == "__main__":
    sys.exit(main())
