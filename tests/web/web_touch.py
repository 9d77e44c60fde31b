#!/usr/bin/python3
"""A touch Chromebook's keyboard, in Chromium with touch emulation and a Chromebook's user agent:
Field 1 opened and plotted, a tap on its Time Interval box puts the page's focus on an editable element (which
brings up the on-screen keyboard); End and two Backspaces, then the text "3" inserted there
(Input.insertText, as an on-screen keyboard types), show in the box; a tap on Answers gives the
keyboard back to the canvas and shows 1500 and 44.1, so the text reached the program. The hardware
keyboard is tested as before by web_e2e.py. The console must show no error.

Usage: web_touch.py SITE-DIR WORK-DIR"""

import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import Browser, Failure, Server, by_name  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from web_e2e import field_open, plotted, welcome_shows  # noqa: E402

CHROMEBOOK = ("Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Chrome/119.0.6045.212 Safari/537.36")


def step(name, started):
    print("web_touch: %s (%.1f s)" % (name, time.monotonic() - started), flush=True)


def tap(browser, widget):
    x, y = widget["x"] + widget["width"] / 2, widget["y"] + widget["height"] / 2
    browser.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    browser.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    time.sleep(0.3)


def press(browser, key, code):
    for kind in ("rawKeyDown", "keyUp"):
        browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                                  "windowsVirtualKeyCode": code_numbers[key]})
    time.sleep(0.1)


code_numbers = {"End": 35, "Backspace": 8}


def focused(browser):
    """The element with the page's focus, and whether it is a text field (Qt makes its canvas
    contenteditable, which brings up no on-screen keyboard)."""
    return browser.driver.execute_script(
        "const e = document.activeElement;"
        " return [e ? e.id || e.tagName : '', !!e && ['INPUT', 'TEXTAREA'].includes(e.tagName) && !e.readOnly]")


def main():
    work = os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(work, "server.log"), "w") as log:
        server = Server(os.path.abspath(sys.argv[1]), log)
        browser = Browser(os.path.join(work, "chromium"))
        try:
            started = time.monotonic()
            browser.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": CHROMEBOOK})
            browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            browser.open(server.address + "/arcwise.html")
            if browser.driver.execute_script("return [navigator.maxTouchPoints > 0, navigator.userAgent]") != [True, CHROMEBOOK]:
                raise Failure("the page is not seen as a touch Chromebook's")
            browser.running()
            browser.wait_for("the welcome window", welcome_shows, timeout=60)
            browser.keys(Keys.F10, Keys.RIGHT, Keys.RETURN)
            browser.wait_for("Field 1", field_open)
            browser.keys(Keys.SPACE)
            browser.wait_for("Field 1's plot", plotted)
            step("a touch Chromebook: Field 1 plotted", started)

            started = time.monotonic()
            tap(browser, by_name(browser.widgets(), "Text8"))
            where = focused(browser)
            if not where[1]:
                raise Failure("a tap on the Time Interval box leaves the focus on %s, which is not editable" % where[0])
            step("a tap on the Time Interval box: the focus on the editable %s" % where[0], started)

            started = time.monotonic()
            press(browser, "End", "End")
            press(browser, "Backspace", "Backspace")
            press(browser, "Backspace", "Backspace")
            browser.driver.execute_cdp_cmd("Input.insertText", {"text": "3"})
            browser.wait_for_widgets("the interval typed on the screen's keyboard", lambda w: by_name(w, "Text8")["text"] == "3")
            tap(browser, by_name(browser.widgets(), "Command2"))
            browser.wait_for_widgets("the answers", lambda w: by_name(w, "Text6")["text"] == "1500"
                                     and by_name(w, "Text7")["text"] == "44.1")
            if focused(browser)[0] != "screen":
                raise Failure("a tap on Answers leaves the focus on %s, not on the canvas" % focused(browser)[0])
            step("the text in the box and in the program: Answers shows 1500 and 44.1", started)

            errors = browser.console_errors()
            if errors:
                raise Failure("the console shows errors:\n" + "\n".join(e["message"] for e in errors))
        finally:
            browser.stop()
            server.stop()
    print("web_touch: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("web_touch: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
