"""A player's race cycle with the installed game, under Xvfb in an empty data folder: "Start",
a new game of one human and three computer players at Fast, two bets, the race, the results
and "OK, go to next Race". After the race the money is held against the settlement worked out
from the finishing order and the bet slots, and every state file against its line format.
Driven through the accessibility tree, as a screen reader drives it (tests/e2e's driver)."""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.getcwd(), "tests", "e2e"))

import test_games  # noqa: E402
from gameplay import PlayedGame, next_race, start_betting  # noqa: E402

tmp = os.environ.get("AUTOPKGTEST_TMP") or tempfile.mkdtemp()
env = {"HOME": os.path.join(tmp, "home"), "XDG_DATA_HOME": os.path.join(tmp, "data"),
       "XDG_CACHE_HOME": os.path.join(tmp, "cache")}
folder = os.path.join(env["XDG_DATA_HOME"], "gallivex")  # where the gallivex command plays
os.makedirs(folder)
os.makedirs(env["HOME"])
if not os.environ.get("XDG_RUNTIME_DIR"):
    env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="runtime-", dir=tmp)
os.environ.update(env)  # the accessibility bus is started in the same runtime folder

with PlayedGame("/usr/games/gallivex", folder=folder, env=env) as game:
    window, venue = test_games.open_game(game, 1)
    card = start_betting(game, window)
    test_games.check_betting_start(game, card, venue)
    money = test_games.play_race(game, card, 1, {1: [(card[0], "Win", 100), (card[5], "1 - 5", 250)]})
    next_race(game)
print("race-cycle: the installed game played a race; money %s, every state file as it must be" % money)
