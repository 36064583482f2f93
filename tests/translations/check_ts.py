#!/usr/bin/python3
"""Runs lupdate over the sources into a copy of each committed .ts file and fails on any entry
that is unfinished (a text without its translation), vanished or obsolete (a translation whose
text the code no longer has), or empty (a counted text's forms too); on a translation that lost
a %1 of its text or the access key of a text that has one; and on a file whose language is not
the one its name gives, since lupdate and lrelease take the plural forms from it; on a text
with a number of dollars that is not counted; and on typography the language does not write
(typography.py). A file named plurals_<lang>.ts holds the counted texts alone (lupdate
-pluralonly): English's plural forms.

Usage: check_ts.py LUPDATE SOURCES TS_FILE... -- LUPDATE_OPTION...
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


import re

from typography import counts_dollars, faults

PLACEHOLDER = re.compile(r"%(\d|n)")


def access_key(text):
    """Whether the text has an access key: an '&' before anything but another '&'."""
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def problems(path):
    found = []
    root = ElementTree.parse(path).getroot()
    language = os.path.basename(path).split("_", 1)[1][:-len(".ts")]
    said = root.get("language") or ""
    # lupdate writes "pl_PL" into a new gallivex_pl.ts: the same language.
    if said != language and not ("_" not in language and said.split("_")[0] == language):
        found.append("the file says language=%r, its name %r" % (root.get("language"), language))
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if translation is None:
                texts = []
            elif message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not texts or not all(texts):
                found.append("%s: %s %r" % (name, kind or "empty", source))
                continue
            if counts_dollars(source) and message.get("numerus") != "yes":
                found.append("%s: %r says dollars without counting them" % (name, source))
            wanted = set(PLACEHOLDER.findall(source)) - {"n"}
            for text in texts:
                lost = wanted - set(PLACEHOLDER.findall(text))
                if lost:
                    found.append("%s: %r lost %s in %r" % (name, source, ", ".join("%" + p for p in sorted(lost)), text))
                if access_key(source) and not access_key(text):
                    found.append("%s: %r lost its access key in %r" % (name, source, text))
                found.extend("%s: %s" % (name, fault) for fault in faults(language, text, wraps=name == "gx::frmHelp"))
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
            only = ["-pluralonly"] if os.path.basename(ts).startswith("plurals_") else []
            subprocess.run([lupdate, *options, *only, sources, "-ts", copy], check=True, stdout=subprocess.DEVNULL)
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
