#!/usr/bin/python3
"""Runs one Qt Test program of the web build (NAME.js with NAME.wasm) in headless Chromium, in
unit-runner.html served from the program's folder, and prints its output as the program would on a
terminal. Exits 0 when Qt Test reports no failure, 1 otherwise (a crash, a failure, no totals).

Usage: run_unit_test.py NAME.js [ARGUMENTS...]   (CTest's emulator for the web preset)"""

import os
import re
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import Browser, Failure, Server  # noqa: E402

TIMEOUT = 240


def main():
    program = os.path.abspath(sys.argv[1])
    folder, name = os.path.split(program)
    name = re.sub(r"\.js$", "", name)
    for page in ("unit-runner.html", "unit-runner.js"):
        shutil.copyfile(os.path.join(HERE, page), os.path.join(folder, page))
    work = tempfile.mkdtemp(prefix="web-%s-" % name)
    server = None
    browser = None
    lines = []
    try:
        with open(os.path.join(work, "server.log"), "w") as log:
            server = Server(folder, log, policy=False)
            browser = Browser(work, width=1700, height=1300)
            query = "test=" + name + "".join("&arg=" + a for a in sys.argv[2:])
            browser.open(server.address + "/unit-runner.html?" + query)
            deadline = time.monotonic() + TIMEOUT
            while True:
                lines, done = browser.driver.execute_script("return [window.testOutput, window.testDone]")
                if done or any(l.startswith("********* Finished testing") for l in lines):
                    break
                if time.monotonic() > deadline:
                    lines.append("run_unit_test: no end within %d s" % TIMEOUT)
                    break
                time.sleep(0.3)
    finally:
        if browser:
            browser.stop()
        if server:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)
    print("\n".join(lines))
    totals = [l for l in lines if l.startswith("Totals:")]
    if not totals or not re.search(r"\b0 failed\b", totals[-1]) or any("aborted" in l for l in lines):
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("run_unit_test: FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
