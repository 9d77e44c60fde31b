#!/usr/bin/python3
"""The site as a school keeps it, in Chromium: after a first visit in Arabic, its service worker
holds the site with the Arabic faces and Qt's Arabic translation, and a reload with the network cut (the DevTools protocol's Network.emulateNetworkConditions)
starts the lab, whose Field 1 plots its 12 dots. Chromium finds the site installable as an app
(Page.getInstallabilityErrors returns none) and the manifest's icons load at their sizes. After the
site is built again with a changed file (its style sheet), the next visit with the network runs the
new file, from a cache of the new build alone. The console must show no error.

Usage: web_app.py SITE-DIR WORK-DIR"""

import json
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, HERE)
from browser import Browser, Failure, Server  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from web_e2e import DOT_BLUE, DOTS, field_open, plotted, welcome_shows  # noqa: E402

# The rule the rebuilt site's style sheet adds, and what it shows in the page.
RENEWED_RULE = "\n#help { outline-color: rgb(1, 2, 3); }\n"
RENEWED_COLOUR = "rgb(1, 2, 3)"


def step(name, started):
    print("web_app: %s (%.1f s)" % (name, time.monotonic() - started), flush=True)


def kept(browser):
    """The caches of the site and the files in each."""
    return browser.driver.execute_script("""
        return caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)
          .then((cache) => cache.keys()).then((requests) => [name, requests.map((r) => new URL(r.url).pathname.slice(1))]))));""")


def always_files(site):
    with open(os.path.join(site, "arcwise-sw.js")) as f:
        listed = re.search(r"const ALWAYS = \[(.*?)\];", f.read(), re.S).group(1)
    return re.findall(r'"([^"]+)"', listed)


# What an Arabic page needs besides what every page does.
ARABIC = {"fonts/NotoSansArabicUI-Regular.ttf", "fonts/NotoSansArabicUI-Bold.ttf", "translations/qtbase_ar.qm"}
PAGE = "/arcwise.html?lang=ar"


def wait_until_kept(browser, site, timeout=60):
    wanted = set(always_files(site)) | ARABIC
    deadline = time.monotonic() + timeout
    while True:
        caches = kept(browser)
        controlled = browser.driver.execute_script("return !!navigator.serviceWorker.controller")
        if controlled and len(caches) == 1 and wanted <= set(caches[0][1]):
            return caches[0][0]
        if time.monotonic() > deadline:
            raise Failure("the site was not kept within %d s (controlled: %s, caches: %s)" % (timeout, controlled, caches))
        time.sleep(0.3)


def installable(browser):
    errors = browser.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    if errors:
        raise Failure("Chromium finds the site not installable: %s" % json.dumps(errors))
    icons = browser.driver.execute_script("""
        return fetch("arcwise.webmanifest").then((r) => r.json()).then((manifest) => Promise.all(
          manifest.icons.filter((icon) => icon.type === "image/png").map((icon) => {
            const image = new Image();
            image.src = icon.src;
            return image.decode().then(() => [icon.sizes, image.naturalWidth + "x" + image.naturalHeight],
                                       () => [icon.sizes, "no image"]);
          })));""")
    sizes = sorted(icons)
    if sizes != [["192x192", "192x192"], ["512x512", "512x512"]]:
        raise Failure("the manifest's icons load as %s" % sizes)


def rebuild_with_changed_file(site):
    """The site as the build writes it after its style sheet changed: the file, then the service worker."""
    always = always_files(site)
    with open(os.path.join(site, "arcwise-page.css"), "a") as f:
        f.write(RENEWED_RULE)
    for suffix in (".br", ".gz"):
        if os.path.exists(os.path.join(site, "arcwise-page.css" + suffix)):
            os.remove(os.path.join(site, "arcwise-page.css" + suffix))
    subprocess.run(["cmake", "-DSITE=" + site, "-DTEMPLATE=" + os.path.join(ROOT, "packaging", "web", "arcwise-sw.js.in"),
                    "-DALWAYS=" + "|".join(always), "-P", os.path.join(ROOT, "packaging", "web", "ServiceWorker.cmake")],
                   check=True, timeout=60)
    for suffix in (".br", ".gz"):
        if os.path.exists(os.path.join(site, "arcwise-sw.js" + suffix)):
            os.remove(os.path.join(site, "arcwise-sw.js" + suffix))


def main():
    work = os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    site = os.path.join(work, "site")
    shutil.copytree(os.path.abspath(sys.argv[1]), site)
    with open(os.path.join(work, "server.log"), "w") as log:
        server = Server(site, log)
        browser = Browser(os.path.join(work, "chromium"))
        try:
            started = time.monotonic()
            browser.open(server.address + PAGE)
            browser.running()
            browser.wait_for("the welcome window", welcome_shows, timeout=60)
            first = wait_until_kept(browser, site)
            step("first visit: the site kept in %s" % first, started)

            started = time.monotonic()
            installable(browser)
            step("installable, the icons at 192 and 512 pixels", started)

            started = time.monotonic()
            browser.driver.execute_cdp_cmd("Network.enable", {})
            browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            browser.driver.refresh()
            browser.running()
            browser.wait_for("the welcome window without the network", welcome_shows, timeout=60)
            # The network is cut indeed: what the site does not hold cannot be fetched.
            if browser.driver.execute_script("return fetch('arcwise.html.unknown').then(() => true, () => false)"):
                raise Failure("a file the site does not hold was fetched with the network cut")
            # Under Arabic the menu's next entry is to the left.
            browser.keys(Keys.F10, Keys.LEFT, Keys.RETURN)
            browser.wait_for("Field 1 without the network", field_open)
            browser.keys(Keys.SPACE)
            screen, _ = browser.wait_for("Field 1's plot without the network", plotted)
            dots = len(screen.blobs(DOT_BLUE))
            if dots != DOTS:
                raise Failure("Field 1 plotted %d dots without the network" % dots)
            step("without the network: the lab started and Field 1 plotted its %d dots" % dots, started)

            started = time.monotonic()
            browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            rebuild_with_changed_file(site)
            browser.open(server.address + PAGE)
            browser.running()
            browser.wait_for("the welcome window of the new build", welcome_shows, timeout=60)
            colour = browser.driver.execute_script(
                "return getComputedStyle(document.getElementById('help')).outlineColor")
            if colour != RENEWED_COLOUR:
                raise Failure("the visit after the rebuild runs the old style sheet (outline %s)" % colour)
            second = wait_until_kept(browser, site)
            if second == first:
                raise Failure("the new build is kept under the old build's name %s" % first)
            step("after a rebuild: the new file, the site kept in %s alone" % second, started)

            # The one fetch above that had to fail is no fault.
            errors = [e for e in browser.console_errors() if "arcwise.html.unknown" not in e["message"]]
            if errors:
                raise Failure("the console shows errors:\n" + "\n".join(e["message"] for e in errors))
        finally:
            browser.stop()
            server.stop()
    print("web_app: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("web_app: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
