"""What the AT-SPI clients among the tests share: finding the program and its controls on
the accessibility bus, reading a table, waiting for what a reader would hear."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(find, what, seconds=10):
    """find()'s first answer that is neither None nor False, polled for some seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None and found is not False:
            return found
        time.sleep(0.05)
    fail("no " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Vexilon":
            return app
    return None


def act(accessible, action):
    """Does the accessible's action of that name, as a reader's user would."""
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == action:
            actions.doAction(index)
            return
    fail(f"{accessible.name!r} has no {action} action")


def descendant(root, role, name):
    return pyatspi.findDescendant(
        root, lambda acc: acc.getRole() == role and acc.name == name)


def row(table, number, columns):
    return [table.getAccessibleAt(number, column).name for column in columns]
