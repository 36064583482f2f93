"""A new game by real input: Start, New Game by its access keys, a count, Enter on the names
and OK on the next race window; the files hold the players, their money and the venue."""

import sys
import time

import statecheck as sc
from gamedriver import Game, check, new_game, start_to_idle, wait_until


def main(binary, shots):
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
