#!/usr/bin/env python3
"""Writes the Windows Installer fragment of a program folder for wixl: every file as a component of
its own under INSTALLDIR, in folders as they stand, all in the component group ProgramFiles.

Usage: msi-files.py FOLDER SOURCE-VARIABLE > files.wxs

The identifiers are worked out from the files' paths, and wixl works out each component's GUID
from its folder and file, so the same folder always gives the same fragment. (wixl-heat, which
does the same, gives its folders new random identifiers each time.)"""

import hashlib
import os
import sys
from xml.sax.saxutils import quoteattr


def ident(kind, path):
    return kind + hashlib.sha256(path.encode("utf-8")).hexdigest()[:32].upper()


def main():
    folder, variable = sys.argv[1], sys.argv[2]
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
           '  <Fragment>',
           '    <DirectoryRef Id="INSTALLDIR">']
    components = []

    def walk(relative, depth):
        full = os.path.join(folder, relative)
        entries = sorted(os.listdir(full))
        pad = "  " * depth
        for name in entries:
            path = os.path.join(relative, name) if relative else name
            if os.path.isfile(os.path.join(folder, path)):
                component = ident("c", path)
                components.append(component)
                source = "$(var.%s)/%s" % (variable, path)
                out.append('%s<Component Id="%s" Guid="*" Win64="yes">' % (pad, component))
                out.append('%s  <File Id="%s" Name=%s KeyPath="yes" Source=%s />'
                           % (pad, ident("f", path), quoteattr(name), quoteattr(source)))
                out.append('%s</Component>' % pad)
        for name in entries:
            path = os.path.join(relative, name) if relative else name
            if os.path.isdir(os.path.join(folder, path)):
                out.append('%s<Directory Id="%s" Name=%s>' % (pad, ident("d", path), quoteattr(name)))
                walk(path, depth + 1)
                out.append('%s</Directory>' % pad)

    walk("", 3)
    out += ['    </DirectoryRef>', '  </Fragment>', '  <Fragment>', '    <ComponentGroup Id="ProgramFiles">']
    out += ['      <ComponentRef Id="%s" />' % c for c in components]
    out += ['    </ComponentGroup>', '  </Fragment>', '</Wix>']
    print("\n".join(out))


if __name__ == "__main__":
    main()
