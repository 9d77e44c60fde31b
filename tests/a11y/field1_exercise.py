"""Field 1 exercise through the accessibility bus: open Field 1 from the menu bar, type the opening
values into the boxes found by their spoken names, press Start/Plot, ask for the answers of second 3
and read them back."""

import time

import pyatspi

from atspi_helpers import app_named, by, fail, find, press


def set_text(accessible, text):
    editable = accessible.queryEditableText()
    editable.setTextContents(text)


def text_of(accessible):
    t = accessible.queryText()
    return t.getText(0, t.characterCount)


def main():
    app = app_named("arcwise")
    if app is None:
        fail("the program never appeared on the accessibility bus")
    field1 = find(app, by(pyatspi.ROLE_MENU_ITEM, "Field 1"))
    if field1 is None:
        fail("no menu entry 'Field 1'")
    press(field1)

    boxes = {}
    for name in ("Time(sec)", "Y Magnifier", "Velocity(m/sec)", "Time Interval",
                 "H-Dist.(m) Answer", "V-Dist.(m) Answer"):
        boxes[name] = find(app, by(pyatspi.ROLE_TEXT, name))
        if boxes[name] is None:
            fail("no box named %r" % name)
    start = find(app, by(pyatspi.ROLE_PUSH_BUTTON, "Start/Plot"))
    answers = find(app, by(pyatspi.ROLE_PUSH_BUTTON, "Answers"))
    if start is None or answers is None:
        fail("the buttons were not found")

    set_text(boxes["Time(sec)"], "12")
    set_text(boxes["Y Magnifier"], "10")
    set_text(boxes["Velocity(m/sec)"], "500")
    press(start)
    set_text(boxes["Time Interval"], "3")
    press(answers)

    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        h, v = text_of(boxes["H-Dist.(m) Answer"]), text_of(boxes["V-Dist.(m) Answer"])
        if (h, v) == ("1500", "44.1"):
            print("PASS: second 3 answers %s m and %s m" % (h, v))
            return
        time.sleep(0.2)
    fail("answers read %r and %r, expected '1500' and '44.1'" % (h, v))


if __name__ == "__main__":
    main()
