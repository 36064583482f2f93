#!/usr/bin/python3
"""Runs lupdate over the sources into a copy of each committed .ts file and fails on any entry
that is unfinished (a text without its translation), vanished or obsolete (a translation whose
text the code no longer has), or empty.

Usage: check_ts.py LUPDATE SOURCES TS_FILE... -- LUPDATE_OPTION...
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def problems(path):
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            text = (translation.text or "") if translation is not None else ""
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not text:
                found.append("%s: %s %r" % (name, kind or "empty", message.findtext("source")))
    return found


def main():
    split = sys.argv.index("--")
    lupdate, sources, *ts_files = sys.argv[1:split]
    options = sys.argv[split + 1:]
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for ts in ts_files:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, *options, sources, "-ts", copy], check=True, stdout=subprocess.DEVNULL)
            found = problems(copy)
            for line in found:
                print("%s: %s" % (os.path.basename(ts), line))
            failed |= bool(found)
            with open(ts, "rb") as a, open(copy, "rb") as b:
                if a.read() != b.read():
                    print("%s: lupdate changes the file; run cmake --build build --target update_translations"
                          % os.path.basename(ts))
                    failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
