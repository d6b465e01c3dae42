#!/usr/bin/env python3
"""A session that ends (a log-out or a shutdown sends SIGTERM; Ctrl+C in a terminal SIGINT; a closed
terminal SIGHUP) loses nothing: the real program keeps the settings and the recent-file list as a normal
exit does, ends without a prompt nobody could answer, and leaves its recovery file with every change in it
for the next start to offer.

Each signal on a virtual X server of its own: the program opens an empty picture (which puts it on the
recent list), gets two pegs a little over ten seconds apart (the second makes it write its recovery file),
then a third that is not yet written, and then the signal.

Usage: end_of_session.py GLIMMERIX_BINARY
"""

import glob
import os
import signal
import struct
import sys
import threading
import time

from desktop import Program, XSession, missing_tools, wait_until

# The recovery file is written at a change that comes this long after the first change not yet written.
WORK_INTERVAL = 10


def peg_count(path):
    """The entry count at the head of a picture file (short form: the pictures here are small)."""
    with open(path, "rb") as f:
        head = f.read(2)
    return struct.unpack("<H", head)[0] if len(head) == 2 else 0


def recovery_files(session):
    return glob.glob(os.path.join(session.env["XDG_STATE_HOME"], "Glimmerix", "recovery-*.glim"))


def run_case(sig, binary, session, report):
    problems = []
    session.start_server()
    picture = os.path.join(session.home, "empty picture.glim")
    with open(picture, "wb") as f:
        f.write(b"\x00\x00")
    program = Program(session, binary, [picture])
    program.wait_main_window(r"empty picture(\.glim)? - Glimmerix")

    def place(dx):
        session.click(*program.board_point(dx, 0))
        wait_until(lambda: "*" in session.title(program.window), 10, "the title's modified mark")

    place(-2)
    time.sleep(WORK_INTERVAL + 0.5)
    place(0)
    files = wait_until(lambda: [f for f in recovery_files(session) if peg_count(f) == 2], 10,
                       "the recovery file with two pegs")
    place(2)
    time.sleep(0.5)  # the click is handled; its peg is in the picture, not yet in the file

    status = program.end(sig, 20)
    if status is None:
        problems.append("still running 20 s after the signal (a prompt nobody can answer?)")
    elif status != 0:
        problems.append("ended with status %s" % status)

    kept = recovery_files(session)
    if kept != files:
        problems.append("recovery files %s after the signal, %s before" % (kept, files))
    elif peg_count(kept[0]) != 3:
        problems.append("the recovery file holds %d pegs, the picture had 3" % peg_count(kept[0]))
    settings = glob.glob(os.path.join(session.env["XDG_CONFIG_HOME"], "*", "Glimmerix.conf"))
    text = open(settings[0]).read() if settings else ""
    if "Recent" not in text or picture not in text:
        problems.append("the settings file has no recent-file list with the picture:\n" + text)
    report[signal.Signals(sig).name] = problems


def main():
    binary = sys.argv[1]
    missing = missing_tools()
    if missing:
        print("not installed: %s (the Makefile's DESKTOP_PACKAGES list has them)" % " ".join(missing))
        return 1
    sigs = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]
    sessions = {sig: XSession(signal.Signals(sig).name) for sig in sigs}
    report = {}

    def case(sig):
        try:
            run_case(sig, binary, sessions[sig], report)
        except Exception as e:  # reported below with the program's log
            report[signal.Signals(sig).name] = ["could not run: %s" % e]

    try:
        threads = [threading.Thread(target=case, args=(sig,)) for sig in sigs]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        failed = False
        for sig in sigs:
            name = signal.Signals(sig).name
            problems = report.get(name, ["no result"])
            failed |= bool(problems)
            print("%-8s %s" % (name, "settings and recent files saved, recovery file kept with every peg"
                               if not problems else "FAILED"))
            for problem in problems:
                print("         " + problem)
            if problems:
                logs = sessions[sig].logs()
                if logs:
                    print(logs)
        return 1 if failed else 0
    finally:
        for session in sessions.values():
            session.close()


if __name__ == "__main__":
    sys.exit(main())
