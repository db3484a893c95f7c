#!/usr/bin/python3
"""The exercise as a screen reader hears it, over AT-SPI: E in the incrementer covers its
outputs, each read as a button that says what it covers and what was answered; while covered
no LED of an output says its level; pressed, a cover says its answer; Enter says right or
wrong for each, and the panel reads the verdict and the score.

Usage: tests/with-screenreader tests/readerexercise.py path/to/vexilon
"""
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from atspikit import act, application, descendant, fail, wait_for

OUTPUTS = ["S\u2080", "S\u2081", "S\u2082", "S\u2083", "Cout"]


def names(root):
    found = []
    pyatspi.findAllDescendants(root, lambda acc: found.append(acc.name) and False)
    return found


def key(name):
    subprocess.run(["xdotool", "search", "--name", "^4-bit incrementer$", "windowfocus",
                    "--sync", "key", name], check=True)


def main():
    # Settings of its own: the levels off, as a first start has them.
    home = tempfile.mkdtemp()
    program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, HOME=home))
    try:
        app = wait_for(application, "application Vexilon on the accessibility bus")
        act(wait_for(lambda: descendant(app, pyatspi.ROLE_PUSH_BUTTON, "4-bit incrementer"),
                     "button for the incrementer"), "Press")
        frame = wait_for(lambda: descendant(app, pyatspi.ROLE_DIALOG, "4-bit incrementer"),
                         "incrementer window")
        key("e")
        covers = [wait_for(lambda o=o: descendant(frame, pyatspi.ROLE_PUSH_BUTTON,
                                                  f"{o}: covered, not answered"),
                           f"cover of {o}") for o in OUTPUTS]
        task = wait_for(lambda: pyatspi.findDescendant(
            frame, lambda acc: acc.name.startswith("Task 1: A ")), "the task")
        told = [n for n in names(frame)
                if (n.startswith("LED S") or n.startswith("LED Cout"))
                and (n.endswith(", lit") or n.endswith(", dark"))]
        if told:
            fail(f"covered, yet read: {told}")
        for cover in covers:
            act(cover, "Press")
        for o in OUTPUTS:
            wait_for(lambda o=o: descendant(frame, pyatspi.ROLE_PUSH_BUTTON,
                                            f"{o}: covered, answered lit"), f"{o} answered lit")
        key("Return")
        for o in OUTPUTS:
            wait_for(lambda o=o: pyatspi.findDescendant(
                frame, lambda acc: acc.name.startswith(f"{o}: right, it is ")
                or acc.name.startswith(f"{o}: wrong, it is ")), f"{o} marked")
        verdict = wait_for(lambda: pyatspi.findDescendant(
            frame, lambda acc: acc.name == "All right." or "wrong." in acc.name),
            "the verdict")
        wait_for(lambda: descendant(frame, pyatspi.ROLE_LABEL,
                                    "1 of 1 right" if verdict.name == "All right." else
                                    "0 of 1 right"), "the score")
        print(f"reader exercise: {task.name}, covers answered and marked, verdict read")
    finally:
        program.terminate()
        program.wait()
        shutil.rmtree(home)


main()
