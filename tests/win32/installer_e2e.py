#!/usr/bin/env python3
"""The Windows installer from end to end, under Wine: a fresh Wine prefix on an X server of its own
with openbox; the installer run silently (/S); the installed arcwise.exe started, Field 1 opened from
the keyboard (F10, Right, Enter) and plotted (Space); the 12 dots' centres read from a screenshot and
compared with the Linux program's, driven the same way on the same desktop, to within 1 pixel; the
program ended from its menus with status 0; the uninstaller run silently; and nothing left in the
prefix's program folder, its Start menu or its list of installed programs. Then the same installation
and uninstallation for one user (/CurrentUser), into the user's own folders.

Usage: installer_e2e.py SETUP.EXE LINUX-ARCWISE WORK-DIR [SHOTS-DIR]

Every step has a time limit. The X server, openbox, the programs and Wine's processes are started
here and ended here by their process ids (Wine's through wineserver -k on the prefix of this run).
With SHOTS-DIR, the screens of Field 1 and Field 2 after a plot and of the About window are kept
there as PNG."""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screenshot import Screen  # noqa: E402

WIDTH, HEIGHT = 1280, 1024
DOT_BLUE = (0, 0, 255)
LAUNCH_GREEN = (0, 255, 0)
WELCOME_CYAN = (192, 255, 255)
# The opening values of Field 1 give one dot for each of seconds 1 to 12.
DOTS = 12
TOLERANCE = 1.0  # pixels
PUBLISHER = "Pellmore Software"
VERSION = "4.0.0"


class Failure(Exception):
    pass


class Desktop:
    """Xvfb with openbox, and the programs started on it, each ended by its process id."""

    def __init__(self, work):
        self.work = work
        self.processes = []
        self.shots = 0
        display_file = os.path.join(work, "display")
        # Xvfb picks a free display and writes its number to the file it is handed.
        with open(display_file, "w") as fd_file:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(fd_file.fileno()), "-screen", "0", "%dx%dx24" % (WIDTH, HEIGHT),
                 "-nolisten", "tcp"],
                pass_fds=(fd_file.fileno(),), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            with open(display_file) as f:
                number = f.read().strip()
            if number:
                break
            time.sleep(0.1)
        else:
            raise Failure("Xvfb did not start within 20 s")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.start(["openbox", "--sm-disable"], "openbox.log")
        # A program shown before the window manager runs may never be mapped: wait for openbox to
        # announce itself on the root window.
        deadline = time.monotonic() + 30
        while "window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                                capture_output=True, text=True, timeout=10).stdout:
            if time.monotonic() > deadline:
                raise Failure("openbox did not start within 30 s")
            time.sleep(0.1)

    def start(self, command, log_name, env=None):
        with open(os.path.join(self.work, log_name), "w") as log:
            process = subprocess.Popen(command, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def shot(self):
        self.shots += 1
        path = os.path.join(self.work, "shot-%03d.ppm" % self.shots)
        subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:" + path], env=self.env, check=True, timeout=30)
        return path

    def keys(self, *names):
        # A key at a time, as a person types: a menu opened by one key takes the next.
        subprocess.run(["xdotool", "key", "--delay", "300"] + list(names), env=self.env, check=True, timeout=30)

    def wait_for(self, what, test, timeout=60):
        deadline = time.monotonic() + timeout
        while True:
            path = self.shot()
            screen = Screen(path)
            if test(screen):
                return screen, path
            if time.monotonic() > deadline:
                raise Failure("%s did not show within %d s; the last shot is %s" % (what, timeout, path))
            time.sleep(0.3)

    def focus(self, timeout=60):
        """Gives the keyboard to the program's frame, by its title; one program runs at a time."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^MDIForm1$"], env=self.env,
                                   capture_output=True, text=True, timeout=10).stdout.split()
            if found:
                subprocess.run(["xdotool", "windowactivate", "--sync", found[-1]], env=self.env,
                               timeout=10)
                subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], env=self.env, timeout=10)
                return
            time.sleep(0.3)
        raise Failure("no window of the program within %d s" % timeout)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.xvfb.terminate()
        self.xvfb.wait(timeout=10)


def welcome_shows(screen):
    return screen.area(WELCOME_CYAN) > screen.width * screen.height // 4


def plotted(screen):
    return screen.area(WELCOME_CYAN) == 0 and len(screen.blobs(LAUNCH_GREEN)) == 1 \
        and len(screen.blobs(DOT_BLUE)) >= DOTS


def dots_from_launch(screen):
    """The blue dots' centres measured from the green launch marker's: design places, wherever the
    frame puts the field."""
    (gx, gy), = screen.centres(LAUNCH_GREEN)
    return [(x - gx, y - gy) for x, y in screen.centres(DOT_BLUE)]


def plot_field1(desktop, program):
    desktop.focus()
    desktop.wait_for("the welcome window", welcome_shows)
    desktop.keys("F10", "Right", "Return")
    # Start/Plot has the keyboard when Field 1 opens.
    desktop.wait_for("Field 1", lambda s: s.area(WELCOME_CYAN) == 0 and len(s.blobs(LAUNCH_GREEN)) == 1)
    desktop.keys("space")
    screen, path = desktop.wait_for("the plot", plotted)
    dots = dots_from_launch(screen)
    if len(dots) != DOTS:
        raise Failure("%d blue dots after Start/Plot, expected %d (%s)" % (len(dots), DOTS, path))
    return dots, path


def close_field(desktop, name):
    # A field's menu: Projectile Equations, Help, Exercises, Exit, whose Exit closes it.
    desktop.keys("F10", "Right", "Right", "Right", "Return")
    desktop.wait_for("the welcome window after %s's Exit" % name, welcome_shows)


def end_program(desktop, program, timeout=60, field_open=True):
    if field_open:
        close_field(desktop, "Field 1")
    # The main menu: Help, Field 1, Field 2, About, Exit.
    desktop.keys("F10", "Right", "Right", "Right", "Right", "Return")
    try:
        return program.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end within %d s of Exit" % timeout)


class Wine:
    """A fresh Wine prefix of this run; every process in it ended by wineserver -k."""

    def __init__(self, desktop, prefix):
        self.prefix = prefix
        self.env = dict(desktop.env, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                        LC_ALL="C.UTF-8", LANGUAGE="")
        self.env.pop("WINEPATH", None)

    def run(self, args, timeout, what):
        try:
            return subprocess.run(["wine"] + args, env=self.env, capture_output=True, text=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("%s took longer than %d s" % (what, timeout))

    def settle(self, timeout, what):
        """Waits until every process of the prefix has ended (the uninstaller goes on in a copy of
        itself after the one started returns)."""
        try:
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("%s: Wine's processes did not end within %d s" % (what, timeout))

    def path(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def uninstall_entry(self, root="HKLM"):
        result = self.run(["reg", "query", root + r"\Software\Microsoft\Windows\CurrentVersion\Uninstall\Arcwise"],
                          60, "reading the registry")
        return result.stdout if result.returncode == 0 else ""

    def user_folder(self, *parts):
        """A folder of the prefix's one user."""
        users = [u for u in os.listdir(self.path("users")) if u != "Public"]
        return self.path("users", users[0], *parts)

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60, capture_output=True)


def keep(path, shots, name):
    if shots:
        os.makedirs(shots, exist_ok=True)
        subprocess.run(["convert", path, os.path.join(shots, name)], check=True, timeout=30)


def extra_shots(desktop, program, shots):
    """Field 2 after a plot and the About window, for the eye: Field 1 closed; Field 2 from the main
    menu, plotted with Start/Plot, closed with its menu's Exit; About from the main menu, closed with
    its OK."""
    close_field(desktop, "Field 1")
    desktop.keys("F10", "Right", "Right", "Return")
    desktop.wait_for("Field 2", lambda s: not welcome_shows(s) and len(s.blobs(LAUNCH_GREEN)) >= 1)
    desktop.keys("space")
    _, path = desktop.wait_for("Field 2's plot", lambda s: len(s.blobs(DOT_BLUE)) >= 3)
    keep(path, shots, "issue24-field2-wine.png")
    close_field(desktop, "Field 2")
    desktop.keys("F10", "Right", "Right", "Right", "Return")
    _, path = desktop.wait_for("the About window", lambda s: s.area(WELCOME_CYAN) == 0)
    keep(path, shots, "issue24-about-wine.png")
    desktop.keys("Return")
    desktop.wait_for("the welcome window after About", welcome_shows)


def left_behind(wine, folder, start_menu, root):
    left = []
    if os.path.exists(folder):
        left += [os.path.join(d, f) for d, _, fs in os.walk(folder) for f in fs] or [folder]
    if os.path.exists(os.path.join(start_menu, "Arcwise.lnk")):
        left.append(os.path.join(start_menu, "Arcwise.lnk"))
    if wine.uninstall_entry(root):
        left.append("the entry in the list of installed programs")
    return left


def install_for_me(wine, setup):
    """The installation of a user without administrator rights: /CurrentUser puts the program into
    the user's own folders and registry, and its uninstaller takes it away again."""
    result = wine.run([setup, "/S", "/CurrentUser"], 300, "the silent installation for one user")
    wine.settle(120, "the silent installation for one user")
    folder = wine.user_folder("AppData", "Local", "Programs", "Arcwise")
    start_menu = wine.user_folder("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs")
    if result.returncode != 0 or not os.path.isfile(os.path.join(folder, "arcwise.exe")) \
            or not os.path.isfile(os.path.join(start_menu, "Arcwise.lnk")) or not wine.uninstall_entry("HKCU"):
        raise Failure("the installation for one user ended with %d and left no program, Start-menu entry or "
                      "entry under HKCU in %s" % (result.returncode, folder))
    if wine.uninstall_entry("HKLM"):
        raise Failure("the installation for one user wrote the machine's list of installed programs")
    result = wine.run([os.path.join(folder, "Uninstall.exe"), "/S"], 300, "the silent uninstallation for one user")
    wine.settle(120, "the silent uninstallation for one user")
    left = left_behind(wine, folder, start_menu, "HKCU")
    if result.returncode != 0 or left:
        raise Failure("the uninstaller for one user ended with %d and left %s" % (result.returncode, left))


def step(name, started):
    print("  %-44s %5.1f s" % (name, time.monotonic() - started), flush=True)


def main():
    setup, linux_arcwise, work = (os.path.abspath(a) for a in sys.argv[1:4])
    shots = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else ""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    desktop = Desktop(work)
    wine = None
    program = None
    try:
        started = time.monotonic()
        linux = desktop.start([linux_arcwise], "linux-arcwise.log",
                              env=dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1",
                                       QT_QPA_PLATFORMTHEME="", LC_ALL="C.UTF-8", LANGUAGE=""))
        expected, _ = plot_field1(desktop, linux)
        status = end_program(desktop, linux)
        if status != 0:
            raise Failure("the Linux program ended with status %d" % status)
        step("Linux program: Field 1 plotted", started)

        started = time.monotonic()
        wine = Wine(desktop, os.path.join(work, "prefix"))
        boot = wine.run(["wineboot", "--init"], 300, "making the Wine prefix")
        if boot.returncode != 0:
            raise Failure("wineboot failed:\n" + boot.stderr)
        wine.settle(120, "making the Wine prefix")
        step("fresh Wine prefix", started)

        started = time.monotonic()
        result = wine.run([setup, "/S"], 300, "the silent installation")
        wine.settle(120, "the silent installation")
        folder = wine.path("Program Files", "Arcwise")
        program_file = os.path.join(folder, "arcwise.exe")
        start_menu = wine.path("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
        if result.returncode != 0 or not os.path.isfile(program_file):
            raise Failure("the installer ended with %d and left no %s:\n%s"
                          % (result.returncode, program_file, result.stderr))
        if not os.path.isfile(os.path.join(start_menu, "Arcwise.lnk")):
            raise Failure("no Start-menu entry in %s" % start_menu)
        entry = wine.uninstall_entry()
        for name, value in (("DisplayVersion", VERSION), ("Publisher", PUBLISHER), ("DisplayName", "Arcwise")):
            if not re.search(r"%s\s+REG_SZ\s+%s\s*$" % (name, re.escape(value)), entry, re.MULTILINE):
                raise Failure("the list of installed programs lacks %s %s:\n%s" % (name, value, entry))
        step("silent installation", started)

        started = time.monotonic()
        with open(os.path.join(work, "arcwise.log"), "w") as log:
            program = subprocess.Popen(["wine", program_file], env=wine.env, stdout=log,
                                       stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        dots, path = plot_field1(desktop, program)
        keep(path, shots, "issue24-field1-wine.png")
        far = [(i + 1, e, d) for i, (e, d) in enumerate(zip(expected, dots))
               if abs(e[0] - d[0]) > TOLERANCE or abs(e[1] - d[1]) > TOLERANCE]
        if far:
            raise Failure("dots away from the Linux places (second, Linux, Wine): %s" % far)
        if shots:
            extra_shots(desktop, program, shots)
        status = end_program(desktop, program, field_open=not shots)
        if status != 0:
            raise Failure("arcwise.exe ended with status %d" % status)
        step("arcwise.exe: Field 1 plotted, ended with 0", started)

        started = time.monotonic()
        result = wine.run([os.path.join(folder, "Uninstall.exe"), "/S"], 300, "the silent uninstallation")
        wine.settle(120, "the silent uninstallation")
        left = left_behind(wine, folder, start_menu, "HKLM")
        if result.returncode != 0 or left:
            raise Failure("the uninstaller ended with %d and left %s" % (result.returncode, left))
        step("silent uninstallation", started)

        started = time.monotonic()
        install_for_me(wine, setup)
        step("for one user: installation, uninstallation", started)

        print("PASS: installed silently for all users, Field 1's %d dots within %g px of the Linux places, "
              "ended with status 0, uninstalled without a trace; the same for one user" % (DOTS, TOLERANCE))
        return 0
    except Failure as failure:
        print("FAIL:", failure)
        for name in ("arcwise.log", "linux-arcwise.log"):
            log = os.path.join(work, name)
            if os.path.exists(log):
                with open(log, errors="replace") as f:
                    print("--- %s\n%s" % (name, f.read()[-4000:]))
        return 1
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
        if wine is not None:
            wine.stop()
        desktop.stop()


if __name__ == "__main__":
    sys.exit(main())
