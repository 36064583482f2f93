"""A full disk: the game's folder on a small tmpfs, the rest of its space filled. Every write
the game tries must end in the box that says the file could not be saved and why, never in a
game that carries on as if it had; the old content of every file stays. A new game on the full
disk, twice: its names and money are told as not saved each time. Then the space is freed and
the game writes again. Last, the same with the folder out of inodes, read-only, and gone.

Needs root for the mount; when mount is refused the test says so and passes untested.
"""

import errno
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

import statecheck as sc
from gamedriver import PLAYER_CAPTIONS, check
from gameplay import (MAIN_TITLE, Cases, PlayedGame, alerts, answer, answer_boxes, answer_next,
                      check_settlement, drawn_venue, finish_placing, menu_item, menu_keys, money,
                      next_race, place_bet, placing_text, placings, results_shown, showing, start_betting, state,
                      wait_until)
from walk import new_game, start_to_idle

UNSAVED = "Gallivex could not save "
CAUSES = {
    "full": "the disk is full, or your share of it is used up.",
    "refused": "its folder is read-only, or you may not write in it.",
    "gone": "its folder is gone.",
}
GOES_ON = "The game goes on with what it meant to save, but the file on the disk keeps its earlier content."


def unsaved_box(files, cause="full"):
    return "%s%s: %s\n%s" % (UNSAVED, files, CAUSES[cause], GOES_ON)


def unsaved_files(boxes):
    """The files the boxes name as not saved."""
    named = set()
    for text in boxes:
        for line in text.split("\n"):
            if line.startswith(UNSAVED):
                named.update(line[len(UNSAVED):].split(": ")[0].split(", "))
    return named


def fill(folder):
    """Fills the file system of folder to the last byte; returns the filler's path."""
    path = os.path.join(folder, "filler")
    with open(path, "wb", buffering=0) as f:
        for size in (1 << 16, 4096, 1):
            try:
                while True:
                    f.write(b"\0" * size)
            except OSError as e:
                if e.errno != errno.ENOSPC:
                    raise
    return path


def use_up_inodes(folder):
    made = []
    try:
        while True:
            path = os.path.join(folder, "inode%d" % len(made))
            open(path, "wb").close()
            made.append(path)
    except OSError as e:
        if e.errno != errno.ENOSPC:
            raise
    return made


def state_files(game):
    return sc.snapshot(game.folder)


def settled_alone(cash, order, bet):
    """Player 1's money after a race of this order with this bet of his and no other."""
    return sc.settle(cash, order, {(1, 1): bet})[0]


def play_full_disk(game):
    """From a betting window of race 2 on a full disk: every write refused and reported."""
    betting = game.betting_window
    card = tuple(state(game, "horses.dat"))
    before = state_files(game)
    cash, names = money(game), state(game, "namen.dat")

    menu_item(game, "Slow")
    answer(game, unsaved_box("speed.dat"))
    check(game.file("speed.dat") == before["speed.dat"], "speed.dat keeps its value")
    top = sc.richest(cash)
    listed = state(game, "highsc.dat")
    if top is not None and sc.add_highscore(listed, names[top], cash[top]):
        menu_keys(game, betting, "f", "a", "Add To Highscore")
        box = answer_next(game)
        check(box == unsaved_box("highsc.dat") and not alerts(game),
              "the list not stored is reported, not added: %r" % box)
    # A bet: shown as entered, but the box says it was not stored.
    game.press(card[9], pyatspi.ROLE_RADIO_BUTTON)
    game.press("6 - 10", pyatspi.ROLE_RADIO_BUTTON)
    game.set_text("How much?", "10")
    game.press("Place Horse")
    answer(game, unsaved_box("pl11.dat"))
    check(placings(game)[0] == placing_text(card[9], "6 - 10", 10), "the placing is listed")
    # The computer players' bets, the race's finishing order and the next venue cannot be
    # stored either; each is reported.
    finish_placing(game)
    boxes = answer_boxes(game, lambda: showing(game, "OK, go to next Race", pyatspi.ROLE_PUSH_BUTTON),
                         timeout=90)
    unsaved = unsaved_files(boxes)
    for p in (2, 3, 4):
        if cash[p - 1] > 0:
            check(sc.slot_name(p, 1) in unsaved, "player %d's bet reported: %s" % (p, boxes))
    # The race window's handler that fails to store the order opens the results window
    # before its box comes.
    if "results.dat" not in unsaved:
        answer(game, unsaved_box("results.dat"))
    # The results window settles the race as the game meant it, though none of it could be
    # stored: by the order the race ran, with player 1's bet as he placed it. The disk keeps
    # the old money.
    wait_until("the results window's order and money", lambda: (
        sorted(results_shown(game)[0]) == sorted(card) and len(results_shown(game)[2]) == 4))
    order, _, kontos = results_shown(game)
    want = settled_alone(cash, order, [1, card[9], 6, 10, 10])
    check(kontos[0] == str(want), "player 1 settled by the race as it ran: %s, not %s" % (kontos[0], want))
    check(money(game) == cash, "money.dat keeps the old money")
    if "money.dat" not in unsaved:
        answer(game, unsaved_box("money.dat"))
    window, _ = next_race_full(game)
    after = state_files(game)
    for name, data in before.items():
        check(after.get(name) == data, "%s keeps its old content: %r, not %r" % (name, data, after.get(name)))
    check(not [n for n in os.listdir(game.folder) if sc.is_temporary(n)], "no temporary left behind")
    return window


def next_race_full(game):
    """"OK, go to next Race" on a full disk: the slots are empty already, so the button
    writes nothing; the drawn venue cannot be stored unless it is the old one."""
    known = game.window_ids(".")
    old_venue = state(game, "ort.dat")[0]
    game.press("OK, go to next Race")
    window = game.wait_new_window(known, MAIN_TITLE)
    shown = wait_until("the drawn venue shown", lambda: [
        n for n, v in sc.VENUES.items() if showing(game, v, pyatspi.ROLE_LABEL)])[0]
    if shown != old_venue:
        answer(game, unsaved_box("ort.dat"))
    check(state(game, "ort.dat") == [old_venue], "ort.dat keeps the old venue")
    return window, shown


def new_games_full(game, window, rounds=2):
    """From the next race window on a full disk: the betting window, then a new game from its
    menu, as often as rounds. The names and the money of each new game cannot be stored: each
    time a box says so, and the files keep the last game's. Returns the last next race window."""
    names, cash = game.file("namen.dat"), game.file("money.dat")
    for _ in range(rounds):
        known = game.window_ids(".")
        game.keys(window, "Return")
        game.wait_gone(window)
        betting = game.wait_new_window(known, MAIN_TITLE)
        # The drawn card may be another than "horses.dat" holds; then that box comes first.
        boxes = answer_boxes(game, lambda: showing(game, "Place Horse", pyatspi.ROLE_PUSH_BUTTON))
        check(unsaved_files(boxes) <= {"horses.dat"}, "the betting window's boxes: %s" % boxes)
        known = game.window_ids(".")
        menu_keys(game, betting, "f", "n", "New Game")
        game.wait_gone(betting)
        count = game.wait_new_window(known)
        game.node("How Many Human Players ?", pyatspi.ROLE_LABEL)
        known = game.window_ids(".")
        game.press("1")  # as many humans as the last game: "hum.dat" holds it already
        game.wait_gone(count)
        dialog = game.wait_new_window(known)
        wait_until("the default names", lambda: game.node("Player One:", showing=True))
        game.set_text(PLAYER_CAPTIONS[0], "Bob")
        known = game.window_ids(".")
        game.keys(dialog, "Return")
        game.wait_gone(dialog)
        window = game.wait_new_window(known, MAIN_TITLE)
        boxes = answer_boxes(game, lambda: [v for v in sc.VENUES.values() if showing(game, v, pyatspi.ROLE_LABEL)])
        check(unsaved_box("namen.dat, money.dat") in boxes, "the new game's names and money told: %s" % boxes)
        check(unsaved_files(boxes) <= {"namen.dat", "money.dat", "ort.dat"}, "the new game's boxes: %s" % boxes)
        check(game.file("namen.dat") == names and game.file("money.dat") == cash,
              "namen.dat and money.dat keep the last game's")
    return window


def refused_folder(game, mount, folder):
    """A read-only folder, then one that has gone: each said as such."""
    subprocess.run(["mount", "-o", "remount,ro", mount], check=True)
    try:
        menu_item(game, "Slow")
        answer(game, unsaved_box("speed.dat", "refused"))
        check(game.file("speed.dat") == b" 2 \r\n", "speed.dat keeps Medium")
    finally:
        subprocess.run(["mount", "-o", "remount,rw", mount], check=True)
    shutil.rmtree(folder)
    menu_item(game, "Fast")
    answer(game, unsaved_box("speed.dat", "gone"))
    # The betting window's pass after the box writes "pleite.dat" back: gone as well, told once.
    time.sleep(1)
    boxes = answer_boxes(game, lambda: True)
    check(all(unsaved_box(f, "gone") == b for b in boxes for f in unsaved_files([b])) and len(boxes) <= 1,
          "after the box, only the gone folder: %s" % boxes)
    time.sleep(1)
    check(not alerts(game) and game.running(), "the game goes on without its folder")
    os.mkdir(folder)


def full_disk(binary, shots, mount):
    folder = os.path.join(mount, "game")
    os.mkdir(folder)
    with PlayedGame(binary, folder=folder) as game:
        idle = start_to_idle(game)
        menu_item(game, "Fast")
        window = new_game(game, idle, 1)
        drawn_venue(game)
        card = start_betting(game, window)
        betting = game.betting_window
        menu_keys(game, betting, "f", "c", "Clear Highscore")
        answer(game, "High Score Clearing - successful ")
        cash = money(game)
        place_bet(game, 1, 1, card[0], "1 - 5", 2000)
        finish_placing(game)
        answer_boxes(game, lambda: showing(game, "OK, go to next Race", pyatspi.ROLE_PUSH_BUTTON), timeout=90)
        check_settlement(game, cash)
        window, _ = next_race(game)
        start_betting(game, window)

        filler = fill(mount)
        window = play_full_disk(game)
        window = new_games_full(game, window)

        # Space again: the same game stores everything once more.
        os.unlink(filler)
        card = start_betting(game, window)
        menu_item(game, "Fast")
        wait_until("speed.dat written again", lambda: game.file("speed.dat") == b" 3 \r\n")
        # The last new game's money, which the disk could not take: the game plays by it.
        cash = [5000] * 4
        place_bet(game, 1, 1, card[3], "Win", 7)
        finish_placing(game)
        boxes = answer_boxes(game, lambda: showing(game, "OK, go to next Race", pyatspi.ROLE_PUSH_BUTTON),
                             timeout=90)
        check(not unsaved_files(boxes), "nothing unsaved with space: %s" % boxes)
        check_settlement(game, cash)
        window, _ = next_race(game)
        start_betting(game, window)

        # Out of inodes: no temporary file can be made at all.
        made = use_up_inodes(mount)
        menu_item(game, "Slow")
        answer(game, unsaved_box("speed.dat"))
        check(game.file("speed.dat") == b" 3 \r\n", "speed.dat keeps Fast")
        for path in made:
            os.unlink(path)
        menu_item(game, "Medium")
        wait_until("speed.dat written again", lambda: game.file("speed.dat") == b" 2 \r\n")
        menu_keys(game, game.betting_window, "f", "c", "Clear Highscore")
        box = answer_next(game)
        check(box == "High Score Clearing - successful " and not alerts(game),
              "no box but the list's once there is room: %r" % box)
        sc.read_folder(folder)
        refused_folder(game, mount, folder)


def main(binary, shots):
    cases = Cases("fulldisk")
    mount = tempfile.mkdtemp(prefix="gallivex-fulldisk-")
    refused = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k,nr_inodes=200", "tmpfs", mount],
                             capture_output=True, text=True)
    if refused.returncode != 0:
        os.rmdir(mount)
        print("fulldisk: SKIPPED, mount refused (%s): the full disk was not tried"
              % refused.stderr.strip(), flush=True)
        print("fulldisk: 0 passed, 0 failed")
        return 0
    try:
        cases.run(full_disk, binary, shots, mount)
    finally:
        subprocess.run(["umount", mount], check=True)
        os.rmdir(mount)
    return cases.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "/tmp"))
