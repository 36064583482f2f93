"""Assistive technology under a box, through the real accessibility bus: with the betting window's
refusal open, "New Game" chosen from the menu and "Place Horse" pressed by the accessibility layer
(as a screen reader, voice control or a switch does) run nothing; the game, its window and its box
stay. Once the box is answered, the same "New Game" opens the count dialog."""

import sys
import time

import pyatspi

from gamedriver import Game, check, wait_until
from walk import start_to_idle, to_betting


def main(binary, shots):
    with Game(binary) as game:
        idle = start_to_idle(game)
        betting = to_betting(game, idle)
        game.press("Place Horse")  # no horse chosen: refused with a box
        wait_until("the refusal", lambda: game.alert_texts())
        refusal = game.alert_texts()
        windows = game.window_ids(".")
        money = game.file("money.dat")

        new_game = game.node("New Game", pyatspi.ROLE_MENU_ITEM, showing=False)
        new_game.queryAction().doAction(0)
        game.press("Place Horse")
        game.press("Placing Finished")
        time.sleep(1.0)  # a pressed button clicks a moment later
        check(game.running(), "the game runs on")
        check(game.alert_texts() == refusal, "the refusal is still open: %r" % game.alert_texts())
        check(game.window_ids(".") == windows, "no window opened or closed under the box")
        check(betting in game.window_ids("."), "the betting window stands")
        check(game.file("money.dat") == money, "money.dat unchanged")
        game.screenshot(shots + "/assistive-under-box.png")

        game.press("OK")
        wait_until("the refusal to close", lambda: not game.alert_texts())
        check(game.running(), "the game runs on after the box")
        known = game.window_ids(".")
        game.node("New Game", pyatspi.ROLE_MENU_ITEM, showing=False).queryAction().doAction(0)
        game.wait_new_window(known)
        game.node("1", pyatspi.ROLE_PUSH_BUTTON)  # the count dialog's buttons
    print("assistive: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "/tmp")
