#!/usr/bin/python3
"""The plot's sound on the web, as tst_sound hears it on the desktop: Field 2 opened in Chromium and
plotted, the plot given the keyboard (Shift+Tab from Start/Plot) and P pressed, which plays the whole
flight. The samples the web sound device hands to Web Audio are read through the page's tap
(window.arcwiseSoundTap, sound/devices/SoundDeviceWeb.cpp): one buffer of both channels at 44100 samples a
second, six dots a second; each dot's tone is heard by its zero crossings for its pitch, which rises
to the top of the arc and falls after it within 220 to 880 Hz, and by its two channels' strength for
its place, which moves from left to right.

Usage: web_sound.py SITE-DIR WORK-DIR"""

import base64
import math
import os
import shutil
import struct
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import Browser, Failure, Server  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

RATE = 44100
STEP = RATE // 6  # six dots a second
TONE = round(0.120 * RATE)  # each dot's tone lasts 120 ms
WELCOME_CYAN = (192, 255, 255)
DOT_BLUE = (0, 0, 255)


def channel(data):
    raw = base64.b64decode(data)
    return struct.unpack("<%df" % (len(raw) // 4), raw)


def pitch(samples):
    """Zero crossings of a tone, upward ones, over its length: its frequency."""
    crossings = [i for i in range(1, len(samples)) if samples[i - 1] < 0 <= samples[i]]
    if len(crossings) < 3:
        return 0.0
    return (len(crossings) - 1) * RATE / (crossings[-1] - crossings[0])


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / max(1, len(samples)))


def main():
    site = os.path.abspath(sys.argv[1])
    work = os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(work, "server.log"), "w") as log:
        server = Server(site, log)
        browser = Browser(os.path.join(work, "chromium"))
        try:
            browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                           {"source": "window.arcwiseSoundTap = [];"})
            browser.open(server.address + "/arcwise.html?lang=en")
            browser.running()
            browser.wait_for("the welcome window", lambda s: s.area(WELCOME_CYAN) > s.width * s.height // 4)
            browser.keys(Keys.F10, Keys.RIGHT, Keys.RIGHT, Keys.RETURN)
            browser.wait_for("Field 2", lambda s: s.area(WELCOME_CYAN) < s.width * s.height // 4)
            browser.keys(Keys.SPACE)
            screen, _ = browser.wait_for("Field 2's arc", lambda s: len(s.blobs(DOT_BLUE)) >= 10)
            browser.chord(Keys.SHIFT, Keys.TAB)
            browser.driver.execute_script("window.arcwiseSoundTap.length = 0")
            browser.keys("p")
            deadline = time.monotonic() + 30
            while not browser.driver.execute_script("return window.arcwiseSoundTap.length"):
                if time.monotonic() > deadline:
                    raise Failure("P on the plot handed no samples to Web Audio within 30 s")
                time.sleep(0.2)
            rate, left, right = browser.driver.execute_script("""
                const b = window.arcwiseSoundTap[window.arcwiseSoundTap.length - 1];
                const text = (a) => { let s = ""; const u = new Uint8Array(a.buffer);
                  for (let i = 0; i < u.length; i += 0x8000) s += String.fromCharCode.apply(null, u.subarray(i, i + 0x8000));
                  return btoa(s); };
                return [b.rate, text(b.left), text(b.right)];""")
            browser.keys(Keys.ESCAPE)
            errors = browser.console_errors()
        finally:
            browser.stop()
            server.stop()
    if errors:
        raise Failure("the console shows errors: %s" % [e["message"] for e in errors])
    left, right = channel(left), channel(right)
    if rate != RATE or len(left) != len(right):
        raise Failure("the buffer is %d samples a second with %d and %d samples" % (rate, len(left), len(right)))
    dots = round((len(left) - TONE) / STEP) + 1
    if dots < 10 or abs((dots - 1) * STEP + TONE - len(left)) > STEP // 2:
        raise Failure("%d samples are no whole flight of dots six a second" % len(left))
    pitches, places = [], []
    for i in range(dots):
        tone = slice(i * STEP, i * STEP + TONE)
        mono = [a + b for a, b in zip(left[tone], right[tone])]
        pitches.append(pitch(mono))
        places.append(math.atan2(rms(right[tone]), rms(left[tone])))
    print("web_sound: %d dots; pitches %s Hz" % (dots, " ".join("%.0f" % p for p in pitches)))
    if not all(215 <= p <= 890 for p in pitches):
        raise Failure("a pitch outside 220 to 880 Hz: %s" % pitches)
    top = pitches.index(max(pitches))
    if not 0 < top < dots - 1:
        raise Failure("the highest tone is at dot %d of %d, not between" % (top + 1, dots))
    if any(pitches[i] <= pitches[i - 1] for i in range(1, top + 1)) or \
            any(pitches[i] >= pitches[i - 1] for i in range(top + 1, dots)):
        raise Failure("the pitches do not rise to the top and fall after it: %s" % pitches)
    if any(places[i] < places[i - 1] - 0.01 for i in range(1, dots)) or places[-1] - places[0] < 0.5:
        raise Failure("the tones do not move from left to right: %s" % places)
    print("web_sound: passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("web_sound: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
