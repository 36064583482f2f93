#!/usr/bin/env python3
"""The layer check itself, on small trees of its own: an include against the way the layers point
is found, with its file and line; one along it, or in the same folder, is not."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402


def tree(root, files):
    for folder in check_layers.MAY_INCLUDE:
        (root / folder).mkdir()
    for name, text in files.items():
        (root / name).write_text(text, encoding="utf-8")


class CheckLayers(unittest.TestCase):
    def found(self, files):
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d)
            tree(root, files)
            return check_layers.crossings(root)

    def test_against_the_layers(self):
        cases = [
            ("ui/look.cpp", '#include "state/statefiles.h"\n'),
            ("ui/look.h", '#include <QWidget>\n\n#include "windows/frmHaupt.h"\n'),
            ("rules/bets.cpp", '#  include "ui/random.h"\n'),
            ("state/files.cpp", '#include "ui/look.h"\n'),
            ("windows/frmLeer.cpp", '#include "app/game.h"\n'),
        ]
        for name, text in cases:
            with self.subTest(name=name, text=text):
                found = self.found({name: text})
                self.assertEqual(len(found), 1, found)
                line = text[: text.index("\"")].count("\n") + 1
                self.assertTrue(found[0].startswith("%s:%d:" % (name, line)), found)

    def test_along_the_layers(self):
        self.assertEqual(self.found({
            "app/game.cpp": '#include "windows/frmHaupt.h"\n#include "state/files.h"\n#include "game.h"\n',
            "windows/frmHaupt.cpp": '#include "ui/look.h"\n#include "rules/turns.h"\n#include "state/files.h"\n',
            "ui/look.cpp": '#include "rules/random.h"\n#include "drawingcode.h"\n#include <QWidget>\n',
            "state/files.cpp": '#include "rules/bets.h"\n',
            "rules/bets.cpp": '#include "bets.h"\n#include "rules/payout.h"\n',
            "ui/notes.txt": '#include "state/files.h"\n',
        }), [])


if __name__ == "__main__":
    unittest.main()
