"""Walks a field with Tab while Orca listens, and checks what Orca says: every control's spoken
name in the order of the design, each option group entered at its chosen option (never "not
selected radio button"), each box's whole value, then the plot, and round to the first control
with no stop on the window itself. Usage: orca_tab_walk.py "Field 1"|"Field 2"
(run by run-session --orca, which names Orca's debug file in ARCWISE_ORCA_DEBUG)."""

import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_helpers import app_named, by, fail, find, press


def button(name):
    return name + " push button"


def option(name):
    return name + ". selected radio button"


def box(name, value=""):
    return "%s text. %s selected." % (name, value) if value else name + " text."


def scroll_bar(name):
    return name + " scroll bar"


# The plot, after the last control, before anything is plotted.
PLOT = "Plot. list. nothing plotted."


# What Orca says when the focus reaches each control, in Tab order; the first has the focus when
# the window opens. A box is followed by its whole value, selected, when it holds one.
WALKS = {
    "Field 1": [
        button("Start/Plot"), button("Reset"), button("Clear"), button("New Problem"), button("Answers"),
        option("Horizontal and Vertical"), option("None"),
        box("Time(sec)", "12"), box("Y Magnifier", "10"), box("Velocity(m/sec)", "500"),
        box("Time Interval", "0"), box("H-Dist.(m) Scale", "0"), box("V-Dist.(m) Scale", "0"),
        box("H-Dist.(m) Answer"), box("V-Dist.(m) Answer"),
        scroll_bar("Horizontal distance line"), scroll_bar("Vertical distance line"), scroll_bar("Floor line"),
        PLOT,
    ],
    "Field 2": [
        button("Start/Plot"), button("Clear"), button("Reset"), button("New Problem"), button("Answer"),
        option("None"), option("Horizontal and Vertical"),
        box("H-Dist.(m) Answer"), box("V-Dist.(m) Answer"),
        box("Adjustments Angle(degrees)", "45"), box("Adjustments Velocity(m/s)", "100"),
        box("Adjustments Time Intervals", "30"), box("Adjustments Time Int.(sec)", "0"),
        box("Magnifiers H-Direction", "8"), box("Magnifiers V-Direction", "20"),
        box("Time Interval"), box("H-Dist.(m)"), box("V-Dist.(m)"),
        scroll_bar("Horizontal crosshair position"), scroll_bar("Vertical crosshair position"),
        PLOT,
    ],
}

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")


class Speech:
    """The lines Orca spoke, read from its debug file as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.lines = []

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.offset)
            text = f.read()
            self.offset = f.tell()
        text = self.partial + text
        *complete, self.partial = text.split("\n")
        for line in complete:
            m = SPOKEN.search(line)
            if m:
                self.lines.append(m.group(1))
        return self.lines

    def wait_for(self, since, wanted, timeout=15.0):
        """Waits until Orca has said `wanted` after line `since`; gives what it said meanwhile."""
        deadline = time.monotonic() + timeout
        while True:
            said = " ".join(self.read()[since:])
            if wanted in said or time.monotonic() > deadline:
                return wanted in said, said
            time.sleep(0.1)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def activate(pid):
    """Gives the program's window the keyboard, where the window manager has not done so."""
    try:
        subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "windowactivate", "--sync"],
                       timeout=10, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        pass


def main():
    field = sys.argv[1]
    walk = WALKS[field]
    debug_file = os.environ.get("ARCWISE_ORCA_DEBUG")
    if not debug_file:
        fail("ARCWISE_ORCA_DEBUG does not name Orca's debug file")
    speech = Speech(debug_file)

    app = app_named("arcwise")
    if app is None:
        fail("the program never appeared on the accessibility bus")
    entry = find(app, by(pyatspi.ROLE_MENU_ITEM, field))
    if entry is None:
        fail("no menu entry %r" % field)
    activate(app.get_process_id())
    since = len(speech.read())
    press(entry)
    heard, said = speech.wait_for(since, walk[0], timeout=30)
    if not heard:
        fail("opening %s, Orca did not say %r; it said: %s" % (field, walk[0], said))
    print("Opened: %s" % said)

    for expected in walk[1:]:
        since = len(speech.read())
        key("Tab")
        heard, said = speech.wait_for(since, expected)
        if not heard:
            fail("after Tab Orca should say %r; it said: %s" % (expected, said))
        print("Tab: %s" % said)

    # Round from the plot to the first control and back, with no stop on the window itself.
    for name, expected in (("Tab", walk[0]), ("shift+Tab", walk[-1])):
        since = len(speech.read())
        key(name)
        heard, said = speech.wait_for(since, expected)
        if not heard or " frame" in said:
            fail("after %s from the end of the round Orca should say %r; it said: %s" % (name, expected, said))
        print("%s: %s" % (name, said))

    walked = " ".join(speech.read())
    if "not selected radio button" in walked:
        fail("Orca said 'not selected radio button' on the Tab walk")
    print("PASS: Orca spoke %d controls of %s in design order" % (len(walk), field))


if __name__ == "__main__":
    main()
