#!/usr/bin/python3
"""The page's own texts in the student's language, in Chromium: under ?lang=de, ?lang=ar and
?lang=hi, the title, the help line, the screen-reader note, the loading message and its progress (read
while the program loads over a slowed network), the notes for a browser without WebAssembly or WebGL
and for a failure, and after Exit the end page and its button, each the translation that
translations/arcwise_<language>.ts holds for its English text in arcwise-texts.js; <html lang> the
language and dir right to left for Arabic alone. The site's translations hold every page text in
every language the site speaks.

Usage: web_languages.py SITE-DIR WORK-DIR [SHOTS-DIR]"""

import json
import os
import re
import shutil
import sys
import time
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, HERE)
from browser import Browser, Failure, Server  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from web_e2e import keep, welcome_shows  # noqa: E402

# What each element of the page shows, by its text's key.
SHOWN = {"help": "[data-text=help]", "readers": "#readers", "unsupportedTitle": "#unsupported h1",
         "unsupported": "#unsupported p", "failedTitle": "#failed h1", "ended": "#ended h1",
         "again": "#ended button"}


def step(name, started):
    print("web_languages: %s (%.1f s)" % (name, time.monotonic() - started), flush=True)


def english_texts():
    with open(os.path.join(ROOT, "packaging", "web", "arcwise-texts.js"), encoding="utf-8") as f:
        source = f.read()
    return {key: json.loads('"%s"' % text) for key, text in
            re.findall(r'(\w+): QT_TRANSLATE_NOOP\("WebPage", "((?:[^"\\]|\\.)*)"\)', source)}


def translations(language):
    tree = ElementTree.parse(os.path.join(ROOT, "translations", "arcwise_%s.ts" % language))
    for context in tree.getroot().iter("context"):
        if context.findtext("name") == "WebPage":
            return {m.findtext("source"): m.findtext("translation") for m in context.iter("message")}
    raise Failure("arcwise_%s.ts has no context WebPage" % language)


def read(browser, selector):
    return browser.driver.execute_script("return document.querySelector(arguments[0]).textContent.trim()", selector)


def check(what, shown, wanted):
    if shown != wanted:
        raise Failure("%s shows %r, not %r" % (what, shown, wanted))


def every_text_translated(browser, english):
    missing = browser.driver.execute_script("""
        return arcwiseSite.languages.flatMap((language) => Object.values(arcwisePageTexts)
          .filter((text) => !(arcwisePageTranslations[language] || {})[text]).map((text) => language + ": " + text));""")
    if missing:
        raise Failure("the site's translations lack page texts: %s" % missing)
    if set(browser.driver.execute_script("return Object.keys(arcwisePageTexts)")) != set(english):
        raise Failure("the page's texts are not those of arcwise-texts.js")


def run_page(server, work, shots, language, english):
    wanted = {key: translations(language)[text] for key, text in english.items()}
    browser = Browser(os.path.join(work, "chromium-" + language))
    try:
        started = time.monotonic()
        # A slow network, so that the page is seen while the program loads.
        browser.driver.execute_cdp_cmd("Network.enable", {})
        browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 20, "downloadThroughput": 1000000, "uploadThroughput": -1})
        browser.open(server.address + "/arcwise.html?lang=" + language)
        state = browser.driver.execute_script(
            "return [document.documentElement.lang, document.documentElement.dir, getComputedStyle(document.body).direction,"
            " document.title]")
        check("<html lang>", state[0], language)
        right_to_left = language == "ar"
        check("<html dir>", state[1], "rtl" if right_to_left else "ltr")
        check("the page's direction", state[2], "rtl" if right_to_left else "ltr")
        check("the title", state[3], wanted["title"])
        for key, selector in SHOWN.items():
            check(selector, read(browser, selector), wanted[key])
        amount = re.escape(wanted["progress"]).replace(re.escape("%1"), r"\d+")
        deadline = time.monotonic() + 30
        while not re.fullmatch(amount, read(browser, "#loading-amount")):
            if time.monotonic() > deadline:
                raise Failure("the loading progress shows %r, not %r" % (read(browser, "#loading-amount"), wanted["progress"]))
            time.sleep(0.1)
        check("the loading message", read(browser, "#loading-text"), wanted["loading"])
        _, path = browser.shot()
        keep(path, shots, "page-%s-loading.png" % language)
        browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        step("page %s: the texts while loading" % language, started)

        started = time.monotonic()
        browser.running()
        browser.wait_for("the welcome window", welcome_shows, timeout=60)
        every_text_translated(browser, english)
        onward = Keys.LEFT if right_to_left else Keys.RIGHT
        browser.keys(Keys.F10, onward, onward, onward, onward, Keys.RETURN)
        deadline = time.monotonic() + 30
        while browser.driver.execute_script("return document.getElementById('ended').hidden"):
            if time.monotonic() > deadline:
                raise Failure("no end page within 30 s of Exit")
            time.sleep(0.2)
        check("the end page", read(browser, "#ended h1"), wanted["ended"])
        check("the end page's button", read(browser, "#ended button"), wanted["again"])
        _, path = browser.shot()
        keep(path, shots, "page-%s-ended.png" % language)
        step("page %s: the end page" % language, started)

        errors = browser.console_errors()
        if errors:
            raise Failure("the console shows errors:\n" + "\n".join(e["message"] for e in errors))
    finally:
        browser.stop()


def main():
    site = os.path.abspath(sys.argv[1])
    work = os.path.abspath(sys.argv[2])
    shots = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else ""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    english = english_texts()
    if len(english) < 10:
        raise Failure("arcwise-texts.js gives only %d texts" % len(english))
    with open(os.path.join(work, "server.log"), "w") as log:
        server = Server(site, log)
        try:
            for language in ("de", "ar", "hi"):
                run_page(server, work, shots, language, english)
        finally:
            server.stop()
    print("web_languages: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("web_languages: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
