"""What the scripts run by run-session share: finding the program and its controls on the
accessibility bus, pressing them, and failing with a message. Every wait is bounded."""

import sys
import time

import pyatspi


def find(root, predicate, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = pyatspi.findDescendant(root, predicate, True)
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def app_named(name, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def by(role, name):
    return lambda a: a is not None and a.getRole() == role and a.name == name


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "Click", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def fail(message):
    print("FAIL:", message)
    sys.exit(1)
