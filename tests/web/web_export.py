#!/usr/bin/python3
"""The plot's menu on the web, from the keyboard: Field 2 opened in Chromium and plotted as it opens,
the plot given the keyboard (Shift+Tab from Start/Plot) and its menu opened with Shift+F10. Save
Table… downloads the table (Browser.setDownloadBehavior), which must be the same bytes as the file
the desktop saves for the same plot (tests/support/field2-default.csv, which tst_plot_export checks
against the desktop's); Copy Table puts the same records, tab-separated, on the page's clipboard,
read back with navigator.clipboard.readText.

Usage: web_export.py SITE-DIR WORK-DIR"""

import csv
import io
import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import Browser, Failure, Server  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

WELCOME_CYAN = (192, 255, 255)
DOT_BLUE = (0, 0, 255)
DESKTOP_CSV = os.path.join(HERE, "..", "support", "field2-default.csv")


def wait_for_file(path, timeout=30):
    deadline = time.monotonic() + timeout
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            raise Failure("no download %s within %d s: %s" % (os.path.basename(path), timeout,
                                                              os.listdir(os.path.dirname(path))))
        time.sleep(0.2)
    # Chromium writes under another name and renames when done.
    time.sleep(0.5)
    with open(path, "rb") as f:
        return f.read()


def main():
    site = os.path.abspath(sys.argv[1])
    work = os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    with open(DESKTOP_CSV, "rb") as f:
        desktop = f.read()
    with open(os.path.join(work, "server.log"), "w") as log:
        server = Server(site, log)
        browser = Browser(os.path.join(work, "chromium"))
        try:
            browser.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                           {"behavior": "allow", "downloadPath": downloads})
            browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": server.address, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            browser.open(server.address + "/arcwise.html?lang=en")
            browser.running()
            browser.wait_for("the welcome window", lambda s: s.area(WELCOME_CYAN) > s.width * s.height // 4)
            browser.keys(Keys.F10, Keys.RIGHT, Keys.RIGHT, Keys.RETURN)
            browser.wait_for("Field 2", lambda s: s.area(WELCOME_CYAN) < s.width * s.height // 4)
            browser.keys(Keys.SPACE)
            browser.wait_for("Field 2's arc", lambda s: len(s.blobs(DOT_BLUE)) >= 10)
            browser.chord(Keys.SHIFT, Keys.TAB)

            # Save Table…: the fourth entry, past Copy Picture, Save Picture… and Copy Table.
            browser.chord(Keys.SHIFT, Keys.F10)
            browser.keys(Keys.DOWN, Keys.DOWN, Keys.DOWN, Keys.RETURN)
            saved = wait_for_file(os.path.join(downloads, "Field2.csv"))

            # Copy Table, within the key press that asks for it.
            browser.chord(Keys.SHIFT, Keys.F10)
            browser.keys(Keys.DOWN, Keys.DOWN, Keys.RETURN)
            copied = None
            deadline = time.monotonic() + 30
            while not copied:
                copied = browser.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "navigator.clipboard.readText().then(done, (e) => done(''))")
                if time.monotonic() > deadline:
                    raise Failure("Copy Table put nothing on the page's clipboard within 30 s")
                if not copied:
                    time.sleep(0.3)
            errors = browser.console_errors()
        finally:
            browser.stop()
            server.stop()
    if saved != desktop:
        raise Failure("the downloaded table differs from the desktop's:\n%r\n%r" % (saved[:400], desktop[:400]))
    records = list(csv.reader(io.StringIO(desktop.decode("utf-8-sig"), newline="")))
    wanted = "".join("\t".join(r) + "\n" for r in records)
    if copied.replace("\r\n", "\n") != wanted:
        raise Failure("the clipboard holds %r, not the table's %r" % (copied[:400], wanted[:400]))
    if errors:
        raise Failure("the console shows errors: %s" % [e["message"] for e in errors])
    print("web_export: the downloaded table is the desktop's (%d bytes), and Copy Table reached the page's "
          "clipboard (%d records)" % (len(saved), len(records)))
    print("web_export: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("web_export: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
