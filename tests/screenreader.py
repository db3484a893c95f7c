#!/usr/bin/python3
"""The program as a screen reader sees it, over AT-SPI: reads a memo of the main window,
opens the incrementer with the main window's button, toggles switch A0 and then A1 through
their actions, and checks what a reader is told (the new names of the switch and of every LED
that changed) and what it can read back from the grid, the timing diagram and the sheet of
keys.

Usage: tests/with-screenreader tests/screenreader.py path/to/vexilon
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspikit import act, application, descendant, fail, row, wait_for


heard = []


def listen(event):
    kind = "state" if event.type.startswith("object:state-changed") else "name"
    heard.append((kind, event.source.name))


def toggle(switch, expected):
    """Toggles switch and checks that exactly the controls in expected announced their new
    state and name, each by its new name."""
    heard.clear()
    act(switch, "Toggle")
    wanted = sorted([(kind, name) for name in expected for kind in ("state", "name")])
    loop = GLib.MainContext.default()
    deadline = time.monotonic() + 5
    while sorted(heard) != wanted and time.monotonic() < deadline:
        loop.iteration(False)
        time.sleep(0.01)
    if sorted(heard) != wanted:
        fail(f"heard {sorted(heard)}, wanted {wanted}")


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for(application, "application Vexilon on the accessibility bus")
        memo = wait_for(lambda: pyatspi.findDescendant(
            app, lambda acc: acc.getRole() == pyatspi.ROLE_TEXT), "memo")
        text = memo.queryText().getText(0, -1)
        if not text.startswith("4-bit incrementer."):
            fail(f"the first memo reads {text[:40]!r}")
        act(wait_for(lambda: descendant(app, pyatspi.ROLE_PUSH_BUTTON, "4-bit incrementer"),
                     "button for the incrementer"), "Press")
        frame = wait_for(lambda: descendant(app, pyatspi.ROLE_DIALOG, "4-bit incrementer"),
                         "incrementer window")
        switch = wait_for(lambda: descendant(frame, pyatspi.ROLE_CHECK_BOX,
                                             "Switch A\u2080, open"), "switch A0")
        grid = wait_for(lambda: descendant(frame, pyatspi.ROLE_TABLE, ""), "grid")

        pyatspi.Registry.registerEventListener(
            listen, "object:state-changed:checked", "object:property-change:accessible-name")
        # 0001 + 1: A0 closes; its LED lights, S0 goes dark and S1 lights.
        toggle(switch, ["Switch A\u2080, closed", "LED A\u2080, lit", "LED S\u2080, dark",
                        "LED S\u2081, lit"])
        if not switch.getState().contains(pyatspi.STATE_CHECKED):
            fail("switch A0 is not checked")
        table = grid.queryTable()
        if row(table, 3, range(2, 7)) != ["0", "0", "1", "0", "2"]:
            fail(f"result row reads {row(table, 3, range(2, 7))}")

        # 0011 + 1 = 0100: the carry ripples through two stages.
        switch = descendant(frame, pyatspi.ROLE_CHECK_BOX, "Switch A\u2081, open")
        toggle(switch, ["Switch A\u2081, closed", "LED A\u2081, lit", "LED S\u2081, dark",
                        "LED S\u2082, lit"])
        if row(table, 3, range(0, 7)) != ["Result", "", "0", "1", "0", "0", "4"]:
            fail(f"result row reads {row(table, 3, range(0, 7))}")

        # The timing diagram (D) as a table of signals by gate delays: 0011 → 0001, where
        # A1's fall reaches S2 four gate delays later.
        subprocess.run(["xdotool", "search", "--name", "^4-bit incrementer$", "windowfocus",
                        "--sync", "key", "d"], check=True)
        diagram = wait_for(lambda: descendant(app, pyatspi.ROLE_TABLE, "Timing diagram"),
                           "timing diagram")
        switch = descendant(frame, pyatspi.ROLE_CHECK_BOX, "Switch A₁, closed")
        toggle(switch, ["Switch A₁, open", "LED A₁, dark", "LED S₁, lit",
                        "LED S₂, dark"])
        cells = diagram.queryTable()
        header = "S₂ in A 0011 → 0001"
        rows = [r for r in range(cells.nRows) if cells.getAccessibleAt(r, 0).name == header]
        if not rows:
            fail(f"no row {header!r} in the diagram")
        if row(cells, 0, range(1, 3)) != ["gate delay 0", "gate delay 1"]:
            fail(f"the diagram's columns read {row(cells, 0, range(1, 3))}")
        if row(cells, rows[0], range(1, 6)) != ["1", "1", "1", "1", "0"]:
            fail(f"{header} reads {row(cells, rows[0], range(1, 6))}")

        # F1's sheet of the window's keys, read as a dialog whose description lists them.
        subprocess.run(["xdotool", "search", "--name", "^4-bit incrementer$", "windowfocus",
                        "--sync", "key", "F1"], check=True)
        sheet = wait_for(lambda: descendant(app, pyatspi.ROLE_DIALOG, "Keys and views"),
                         "sheet of keys")
        for key in ["0, 1, 2, 3: toggle the switches A₀ to A₃, as a click does.",
                    "D: shows the last changes as a timing diagram; D or Escape closes it."]:
            if key not in sheet.description:
                fail(f"the sheet's description lacks {key!r}: {sheet.description!r}")
        if "toggles the mode switch M" in sheet.description:
            fail("the incrementer's sheet lists M")
        print("screen reader: memo read, told of every change, grid, timing diagram and keys "
              "read back")
    finally:
        program.terminate()
        program.wait()


main()
