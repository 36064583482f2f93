"""The typography of the game's languages, as far as a check can read it from a text: where a
language writes no space before an ellipsis, French's no-break space before : ; ! ? and, in the
Polish help, a one-letter word bound to the word after it, so that no line ends on it.
"""

import re

# The languages that write "Prochaine course..." where German and Dutch write "Spieler 2 wettet ...".
NO_SPACE_BEFORE_ELLIPSIS = {"fr", "es", "it", "pl", "pt_BR"}
ELLIPSIS = re.compile(r"\s(\.\.\.|\u2026)")
# Before : ; ! ? French sets a no-break space, or a narrow one; a "?" alone is the help menu's
# name, a ":" that opens a text a resource path.
FRENCH_MARK = re.compile(r"(?<=.)[:;!?]", re.S)
FRENCH_BEFORE = {"\u00a0", "\u202f", "&", ":", ";", "!", "?"}
ONE_LETTER_WORD = re.compile(r"(?<!\w)[aiouwzAIOUWZ] ")


def faults(language, text, wraps=False):
    """What the text does against its language's typography; wraps says that it is help text,
    broken into lines wherever a blank falls."""
    found = []
    if language in NO_SPACE_BEFORE_ELLIPSIS:
        for m in ELLIPSIS.finditer(text):
            found.append("a space before the ellipsis in %r" % text[max(0, m.start() - 20):m.end()])
    if language == "fr":
        for m in FRENCH_MARK.finditer(text):
            if text[m.start() - 1] not in FRENCH_BEFORE:
                found.append("no no-break space before %r in %r" % (m.group(), text[max(0, m.start() - 20):m.end()]))
    if language == "pl" and wraps:
        for m in ONE_LETTER_WORD.finditer(text):
            found.append("a line may end on %r in %r" % (m.group().strip(), text[max(0, m.start() - 20):m.end() + 10]))
    return found


# A text that says a number of dollars must be counted, so each language says "1 dollar",
# "2 dolary", "5 dolarów".
DOLLARS = re.compile(r"%\d+ dollars\b")


def counts_dollars(source):
    return DOLLARS.search(source) is not None
