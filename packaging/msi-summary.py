#!/usr/bin/python3
"""Sets what wixl writes into a package's summary information from the clock and a random number
generator: the times it was created and last saved become SOURCE_DATE_EPOCH, and its revision
number (the package code) the one given. Two builds of the same files then give the same bytes.

Usage: msi-summary.py PACKAGE.MSI {PACKAGE-CODE}

Debian's python3 with Debian's olefile (python3-olefile), which rewrites a stream in place."""

import os
import struct
import sys

import olefile

STREAM = "\x05SummaryInformation"
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64


def main():
    path, code = sys.argv[1], sys.argv[2]
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    filetime = (epoch + 11644473600) * 10000000
    ole = olefile.OleFileIO(path, write_mode=True)
    data = bytearray(ole.openstream(STREAM).read())
    (section,) = struct.unpack_from("<I", data, 44)
    (count,) = struct.unpack_from("<I", data, section + 4)
    done = set()
    for i in range(count):
        pid, offset = struct.unpack_from("<II", data, section + 8 + 8 * i)
        at = section + offset
        (kind,) = struct.unpack_from("<I", data, at)
        if pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM) and kind == VT_FILETIME:
            struct.pack_into("<Q", data, at + 4, filetime)
            done.add(pid)
        elif pid == PID_REVNUMBER and kind == VT_LPSTR:
            (size,) = struct.unpack_from("<I", data, at + 4)
            text = code.encode("ascii") + b"\0"
            if len(text) != size:
                sys.exit("msi-summary: the revision number %r is not as long as wixl's" % code)
            data[at + 8:at + 8 + size] = text
            done.add(pid)
    if done != {PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM}:
        sys.exit("msi-summary: %s lacks some of the times and the revision number" % path)
    ole.write_stream(STREAM, bytes(data))
    ole.close()


if __name__ == "__main__":
    main()
