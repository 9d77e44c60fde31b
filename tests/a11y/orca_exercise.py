"""A field's exercise done with the keyboard alone while Orca listens, as a student who cannot see
the screen does it, checking what Orca says at each step: open the field and plot, hear how many
dots were drawn; Tab to the plot and step to a dot, hearing its distances; copy the plot's table
from its menu (Shift+F10), hearing the entries and what was copied; move a crosshair with
Page Down and the arrows until Orca says it is on that dot, and read the readout; type the dot's
time or interval and press the answers button, hearing the same distances.
Usage: orca_exercise.py "Field 1"|"Field 2" (run by run-session --orca)."""

import os
import re
import sys
import time

import pyatspi

from atspi_helpers import app_named, by, fail, find, press
from orca_tab_walk import Speech, activate, key


# What differs between the fields: the names of their controls, the dot the exercise measures,
# and how a dot is named.
FIELDS = {
    "Field 1": {
        "start": "Start/Plot", "answers": "Answers", "dot": "3 seconds",
        "bar": "Horizontal distance line", "readout": "H-Dist.(m) Scale", "ask": "Time Interval",
        "typed": "3", "vertical": "down",
        # A line touches a dot within its radius, 50 twips: 50 metres on this readout.
        "within": 50,
    },
    "Field 2": {
        "start": "Start/Plot", "answers": "Answer", "dot": "interval 3,",
        "bar": "Horizontal crosshair position", "readout": "H-Dist.(m) text", "ask": "Time Interval",
        "typed": "3", "vertical": "up",
        # 50 twips at the horizontal magnifier's 8 twips a metre.
        "within": 6.25,
    },
}

# "1500 metres across, 44.1 metres down"
DISTANCES = r"(-?[0-9.E+-]+) metres across, (-?[0-9.E+-]+) metres (?:down|up)"


class Student:
    """Presses keys and listens, each wait bounded; every step is printed with what Orca said."""

    def __init__(self, speech):
        self.speech = speech

    def press(self, name, wanted, timeout=30.0):
        since = len(self.speech.read())
        key(name)
        heard, said = self.speech.wait_for(since, wanted, timeout)
        if not heard:
            fail("after %s Orca should say %r; it said: %s" % (name, wanted, said))
        return said

    def press_until(self, name, wanted, most, settle=5.0, quiet=0.5):
        """Presses a key until Orca says `wanted`, at most `most` times. After each press it
        listens until Orca says `wanted`, or has said what the key brought and then kept quiet
        for `quiet` seconds, or `settle` seconds have gone by."""
        for _ in range(most):
            since = len(self.speech.read())
            key(name)
            deadline = time.monotonic() + settle
            count, changed = since, time.monotonic()
            while time.monotonic() < deadline:
                lines = self.speech.read()
                said = " ".join(lines[since:])
                if wanted in said:
                    return said
                if len(lines) != count:
                    count, changed = len(lines), time.monotonic()
                # The key's own name first, then what it did.
                elif count >= since + 2 and time.monotonic() - changed > quiet:
                    break
                time.sleep(0.05)
        fail("%d presses of %s and Orca never said %r" % (most, name, wanted))

def step(title, said):
    print("%s: Orca said: %s" % (title, said))


def main():
    field = sys.argv[1]
    f = FIELDS[field]
    debug_file = os.environ.get("ARCWISE_ORCA_DEBUG")
    if not debug_file:
        fail("ARCWISE_ORCA_DEBUG does not name Orca's debug file")
    speech = Speech(debug_file)
    student = Student(speech)

    app = app_named("arcwise")
    if app is None:
        fail("the program never appeared on the accessibility bus")
    entry = find(app, by(pyatspi.ROLE_MENU_ITEM, field))
    if entry is None:
        fail("no menu entry %r" % field)
    activate(app.get_process_id())

    # 1. Open the field: the focus is on Start/Plot.
    since = len(speech.read())
    press(entry)
    heard, said = speech.wait_for(since, f["start"] + " push button", timeout=30)
    if not heard:
        fail("opening %s, Orca did not say Start/Plot; it said: %s" % (field, said))
    step("Open %s" % field, said)

    # 2. Plot, and hear the count while the focus stays on the button.
    said = student.press("space", " dots, ")
    m = re.search(r"(\d+) dots, ([0-9.]+) to ([0-9.]+) seconds", said)
    if not m:
        fail("the plot's announcement does not give the count and the time span: %s" % said)
    step("Start/Plot", said)

    # 3. To the plot, the stop after the last control, and along it to the chosen dot.
    said = student.press_until("Tab", "Plot. List with", 40)
    step("Tab to the plot", said)
    dot_said = student.press_until("Right", f["dot"], 10)
    d = re.search(re.escape(f["dot"]) + r"[^:]*: " + DISTANCES, dot_said)
    if not d:
        fail("the dot was not said with its distances: %s" % dot_said)
    across, down = d.group(1), d.group(2)
    step("Right to the dot", dot_said)
    # The plot's menu from the keyboard: its entries are heard, and what Copy Table did.
    said = student.press("shift+F10", "Copy Picture")
    step("Shift+F10 on the plot", said)
    said = student.press_until("Down", "Copy Table", 4)
    step("Down to Copy Table", said)
    said = student.press("Return", "Table of %s dots copied" % m.group(1))
    step("Copy Table", said)
    # Tab goes round to the first control.
    said = student.press("Tab", f["start"] + " push button")
    step("Tab from the plot", said)

    # 4. A crosshair moved with Page Down until it is on the dot, finished with the arrows.
    said = student.press_until("shift+Tab", f["bar"] + " scroll bar", 10)
    step("Shift+Tab to the crosshair", said)
    said = student.press_until("Page_Down", "on the dot at " + f["dot"], 120)
    step("Page Down until on the dot", said)
    said = student.press_until("shift+Tab", f["readout"], 10)
    r = re.search(re.escape(f["readout"]) + r"[^0-9-]*(-?[0-9.]+)", said)
    if not r:
        fail("the readout was not read out: %s" % said)
    step("Shift+Tab to the readout", said)
    if abs(float(r.group(1)) - float(across)) > f["within"]:
        fail("the readout %s is far from the dot's %s metres" % (r.group(1), across))

    # 5. The dot's time or interval typed, the answers asked for: the same distances.
    said = student.press_until("shift+Tab", f["ask"], 20)
    step("Shift+Tab to the box", said)
    said = student.press(f["typed"], f["typed"])
    # Orca echoes a key as it hears it; the box may take it later, when the program is slow to
    # answer the bus. Its text is what Answers reads.
    box = find(app, by(pyatspi.ROLE_TEXT, f["ask"]))
    if box is None:
        fail("no box named %r" % f["ask"])
    deadline = time.monotonic() + 60
    while box.queryText().getText(0, -1) != f["typed"]:
        if time.monotonic() > deadline:
            fail("the %s box holds %r, not the %r typed" % (f["ask"], box.queryText().getText(0, -1), f["typed"]))
        time.sleep(0.1)
    said = student.press_until("shift+Tab", f["answers"] + " push button", 20)
    step("Shift+Tab to the button", said)
    # The answers say every digit the boxes show; the dot said its distances rounded to two
    # decimals (three significant digits below 1), so they agree to that rounding.
    said = student.press("space", " metres " + f["vertical"])
    a = re.findall(DISTANCES, said)
    if not a:
        fail("the answers were not said with their distances: %s" % said)
    for answer, dot in zip(a[-1], (across, down)):
        if abs(float(answer) - float(dot)) > max(0.005, abs(float(dot)) * 0.0005) * 1.000001:
            fail("the answer %s metres is not the dot's %s metres: %s" % (answer, dot, said))
    step("%s pressed" % f["answers"], said)
    print("PASS: %s done through Orca" % field)


if __name__ == "__main__":
    main()
