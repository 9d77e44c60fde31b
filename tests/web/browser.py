"""Debian's Chromium, headless with software WebGL, driven through chromium-driver, for the web tests:
the site served by scripts/serve-web on a free port of 127.0.0.1, both started here and ended here by
their process ids."""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screenshot import Screen  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "scripts", "serve-web")


class Failure(Exception):
    pass


class Server:
    def __init__(self, folder, log, policy=True):
        self.process = subprocess.Popen([sys.executable, SERVE, folder, "--port", "0"]
                                        + ([] if policy else ["--no-policy"]), stdout=subprocess.PIPE,
                                        stderr=log, text=True)
        line = self.process.stdout.readline()
        match = re.search(r"(http://127\.0\.0\.1:\d+)/", line)
        if not match:
            self.stop()
            raise Failure("serve-web said: %r" % line)
        self.address = match.group(1)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Browser:
    """Chromium with a fresh profile; its console is read through the driver's log."""

    def __init__(self, work, width=1280, height=1024, language="en-US"):
        self.work = work
        self.shots = 0
        os.makedirs(work, exist_ok=True)
        self.profile = tempfile.mkdtemp(prefix="chromium-", dir=work)
        options = webdriver.ChromeOptions()
        options.binary_location = os.environ.get("ARCWISE_CHROMIUM", "/usr/bin/chromium")
        for argument in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--disable-quic", "--no-first-run", "--disable-default-apps",
                         "--window-size=%d,%d" % (width, height), "--user-data-dir=" + self.profile,
                         "--lang=" + language, "--force-device-scale-factor=1"):
            options.add_argument(argument)
        # Chromium will not start as root without it; the users the tests run as otherwise need none.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(os.environ.get("ARCWISE_CHROMEDRIVER", "/usr/bin/chromedriver"),
                          log_output=os.path.join(work, "chromedriver.log")) \
            if "log_output" in Service.__init__.__code__.co_varnames else \
            Service(os.environ.get("ARCWISE_CHROMEDRIVER", "/usr/bin/chromedriver"))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_page_load_timeout(60)
        self.driver.set_script_timeout(60)
        self.console = []

    def open(self, address):
        self.driver.get(address)

    def read_console(self):
        for entry in self.driver.get_log("browser"):
            self.console.append(entry)
        return self.console

    def console_errors(self):
        return [e for e in self.read_console() if e["level"] == "SEVERE"]

    def running(self, timeout=120):
        """Waits until the program has started in the page."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            state = self.driver.execute_script(
                "return [!!window.arcwiseModule, document.getElementById('failed').hidden,"
                " document.getElementById('failed-text').textContent]")
            if state[0]:
                return
            if not state[1]:
                raise Failure("the page says the program failed: %s" % state[2])
            time.sleep(0.2)
        raise Failure("the program did not start within %d s" % timeout)

    def widgets(self):
        return json.loads(self.driver.execute_script("return window.arcwiseModule.arcwiseWidgets()"))

    def keys(self, *names):
        chain = ActionChains(self.driver)
        for name in names:
            chain.send_keys(name)
        chain.perform()
        time.sleep(0.15)

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()
        time.sleep(0.15)

    def click_widget(self, widget):
        # The hook's places are the page's already.
        builder = ActionBuilder(self.driver)
        builder.pointer_action.move_to_location(int(widget["x"] + widget["width"] / 2),
                                                int(widget["y"] + widget["height"] / 2))
        builder.pointer_action.click()
        builder.perform()
        time.sleep(0.15)

    def shot(self):
        self.shots += 1
        png = os.path.join(self.work, "shot-%03d.png" % self.shots)
        self.driver.save_screenshot(png)
        ppm = png[:-4] + ".ppm"
        subprocess.run(["convert", png, "-depth", "8", "ppm:" + ppm], check=True, timeout=60)
        return Screen(ppm), png

    def wait_for(self, what, test, timeout=60):
        deadline = time.monotonic() + timeout
        while True:
            screen, path = self.shot()
            if test(screen):
                return screen, path
            if time.monotonic() > deadline:
                raise Failure("%s did not show within %d s (last screen: %s)" % (what, timeout, path))
            time.sleep(0.3)

    def wait_for_widgets(self, what, test, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            widgets = self.widgets()
            if test(widgets):
                return widgets
            if time.monotonic() > deadline:
                raise Failure("%s did not show within %d s: %s" % (what, timeout, json.dumps(widgets)[:3000]))
            time.sleep(0.3)

    def stop(self):
        try:
            self.driver.quit()
        except Exception:
            pass


def by_name(widgets, name):
    found = [w for w in widgets["widgets"] if w["name"] == name]
    if not found:
        raise Failure("no visible widget named %s" % name)
    return found[0]


def texts(widgets):
    return [w["text"] for w in widgets["widgets"]]


def ax_nodes(driver):
    """The browser's accessibility tree as a screen reader reads it (DevTools' Accessibility domain):
    the nodes it does not ignore, each with its role, name, value, states and relations."""
    driver.execute_cdp_cmd("Accessibility.enable", {})
    raw = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    nodes = []
    by_id = {}
    for n in raw:
        node = {"id": n["nodeId"], "parent": n.get("parentId"), "children": n.get("childIds", []),
                "dom": n.get("backendDOMNodeId"), "ignored": n.get("ignored", False),
                "role": n.get("role", {}).get("value", ""), "name": n.get("name", {}).get("value", ""),
                "value": str(n.get("value", {}).get("value", ""))}
        for p in n.get("properties", []):
            value = p["value"]
            if p["name"] == "activedescendant":
                node["activedescendant"] = [r["backendDOMNodeId"] for r in value.get("relatedNodes", [])]
            else:
                node[p["name"]] = value.get("value")
        if isinstance(node.get("checked"), str) or "checked" in node:
            node["checked"] = str(node["checked"]).lower()
        by_id[node["id"]] = node
        nodes.append(node)
    for node in nodes:
        node["tree"] = by_id
    return [n for n in nodes if not n["ignored"]]


def ax_focus(nodes):
    """What a screen reader announces as the focus: the focused element, or the element it points at
    with aria-activedescendant. A radio button's group name is given as "group"."""
    focused = [n for n in nodes if n.get("focused") and n["role"] != "RootWebArea"]
    if not focused:
        return None
    node = focused[-1]
    if node.get("activedescendant"):
        found = [n for n in nodes if n["dom"] in node["activedescendant"]]
        node = found[0] if found else None
    if node is not None:
        parent = node["tree"].get(node["parent"])
        while parent is not None and parent["role"] not in ("radiogroup", "application"):
            parent = parent["tree"].get(parent["parent"])
        node["group"] = parent["name"] if parent is not None and parent["role"] == "radiogroup" else ""
    return node


def ax_live_text(nodes):
    """The text of the page's live region for announcements (atomic, polite), as it would be said."""
    for region in nodes:
        if region.get("live") and region.get("atomic"):
            words = []
            stack = list(reversed(region["children"]))
            while stack:
                node = region["tree"][stack.pop()]
                if node["role"] == "StaticText" and not node["ignored"]:
                    words.append(node["name"])
                stack.extend(reversed(node["children"]))
            return " ".join(words)
    return ""
