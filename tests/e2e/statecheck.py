"""The game's state files as the end-to-end tests check them. Whether a file is sound, and
its values, the tests ask gallivex_statecheck, the monkey's own checker as a command, so that
one reading of the table of the files judges every test; the money after a race comes from it
too. Here are the game's facts a test plays by, the bytes a test puts in a file, and an
independent model of the high score list to hold the game's own list against."""

import json
import os
import re
import subprocess
import tempfile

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


class StateError(AssertionError):
    pass


def slot_name(p, s):
    return "pl%d%d.dat" % (p, s)


# -- the bytes a test writes -------------------------------------------------------------
def encode_numbers(values):
    return b"".join((b" %d \r\n" % v) if v >= 0 else (b"-%d \r\n" % -v) for v in values)


def encode_texts(values):
    return b"".join(v.encode("latin-1") + b"\r\n" for v in values)


EMPTY_SLOT = encode_numbers([0]) + encode_texts(["x"]) + encode_numbers([0, 0, 0])
CLEARED_HIGHSCORE = encode_texts(["Anonym"] * 5) + encode_numbers([0] * 5)


# -- the names of the files (tests/support/statefiles.txt) --------------------------------
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "statefiles.txt")


def _file_names(path):
    names = set()
    with open(path, encoding="ascii") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if line.startswith("file "):
                name = line[5:].split(":", 1)[0]
                names.update(name.format(p=p, s=s) for p, s in SLOTS)
    return names


FILES = _file_names(TABLE)


# -- the checker -------------------------------------------------------------------------
def _checker(*args, data=None):
    """The checker's JSON answer; StateError with its words when it finds a fault."""
    command = os.environ.get("GALLIVEX_STATECHECK")
    if not command:
        raise RuntimeError("GALLIVEX_STATECHECK names no checker: the tests set it to gallivex_statecheck")
    done = subprocess.run([command, *args], input=data, capture_output=True)
    if done.returncode == 1:
        raise StateError(done.stdout.decode("utf-8", "replace").strip())
    if done.returncode != 0:
        raise RuntimeError("%s %s: %s" % (command, " ".join(args), done.stderr.decode("utf-8", "replace")))
    return json.loads(done.stdout)


def parse(name, data):
    """The values of one state file, its lines in order; StateError when a byte is out of place."""
    try:
        return _checker("file", name, data=data)
    except StateError as e:
        raise StateError("%s %r: %s" % (name, data, e)) from None


def is_temporary(name):
    """The state module's temporaries: ".<name>.gallivex-unsaved-<pid>-<n>"."""
    return re.fullmatch(r"\.(.+\.dat)\.gallivex-unsaved-[0-9]+-[0-9]+", name) is not None


def temporary_writer(name):
    """The process id in one of the state module's temporaries."""
    return name.rsplit("-", 2)[-2]


def read_folder(folder):
    """Every state file in the folder, parsed; StateError on any file that does not parse
    or any file the game does not make (temporaries apart, which are returned by name)."""
    answer = _checker("folder", folder)
    return answer["files"], sorted(answer["temporaries"])


def snapshot(folder):
    """The bytes of every state file in the folder, temporaries left out."""
    out = {}
    for name in os.listdir(folder):
        if name in FILES:
            try:
                with open(os.path.join(folder, name), "rb") as f:
                    out[name] = f.read()
            except FileNotFoundError:
                pass
    return out


def settle(money, order, slots):
    """New money of players 1 to 4 after a race of this finishing order and these bet slots
    ({(p, s): [used, horse, low, high, stake]}, a slot left out being empty): every stake
    taken, every winning bet paid, as the checker works it out from a folder of just them."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "results.dat"), "wb") as f:
            f.write(encode_texts(order))
        for (p, s), (used, horse, low, high, stake) in slots.items():
            with open(os.path.join(folder, slot_name(p, s)), "wb") as f:
                f.write(encode_numbers([used]) + encode_texts([horse]) + encode_numbers([low, high, stake]))
        return _checker("settle", folder, *(str(m) for m in money))


# -- the high score list, written afresh ---------------------------------------------------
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
