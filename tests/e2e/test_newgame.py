"""A new game by real input: Start, New Game by its access keys, a count, Enter on the names
and OK on the next race window; the files hold the players, their money and the venue. Names
in other alphabets given to the names dialog and to Player Names as a screen reader or an input
method gives them: shown as the files hold them, and a letter without a one-byte form refused
with a box."""

import sys
import time

import pyatspi

import statecheck as sc
from gamedriver import Game, check, wait_until
from walk import new_game, start_to_idle


# Typed, shown and stored: the names table.
NAMES = [("Iris İşığı é", "Iris Isigi é"), ("Paweł Doğan", "Pawel Dogan"), ("Ayşe", "Ayse"), ("Mei 梅", "Mei ")]
REFUSED = "A name can hold only letters of the Latin alphabet: %s cannot be kept."


def shown(game, caption):
    return game.node(caption, pyatspi.ROLE_TEXT).queryText().getText(0, -1)


def type_names(game, captions):
    """Gives each box a name of the table, whole, and finds the note beside the box that names
    the Chinese letter it left out. (xdotool types a letter outside the keyboard's map by changing the map under the
    game, and a letter is lost now and then: the game's own key handling is tested in
    tests/ui/tst_namebox_letters.)"""
    for caption, (typed, kept) in zip(captions, NAMES):
        game.set_text(caption, typed)
        wait_until("%r shown as %r" % (typed, kept), lambda: shown(game, caption) == kept)
        if "梅" in typed:
            game.node(REFUSED % "梅", pyatspi.ROLE_LABEL)
    check(not game.alert_texts(), "no box: %s" % game.alert_texts())


def names_in_every_alphabet(binary):
    stored = b"".join(kept.encode("latin-1") + b"\r\n" for _, kept in NAMES)
    with Game(binary) as game:
        idle = start_to_idle(game)
        known = game.window_ids(".")
        game.keys(idle, "alt+f")
        time.sleep(0.2)
        game.keys(idle, "n")
        count = game.wait_new_window(known)
        known = game.window_ids(".")
        game.press("4")
        game.wait_gone(count)
        names = game.wait_new_window(known)
        wait_until("the default names", lambda: shown(game, "Player Four:") == "Human 4")
        type_names(game, ("Player One:", "Player Two:", "Player Three:", "Player Four:"))
        known = game.window_ids(".")
        game.keys(names, "Return")
        game.wait_gone(names)
        next_race = game.wait_new_window(known)
        wait_until("namen.dat", lambda: game.file("namen.dat") == stored)

        # Player Names shows them as stored; typed there again, they are stored alike.
        known = game.window_ids(".")
        game.keys(next_race, "Return")
        game.wait_gone(next_race)
        betting = game.wait_new_window(known, "^Gallivex Version 1.00$")
        game.node("Placing Finished", pyatspi.ROLE_PUSH_BUTTON)
        known = game.window_ids(".")
        game.menu(betting, "Racing &Options", "&Player Names...")
        player_names = game.wait_new_window(known, "^Gallivex Version 1.00$")
        captions = ("Player One:", "Player Two:", "Player Three:", "Player Four:")
        check([shown(game, c) for c in captions] == [kept for _, kept in NAMES],
              "Player Names shows %s" % [shown(game, c) for c in captions])
        game.put("namen.dat", b"\r\n\r\n\r\n\r\n")
        type_names(game, captions[::-1])
        game.press("OK")
        game.wait_gone(player_names)
        stored_again = b"".join(kept.encode("latin-1") + b"\r\n" for _, kept in reversed(NAMES))
        wait_until("namen.dat from Player Names", lambda: game.file("namen.dat") == stored_again)


def main(binary, shots):
    names_in_every_alphabet(binary)
    with Game(binary) as game:
        idle = start_to_idle(game)
        next_race = new_game(game, idle, 2, ["Ann, \"A\"", "Bob", "Computer 1", "Computer 2"])
        check(idle not in game.window_ids("."), "the idle window has closed")
        check(game.file("hum.dat") == b" 2 \r\n", "hum.dat")
        check(game.file("namen.dat") == b"Ann, \"A\"\r\nBob\r\nComputer 1\r\nComputer 2\r\n", "namen.dat")
        check(game.file("money.dat") == b" 5000 \r\n" * 4, "money.dat")
        # The one-shot draw runs right after the window has opened.
        time.sleep(0.3)
        number = int(game.file("ort.dat").strip())
        check(1 <= number <= 6, "the drawn venue %d is one of the six" % number)
        game.screenshot(shots + "/nextrace.png")
        check(not any(name in game.files() for name in sc.SLOT_NAMES), "no slot before OK")

        known = game.window_ids(".")
        game.keys(next_race, "Return")  # OK is the default button
        game.wait_gone(next_race)
        game.wait_new_window(known)
        for name in sc.SLOT_NAMES:
            check(game.file(name) == sc.EMPTY_SLOT, name + " holds the empty record")
    print("newgame: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "/tmp")
