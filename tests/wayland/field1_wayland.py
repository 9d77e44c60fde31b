#!/usr/bin/env python3
"""Field 1 from the keyboard on a Wayland desktop: a headless weston with a keyboard fed through our
fifo-keyboard module, the program on Qt's Wayland platform; F10, Right, Enter opens Field 1, Space
presses Start/Plot, and the menu's Exit entries close Field 1 and end the program, which must end with
status 0. What the program shows is read from the compositor's own output after each step.

Usage: field1_wayland.py PATH-TO-ARCWISE PATH-TO-FIFO-KEYBOARD-MODULE
Exits with 77 (skipped) where no compositor can start here."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screenshot import Screen  # noqa: E402

SKIP = 77
SOCKET = "arcwise-test"
WIDTH, HEIGHT = 1024, 768
COMPOSITOR_LIFE = 150  # seconds; the compositor is stopped after this whatever happens

WELCOME_CYAN = (192, 255, 255)
MOTION_TYPES_YELLOW = (255, 255, 128)
LAUNCH_GREEN = (0, 255, 0)
DOT_BLUE = (0, 0, 255)
# The opening values give one dot for each of seconds 1 to 12.
DOTS = 12


class Failure(Exception):
    pass


class Desktop:
    """A headless weston in a private runtime directory, with our keyboard module loaded."""

    def __init__(self, module, work):
        self.work = work
        self.fifo = os.path.join(work, "keys")
        os.mkfifo(self.fifo)
        # Opened for reading too, so that writing never waits for the compositor.
        self.keys = os.open(self.fifo, os.O_RDWR)
        self.log_path = os.path.join(work, "weston.log")
        self.log = open(self.log_path, "w")
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET")}
        env.update(XDG_RUNTIME_DIR=work, ARCWISE_KEYS_FIFO=self.fifo)
        self.module = module
        self.process = subprocess.Popen(
            ["timeout", "--kill-after=5", str(COMPOSITOR_LIFE), "weston",
             "--backend=headless-backend.so", "--use-pixman", "--width=%d" % WIDTH,
             "--height=%d" % HEIGHT, "--socket=" + SOCKET, "--idle-time=0", "--no-config",
             "--modules=" + module],
            env=env, stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.shots = 0

    def log_text(self):
        self.log.flush()
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def wait_ready(self, timeout=20):
        """True once the compositor listens; False where it could not start at all. Our module
        failing to load is a failure of the test, not a missing compositor."""
        socket = os.path.join(self.work, SOCKET)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.process.poll() is None:
            if os.path.exists(socket):
                return True
            time.sleep(0.1)
        if "Loading module '%s'" % self.module in self.log_text():
            raise Failure("the compositor started but could not load %s:\n%s"
                          % (self.module, self.log_text()))
        return False

    def send(self, line):
        os.write(self.keys, (line + "\n").encode())

    def keys_typed(self, *names):
        for name in names:
            self.send("key " + name)

    def shot(self, timeout=10):
        self.shots += 1
        path = os.path.join(self.work, "shot%d.ppm" % self.shots)
        self.send("shot " + path)
        deadline = time.monotonic() + timeout
        while not os.path.exists(path):
            if self.process.poll() is not None:
                raise Failure("the compositor ended:\n" + self.log_text())
            if time.monotonic() > deadline:
                raise Failure("the compositor wrote no shot within %d s" % timeout)
            time.sleep(0.05)
        return path

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        os.close(self.keys)
        self.log.close()


def wait_for_screen(desktop, what, test, timeout=30):
    """Takes shots until test(screen) holds; fails with the last shot kept beside the test."""
    deadline = time.monotonic() + timeout
    while True:
        path = desktop.shot()
        screen = Screen(path)
        if test(screen):
            return screen
        if time.monotonic() > deadline:
            kept = os.path.abspath("field1_wayland-last-shot.ppm")
            shutil.copy(path, kept)
            raise Failure("%s did not show within %d s; the last shot is %s" % (what, timeout, kept))
        time.sleep(0.2)


def welcome_shows(screen):
    return screen.area(WELCOME_CYAN) > screen.width * screen.height // 2


def field1_shows(screen):
    # The Motion Types frame is 153 x 97 pixels of yellow, less its caption and options; the launch
    # marker is the one green dot.
    return (screen.area(WELCOME_CYAN) == 0
            and max(map(len, screen.blobs(MOTION_TYPES_YELLOW)), default=0) > 10000
            and len(screen.blobs(LAUNCH_GREEN)) == 1)


def run(arcwise, desktop, work):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_SOCKET")}
    env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=work,
               QT_SCALE_FACTOR="1", QT_QPA_PLATFORMTHEME="", LC_ALL="C.UTF-8")
    log_path = os.path.join(work, "arcwise.log")
    with open(log_path, "w") as log:
        program = subprocess.Popen([arcwise], env=env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
    try:
        wait_for_screen(desktop, "the welcome window", welcome_shows, timeout=60)

        desktop.keys_typed("F10", "Right", "Return")
        screen = wait_for_screen(desktop, "Field 1", field1_shows)
        if screen.blobs(DOT_BLUE):
            raise Failure("Field 1 shows blue dots before Start/Plot")

        # Start/Plot has the keyboard when Field 1 opens.
        desktop.keys_typed("space")
        screen = wait_for_screen(desktop, "the plot", lambda s: len(s.blobs(DOT_BLUE)) >= DOTS)
        dots = screen.blobs(DOT_BLUE)
        if len(dots) != DOTS or not field1_shows(screen):
            raise Failure("after Start/Plot: %d blue dots of %s pixels, expected %d"
                          % (len(dots), [len(d) for d in dots], DOTS))

        # Field 1's own menu: Projectile Equations, Help, Exercises, Exit. Its Exit closes it.
        desktop.keys_typed("F10", "Right", "Right", "Right", "Return")
        wait_for_screen(desktop, "the welcome window after Field 1's Exit", welcome_shows)

        # The main menu: Help, Field 1, Field 2, About, Exit.
        desktop.keys_typed("F10", "Right", "Right", "Right", "Right", "Return")
        try:
            status = program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 30 s of Exit")
        if status != 0:
            raise Failure("the program ended with status %d" % status)
        print("PASS: Field 1 opened and plotted %d dots from the keyboard; Exit ended the program "
              "with status 0" % len(dots))
    except Failure:
        if program.poll() is None:
            program.kill()
            program.wait()
        with open(log_path, errors="replace") as f:
            print("--- program output\n" + f.read())
        raise


def main():
    arcwise, module = sys.argv[1], (sys.argv[2:] or [""])[0]
    if not module:
        print("SKIP: built without libweston's headers, so the compositor would have no keyboard "
              "(run scripts/install-deps, then configure again)")
        return SKIP
    if shutil.which("weston") is None:
        print("SKIP: no Wayland compositor: weston is not installed")
        return SKIP
    work = tempfile.mkdtemp(prefix="arcwise-wayland-")
    desktop = None
    try:
        desktop = Desktop(module, work)
        if not desktop.wait_ready():
            print("SKIP: the Wayland compositor could not start here:\n" + desktop.log_text())
            return SKIP
        run(arcwise, desktop, work)
        return 0
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        if desktop is not None:
            desktop.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
