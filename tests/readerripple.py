#!/usr/bin/python3
"""The same program for a screen reader's user: the real program under openbox, run once with
Qt's screen-reader bridge up and once without it, steps a change of the incrementer gate delay
by gate delay (L, R, switch A0, then A1, P, Home, Right); the circuit window's pixels are the
same at every gate delay, and what the reader reads at "gate delay 1, paused" (the caption and
the grid) is what is drawn then. The timing diagram read as a table keeps its shape: every
row as wide as the table, its column headers there, the newest change's rows first, after
changes of different lengths, in every window, the contracted incrementer and the decrementer
after the others were used.

Usage: tests/with-screenreader tests/readerripple.py path/to/vexilon
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspikit import application, descendant, fail, row, wait_for


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True,
                          text=True).stdout.split()


def window(title):
    return wait_for(lambda: xdotool("search", "--onlyvisible", "--name", f"^{title}$") or None,
                    f"window {title!r}")[0]


def key(title, *keys):
    subprocess.run(["xdotool", "windowactivate", "--sync", window(title), "key", "--delay", "50",
                    *keys], check=True)


def shot(win, path):
    """The window's pixels, kept at path (a PPM, which holds nothing but them)."""
    pixels = subprocess.run(["import", "-window", win, "ppm:-"], check=True,
                            capture_output=True).stdout
    with open(path, "wb") as image:
        image.write(pixels)
    return pixels


def settled_shot(win, path, unlike=None):
    """The window once it has stopped changing (and differs from unlike): 10 s at most."""
    deadline = time.monotonic() + 10
    last = shot(win, path)
    while time.monotonic() < deadline:
        time.sleep(0.2)
        now = shot(win, path)
        if now == last and now != unlike:
            return now
        last = now
    fail(f"the window did not settle into a new picture ({path})")


INCREMENTER = "4-bit incrementer"
MAIN = "Binary incrementers and decrementers"


def stepped(program, label, environment, scratch, reader=None):
    """The incrementer's frames at gate delays 0 to 4 of A 0001 → 0011, stepped back."""
    home = os.path.join(scratch, label)
    os.makedirs(home)
    run = subprocess.Popen([program], env={**environment, "HOME": home})
    try:
        key(MAIN, "space")
        win = window(INCREMENTER)
        key(INCREMENTER, "l", "r", "0")
        first = settled_shot(win, os.path.join(scratch, f"{label}-first.ppm"))
        key(INCREMENTER, "1")
        frame = settled_shot(win, os.path.join(scratch, f"{label}-settled.ppm"), first)
        key(INCREMENTER, "p", "Home")
        frames = []
        for delay in range(5):
            if delay > 0:
                key(INCREMENTER, "Right")
            frame = settled_shot(win, os.path.join(scratch, f"{label}-{delay}.ppm"), frame)
            frames.append(frame)
            if delay == 1 and reader is not None:
                reader()
        return frames
    finally:
        run.terminate()
        run.wait()


def shown_diagram(app):
    return pyatspi.findDescendant(
        app, lambda acc: acc.getRole() == pyatspi.ROLE_TABLE and acc.name == "Timing diagram"
        and acc.getState().contains(pyatspi.STATE_SHOWING))


def read_paused():
    """At gate delay 1 of A 0001 → 0011 the board says so and the grid still shows 0001."""
    app = wait_for(application, "application on the accessibility bus")
    frame = wait_for(lambda: descendant(app, pyatspi.ROLE_DIALOG, INCREMENTER), "incrementer")
    wait_for(lambda: descendant(frame, pyatspi.ROLE_LABEL, "gate delay 1, paused"),
             "caption 'gate delay 1, paused' for the reader")
    table = wait_for(lambda: descendant(frame, pyatspi.ROLE_TABLE, ""), "grid").queryTable()
    for number, wanted in ((1, ["Number 1", "", "0", "0", "0", "1", "1"]),
                           (3, ["Result", "", "0", "0", "1", "0", "2"])):
        if row(table, number, range(7)) != wanted:
            fail(f"at gate delay 1 the reader reads {row(table, number, range(7))}, the "
                 f"screen shows {wanted}")


def check_diagram(diagram, newest):
    """Every row as wide as the table, the headers there, the newest change on top."""
    table = diagram.queryTable()
    columns = table.nColumns
    headers = row(table, 0, range(columns))
    if headers != ["Signal"] + [f"gate delay {d}" for d in range(columns - 1)]:
        fail(f"the diagram's first row reads {headers} in {columns} columns")
    for column in range(columns):
        header = table.getColumnHeader(column)
        if header is None or header.name != headers[column]:
            fail(f"column {column} has no header {headers[column]!r}")
    for number in range(1, table.nRows):
        cells = row(table, number, range(columns))
        if not cells[0] or any(cell not in ("0", "1") for cell in cells[1:]):
            fail(f"row {number} reads {cells}")
    if not table.getAccessibleAt(1, 0).name.endswith(" in " + newest):
        fail(f"the first row is {table.getAccessibleAt(1, 0).name!r}, not of {newest!r}")


def diagrams(program, environment, scratch):
    home = os.path.join(scratch, "diagrams")
    os.makedirs(home)
    run = subprocess.Popen([program], env={**environment, "HOME": home})
    try:
        app = wait_for(application, "application on the accessibility bus")
        # The incrementer first.
        key(MAIN, "space")
        key(INCREMENTER, "d", "1", "2", "0")
        diagram = wait_for(lambda: shown_diagram(app), "incrementer's diagram")
        wait_for(lambda: diagram.queryTable().getAccessibleAt(1, 0).name.endswith(
            "A 0110 → 0111"), "the incrementer's third change on top")
        check_diagram(diagram, "A 0110 → 0111")
        key(INCREMENTER, "Escape", "Escape")
        # The incrementer-decrementer: a change read, then M at A = 0000, which settles after
        # ten gate delays and widens the table.
        key(MAIN, "Tab", "Tab", "Tab", "space")
        title = "4-bit incrementer-decrementer"
        key(title, "d", "0")
        diagram = wait_for(lambda: shown_diagram(app), "incrementer-decrementer's diagram")
        wait_for(lambda: diagram.queryTable().nRows > 1, "a change in the diagram")
        check_diagram(diagram, "A 0000 → 0001")
        columns = diagram.queryTable().nColumns
        key(title, "0", "m")
        # Gate delays 0 to 11: the ten of the change, the settled one and one after it.
        wait_for(lambda: diagram.queryTable().nColumns == 13 > columns, "M's ten gate delays")
        check_diagram(diagram, "M 0 → 1 at A 0000")
        key(title, "Escape", "Escape")
        # The contracted incrementer after the others.
        key(MAIN, "shift+Tab", "shift+Tab", "space")
        key("4-bit incrementer", "d", "0", "1", "2", "3")
        diagram = wait_for(lambda: shown_diagram(app),
                           "contracted incrementer's diagram")
        wait_for(lambda: diagram.queryTable().getAccessibleAt(1, 0).name.endswith(
            "A 0111 → 1111"), "the newest change on top")
        check_diagram(diagram, "A 0111 → 1111")
        key("4-bit incrementer", "Escape", "Escape")
        # And the decrementer, the last of the four.
        key(MAIN, "Tab", "space")
        key("4-bit decrementer", "d", "2", "0")
        diagram = wait_for(lambda: shown_diagram(app), "decrementer's diagram")
        wait_for(lambda: diagram.queryTable().getAccessibleAt(1, 0).name.endswith(
            "A 0100 → 0101"), "the decrementer's newest change on top")
        check_diagram(diagram, "A 0100 → 0101")
    finally:
        run.terminate()
        run.wait()


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as scratch:
        openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            wait_for(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True).returncode
                     == 0, "openbox")
            bridged = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            plain = {k: v for k, v in bridged.items()
                     if k not in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "DBUS_SESSION_BUS_ADDRESS",
                                  "AT_SPI_BUS_ADDRESS")}
            with_reader = stepped(program, "reader", bridged, scratch, read_paused)
            without = stepped(program, "plain", plain, scratch)
            for delay, (heard, seen) in enumerate(zip(with_reader, without)):
                if heard != seen:
                    fail(f"gate delay {delay} is drawn otherwise with the screen reader on")
            diagrams(program, bridged, scratch)
        finally:
            openbox.terminate()
            openbox.wait()
    print("reader ripple: 5 gate delays drawn alike with and without the bridge, the grid "
          "and caption read as drawn, 4 diagrams well formed")


main()
