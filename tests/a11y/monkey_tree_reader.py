"""Runs the random-use test on X11 with Qt's accessibility bridge on, and reads the program's
accessibility tree over and over while it runs, as a screen reader does: every object's name,
role, states and children, and between any two objects the dot items of the plots met, which the
random use's Clear, Start and closed windows make and take away again while they are read. Objects
that went away meanwhile answer with an error, which is counted, not a failure. Exits with the
random-use test's status.
Usage: monkey_tree_reader.py PATH-TO-TST_MONKEY (run by run-session with "-" for the program)."""

import os
import subprocess
import sys
import time

import pyatspi

# The whole run is bounded: the random-use test itself stops at five minutes.
RUN_LIMIT = 420
NODES_PER_PASS = 4000


def read_node(node):
    """Reads an object as a screen reader does: its name, role, states and number of children;
    gives (role, name, child count, whether it is a dot item). A dot item also gives its place on
    the screen."""
    name = node.name
    role = node.getRole()
    node.getState()
    count = node.childCount
    dot = role == pyatspi.ROLE_LIST_ITEM and bool(name) and " seconds" in name
    if dot:
        node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return role, name, count, dot


def read_dots(plots):
    """Reads the dot items of the plots met so far, each as a screen reader does, its name first;
    gives (read, failed, dots). A plot whose window has gone is dropped."""
    read = failed = dots = 0
    for plot in list(plots):
        try:
            count = plot.childCount
            if count < 0:  # its window is gone
                plots.remove(plot)
                continue
            for i in range(min(count, 200)):
                child = plot.getChildAtIndex(i)
                if child is not None and " seconds" in child.name:
                    dots += 1
                    read += 1
                    read_node(child)
        except Exception:  # the plot cleared or its window closed meanwhile
            failed += 1
    return read, failed, dots


def read_tree(root, plots):
    """Reads up to NODES_PER_PASS objects below root, the newest window first and each window's
    objects in their order, and before each object and each child fetched the dot items of the plots
    met so far: the random use plots, clears and closes a window in a few events, far faster than
    the tree is read, and a plot is the first child of its window's form. Gives (read, failed, dots). The plots it meets
    are added to `plots`."""
    read = failed = dots = 0
    stack = [root]
    while stack and read < NODES_PER_PASS:
        r, f, d = read_dots(plots)
        read, failed, dots = read + r, failed + f, dots + d
        node = stack.pop()
        try:
            role, name, count, dot = read_node(node)
            read += 1
            dots += dot
            if role == pyatspi.ROLE_LIST and name == "Plot" and node not in plots:
                plots.insert(0, node)
        except Exception:  # an object gone between two calls
            failed += 1
            continue
        children = []
        for i in range(min(count, 200)):
            try:
                children.append(node.getChildAtIndex(i))
            except Exception:  # gone since counted
                failed += 1
            r, f, d = read_dots(plots)
            read, failed, dots = read + r, failed + f, dots + d
        # The windows the newest first, and what a window holds in its order: a plot is the
        # first child of its window's form.
        if role != pyatspi.ROLE_LAYERED_PANE:
            children.reverse()
        stack += [child for child in children if child is not None]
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
