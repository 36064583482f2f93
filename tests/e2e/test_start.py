"""First start in an empty folder: the six start files, then "Start" shows the idle window
with Medium and Automatic marked and the start message in front."""

import subprocess
import sys
import time

import pyatspi

from gamedriver import Game, check, wait_until

START_FILES = [  # in the order the start window writes them
    ("pleite.dat", b" 0 \r\n 0 \r\n 0 \r\n 0 \r\n"),
    ("speed.dat", b" 2 \r\n"),
    ("auto.dat", b" 0 \r\n"),
    ("ort.dat", b" 1 \r\n"),
    ("money.dat", b" 0 \r\n 0 \r\n 0 \r\n 0 \r\n"),
    ("namen.dat", b"\r\n\r\n\r\n\r\n"),
]


def menu_item(game, caption):
    return game.node(caption, pyatspi.ROLE_MENU_ITEM, showing=False)


def main(binary, shots):
    game = Game(binary)
    # Every state file is stored by renaming a finished temporary file onto it, so the
    # renames tell the order of the writes.
    watch = subprocess.Popen(["inotifywait", "-m", "-e", "moved_to", "--format", "%f", game.folder],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    while "Watches established" not in watch.stderr.readline():
        pass
    with game:
        start = game.wait_window("^ $")
        wait_until("six start files", lambda: len(game.files()) == 6)
        check(game.files() == sorted(n for n, _ in START_FILES), "files: %s" % game.files())
        for name, content in START_FILES:
            check(game.file(name) == content, "%s holds %r" % (name, game.file(name)))
        watch.terminate()
        order = watch.communicate()[0].split()
        check(order == [n for n, _ in START_FILES], "write order %s" % order)
        game.screenshot(shots + "/start.png")

        game.keys(start, "Return")  # "Start" is the default button
        game.wait_window("^Gallivex Version 1.00$")
        game.wait_alert("Choose 'New Game' from the File-Menu to start a new game.")
        check(start not in game.window_ids(".*"), "the start window has closed")
        time.sleep(0.3)
        game.screenshot(shots + "/idle.png")

        marked = {c: menu_item(game, c).getState().contains(pyatspi.STATE_CHECKED)
                  for c in ("Slow", "Medium", "Fast", "Choosing: Automatic", "Choosing: Manuell")}
        check(marked == {"Slow": False, "Medium": True, "Fast": False,
                         "Choosing: Automatic": True, "Choosing: Manuell": False}, "marks %s" % marked)
        for caption in ("Add To Highscore", "Clear Highscore", "Player Names..."):
            check(not menu_item(game, caption).getState().contains(pyatspi.STATE_ENABLED),
                  caption + " is disabled on the idle window")

        game.press("OK")
        wait_until("the box to close", lambda: not game.alert_texts())
        check(game.files() == sorted(n for n, _ in START_FILES), "nothing more written")
        check(game.running(), "the idle window keeps the game running")
    print("start: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "/tmp")
