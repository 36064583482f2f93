#!/usr/bin/python3
"""The translation check on small files of its own: a finished file passes, and each fault a
translator can leave in a file fails it, named.

Usage: test_check_ts.py LUPDATE CHECK_TS
"""

import os
import subprocess
import sys
import tempfile

SOURCE = """#include <QObject>
class W : public QObject {
    Q_OBJECT
    void f() { tr("&File"); tr("Could not save %1.", nullptr, 2); }
};
"""

FINISHED = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="{language}">
<context>
    <name>W</name>
    <message>
        <source>&amp;File</source>
        <translation>{file}</translation>
    </message>
    <message numerus="yes">
        <source>Could not save %1.</source>
        <translation>
            <numerusform>Nie zapisano pliku %1.</numerusform>
            <numerusform>Nie zapisano plików %1.</numerusform>
            <numerusform>{many}</numerusform>
        </translation>
    </message>{extra}
</context>
</TS>
"""

GOOD = dict(language="pl", file="&amp;Plik", many="Nie zapisano plików %1.", extra="")
OBSOLETE = """
    <message>
        <source>Gone</source>
        <translation type="obsolete">Nie ma</translation>
    </message>"""

# Name, what differs from the finished file, the words the check must say (None: it passes).
CASES = [
    ("finished", {}, None),
    ("the language as lupdate writes it", {"language": "pl_PL"}, None),
    ("another language", {"language": "cs"}, "language="),
    ("a text left empty", {"file": ""}, "empty"),
    ("a plural form left empty", {"many": ""}, "empty"),
    ("a lost placeholder", {"many": "Nie zapisano plików."}, "lost %1"),
    ("a lost access key", {"file": "Plik"}, "lost its access key"),
    ("a text the code no longer has", {"extra": OBSOLETE}, "'Gone'"),
    ("typography the language does not write", {"file": "&amp;Plik ..."}, "before the ellipsis"),
]


def main(lupdate, check_ts):
    failures = []
    options = ["-locations", "none", "-no-ui-lines"]
    with tempfile.TemporaryDirectory() as folder:
        sources = os.path.join(folder, "src")
        os.mkdir(sources)
        with open(os.path.join(sources, "w.cpp"), "w") as f:
            f.write(SOURCE)
        ts = os.path.join(folder, "gallivex_pl.ts")
        for name, change, said in CASES:
            with open(ts, "w", encoding="utf-8") as f:
                f.write(FINISHED.format(**dict(GOOD, **change)))
            run = subprocess.run([sys.executable, check_ts, lupdate, sources, ts, "--", *options],
                                 capture_output=True, text=True)
            if said is None and run.returncode != 0:
                failures.append("%s: failed: %s" % (name, run.stdout))
            if said is not None and (run.returncode == 0 or said not in run.stdout):
                failures.append("%s: status %d, said %r, not %r" % (name, run.returncode, run.stdout, said))
    for line in failures:
        print(line)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
