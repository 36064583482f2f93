"""The game's state files as the end-to-end tests check them: the line format byte by byte,
the lines and value ranges of every file, and an independent model of the settlement and
the high score list to hold the game's own results against."""

import os
import re

INT32 = (-2 ** 31, 2 ** 31 - 1)

HORSES = ("Barbie Girl", "Black Woman", "Dark Marry", "E.T.", "Floyd", "Flying Queen",
          "Louis", "Outbreak", "Simon", "The Duke")

RACE_CARDS = (
    ("E.T.", "Dark Marry", "Floyd", "The Duke", "Simon", "Flying Queen", "Black Woman",
     "Barbie Girl", "Louis", "Outbreak"),
    ("Dark Marry", "The Duke", "Barbie Girl", "Black Woman", "Simon", "Louis", "Outbreak",
     "Flying Queen", "Floyd", "E.T."),
    ("Barbie Girl", "Black Woman", "Flying Queen", "Outbreak", "Simon", "Louis", "Dark Marry",
     "Floyd", "E.T.", "The Duke"),
)

# The eleven kinds by their button captions: low and high place.
KINDS = {"Win": (1, 1), "1 - 2": (1, 2), "3 - 4": (3, 4), "5 - 6": (5, 6), "7 - 8": (7, 8),
         "9 - 10": (9, 10), "1 - 3": (1, 3), "4 - 6": (4, 6), "7 - 9": (7, 9),
         "1 - 5": (1, 5), "6 - 10": (6, 10)}
COMPUTER_KINDS = {(1, 1), (1, 3), (1, 5)}
COMPUTER_STAKES = {100, 300, 500}

VENUES = {1: "Manhattan 1,5 Miles", 2: "Cicago 1,0 Miles", 3: "New York 2,5 Miles",
          4: "St. Louis 2,5 Miles", 5: "Las Vegas 1,5 Miles", 6: "Boston 2,0 Miles",
          7: "Virginia 1,0 Miles"}

# Strength by venue 1 to 7.
STRENGTH = {
    "Barbie Girl": (5, 6, 5, 5, 5, 5, 6), "Black Woman": (7, 7, 3, 3, 7, 7, 6),
    "Dark Marry": (3, 3, 6, 6, 4, 4, 3), "E.T.": (4, 4, 4, 4, 4, 4, 4),
    "Floyd": (6, 6, 4, 4, 5, 6, 6), "Flying Queen": (5, 4, 7, 7, 5, 7, 4),
    "Louis": (2, 1, 1, 1, 2, 1, 1), "Outbreak": (3, 3, 7, 7, 3, 2, 3),
    "Simon": (4, 5, 2, 2, 4, 3, 5), "The Duke": (6, 6, 6, 6, 6, 6, 6),
}

SLOTS = [(p, s) for p in range(1, 5) for s in range(1, 4)]
SLOT_NAMES = ["pl%d%d.dat" % (p, s) for p, s in SLOTS]
EMPTY_SLOT = b" 0 \r\nx\r\n 0 \r\n 0 \r\n 0 \r\n"
CLEARED_HIGHSCORE = b"Anonym\r\n" * 5 + b" 0 \r\n" * 5


class StateError(AssertionError):
    pass


def slot_name(p, s):
    return "pl%d%d.dat" % (p, s)


# -- the line format --------------------------------------------------------------------
NUMBER = re.compile(rb"^(?: (0|[1-9][0-9]*) |-([1-9][0-9]*) )$")


def split_lines(data):
    """The lines of a state file; every line, the last included, ends with CR LF."""
    if data == b"":
        return []
    if not data.endswith(b"\r\n"):
        raise StateError("does not end with CR LF")
    lines = data[:-2].split(b"\r\n")
    for i, line in enumerate(lines, 1):
        if b"\r" in line or b"\n" in line:
            raise StateError("line %d holds a lone CR or LF" % i)
    return lines


def number(line, low=INT32[0], high=INT32[1]):
    m = NUMBER.match(line)
    if not m:
        raise StateError("%r is not a number line" % line)
    value = int(m.group(1)) if m.group(1) is not None else -int(m.group(2))
    if not low <= value <= high:
        raise StateError("%d is outside %d to %d" % (value, low, high))
    return value


def text(line, choices=None, longest=None):
    value = line.decode("latin-1")
    if choices is not None and value not in choices:
        raise StateError("%r is none of the expected texts" % value)
    if longest is not None and len(value) > longest:
        raise StateError("%r is longer than %d" % (value, longest))
    return value


def encode_numbers(values):
    return b"".join((b" %d \r\n" % v) if v >= 0 else (b"-%d \r\n" % -v) for v in values)


def encode_texts(values):
    return b"".join(v.encode("latin-1") + b"\r\n" for v in values)


# -- the files --------------------------------------------------------------------------
def _fields(lines, kinds):
    if len(lines) != len(kinds):
        raise StateError("%d lines, not %d" % (len(lines), len(kinds)))
    return [kind(line) for line, kind in zip(lines, kinds)]


def num(low=INT32[0], high=INT32[1]):
    return lambda line: number(line, low, high)


def txt(choices=None, longest=None):
    return lambda line: text(line, choices, longest)


def _highscore(values):
    amounts = values[5:]
    if any(a < b for a, b in zip(amounts, amounts[1:])):
        raise StateError("amounts %s are not in falling order" % amounts)
    return values


def _race_card(values):
    if tuple(values) not in RACE_CARDS:
        raise StateError("%s is none of the three race cards" % values)
    return values


def _order(values):
    if sorted(values) != sorted(HORSES):
        raise StateError("%s is not the ten horses once each" % values)
    return values


def _slot(values):
    used, horse, low, high, stake = values
    if used == 0:
        if values != [0, "x", 0, 0, 0]:
            raise StateError("an unused slot that is not the empty record: %s" % values)
    elif horse not in HORSES or (low, high) not in KINDS.values():
        raise StateError("a bet of no kind of the game: %s" % values)
    return values


# -- the table of the files (tests/support/statefiles.txt) -------------------------------
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "statefiles.txt")
WHOLE = {"race card": _race_card, "order": _order, "slot": _slot, "falling": _highscore}


def _kind(word):
    """One line's reader from its kind in the table."""
    m = re.fullmatch(r"number (int32|(-?[0-9]+)\.\.(-?[0-9]+))", word)
    if m:
        return num() if m.group(1) == "int32" else num(int(m.group(2)), int(m.group(3)))
    m = re.fullmatch(r"text ([0-9]+)", word)
    if m:
        return txt(longest=int(m.group(1)))
    if word == "horse":
        return txt(HORSES)
    if word == "horse or x":
        return txt(HORSES + ("x",))
    raise ValueError("%s: no such kind of line: %r" % (TABLE, word))


def _read_table(path):
    specs, pays = {}, {}
    with open(path, encoding="ascii") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("file "):
                name, rest = line[5:].split(":", 1)
                lines, _, whole = rest.partition("|")
                kinds = []
                for part in lines.split(","):
                    m = re.fullmatch(r"([0-9]+) x (.+)", part.strip())
                    count, word = (int(m.group(1)), m.group(2)) if m else (1, part.strip())
                    kinds += [_kind(word)] * count
                check = WHOLE[whole.strip()] if whole.strip() else None
                names = [name.format(p=p, s=s) for p, s in SLOTS] if "{p}" in name else [name]
                for n in names:
                    specs[n] = (kinds, check)
            elif line.startswith("pays "):
                width, times = line[5:].split()
                pays[int(width)] = int(times)
            else:
                raise ValueError("%s: %r" % (path, line))
    return specs, pays


SPECS, MULTIPLIER = _read_table(TABLE)


def parse(name, data):
    """The values of one state file; StateError when a byte is out of place."""
    kinds, whole = SPECS[name]
    try:
        values = _fields(split_lines(data), kinds)
        return whole(values) if whole else values
    except StateError as e:
        raise StateError("%s %r: %s" % (name, data, e)) from None


def is_temporary(name):
    """The state module's temporaries: ".<name>.<pid>.<n>"."""
    return re.fullmatch(r"\.(.+\.dat)\.[0-9]+\.[0-9]+", name) is not None


def read_folder(folder):
    """Every state file in the folder, parsed; StateError on any file that does not parse
    or any file the game does not make (temporaries apart, which are returned by name)."""
    values, temporaries = {}, []
    for name in sorted(os.listdir(folder)):
        if is_temporary(name):
            temporaries.append(name)
            continue
        if name not in SPECS:
            raise StateError("unexpected file %r" % name)
        with open(os.path.join(folder, name), "rb") as f:
            values[name] = parse(name, f.read())
    return values, temporaries


def snapshot(folder):
    """The bytes of every state file in the folder, temporaries left out."""
    out = {}
    for name in os.listdir(folder):
        if name in SPECS:
            try:
                with open(os.path.join(folder, name), "rb") as f:
                    out[name] = f.read()
            except FileNotFoundError:
                pass
    return out


# -- the rules, written afresh ------------------------------------------------------------
def payment(bet, order):
    _, horse, low, high, stake = bet
    for place, name in enumerate(order, 1):
        if name == horse and low <= place <= high:
            return MULTIPLIER.get((high - low) & 0xFF, 0) * stake
    return 0


def settle(money, order, slots):
    """New money of players 1 to 4: every stake taken, every winning bet paid."""
    new = list(money)
    for (p, s), bet in slots.items():
        new[p - 1] += payment(bet, order) - bet[4]
    return [min(max(m, INT32[0]), INT32[1]) for m in new]


def richest(money):
    """The one player (0-based) with strictly the most money, or None on a tie at the top."""
    top = max(money)
    return money.index(top) if money.count(top) == 1 else None


def add_highscore(values, name, amount):
    """The list after adding: inserted at the first rank whose amount is lower, the ranks
    below moving down; None when the amount is not above any rank."""
    names, amounts = list(values[:5]), list(values[5:])
    for k in range(5):
        if amounts[k] < amount:
            names.insert(k, name)
            amounts.insert(k, amount)
            return names[:5] + amounts[:5]
    return None


def encode_highscore(values):
    return encode_texts(values[:5]) + encode_numbers(values[5:])
