"""The browsers of the web tests, each with a fresh profile: Debian's Chromium, headless with software
WebGL, driven through chromium-driver (Browser); Firefox ESR, headless, driven through its own
WebDriver BiDi with no driver between (Firefox); WebKitGTK's MiniBrowser on an Xvfb, driven through
webkit2gtk-driver (WebKit). The site is served by scripts/serve-web on a free port of 127.0.0.1.
Every process is started here and ended here by its process id."""

import base64
import itertools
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


class Page:
    """What every browser of the tests does with the page: script(BODY) runs a function body in it and
    hands back what it returns; save_png(PATH) takes a screenshot."""

    def __init__(self, work):
        self.work = work
        self.shots = 0
        os.makedirs(work, exist_ok=True)

    def running(self, timeout=120):
        """Waits until the program has started in the page."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            state = self.script(
                "return [!!window.arcwiseModule, document.getElementById('failed').hidden,"
                " document.getElementById('failed-text').textContent]")
            if state[0]:
                return
            if not state[1]:
                raise Failure("the page says the program failed: %s" % state[2])
            time.sleep(0.2)
        raise Failure("the program did not start within %d s" % timeout)

    def widgets(self):
        return json.loads(self.script("return window.arcwiseModule.arcwiseWidgets()"))

    def shot(self):
        self.shots += 1
        png = os.path.join(self.work, "shot-%03d.png" % self.shots)
        self.save_png(png)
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


class SeleniumPage(Page):
    """A browser behind a classic WebDriver, reached through Selenium."""

    def open(self, address):
        self.driver.get(address)

    def script(self, body):
        return self.driver.execute_script(body)

    def save_png(self, path):
        self.driver.save_screenshot(path)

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

    def stop(self):
        try:
            self.driver.quit()
        except Exception:
            pass


class Browser(SeleniumPage):
    """Chromium with a fresh profile; its console is read through the driver's log."""

    def __init__(self, work, width=1280, height=1024, language="en-US"):
        super().__init__(work)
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

    def read_console(self):
        for entry in self.driver.get_log("browser"):
            self.console.append(entry)
        return self.console

    def console_errors(self):
        return [e for e in self.read_console() if e["level"] == "SEVERE"]


class WebKit(SeleniumPage):
    """WebKitGTK's MiniBrowser on the X display given, through webkit2gtk-driver. Neither the driver nor
    a browser it runs gives the console: the page's errors are taken in the page, from the moment it
    has loaded (before the program has come, which takes longer), as console.error calls, uncaught
    errors and promise rejections that nothing handles."""

    MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self, work, display, width=1280, height=1024):
        super().__init__(work)
        from selenium.webdriver.webkitgtk.options import Options
        from selenium.webdriver.webkitgtk.service import Service as WebKitService
        options = Options()
        options.binary_location = os.environ.get("ARCWISE_MINIBROWSER", self.MINIBROWSER)
        for argument in ("--automation", "--enable-webgl=true",
                         "--geometry=%dx%d" % (width, height)):
            options.add_argument(argument)
        self.log = os.path.join(work, "webkitdriver.log")
        environment = dict(os.environ, DISPLAY=display, GDK_BACKEND="x11", GDK_SCALE="1", GDK_DPI_SCALE="1",
                           LIBGL_ALWAYS_SOFTWARE="1", WEBKIT_DISABLE_COMPOSITING_MODE="0")
        saved = dict(os.environ)
        os.environ.update(environment)
        try:
            driver = os.environ.get("ARCWISE_WEBKITDRIVER", "/usr/bin/WebKitWebDriver")
            if "service" in webdriver.WebKitGTK.__init__.__code__.co_varnames:
                self.driver = webdriver.WebKitGTK(options=options, service=WebKitService(driver, log_output=self.log))
            else:
                self.driver = webdriver.WebKitGTK(executable_path=driver, options=options, service_log_path=self.log)
        finally:
            os.environ.clear()
            os.environ.update(saved)
        self.driver.set_page_load_timeout(60)
        self.driver.set_script_timeout(60)
        self.driver.set_window_rect(0, 0, width, height)

    LISTEN = """
        if (!window.arcwiseTestConsole) {
          const kept = window.arcwiseTestConsole = [];
          const error = console.error;
          console.error = function (...args) { kept.push("console.error: " + args.join(" ")); error.apply(console, args); };
          addEventListener("error", (e) => kept.push("error: " + e.message));
          addEventListener("unhandledrejection", (e) => kept.push("Unhandled Promise Rejection: " + e.reason));
        }
        return 0;"""

    def open(self, address):
        self.driver.get(address)
        self.script(self.LISTEN)

    def read_console(self):
        return self.script("return window.arcwiseTestConsole || []")

    def console_errors(self):
        return self.read_console()


class Firefox(Page):
    """Firefox ESR with a fresh profile on the X display given (headless Firefox has no WebGL here),
    driven through the WebDriver BiDi it serves itself on a free port: commands and their answers as
    JSON over a WebSocket, the console as log events."""

    def __init__(self, work, display, width=1280, height=1024, language="en-US"):
        super().__init__(work)
        import websocket
        self.profile = tempfile.mkdtemp(prefix="firefox-", dir=work)
        prefs = {"browser.shell.checkDefaultBrowser": False, "browser.startup.homepage_override.mstone": "ignore",
                 "datareporting.policy.dataSubmissionEnabled": False, "app.update.disabledForTesting": True,
                 "browser.aboutwelcome.enabled": False, "toolkit.telemetry.reportingpolicy.firstRun": False,
                 "intl.accept_languages": language, "layout.css.devPixelsPerPx": "1.0",
                 "webgl.force-enabled": True, "remote.prefs.recommended": True}
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in prefs.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.log = open(os.path.join(work, "firefox.log"), "w+")
        self.process = subprocess.Popen(
            [os.environ.get("ARCWISE_FIREFOX", "/usr/bin/firefox-esr"), "--no-remote",
             "--profile", self.profile, "--remote-debugging-port=0", "--width=%d" % width, "--height=%d" % height,
             "about:blank"], stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            env=dict({k: v for k, v in os.environ.items() if k != "MOZ_HEADLESS"}, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1"))
        address = None
        deadline = time.monotonic() + 60
        while address is None:
            self.log.seek(0)
            match = re.search(r"WebDriver BiDi listening on (ws://[\d.:]+)", self.log.read())
            if match:
                address = match.group(1)
            elif self.process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise Failure("Firefox served no WebDriver BiDi (see %s)" % self.log.name)
            else:
                time.sleep(0.2)
        self.ids = itertools.count(1)
        self.console = []
        self.socket = websocket.create_connection(address + "/session", timeout=120, suppress_origin=True)
        self.command("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})
        self.command("session.subscribe", events=["log.entryAdded"])
        self.context = self.command("browsingContext.getTree")["contexts"][0]["context"]
        self.command("browsingContext.setViewport", context=self.context,
                     viewport={"width": width, "height": height})

    def command(self, method, **params):
        number = next(self.ids)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("type") == "event" or "method" in message:
                if message.get("method") == "log.entryAdded":
                    self.console.append(message["params"])
                continue
            if message.get("id") != number:
                continue
            if message.get("type") == "error" or "error" in message:
                raise Failure("Firefox: %s: %s %s" % (method, message.get("error"), message.get("message")))
            return message["result"]

    def open(self, address):
        self.command("browsingContext.navigate", context=self.context, url=address, wait="complete")

    def script(self, body):
        result = self.command("script.evaluate", target={"context": self.context}, awaitPromise=True,
                              expression="JSON.stringify((function () { %s })()) || 'null'" % body)
        if result.get("type") == "exception":
            raise Failure("Firefox: the script failed: %s" % result["exceptionDetails"].get("text"))
        return json.loads(result["result"]["value"])

    def save_png(self, path):
        data = self.command("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def keys(self, *names):
        # A key at a time, as a person types, each pressed and let go.
        for name in names:
            for key in ([name] if len(name) == 1 else list(name)):
                self.command("input.performActions", context=self.context, actions=[
                    {"type": "key", "id": "keyboard", "actions": [{"type": "keyDown", "value": key},
                                                                  {"type": "keyUp", "value": key}]}])
                time.sleep(0.15)

    def chord(self, modifier, key):
        self.command("input.performActions", context=self.context, actions=[
            {"type": "key", "id": "keyboard", "actions": [
                {"type": "keyDown", "value": modifier}, {"type": "keyDown", "value": key},
                {"type": "keyUp", "value": key}, {"type": "keyUp", "value": modifier}]}])
        time.sleep(0.15)

    def click_widget(self, widget):
        self.command("input.performActions", context=self.context, actions=[
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
                {"type": "pointerMove", "x": int(widget["x"] + widget["width"] / 2),
                 "y": int(widget["y"] + widget["height"] / 2), "origin": "viewport"},
                {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])
        time.sleep(0.15)

    def read_console(self):
        # Events that came while no command was waiting are read with the next command.
        self.script("return 0")
        return self.console

    def console_errors(self):
        return [e for e in self.read_console() if e.get("level") == "error"]

    def stop(self):
        try:
            self.socket.close()
        except Exception:
            pass
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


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
