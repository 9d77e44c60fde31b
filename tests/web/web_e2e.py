#!/usr/bin/python3
"""Arcwise in Chromium from end to end, as a student would use it: the site served on 127.0.0.1
under its Content-Security-Policy; the page opened in English, fetching the design's faces and no
script's; Field 1 from its menu entry (F10, Right, Enter) and Start/Plot (Space); its 12 dots'
centres read from a screenshot and compared with the Linux program's, driven the same way on an Xvfb
with openbox, to within 1 pixel; an interval of 3 typed and Answers clicked, showing 1500 and 44.1;
Field 2 plotting its arc; About and its System Info..., which on the web shows the message for a
missing tool; Exit, which leaves the end page, and its button, which starts Arcwise again. Then the
same page with ?lang=ar: the Arabic face fetched, the menu bar from right to left and the dots in
their places. The browser's console must show no error.
Last, a browser set to German: the page in German without ?lang=, the zoom kept across a reload, and
the home-page link opening a tab that cannot reach back to the page.

Usage: web_e2e.py SITE-DIR LINUX-ARCWISE WORK-DIR [SHOTS-DIR]

The program's widgets are read through the page's test hook (Module.arcwiseWidgets, in
platform/PlatformWeb.cpp), since a canvas has no text of its own for a test to read."""

import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "win32"))
sys.path.insert(0, HERE)
from browser import Browser, Failure, Server, by_name, texts  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
import installer_e2e as linux_run  # noqa: E402  the Linux program's places, taken as the Windows test takes them

DOT_BLUE = (0, 0, 255)
LAUNCH_GREEN = (0, 255, 0)
WELCOME_CYAN = (192, 255, 255)
DOTS = 12
TOLERANCE = 1.0
# Field 2's opening values give a dot for each of its 30 intervals, some beyond the field's edges.
FIELD2_DOTS = 10
UNAVAILABLE = "System Information Is Unavailable At This Time"


def step(name, started):
    print("web_e2e: %s (%.1f s)" % (name, time.monotonic() - started), flush=True)


def welcome_shows(screen):
    return screen.area(WELCOME_CYAN) > screen.width * screen.height // 4


def field_open(screen):
    return screen.area(WELCOME_CYAN) == 0 and len(screen.blobs(LAUNCH_GREEN)) == 1


def plotted(screen):
    return field_open(screen) and len(screen.blobs(DOT_BLUE)) >= DOTS


def dots_from_launch(screen):
    (gx, gy), = screen.centres(LAUNCH_GREEN)
    return [(x - gx, y - gy) for x, y in screen.centres(DOT_BLUE)]


def compare_dots(expected, dots, path):
    if len(dots) != len(expected):
        raise Failure("%d blue dots, the Linux program drew %d (%s)" % (len(dots), len(expected), path))
    for (ex, ey), (x, y) in zip(sorted(expected), sorted(dots)):
        if abs(ex - x) > TOLERANCE or abs(ey - y) > TOLERANCE:
            raise Failure("a dot at %.1f, %.1f from the launch marker, the Linux program's at %.1f, %.1f (%s)"
                          % (x, y, ex, ey, path))


def keep(path, shots, name):
    if shots:
        os.makedirs(shots, exist_ok=True)
        shutil.copyfile(path, os.path.join(shots, name))


def linux_reference(work):
    """The Linux program's dots of Field 1, measured from the launch marker."""
    os.makedirs(os.path.join(work, "linux"))
    desktop = linux_run.Desktop(os.path.join(work, "linux"))
    try:
        program = desktop.start([sys.argv[2]], "linux-arcwise.log",
                                env=dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1",
                                         QT_QPA_PLATFORMTHEME="", LC_ALL="C.UTF-8", LANGUAGE=""))
        dots, _ = linux_run.plot_field1(desktop, program)
        if linux_run.end_program(desktop, program) != 0:
            raise Failure("the Linux program did not end with status 0")
        return dots
    finally:
        desktop.stop()


def run_page(server, work, shots, expected, language):
    arabic = language == "ar"
    suffix = "-ar" if arabic else ""
    # The menu's next entry is to the left under a right-to-left language.
    onward = Keys.LEFT if arabic else Keys.RIGHT
    browser = Browser(os.path.join(work, "chromium" + suffix), language="ar" if arabic else "en-US")
    try:
        started = time.monotonic()
        browser.open(server.address + "/arcwise.html" + ("?lang=ar" if arabic else ""))
        browser.running()
        browser.wait_for("the welcome window", welcome_shows, timeout=60)
        step("page %s: welcome window" % language, started)

        # The script's faces come only with the language that needs them.
        fetched = browser.driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name.split('/').pop())")
        fonts = sorted(f for f in fetched if f.endswith((".ttf", ".ttc")))
        wanted = {"LiberationSans-Regular.ttf", "LiberationSerif-Regular.ttf"} | \
            ({"NotoSansArabicUI-Regular.ttf"} if arabic else set())
        if not wanted <= set(fonts) or any("wqy" in f for f in fonts) or \
                (not arabic and any("Arabic" in f for f in fonts)):
            raise Failure("the page under %s fetched the faces %s" % (language, fonts))

        widgets = browser.widgets()
        if widgets["rightToLeft"] != arabic:
            raise Failure("the program runs %s" % ("left to right" if arabic else "right to left"))
        bar = sorted((w for w in widgets["widgets"] if w["kind"] == "menu"), key=lambda w: w["x"])
        if len(bar) != 5:
            raise Failure("the menu bar shows %d entries: %s" % (len(bar), [w["text"] for w in bar]))
        # The first entry, Help, stands at the left, or under Arabic at the right in Arabic.
        first = bar[-1] if arabic else bar[0]
        if (first["text"] == "Help") == arabic:
            raise Failure("the menu bar under %s runs %s" % (language, [w["text"] for w in bar]))

        started = time.monotonic()
        browser.keys(Keys.F10, onward, Keys.RETURN)
        browser.wait_for("Field 1", field_open)
        browser.keys(Keys.SPACE)
        screen, path = browser.wait_for("Field 1's plot", plotted)
        compare_dots(expected, dots_from_launch(screen), path)
        keep(path, shots, "web-field1%s.png" % suffix)
        step("page %s: Field 1's 12 dots within %.0f px of the Linux program's" % (language, TOLERANCE), started)

        started = time.monotonic()
        # The interval of 3 seconds typed into its box, then Answers.
        browser.click_widget(by_name(browser.widgets(), "Text8"))
        browser.keys(Keys.END, Keys.BACKSPACE, Keys.BACKSPACE, "3")
        browser.wait_for_widgets("the interval typed", lambda w: by_name(w, "Text8")["text"] == "3")
        browser.click_widget(by_name(browser.widgets(), "Command2"))
        shown = browser.wait_for_widgets("the answers", lambda w: by_name(w, "Text6")["text"] == "1500" and by_name(w, "Text7")["text"] == "44.1")
        step("page %s: Answers shows 1500 and 44.1" % language, started)

        started = time.monotonic()
        # The field's menu: Projectile Equations, Help, Exercises, Exit, whose Exit closes it.
        browser.keys(Keys.F10, onward, onward, onward, Keys.RETURN)
        browser.wait_for("the welcome window after Field 1", welcome_shows)
        browser.keys(Keys.F10, onward, onward, Keys.RETURN)
        # Field 2's own colours include the welcome's cyan, and its scale label the launch marker's green.
        browser.wait_for("Field 2", lambda s: not welcome_shows(s) and s.blobs(LAUNCH_GREEN))
        browser.keys(Keys.SPACE)
        screen, path = browser.wait_for("Field 2's arc", lambda s: not welcome_shows(s)
                                        and len(s.blobs(DOT_BLUE)) >= FIELD2_DOTS)
        keep(path, shots, "web-field2%s.png" % suffix)
        browser.keys(Keys.F10, onward, onward, onward, Keys.RETURN)
        browser.wait_for("the welcome window after Field 2", welcome_shows)
        step("page %s: Field 2 plotted its arc (%d dots)" % (language, len(screen.blobs(DOT_BLUE))), started)

        started = time.monotonic()
        browser.keys(Keys.F10, onward, onward, onward, Keys.RETURN)
        about = browser.wait_for_widgets("the About window", lambda w: any(x["name"] == "cmdSysInfo" for x in w["widgets"]))
        if not any("Pellmore" in t for t in texts(about)):
            raise Failure("the About window names no maker: %s" % texts(about))
        if not arabic:
            browser.click_widget(by_name(about, "cmdSysInfo"))
            browser.wait_for_widgets("System Info's message", lambda w: UNAVAILABLE in texts(w))
            _, path = browser.shot()
            keep(path, shots, "web-sysinfo.png")
            browser.keys(Keys.RETURN)
            browser.wait_for_widgets("the message's end", lambda w: UNAVAILABLE not in texts(w))
        browser.click_widget(by_name(browser.widgets(), "cmdOK"))
        browser.wait_for("the welcome window after About", welcome_shows)
        step("page %s: About%s" % (language, "" if arabic else " and System Info..."), started)

        started = time.monotonic()
        browser.keys(Keys.F10, onward, onward, onward, onward, Keys.RETURN)
        deadline = time.monotonic() + 30
        while browser.driver.execute_script("return document.getElementById('ended').hidden"):
            if time.monotonic() > deadline:
                raise Failure("no end page within 30 s of Exit")
            time.sleep(0.2)
        _, path = browser.shot()
        keep(path, shots, "web-ended%s.png" % suffix)
        step("page %s: Exit shows the end page" % language, started)

        started = time.monotonic()
        browser.driver.find_element(By.CSS_SELECTOR, "#ended button").click()
        browser.running()
        browser.wait_for("the welcome window after Start again", welcome_shows, timeout=60)
        step("page %s: the end page starts Arcwise again" % language, started)

        errors = browser.console_errors()
        if errors:
            raise Failure("the console shows errors:\n" + "\n".join(e["message"] for e in errors))
    finally:
        with open(os.path.join(work, "console%s.log" % suffix), "w") as log:
            for entry in browser.console:
                log.write("%s %s\n" % (entry["level"], entry["message"]))
        browser.stop()


def browser_language_zoom_and_link(server, work):
    """The language from the browser's own list (German, without ?lang=), the zoom kept in the
    browser's storage across a reload, and the home-page link opening a tab without a way back."""
    browser = Browser(os.path.join(work, "chromium-de"), language="de-DE,de")
    try:
        started = time.monotonic()
        browser.open(server.address + "/arcwise.html")
        browser.running()
        browser.wait_for("the welcome window", welcome_shows, timeout=60)
        bar = sorted((w for w in browser.widgets()["widgets"] if w["kind"] == "menu"), key=lambda w: w["x"])
        if not bar or bar[0]["text"] != "Hilfe":
            raise Failure("the menu bar under a German browser: %s" % [w["text"] for w in bar])
        step("page de: German from the browser's languages", started)

        started = time.monotonic()
        width = by_name(browser.widgets(), "Label3")["width"]
        browser.chord(Keys.CONTROL, "=")
        browser.wait_for_widgets("the zoom of 110 %", lambda w: by_name(w, "Label3")["width"] > width)
        browser.driver.refresh()
        browser.running()
        browser.wait_for("the welcome window after a reload", welcome_shows, timeout=60)
        zoomed = by_name(browser.widgets(), "Label3")["width"]
        if zoomed <= width:
            raise Failure("the zoom was not kept across a reload (%d, then %d pixels)" % (width, zoomed))
        browser.chord(Keys.CONTROL, "0")
        step("page de: the zoom kept in the browser's storage", started)

        started = time.monotonic()
        # Help (the first entry) opens the general information window with the home-page link.
        browser.keys(Keys.F10, Keys.RETURN)
        link = browser.wait_for_widgets("the home-page link", lambda w: any(x["name"] == "lblLink" for x in w["widgets"]))
        page = browser.driver.current_window_handle
        browser.click_widget(by_name(link, "lblLink"))
        deadline = time.monotonic() + 20
        while len(browser.driver.window_handles) < 2:
            if time.monotonic() > deadline:
                raise Failure("the link opened no tab")
            time.sleep(0.2)
        tab = [h for h in browser.driver.window_handles if h != page][0]
        browser.driver.switch_to.window(tab)
        opener = browser.driver.execute_script("return window.opener")
        browser.driver.close()
        browser.driver.switch_to.window(page)
        if opener is not None:
            raise Failure("the link's tab can reach back to the page (window.opener is set)")
        step("page de: the link opens a tab without window.opener", started)
    finally:
        browser.stop()


def prepare(step):
    """The arguments SITE-DIR LINUX-ARCWISE WORK-DIR [SHOTS-DIR], the work folder made anew, and the
    Linux program's dots: (site, work, shots, dots)."""
    site = os.path.abspath(sys.argv[1])
    work = os.path.abspath(sys.argv[3])
    shots = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else ""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    started = time.monotonic()
    expected = linux_reference(work)
    step("Linux program: Field 1 plotted", started)
    return site, work, shots, expected


def main():
    site, work, shots, expected = prepare(step)
    with open(os.path.join(work, "server.log"), "w") as log:
        server = Server(site, log)
        try:
            for language in ("en", "ar"):
                run_page(server, work, shots, expected, language)
            browser_language_zoom_and_link(server, work)
        finally:
            server.stop()
    print("web_e2e: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("web_e2e: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
