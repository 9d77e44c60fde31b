#!/usr/bin/env python3
"""The installed Windows program's announcements under Wine, as a screen reader would get them: UI
Automation notifications raised on the frame's window.

Wine's UIAutomationCore.dll has no UiaRaiseNotificationEvent. A recording stand-in for it
(uia_recorder.c) is built here with MinGW and put into the system folder of a fresh Wine prefix,
with Wine's own library beside it under another name, to which it forwards everything else (what
Qt's own UI Automation bridge calls among it), and WINEDLLOVERRIDES chooses both. The installer is run
silently, and the installed arcwise.exe is used from the keyboard as a student who cannot see the
screen uses it: Field 1's Start/Plot; Shift+Tab to the plot (the stop before Start/Plot) and a step
along it; Shift+Tab to the horizontal crosshair bar and Page Down until its line is on the dot at 3
seconds; the dot's time typed and Answers pressed; M twice on the plot. The texts recorded are then
checked against the ones Orca hears on Linux for the same keys (tests/a11y/orca_exercise.py), in
order, each raised on the frame's window, none by a copy of the stand-in left in the program's own
folder. Last, the program once more with the stand-in saying that
no client listens: then nothing is raised.

Usage: announcements_e2e.py SETUP.EXE WORK-DIR

Every step has a time limit; the X server, openbox, the programs and Wine's processes are started
and ended here (installer_e2e.py's Desktop and Wine)."""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installer_e2e import Desktop, Failure, Wine, end_program, plot_field1, step  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_UIA = "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/uiautomationcore.dll"
MINGW_CC = "x86_64-w64-mingw32-gcc"
RECORD = r"C:\uia-notifications.txt"
FRAME_TITLE = "MDIForm1"
# UI Automation's NotificationKind_Other and NotificationProcessing_MostRecent; the activity.
KIND, PROCESSING, ACTIVITY = "4", "3", "Arcwise"

# What Orca says on Linux for the same keys (orca_exercise.py checks these forms), for Field 1's
# opening values (500 m/s for 12 s): the count and the time span; the crosshair reaching each dot
# on its way to the third; the answers at 3 s, 500 * 3 = 1500 m across and 9.8 * 3 * 3 / 2 = 44.1 m
# down; and the sound switch.
EXPECTED = [
    re.compile(r"12 dots, 1 to 12 seconds(;.*)?$"),
    re.compile(r"on the dot at 1 second$"),
    re.compile(r"on the dot at 2 seconds$"),
    re.compile(r"on the dot at 3 seconds$"),
    re.compile(r"1500 metres across, 44\.1 metres down$"),
    re.compile(r"sound off$"),
    re.compile(r"sound on$"),
]


def build_stand_in(work):
    """The stand-in, exporting what Wine's library exports: its own two functions, the rest
    forwarded to Wine's library under the name uiawine.dll."""
    listing = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", WINE_UIA], capture_output=True, text=True,
                             check=True, timeout=60).stdout
    table = listing.split("[Ordinal/Name Pointer] Table", 1)[1]
    names = re.findall(r"^\s*\[\s*\d+\]\s+(\S+)\s*$", table, re.MULTILINE)
    own = {"UiaClientsAreListening", "UiaRaiseNotificationEvent"}
    if "UiaHostProviderFromHwnd" not in names:
        raise Failure("Wine's UIAutomationCore.dll exports no UiaHostProviderFromHwnd")
    definition = os.path.join(work, "uia_recorder.def")
    with open(definition, "w") as f:
        f.write("LIBRARY UIAutomationCore.dll\nEXPORTS\n")
        for name in names:
            if name not in own:
                f.write("  %s=uiawine.%s\n" % (name, name))
        for name in sorted(own):
            f.write("  %s\n" % name)
    built = []
    for name, flags in (("uiautomationcore.dll", []), ("planted.dll", ["-DPLANTED"])):
        dll = os.path.join(work, name)
        subprocess.run([MINGW_CC, "-O2", "-shared", "-o", dll] + flags + [os.path.join(HERE, "uia_recorder.c"),
                       definition, "-loleaut32", "-luser32"], check=True, timeout=120)
        built.append(dll)
    return built


def recorded(wine):
    path = wine.path(RECORD[3:])
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip()]


class Student:
    def __init__(self, desktop, wine):
        self.desktop, self.wine = desktop, wine

    def keys(self, *names):
        self.desktop.keys(*names)

    def until_said(self, wanted, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(len(r) == 5 and wanted in r[4] for r in recorded(self.wine)):
                return
            time.sleep(0.2)
        raise Failure("no notification %r within %d s; recorded: %s" % (wanted, timeout, recorded(self.wine)))

    def press_until_said(self, key, wanted, most):
        for _ in range(most):
            self.keys(key)
            if any(len(r) == 5 and wanted in r[4] for r in recorded(self.wine)):
                return
        self.until_said(wanted, timeout=5)


def start_program(desktop, wine, program_file, log_name, env=None):
    with open(os.path.join(desktop.work, log_name), "w") as log:
        return subprocess.Popen(["wine", program_file], env=env or wine.env, stdout=log, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL)


def main():
    setup, work = (os.path.abspath(a) for a in sys.argv[1:3])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    started = time.monotonic()
    stand_in, planted = build_stand_in(work)
    step("recording stand-in built", started)
    desktop = Desktop(work)
    wine = None
    program = None
    try:
        started = time.monotonic()
        wine = Wine(desktop, os.path.join(work, "prefix"))
        boot = wine.run(["wineboot", "--init"], 300, "making the Wine prefix")
        if boot.returncode != 0:
            raise Failure("wineboot failed:\n" + boot.stderr)
        wine.settle(120, "making the Wine prefix")
        # The plot's tones through Wine's PulseAudio driver alone, to no server: never to the
        # machine's own sound card.
        wine.run(["reg", "add", r"HKCU\Software\Wine\Drivers", "/v", "Audio", "/d", "pulse", "/f"], 60,
                 "choosing Wine's sound driver")
        system = wine.path("windows", "system32")
        # Wine's own library, marked in its header as one of Wine's: Wine would look for a library
        # of its own named uiawine and find none. Unmarked, it is loaded from the file as it stands.
        with open(WINE_UIA, "rb") as f:
            library = bytearray(f.read())
        mark = b"Wine builtin DLL"
        if library[0x40:0x40 + len(mark)] == mark:
            library[0x40:0x40 + len(mark)] = bytes(len(mark))
        with open(os.path.join(system, "uiawine.dll"), "wb") as f:
            f.write(library)
        shutil.copyfile(stand_in, os.path.join(system, "uiautomationcore.dll"))
        wine.env["WINEDLLOVERRIDES"] += ";uiautomationcore,uiawine=n"
        wine.env["ARCWISE_UIA_RECORD"] = RECORD
        wine.env["PULSE_SERVER"] = "unix:" + os.path.join(work, "no-sound-server")
        result = wine.run([setup, "/S"], 300, "the silent installation")
        wine.settle(120, "the silent installation")
        program_file = wine.path("Program Files", "Arcwise", "arcwise.exe")
        if result.returncode != 0 or not os.path.isfile(program_file):
            raise Failure("the installer ended with %d and left no %s" % (result.returncode, program_file))
        # A copy in the program's own folder, where a plain LoadLibrary would look first: the
        # program must take the system folder's.
        shutil.copyfile(planted, os.path.join(os.path.dirname(program_file), "UIAutomationCore.dll"))
        step("fresh prefix with the stand-in, installed", started)

        started = time.monotonic()
        program = start_program(desktop, wine, program_file, "arcwise.log")
        student = Student(desktop, wine)
        plot_field1(desktop, program)
        student.until_said(" dots, ")
        # Shift+Tab from Start/Plot, the field's first control, comes round to the plot.
        student.keys("shift+Tab", "Right")
        # Back past the floor and vertical lines' bars to the horizontal one.
        student.keys("shift+Tab", "shift+Tab", "shift+Tab")
        student.press_until_said("Page_Down", "on the dot at 3 seconds", 120)
        # Back past the two answer boxes and the two scale readouts to the Time Interval box,
        # whose text the Tab selects; then past the launch values and the option groups to Answers.
        student.keys(*["shift+Tab"] * 5)
        student.keys("3")
        student.keys(*["shift+Tab"] * 6)
        student.keys("space")
        student.until_said(" metres across, ")
        # Past New Problem, Clear, Reset and Start/Plot to the plot.
        student.keys(*["shift+Tab"] * 5)
        student.keys("m")
        student.until_said("sound off")
        student.keys("m")
        student.until_said("sound on")
        status = end_program(desktop, program)
        program = None
        if status != 0:
            raise Failure("arcwise.exe ended with status %d" % status)
        records = recorded(wine)
        print("  recorded notifications (window, kind, processing, activity, text):")
        for r in records:
            print("    " + " | ".join(r))
        texts = [r[4] if len(r) == 5 else "" for r in records]
        if len(texts) != len(EXPECTED) or not all(e.match(t) for e, t in zip(EXPECTED, texts)):
            raise Failure("the notifications are not the ones Orca hears on Linux: %s, expected %s"
                          % (texts, [e.pattern for e in EXPECTED]))
        for r in records:
            if r[:4] != [FRAME_TITLE, KIND, PROCESSING, ACTIVITY]:
                raise Failure("a notification not raised on the frame's window as one of the program's: %s" % r)
        step("keys used, %d notifications as on Linux" % len(records), started)

        started = time.monotonic()
        before = len(records)
        quiet = dict(wine.env, ARCWISE_UIA_LISTENING="0")
        program = start_program(desktop, wine, program_file, "arcwise-no-listener.log", env=quiet)
        plot_field1(desktop, program)
        desktop.keys("shift+Tab", "m", "m")
        time.sleep(2)
        status = end_program(desktop, program)
        program = None
        if status != 0:
            raise Failure("arcwise.exe ended with status %d with no client listening" % status)
        if len(recorded(wine)) != before:
            raise Failure("notifications raised while no client listens: %s" % recorded(wine)[before:])
        step("no client listening: nothing raised", started)
        print("PASS: the installed program's %d announcements arrived as UI Automation notifications on the "
              "frame's window, as Orca hears them on Linux; none while no client listens" % len(EXPECTED))
        return 0
    except Failure as failure:
        print("FAIL:", failure)
        for name in ("arcwise.log", "arcwise-no-listener.log"):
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
