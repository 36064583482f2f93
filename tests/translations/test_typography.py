#!/usr/bin/python3
"""The typography rules on texts of their own: each text a language writes passes, each fault a
translator can make is found.

Usage: test_typography.py
"""

import sys

from typography import counts_dollars, faults

NB, NNB = "\u00a0", "\u202f"

# Language, text, whether it is help text, the words the fault names (None: it passes).
CASES = [
    ("fr", "Prochaine course...", False, None),
    ("fr", "Prochaine course\u2026", False, None),
    ("fr", "Prochaine course ...", False, "before the ellipsis"),
    ("es", "Próxima carrera" + NB + "...", False, "before the ellipsis"),
    ("pt_BR", "O jogador 2 está apostando ...", False, "before the ellipsis"),
    ("de", "Spieler 2 wettet ...", False, None),
    ("nl", "Speler 2 zet in ...", False, None),
    ("fr", "Remarque" + NB + ": si vous" + NNB + "; Terminé" + NB + "! Combien" + NB + "?", False, None),
    ("fr", "Remarque : si", False, "before ':'"),
    ("fr", "Remarque: si", False, "before ':'"),
    ("fr", "À vous !", False, "before '!'"),
    ("fr", "Combien ?", False, "before '?'"),
    ("fr", "«" + NB + "Parier" + NB + "» ; puis", False, "before ';'"),
    ("fr", "&?", False, None),
    ("fr", ":/help/fr/betting.svg", False, None),
    ("fr", "Vraiment" + NB + "?!", False, None),
    ("es", "Nota: si no quiere apostar", False, None),
    ("pl", "Kto nie ma już pieniędzy, odpada z" + NB + "gry.", True, None),
    ("pl", "Kto nie ma już pieniędzy, odpada z gry.", True, "end on 'z'"),
    ("pl", "zakłady i stawki", True, "end on 'i'"),
    ("pl", "W następnym oknie", True, "end on 'W'"),
    ("pl", "Zakłady i stawki", False, None),
    ("pl", "Biblioteki Qt 6", True, None),
]

# Source texts: whether they say a number of dollars.
SOURCES = [
    ("%1 dollars on %2 to win.", True),
    ("%1. %2, %3 dollars", True),
    ("%1 wins %2 dollars, now %3.", True),
    ("You don't have so much money jet !", False),
    ("Money: $", False),
]


def main():
    failures = []
    for language, text, wraps, said in CASES:
        found = faults(language, text, wraps)
        if said is None and found:
            failures.append("%s %r: %s" % (language, text, found))
        if said is not None and not any(said in fault for fault in found):
            failures.append("%s %r: %s, not %r" % (language, text, found, said))
    for source, counted in SOURCES:
        if counts_dollars(source) != counted:
            failures.append("%r counts dollars: %s" % (source, not counted))
    for line in failures:
        print(line)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
