"""Runs the random-use test on X11 with Qt's accessibility bridge on, and reads the program's
accessibility tree over and over while it runs, as a screen reader does: every object's name,
role, states and children, the plots met first. The random use steps through plots with the keys,
so the bridge itself asks for dot items, which Clear and closed windows take away again. Objects that went away meanwhile
answer with an error, which is counted, not a failure. Exits with the random-use test's status.
Usage: monkey_tree_reader.py PATH-TO-TST_MONKEY (run by run-session with "-" for the program)."""

import os
import subprocess
import sys
import time

import pyatspi

# The whole run is bounded: the random-use test itself stops at five minutes.
RUN_LIMIT = 420
NODES_PER_PASS = 4000


def read_tree(root, plots):
    """Reads up to NODES_PER_PASS objects below root, the plots met before first; gives (read,
    failed, dots). The plots it meets are added to `plots`."""
    read = failed = dots = 0
    stack = [root] + plots
    while stack and read < NODES_PER_PASS:
        node = stack.pop()
        try:
            name = node.name
            role = node.getRole()
            node.getState()
            count = node.childCount
            read += 1
            if role == pyatspi.ROLE_LIST and name == "Plot" and node not in plots:
                plots.append(node)
            if role == pyatspi.ROLE_LIST_ITEM and name and " seconds" in name:
                dots += 1
                node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            for i in range(min(count, 200)):
                child = node.getChildAtIndex(i)
                if child is not None:
                    stack.append(child)
        except Exception:  # an object gone between two calls
            failed += 1
    return read, failed, dots


def main():
    monkey = sys.argv[1]
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QTEST_FUNCTION_TIMEOUT="400000")
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    name = os.path.basename(monkey)
    proc = subprocess.Popen([monkey], env=env)
    deadline = time.monotonic() + RUN_LIMIT
    passes = read = failed = dots = 0
    plots = []
    while proc.poll() is None and time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        app = None
        for i in range(desktop.childCount):
            try:
                candidate = desktop.getChildAtIndex(i)
                if candidate is not None and candidate.name == name:
                    app = candidate
            except Exception:
                pass
        if app is None:
            time.sleep(0.2)
            continue
        r, f, d = read_tree(app, plots)
        del plots[8:]
        passes, read, failed, dots = passes + 1, read + r, failed + f, dots + d
    if proc.poll() is None:
        proc.kill()
        proc.wait()
        print("FAIL: the random-use test did not end within %d seconds" % RUN_LIMIT)
        sys.exit(1)
    print("Read the tree %d times: %d objects, %d dot items, %d gone while read" % (passes, read, dots, failed))
    if proc.returncode == 0 and passes == 0:
        print("FAIL: the tree was never read")
        sys.exit(1)
    sys.exit(proc.returncode)


if __name__ == "__main__":
    main()
