#!/usr/bin/env python3
"""Reads the running program through AT-SPI, as a screen reader does: the application, its menus and
toolbar buttons, and the board's 1,200 cells, whose names must change after a peg is painted from the
keyboard. Run by run_atspi.sh inside its own X server and session bus.

Usage: atspi_board.py GLIMMERIX_BINARY SCRATCH_DIR
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ROWS, COLUMNS = 30, 40


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, probe, seconds=30.0):
    """Polls probe until it returns something true; the bus answers late while the program starts."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # an object that went away between two calls: ask again
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "glimmerix":
            return app
    return None


def find_all(root, predicate, limit=20000):
    """Breadth-first, never into the board's cells: the board is read through its table interface."""
    found, queue, seen = [], [root], 0
    while queue and seen < limit:
        node = queue.pop(0)
        seen += 1
        if node is None:
            continue
        if predicate(node):
            found.append(node)
        if node.getRole() == pyatspi.ROLE_TABLE:
            continue
        queue.extend(node[i] for i in range(node.childCount))
    return found


def cell_names(table):
    return [table.getAccessibleAt(r, c).name for r in range(ROWS) for c in range(COLUMNS)]


def main():
    binary, scratch = sys.argv[1], sys.argv[2]
    log = open(os.path.join(scratch, "glimmerix.log"), "w")
    program = subprocess.Popen([binary], stdout=log, stderr=subprocess.STDOUT)
    try:
        run(program)
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    print("PASS: the board, its menus and its cells read through AT-SPI", flush=True)


def run(program):
    app = wait_for("the program on the accessibility bus", find_app)
    if program.poll() is not None:
        fail("the program exited with %d" % program.returncode)

    # The application registers before its window is built: the board shows that it is there.
    boards = wait_for("the board", lambda: find_all(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE))
    board = boards[0]

    bars = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    if len(bars) != 1:
        fail("%d menu bars" % len(bars))
    menus = [bars[0][i].name for i in range(bars[0].childCount)]
    for title in ("File", "Edit", "View", "Help"):
        if title not in menus:
            fail("no %s menu among %s" % (title, menus))
    items = [i.name for i in find_all(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM)]
    if not any(name.startswith("Save Bitmap") for name in items):
        fail("no Save Bitmap item among %s" % items)

    # The colour bar's buttons are toggles, the others push buttons; a bar's hidden overflow button aside.
    buttons = [b.name for b in find_all(app, lambda n: n.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX)
                                        and n.getState().contains(pyatspi.STATE_SHOWING))]
    for name in ("New", "Red", "Delete", "On"):
        if name not in buttons:
            fail("no toolbar button named %r among %s" % (name, buttons))
    if any("&" in name or "\t" in name or not name for name in buttons):
        fail("a button is named with menu marks or not at all: %s" % buttons)

    table = board.queryTable()
    if (table.nRows, table.nColumns, board.childCount) != (ROWS, COLUMNS, ROWS * COLUMNS):
        fail("board is %d rows by %d columns with %d cells" % (table.nRows, table.nColumns, board.childCount))
    before = cell_names(table)
    if set(before) != {"Empty hole"}:
        fail("a new picture's cells are named %s" % sorted(set(before)))
    corner = table.getAccessibleAt(ROWS - 1, COLUMNS - 1)
    if corner.description != "column 40, row 30":
        fail("the last cell is described as %r" % corner.description)

    # The keyboard as a child uses it: the window gets the keys, the board the focus, then the blue peg
    # (2), a first arrow that only shows the focus cell, and Space to push the peg in.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Glimmerix"],
                            capture_output=True, text=True, timeout=30).stdout.split()
    if not window:
        fail("no Glimmerix window on the X server")
    subprocess.run(["xdotool", "mousemove", "1270", "1010"], check=True)  # off the board
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    if not board.queryComponent().grabFocus():
        fail("the board would not take the focus")
    wait_for("the board's focus", lambda: board.getState().contains(pyatspi.STATE_FOCUSED), 10)
    renamed = []  # the names the program announced, as a screen reader hears of them

    def heard(event):
        if event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            renamed.append(event.source.name)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    subprocess.run(["xdotool", "key", "--delay", "100", "2", "Right", "space"], check=True)

    def painted():
        while GLib.MainContext.default().iteration(False):
            pass
        after = cell_names(table)
        return [i for i, (old, new) in enumerate(zip(before, after)) if old != new] or None

    changed = wait_for("a cell's new name", painted, 15)
    if len(changed) != 1:
        fail("%d cells changed names after one key paint" % len(changed))
    row, col = divmod(changed[0], COLUMNS)
    cell = table.getAccessibleAt(row, col)
    if cell.name != "Blue peg":
        fail("the painted cell is named %r" % cell.name)
    if not cell.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the painted cell at column %d, row %d is not the focused one" % (col + 1, row + 1))
    wait_for("the new name announced", lambda: GLib.MainContext.default().iteration(False) or "Blue peg" in renamed, 10)
    if cell.description != "column %d, row %d" % (col + 1, row + 1):
        fail("the painted cell is described as %r" % cell.description)


if __name__ == "__main__":
    main()
