#!/usr/bin/python3
"""Arcwise in Chromium as a screen reader meets it: the browser's accessibility tree, read through
the DevTools protocol (Accessibility.getFullAXTree), while the keyboard does the laboratory's
exercises. The focus a screen reader announces is the page's focused element, or the element it
points at with aria-activedescendant; the announcements are the text of the page's live region.
  - Field 1: Start/Plot focused by name, its plot's 12 dots said, a dot of the plot focused by its
    name, the crosshair moved onto that dot and that said, the answers said, and said again after a
    value set in the mirrored box and a click on the mirrored button; after Clear the tree
    holds no dot, after Exit nothing of the field.
  - Field 2: its option groups entered at their chosen option, its plot said.
  - Under ?lang=ar: the menu bar's entries in Arabic, the mirror from right to left.
The browser's console must show no error.

Usage: web_a11y.py SITE-DIR WORK-DIR"""

import os
import re
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import Browser, Failure, Server, ax_focus, ax_live_text, ax_nodes  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

TIMEOUT = 30
BACK_TAB = "shift+Tab"


def step(text):
    print("web_a11y: " + text, flush=True)


def described(node):
    return "%s %r" % (node["role"], node["name"]) if node else "nothing"


class Reader:
    """The tree as a screen reader reads it, after each key."""

    def __init__(self, browser):
        self.browser = browser

    def wait(self, what, test, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            nodes = ax_nodes(self.browser.driver)
            if test(nodes):
                return nodes
            if time.monotonic() > deadline:
                raise Failure("%s: not within %d s; the focus is on %s, the live region says %r"
                              % (what, timeout, described(ax_focus(nodes)), ax_live_text(nodes)))
            time.sleep(0.2)

    def focus_on(self, what, test, timeout=TIMEOUT):
        return self.wait(what, lambda nodes: test(ax_focus(nodes)), timeout)

    def said(self, what, pattern, timeout=TIMEOUT):
        nodes = self.wait(what, lambda nodes: re.search(pattern, ax_live_text(nodes)), timeout)
        return ax_live_text(nodes)

    def press_until(self, key, what, test, most):
        for _ in range(most):
            if key == BACK_TAB:
                self.browser.chord(Keys.SHIFT, Keys.TAB)
            else:
                self.browser.keys(key)
            nodes = ax_nodes(self.browser.driver)
            if test(nodes):
                return nodes
        raise Failure("%d presses and %s never came; the focus is on %s, the live region says %r"
                      % (most, what, described(ax_focus(nodes)), ax_live_text(nodes)))


def named(role, name):
    return lambda node: node is not None and node["role"] == role and node["name"] == name


def start(server, work, query=""):
    browser = Browser(work, language="ar" if "lang=ar" in query else "en-US")
    browser.open(server.address + "/arcwise.html" + query)
    browser.running()
    return browser


def field1(server, work):
    browser = start(server, work)
    reader = Reader(browser)
    try:
        reader.wait("the menu bar", lambda nodes: any(n["role"] == "menuitem" and n["name"] == "Field 1" for n in nodes))
        browser.keys(Keys.F10, Keys.RIGHT, Keys.RETURN)
        nodes = reader.focus_on("Field 1 open at Start/Plot", named("button", "Start/Plot"))
        step("1-2. Field 1 open: the focus is on %s; the live region says %r"
             % (described(ax_focus(nodes)), ax_live_text(nodes)))

        browser.keys(Keys.SPACE)
        said = reader.said("the plot's announcement", r"\b12 dots\b")
        step("3. Start/Plot pressed: the focus is on %s; the live region says %r"
             % (described(ax_focus(ax_nodes(browser.driver))), said))

        nodes = reader.press_until(Keys.TAB, "the plot", lambda n: named("listbox", "Plot")(ax_focus(n))
                                   or (ax_focus(n) or {}).get("role") == "option", 40)
        step("4a. Tab to the plot: the focus is on %s" % described(ax_focus(nodes)))
        nodes = reader.press_until(Keys.RIGHT, "the dot of 3 seconds",
                                   lambda n: (ax_focus(n) or {}).get("name", "").startswith("3 seconds"), 12)
        dot = ax_focus(nodes)
        if dot["role"] != "option" or "metres across" not in dot["name"]:
            raise Failure("the dot focused is %s" % described(dot))
        step("4b. Right to the dot: the focus is on %s" % described(dot))

        browser.keys(Keys.TAB)
        reader.focus_on("Tab from the plot", named("button", "Start/Plot"))
        nodes = reader.press_until(BACK_TAB, "the crosshair's bar",
                                   lambda n: named("scrollbar", "Horizontal distance line")(ax_focus(n)), 10)
        step("5a. Shift+Tab to the crosshair: the focus is on %s" % described(ax_focus(nodes)))
        nodes = reader.press_until(Keys.PAGE_DOWN, "the crosshair on the dot",
                                   lambda n: "on the dot at 3 seconds" in ax_live_text(n), 120)
        step("5b. Page Down onto the dot: the focus is on %s; the live region says %r"
             % (described(ax_focus(nodes)), ax_live_text(nodes)))

        nodes = reader.press_until(BACK_TAB, "the interval's box",
                                   lambda n: named("textbox", "Time Interval")(ax_focus(n)), 20)
        browser.keys(Keys.END, Keys.BACKSPACE, Keys.BACKSPACE, "3")
        reader.wait("3 in the interval's box",
                    lambda n: any(x["role"] == "textbox" and x["name"] == "Time Interval" and x["value"] == "3" for x in n))
        nodes = reader.press_until(BACK_TAB, "Answers",
                                   lambda n: named("button", "Answers")(ax_focus(n)), 20)
        browser.keys(Keys.SPACE)
        said = reader.said("the answers", r"1500 metres across, 44\.1 metres down")
        step("6. Answers pressed: the focus is on %s; the live region says %r"
             % (described(ax_focus(ax_nodes(browser.driver))), said))

        # A screen reader's own actions: a value set in the mirrored box, the mirrored button's click
        # (what Chromium does for a reader's SetValue and default action).
        browser.driver.execute_script(
            "const box = [...document.querySelectorAll('#arcwise-mirror input')].find((e) => e.getAttribute('aria-label') === 'Time Interval');"
            " box.value = '4'; box.dispatchEvent(new Event('input', {bubbles: true}));"
            " [...document.querySelectorAll('#arcwise-mirror [role=button]')].find((e) => e.getAttribute('aria-label') === 'Answers').click();")
        said = reader.said("the answers from the reader's own actions", r"2000 metres across, 78\.4 metres down")
        step("6b. 4 set in the mirrored box and the mirrored Answers clicked: the live region says %r" % said)

        # Clear: the plot holds no dot, in the tree nor in the mirror.
        nodes = reader.press_until(Keys.TAB, "Clear", lambda n: named("button", "Clear")(ax_focus(n)), 20)
        browser.keys(Keys.SPACE)
        nodes = reader.wait("no dot after Clear", lambda n: not [x for x in n if x["role"] == "option"])
        if not any(x["role"] == "listbox" and x["name"] == "Plot" for x in nodes):
            raise Failure("the plot went from the tree with its dots")
        mirrored = browser.driver.execute_script("return document.querySelectorAll('#arcwise-mirror [role=option]').length")
        if mirrored:
            raise Failure("the mirror keeps %d dots after Clear" % mirrored)
        step("Clear: no dot left in the tree or the mirror; the live region says %r" % ax_live_text(nodes))

        # Exit of the field: nothing of it is left.
        browser.keys(Keys.F10, Keys.RIGHT, Keys.RIGHT, Keys.RIGHT, Keys.RETURN)
        nodes = reader.wait("Field 1 gone after its Exit",
                            lambda n: not [x for x in n if x["name"] in ("Start/Plot", "Plot", "Time Interval")])
        step("Exit: nothing of Field 1 in the tree; the focus is on %s" % described(ax_focus(nodes)))
        errors = browser.console_errors()
        if errors:
            raise Failure("the console shows errors:\n" + "\n".join(e["message"] for e in errors))
    finally:
        browser.stop()


def field2(server, work):
    browser = start(server, work)
    reader = Reader(browser)
    try:
        reader.wait("the menu bar", lambda nodes: any(n["role"] == "menuitem" and n["name"] == "Field 2" for n in nodes))
        browser.keys(Keys.F10, Keys.RIGHT, Keys.RIGHT, Keys.RETURN)
        nodes = reader.focus_on("Field 2 open at Start/Plot", named("button", "Start/Plot"))
        browser.keys(Keys.SPACE)
        said = reader.said("the plot's announcement", r"\b\d+ dots\b")
        step("Field 2: Start/Plot said %r" % said)
        # Tab once round the window: each group of options is entered at its chosen option.
        groups = {}
        for _ in range(60):
            browser.keys(Keys.TAB)
            nodes = ax_nodes(browser.driver)
            focus = ax_focus(nodes)
            if focus is None:
                raise Failure("Tab left the focus nowhere")
            if focus["role"] == "radio":
                group = focus.get("group", "")
                if focus.get("checked") != "true":
                    raise Failure("Tab entered a group of options at %s, which is not chosen" % described(focus))
                groups[group] = focus["name"]
            if named("button", "Start/Plot")(focus) and groups:
                break
        if len(groups) < 2:
            raise Failure("Tab reached the options of %d groups: %s" % (len(groups), groups))
        step("Field 2: the groups of options entered at their chosen options: %s" % groups)
        errors = browser.console_errors()
        if errors:
            raise Failure("the console shows errors:\n" + "\n".join(e["message"] for e in errors))
    finally:
        browser.stop()


def arabic(server, work):
    browser = start(server, work, "?lang=ar")
    reader = Reader(browser)
    try:
        nodes = reader.wait("the menu bar", lambda n: len([x for x in n if x["role"] == "menuitem"]) >= 5)
        names = [x["name"] for x in nodes if x["role"] == "menuitem"]
        if not all(re.search("[\u0600-\u06ff]", name) for name in names):
            raise Failure("the menu bar's entries under ?lang=ar: %s" % names)
        lang, direction = browser.driver.execute_script(
            "const m = document.getElementById('arcwise-mirror');"
            " return [m.lang, getComputedStyle(m).direction]")
        if lang != "ar" or direction != "rtl":
            raise Failure("the mirror under ?lang=ar is in %r, %s" % (lang, direction))
        step("?lang=ar: the menu bar %s, the mirror in %s from right to left" % (names, lang))
    finally:
        browser.stop()


def main():
    site = os.path.abspath(sys.argv[1])
    work = os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(work, "server.log"), "w") as log:
        server = Server(site, log)
        try:
            field1(server, os.path.join(work, "field1"))
            field2(server, os.path.join(work, "field2"))
            arabic(server, os.path.join(work, "ar"))
        finally:
            server.stop()
    print("web_a11y: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("web_a11y: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
