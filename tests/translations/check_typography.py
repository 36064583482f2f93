#!/usr/bin/python3
"""The typography of the translated texts outside the .ts files (check_ts.py reads those): the
desktop entry, the AppStream metainfo and the help pictures, each text in its own language's
rules (typography.py).

Usage: check_typography.py TOP
"""

import glob
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

from typography import faults

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
SVG_TEXT = "{http://www.w3.org/2000/svg}text"


def texts(top):
    """(file, language, text) of every translated text."""
    desktop = os.path.join(top, "packaging", "net.gallivex.Gallivex.desktop")
    with open(desktop, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"(\w+)\[(\w+)\]=(.*)", line.rstrip("\n"))
            # Keywords are a list, its semicolons no punctuation.
            if m and m.group(1) != "Keywords":
                yield desktop, m.group(2), m.group(3)
    metainfo = os.path.join(top, "packaging", "net.gallivex.Gallivex.metainfo.xml")
    for element in ElementTree.parse(metainfo).getroot().iter():
        if element.get(XML_LANG):
            # The lines joined as a reader sees them; a no-break space is no line's end.
            text = re.sub(r"[ \t\r\n]+", " ", "".join(element.itertext())).strip()
            yield metainfo, element.get(XML_LANG), text
    for picture in sorted(glob.glob(os.path.join(top, "assets", "help", "*", "*.svg"))):
        language = os.path.basename(os.path.dirname(picture))
        for element in ElementTree.parse(picture).getroot().iter(SVG_TEXT):
            yield picture, language, "".join(element.itertext())


def main(top):
    found = ["%s (%s): %s" % (os.path.relpath(path, top), language, fault)
             for path, language, text in texts(top) for fault in faults(language, text)]
    for line in found:
        print(line)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main(sys.argv[1])
