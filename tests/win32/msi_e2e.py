#!/usr/bin/env python3
"""The Windows Installer package from end to end, under Wine, as a school's deployment tool uses it:
a fresh Wine prefix on an X server of its own with openbox; `msiexec /i ... /qn` installs it for all
users; the installed arcwise.exe plots Field 1 from the keyboard and its 12 dots stand within 1 pixel
of the Linux program's places (installer_e2e.py's steps); `msiexec /x ... /qn` removes it and
nothing is left in the program folder, the Start menu, the list of installed programs or the
machine's registry. Then an upgrade: a package of a lower version, made from the same folder with
one file more, is installed, and the package under test installed over it replaces it in place: one
entry in the list, of the newer version, and the older package's extra file gone.

Usage: msi_e2e.py PACKAGE.MSI PROGRAM-FOLDER INSTALLER-INFO.nsh LINUX-ARCWISE WORK-DIR

PROGRAM-FOLDER and INSTALLER-INFO.nsh are what the package was built from (scripts/build-windows-msi
makes the older one from them). Every step has a time limit; the X server, openbox, the programs
and Wine's processes are started and ended here."""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installer_e2e import (DOTS, PUBLISHER, TOLERANCE, VERSION, Desktop, Failure, Wine,  # noqa: E402
                           end_program, plot_field1, step)

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
MACHINE_KEY = r"HKLM\Software\Pellmore Software\Arcwise"
OLDER_VERSION = "3.9.0"
OLDER_ONLY = "older-only.txt"


def entries(wine):
    """The list of installed programs' entries named Arcwise: {key: text of the key}."""
    result = wine.run(["reg", "query", UNINSTALL, "/s"], 60, "reading the registry")
    found = {}
    for block in re.split(r"\r?\n(?=HKEY_)", result.stdout):
        lines = block.strip().splitlines()
        if lines and re.search(r"DisplayName\s+REG_SZ\s+Arcwise\s*$", block, re.MULTILINE):
            found[lines[0].strip()] = block
    return found


def value(block, name):
    m = re.search(r"^\s*%s\s+REG_SZ\s+(.*?)\s*$" % name, block, re.MULTILINE)
    return m.group(1) if m else None


def msiexec(wine, args, what):
    result = wine.run(["msiexec"] + args, 300, what)
    wine.settle(120, what)
    if result.returncode != 0:
        raise Failure("%s ended with %d:\n%s" % (what, result.returncode, result.stderr[-2000:]))


def key_exists(wine, key):
    return wine.run(["reg", "query", key], 60, "reading the registry").returncode == 0


def main():
    msi, folder, info, linux_arcwise, work = (os.path.abspath(a) for a in sys.argv[1:6])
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
        if end_program(desktop, linux) != 0:
            raise Failure("the Linux program did not end with status 0")
        step("Linux program: Field 1 plotted", started)

        started = time.monotonic()
        wine = Wine(desktop, os.path.join(work, "prefix"))
        wine.env["PULSE_SERVER"] = "unix:" + os.path.join(work, "no-sound-server")
        boot = wine.run(["wineboot", "--init"], 300, "making the Wine prefix")
        if boot.returncode != 0:
            raise Failure("wineboot failed:\n" + boot.stderr)
        wine.settle(120, "making the Wine prefix")
        step("fresh Wine prefix", started)

        started = time.monotonic()
        msiexec(wine, ["/i", msi, "/qn"], "the silent installation")
        install = wine.path("Program Files", "Arcwise")
        program_file = os.path.join(install, "arcwise.exe")
        # The Start menu of all users, as Windows Installer gives ProgramMenuFolder with ALLUSERS=1;
        # Wine's msi gives it the user's Start menu whatever ALLUSERS says (a FIXME in its
        # package.c), so under Wine the entry is looked for there.
        shortcut = wine.path("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Arcwise.lnk")
        if not os.path.isfile(shortcut):
            shortcut = wine.user_folder("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                        "Arcwise.lnk")
        if not os.path.isfile(program_file):
            raise Failure("no %s after the installation" % program_file)
        if not os.path.isfile(shortcut):
            raise Failure("no Start-menu entry %s" % shortcut)
        installed = entries(wine)
        if len(installed) != 1:
            raise Failure("%d entries named Arcwise in the list of installed programs" % len(installed))
        (entry,) = installed.values()
        for name, wanted in (("DisplayVersion", VERSION), ("Publisher", PUBLISHER)):
            if value(entry, name) != wanted:
                raise Failure("the list of installed programs gives %s %r, not %r:\n%s"
                              % (name, value(entry, name), wanted, entry))
        step("msiexec /i /qn: installed for all users", started)

        started = time.monotonic()
        with open(os.path.join(work, "arcwise.log"), "w") as log:
            program = subprocess.Popen(["wine", program_file], env=wine.env, stdout=log,
                                       stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        dots, path = plot_field1(desktop, program)
        far = [(i + 1, e, d) for i, (e, d) in enumerate(zip(expected, dots))
               if abs(e[0] - d[0]) > TOLERANCE or abs(e[1] - d[1]) > TOLERANCE]
        if far:
            raise Failure("dots away from the Linux places (second, Linux, Wine): %s" % far)
        status = end_program(desktop, program)
        program = None
        if status != 0:
            raise Failure("arcwise.exe ended with status %d" % status)
        step("arcwise.exe: Field 1's %d dots in place, ended with 0" % DOTS, started)

        started = time.monotonic()
        msiexec(wine, ["/x", msi, "/qn"], "the silent removal")
        left = []
        if os.path.exists(install):
            left += [os.path.join(d, f) for d, _, fs in os.walk(install) for f in fs] or [install]
        if os.path.exists(shortcut):
            left.append(shortcut)
        if entries(wine):
            left.append("the entry in the list of installed programs")
        if key_exists(wine, MACHINE_KEY):
            left.append(MACHINE_KEY)
        if left:
            raise Failure("msiexec /x left %s" % left)
        step("msiexec /x /qn: nothing left", started)

        started = time.monotonic()
        older_folder = os.path.join(work, "older")
        shutil.copytree(folder, older_folder, symlinks=True)
        with open(os.path.join(older_folder, OLDER_ONLY), "w") as f:
            f.write("Only the older package installs this file.\n")
        older = os.path.join(work, "Arcwise-%s.msi" % OLDER_VERSION)
        subprocess.run([os.path.join(ROOT, "scripts", "build-windows-msi"), older_folder, info, older, OLDER_VERSION],
                       check=True, timeout=300, stdout=subprocess.DEVNULL)
        msiexec(wine, ["/i", older, "/qn"], "the older package's installation")
        if [value(e, "DisplayVersion") for e in entries(wine).values()] != [OLDER_VERSION] \
                or not os.path.isfile(os.path.join(install, OLDER_ONLY)):
            raise Failure("the older package did not install as version %s with its own file" % OLDER_VERSION)
        msiexec(wine, ["/i", msi, "/qn"], "the upgrade")
        versions = [value(e, "DisplayVersion") for e in entries(wine).values()]
        if versions != [VERSION]:
            raise Failure("after the upgrade the list of installed programs holds versions %s, not only %s"
                          % (versions, VERSION))
        if os.path.exists(os.path.join(install, OLDER_ONLY)):
            raise Failure("the older package's own file is left after the upgrade")
        if not os.path.isfile(program_file) or not os.path.isfile(shortcut):
            raise Failure("the upgrade left no program or no Start-menu entry")
        msiexec(wine, ["/x", msi, "/qn"], "the removal after the upgrade")
        if os.path.exists(install) or entries(wine):
            raise Failure("the removal after the upgrade left the program or its entry")
        step("upgrade from %s in place, then removed" % OLDER_VERSION, started)

        print("PASS: installed silently for all users with msiexec, Field 1's %d dots within %g px of the Linux "
              "places, removed without a trace; %s upgraded in place" % (DOTS, TOLERANCE, OLDER_VERSION))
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
