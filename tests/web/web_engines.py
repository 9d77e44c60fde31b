#!/usr/bin/python3
"""Arcwise from end to end in the other engines a school's devices run: Firefox ESR, headless and
driven through its own WebDriver BiDi, and WebKitGTK's MiniBrowser, both on an Xvfb, the second driven through
webkit2gtk-driver (the engine of Safari and of every browser on an iPad). In each, the page is opened
and nothing clicked: the welcome window, the canvas holding the keyboard, so that the first F10 opens
the lab's menu and not the browser's; Field 1 (F10, Right, Enter) and Start/Plot (Space), its 12
dots within 1 pixel of the Linux program's; Field 2 plotting its arc; Exit, which leaves the end page.
On the way, the page's mirror for screen readers, as the DOM holds it: the canvas an application that
owns it, the menu bar and Field 1's buttons by name, aria-activedescendant on Start/Plot and following
Tab round the window's controls back to it, and after Start/Plot the live region's 12 dots and the plot's 12 dots
by name. The console must show no error.

Usage: web_engines.py SITE-DIR LINUX-ARCWISE WORK-DIR [SHOTS-DIR]"""

import json
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "win32"))
sys.path.insert(0, HERE)
from browser import Failure, Firefox, Server, WebKit  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
import installer_e2e as linux_run  # noqa: E402
from web_e2e import (DOT_BLUE, FIELD2_DOTS, LAUNCH_GREEN, TOLERANCE, compare_dots, dots_from_launch,  # noqa: E402
                     field_open, keep, plotted, prepare, welcome_shows)


def step(name, started):
    print("web_engines: %s (%.1f s)" % (name, time.monotonic() - started), flush=True)


def type_address(browser, desktop, address):
    """Opens the page as a person does: the address typed into the browser's own address bar, which
    gives the page the keyboard once it has loaded. (A page opened by the driver alone leaves the
    keyboard in the address bar, where no page can take it from.)"""
    deadline = time.monotonic() + 30
    while True:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "firefox"], env=desktop.env,
                               capture_output=True, text=True, timeout=10).stdout.split()
        if found:
            break
        if time.monotonic() > deadline:
            raise Failure("no Firefox window within 30 s")
        time.sleep(0.3)
    subprocess.run(["xdotool", "windowactivate", "--sync", found[-1]], env=desktop.env, timeout=10, check=True)
    desktop.keys("ctrl+l")
    subprocess.run(["xdotool", "type", "--delay", "20", address], env=desktop.env, timeout=30, check=True)
    desktop.keys("Return")
    while True:
        try:
            if browser.script("return location.href === %s && document.readyState === 'complete'"
                              % json.dumps(address)):
                return
        except Failure:
            pass  # the page is changing under the script
        if time.monotonic() > deadline:
            raise Failure("the typed address did not load within 30 s")
        time.sleep(0.2)


# The page's mirror for screen readers as the DOM holds it: the canvas's role and what it owns, the
# mirror's menu items, buttons and options by name, the element aria-activedescendant points at, the
# live region's text, and the faults the mirror counted.
MIRROR = """
const mirror = document.getElementById("arcwise-mirror");
const canvas = document.getElementById("screen");
if (!mirror || !canvas)
  return null;
const named = (role) => Array.from(mirror.querySelectorAll('[role="' + role + '"]'), (e) => e.getAttribute("aria-label"));
const pointed = canvas.getAttribute("aria-activedescendant");
const focus = pointed ? document.getElementById(pointed) : null;
const live = document.getElementById("arcwise-announcements");
return {canvas: [canvas.getAttribute("role"), canvas.getAttribute("aria-owns")],
        menuitems: named("menuitem"), buttons: named("button"), options: named("option"),
        focus: focus && mirror.contains(focus) ? [focus.getAttribute("role"), focus.getAttribute("aria-label")] : null,
        live: live ? live.textContent : null, errors: window.arcwiseMirror ? window.arcwiseMirror.errors || 0 : -1};
"""


def mirror_until(browser, what, test, timeout=30):
    deadline = time.monotonic() + timeout
    while True:
        state = browser.script(MIRROR)
        if state is not None and test(state):
            return state
        if time.monotonic() > deadline:
            raise Failure("%s: not within %d s; the mirror holds %s" % (what, timeout, json.dumps(state)))
        time.sleep(0.2)


def run_page(browser, desktop, server, name, expected, shots):
    started = time.monotonic()
    address = server.address + "/arcwise.html"
    if isinstance(browser, Firefox):
        type_address(browser, desktop, address)
    else:
        browser.open(address)
    browser.running()
    browser.wait_for("the welcome window", welcome_shows, timeout=90)
    focused = browser.script("return document.activeElement && document.activeElement.id")
    if focused != "screen":
        raise Failure("%s: the lab is ready but the keyboard is at %r, not at its canvas" % (name, focused))
    step("%s: welcome window, the canvas holding the keyboard" % name, started)

    started = time.monotonic()
    # The first keys as a person presses them: in Firefox as the X server sends them to its window,
    # where F10 would open Firefox's own menu bar if the page did not have the keyboard.
    if isinstance(browser, Firefox):
        desktop.keys("F10", "Right", "Return")
    else:
        browser.keys(Keys.F10, Keys.RIGHT, Keys.RETURN)
    browser.wait_for("%s: Field 1 from the first keys" % name, field_open)
    state = mirror_until(browser, "%s: the mirror of Field 1 at Start/Plot" % name,
                         lambda m: m["focus"] == ["button", "Start/Plot"])
    if state["canvas"] != ["application", "arcwise-mirror"] or not {"Help", "Exercises", "Exit"} <= set(state["menuitems"]) \
            or not {"Start/Plot", "Clear", "Answers"} <= set(state["buttons"]):
        raise Failure("%s: the mirror of Field 1 holds %s" % (name, json.dumps(state)))
    browser.keys(Keys.TAB)
    away = mirror_until(browser, "%s: the mirror's focus after Tab" % name,
                        lambda m: m["focus"] is not None and m["focus"] != ["button", "Start/Plot"])
    # Round the window's controls with Tab until Start/Plot again.
    stops = [away["focus"]]
    while stops[-1] != ["button", "Start/Plot"]:
        if len(stops) > 40:
            raise Failure("%s: 40 Tabs and the mirror's focus never came back to Start/Plot: %s" % (name, stops))
        browser.keys(Keys.TAB)
        stops.append(mirror_until(browser, "%s: the mirror's focus after Tab" % name,
                                  lambda m: m["focus"] is not None and m["focus"] != stops[-1])["focus"])
    step("%s: the mirror holds the menu bar and Field 1's buttons; its focus followed %d Tabs round to Start/Plot"
         " (%s)" % (name, len(stops), ", ".join(repr(f[1]) for f in stops)), started)

    started = time.monotonic()
    browser.keys(Keys.SPACE)
    screen, path = browser.wait_for("%s: Field 1's plot" % name, plotted)
    compare_dots(expected, dots_from_launch(screen), path)
    keep(path, shots, "%s-field1.png" % name)
    state = mirror_until(browser, "%s: the plot's announcement and its dots in the mirror" % name,
                         lambda m: "12 dots" in (m["live"] or "") and len(m["options"]) == 12)
    if not all("metres across" in (option or "") for option in state["options"]) or state["errors"]:
        raise Failure("%s: after the plot the mirror holds %s" % (name, json.dumps(state)))
    step("%s: Field 1's 12 dots within %.0f px of the Linux program's; the live region says %r, the mirror"
         " holds 12 dots" % (name, TOLERANCE, state["live"]), started)

    started = time.monotonic()
    browser.keys(Keys.F10, Keys.RIGHT, Keys.RIGHT, Keys.RIGHT, Keys.RETURN)
    browser.wait_for("%s: the welcome window after Field 1" % name, welcome_shows)
    browser.keys(Keys.F10, Keys.RIGHT, Keys.RIGHT, Keys.RETURN)
    browser.wait_for("%s: Field 2" % name, lambda s: not welcome_shows(s) and s.blobs(LAUNCH_GREEN))
    browser.keys(Keys.SPACE)
    screen, path = browser.wait_for("%s: Field 2's arc" % name,
                                    lambda s: not welcome_shows(s) and len(s.blobs(DOT_BLUE)) >= FIELD2_DOTS)
    keep(path, shots, "%s-field2.png" % name)
    browser.keys(Keys.F10, Keys.RIGHT, Keys.RIGHT, Keys.RIGHT, Keys.RETURN)
    browser.wait_for("%s: the welcome window after Field 2" % name, welcome_shows)
    step("%s: Field 2 plotted its arc (%d dots)" % (name, len(screen.blobs(DOT_BLUE))), started)

    started = time.monotonic()
    browser.keys(Keys.F10, Keys.RIGHT, Keys.RIGHT, Keys.RIGHT, Keys.RIGHT, Keys.RETURN)
    deadline = time.monotonic() + 30
    while browser.script("return document.getElementById('ended').hidden"):
        if time.monotonic() > deadline:
            raise Failure("%s: no end page within 30 s of Exit" % name)
        time.sleep(0.2)
    _, path = browser.shot()
    keep(path, shots, "%s-ended.png" % name)
    step("%s: Exit shows the end page" % name, started)

    errors = browser.console_errors()
    if errors:
        raise Failure("%s: the console shows errors:\n%s" % (name, "\n".join(str(e) for e in errors)))


def main():
    site, work, shots, expected = prepare(step)
    with open(os.path.join(work, "server.log"), "w") as log:
        server = Server(site, log)
        try:
            os.makedirs(os.path.join(work, "desktop"))
            desktop = linux_run.Desktop(os.path.join(work, "desktop"))
            try:
                for name, make in (("firefox", Firefox), ("webkit", WebKit)):
                    browser = make(os.path.join(work, name), desktop.display)
                    try:
                        run_page(browser, desktop, server, name, expected, shots)
                    finally:
                        browser.stop()
            finally:
                desktop.stop()
        finally:
            server.stop()
    print("web_engines: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("web_engines: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
