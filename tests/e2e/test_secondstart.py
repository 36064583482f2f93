"""One game per folder. A second start in the folder of a running game (at its betting window,
in a race) writes nothing: every file of the folder keeps its bytes, inode and time, and so
does the folder. It says so in a box, brings the running game's window up above the program
the player had turned to, and ends with status 0; the running game then settles its
race from its own money. Two starts at the same moment: one writes the start files, the other
nothing. A game killed with SIGKILL never keeps the next start from writing its start files. A
folder that takes no lock (one the player may write in but not list) is played unguarded, as a
start like any other. Under a window manager, a running game put away on the taskbar comes up
before the second start's box shows, so the box stands over it.

Usage: test_secondstart.py <binary> <screenshot dir> [case ...] (all cases when none is named).
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

import statecheck as sc
from gamedriver import Game, XServer, check, wait_until
from gameplay import (MAIN_TITLE, Cases, PlayedGame, answer, finish_placing, menu_item, play_out_betting,
                      run_race)
from walk import start_to_idle, to_betting

ALREADY_RUNNING = "Gallivex is already running. Go on playing in its window."
BOX_TITLE = "^Gallivex$"  # the box's title, the program's name
START_FILES = {"pleite.dat": b" 0 \r\n" * 4, "speed.dat": b" 2 \r\n", "auto.dat": b" 0 \r\n",
               "ort.dat": b" 1 \r\n", "money.dat": b" 0 \r\n" * 4, "namen.dat": b"\r\n" * 4}
GAME_MONEY = [5000] * 4


def folder_state(folder):
    """Every entry of the folder, dot files included, and the folder itself: bytes, inode and
    time of last change."""
    st = os.stat(folder)
    out = {".": (None, st.st_ino, st.st_mtime_ns)}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        st = os.stat(path)
        with open(path, "rb") as f:
            out[name] = (f.read(), st.st_ino, st.st_mtime_ns)
    return out


class Cover:
    """Another program's window over the whole screen, with the keyboard focus: the player
    has turned to something else."""

    def __init__(self, game):
        self.game = game
        self.proc = subprocess.Popen(["xlogo", "-geometry", "1280x1024+0+0"], env=game.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_until("the cover", lambda: (game.stacking("^xlogo$") or [None])[-1])
        game.to_front(self.window)
        wait_until("the cover in front", lambda: game.stacking()[-1:] == [self.window])

    def above(self, window):
        """Whether the window stands above the cover."""
        order = self.game.stacking()
        return window in order and order.index(window) > order.index(self.window)

    def close(self):
        self.proc.kill()
        self.proc.wait()


def second_start(game, shots, shot):
    """Starts the game again in the running game's folder, the running game covered by another
    program; checks the box, the exit status and that nothing in the folder changed, and
    that the running game's front window is the one that came up. Returns that window."""
    front = game.window_ids(".")[-1]
    cover = Cover(game)
    try:
        before = folder_state(game.folder)
        second = PlayedGame(game.binary, folder=game.folder, xserver=game.x)
        second.start()
        try:
            box = second.wait_window(BOX_TITLE)
            check(second.window_ids("^ $") == [], "the second start opens no start window")
            time.sleep(0.2)
            game.screenshot("%s/%s.png" % (shots, shot))
            check(folder_state(game.folder) == before, "nothing changed while the box is up")
            answer(second, ALREADY_RUNNING)
            status = second.wait_exit()
        finally:
            second.kill()
        check(status == 0, "the second start ends with status %s" % status)
        check(box not in game.stacking(), "its box has gone")
        after = folder_state(game.folder)
        changed = sorted(n for n in set(before) | set(after) if before.get(n) != after.get(n))
        check(not changed, "the second start changed %s" % changed)
        check(game.running(), "the running game runs on")
        # Raised, that is; the keyboard focus is the window manager's to give, and with none
        # the X server refuses the game's request, which carries the time of its last event.
        wait_until("the game's window %s above the cover" % front, lambda: cover.above(front))
        game.screenshot("%s/%s-raised.png" % (shots, shot))
    finally:
        cover.close()
    return front


def at_the_betting_window(binary, shots):
    with PlayedGame(binary) as game:
        betting = to_betting(game, start_to_idle(game))
        check(game.file("money.dat") == sc.encode_numbers(GAME_MONEY), "the game's money")
        check(second_start(game, shots, "secondstart-betting") == betting, "the betting window came up")
        # The next settlement starts from the game's own money, not from the zeros a start writes.
        finish_placing(game)
        play_out_betting(game)
        run_race(game, GAME_MONEY)


def in_a_race(binary, shots):
    with PlayedGame(binary) as game:
        idle = start_to_idle(game)
        menu_item(game, "Slow")  # a slow race stands long enough for the second start
        wait_until("speed.dat to hold 1", lambda: game.file("speed.dat") == sc.encode_numbers([1]))
        to_betting(game, idle)
        known = game.window_ids(".")
        finish_placing(game)
        play_out_betting(game)
        race = game.wait_new_window(known, MAIN_TITLE)
        results = game.file("results.dat") if "results.dat" in game.files() else None
        check(second_start(game, shots, "secondstart-race") == race, "the race window came up")
        now = game.file("results.dat") if "results.dat" in game.files() else None
        check(now == results, "the race was still running when the second start had ended")
        run_race(game, GAME_MONEY)


def at_the_same_moment(binary, shots, rounds=6):
    """Two starts together in an empty folder, the second a few milliseconds after the first:
    one writes its start files, the other none (its temporaries would carry its process id)
    and sweeps nothing away."""
    rng = random.Random()
    x = XServer()
    try:
        for _ in range(rounds):
            folder = tempfile.mkdtemp(prefix="gallivex-e2e-")
            watch = subprocess.Popen(
                ["inotifywait", "-m", "-e", "create,moved_to,moved_from,delete", "--format", "%e %f", folder],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            while "Watches established" not in watch.stderr.readline():
                pass
            games = [PlayedGame(binary, folder=folder, xserver=x) for _ in range(2)]
            try:
                games[0].start(retry_stalls=False)
                time.sleep(rng.uniform(0.0, 0.03))
                games[1].start(retry_stalls=False)
                boxes = wait_until("one start to find the other running",
                                   lambda: [g for g in games if g.window_ids(BOX_TITLE)])
                check(len(boxes) == 1, "only one start shows the box")
                loser = boxes[0]
                winner = games[1 - games.index(loser)]
                winner.wait_window("^ $")
                check(loser.window_ids("^ $") == [], "the start that shows the box opens no start window")
                loser.keys(loser.window_ids(BOX_TITLE)[-1], "Return")
                status = loser.wait_exit()
                check(status == 0, "the second start ends with status %s" % status)
                wait_until("the six start files", lambda: {n: winner.file(n) for n in winner.files()} == START_FILES)
                check(winner.running(), "the first start runs on")
            finally:
                for g in games:
                    g.kill()
                watch.terminate()
                events = [line.split(" ", 1) for line in watch.communicate()[0].splitlines()]
                shutil.rmtree(folder, ignore_errors=True)
            writers = {sc.temporary_writer(name) for _, name in events if sc.is_temporary(name)}
            check(writers == {str(winner.proc.pid)}, "temporaries by processes %s, the game is %d"
                  % (sorted(writers), winner.proc.pid))
            check(not [e for e in events if e[0].startswith("DELETE")], "nothing deleted: %s" % events)
    finally:
        x.stop()


def after_a_kill(binary, shots):
    with PlayedGame(binary) as game:
        to_betting(game, start_to_idle(game))
        game.kill()  # SIGKILL, in the middle of a game
        restart = PlayedGame(binary, folder=game.folder, xserver=game.x)
        restart.start()
        try:
            start = restart.wait_window("^ $")
            wait_until("the six start files", lambda: all(restart.file(n) == c for n, c in START_FILES.items()))
            check(restart.window_ids(BOX_TITLE) == [], "no box: nothing runs in the folder")
            extra = sorted(n for n in os.listdir(game.folder) if n not in sc.FILES)
            check(not extra, "nothing but state files in the folder: %s" % extra)
            check(start in restart.window_ids("."), "the start window is up")
            start_to_idle(restart)
        finally:
            restart.kill()


def iconic(game, window):
    out = subprocess.run(["xprop", "-id", window, "WM_STATE"], env=game.env, capture_output=True, text=True)
    return "Iconic" in out.stdout


def minimised(binary, shots):
    from test_windowmanager import start_manager
    x = XServer()
    home = tempfile.mkdtemp(prefix="gallivex-wm-")
    manager = None
    try:
        manager = start_manager("openbox", x.display, home)
        with PlayedGame(binary, xserver=x) as game:
            start = game.wait_window("^ $")
            game._xdotool("windowminimize", start)
            wait_until("the game on the taskbar", lambda: iconic(game, start))
            second = PlayedGame(binary, folder=game.folder, xserver=x)
            second.start()
            try:
                box = second.wait_window(BOX_TITLE)
                wait_until("the game up while the box is open", lambda: not iconic(game, start), 5)
                check(box in second.window_ids(BOX_TITLE), "the box is still open")
                order = game.stacking()
                check(start in order and order.index(box) > order.index(start), "the box over the game: %s" % order)
                game.screenshot("%s/secondstart-minimised.png" % shots)
                answer(second, ALREADY_RUNNING)
                check(second.wait_exit() == 0, "the second start ends with status 0")
            finally:
                second.kill()
            check(not iconic(game, start) and game.running(), "the game stays up")
    finally:
        if manager:
            manager.terminate()
            manager.wait(10)
        x.stop()
        shutil.rmtree(home, ignore_errors=True)


def unguarded(binary, shots):
    """A player (not root, whom no folder's rights stop) in a folder he may write in and enter
    but not read: the game cannot open it to hold it, and plays there all the same."""
    if subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "true"]).returncode:
        print("secondstart: unguarded not tried, setpriv refused", flush=True)
        return
    root = tempfile.mkdtemp(prefix="gallivex-e2e-")
    try:
        folder = os.path.join(root, "write only")
        os.mkdir(folder)
        os.chmod(folder, 0o333)
        os.chmod(root, 0o755)
        player = os.path.join(root, "as a player")
        with open(player, "w") as f:
            f.write('#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups "%s" "$@"\n'
                    % os.path.abspath(binary))
        os.chmod(player, 0o755)
        with Game(player, folder=folder) as game:
            start = game.wait_window("^ $")
            wait_until("the six start files", lambda: {n: game.file(n) for n in game.files()} == START_FILES)
            check(game.window_ids(BOX_TITLE) == [], "no box: no other game runs there")
            known = game.window_ids(".")
            game.keys(start, "Return")
            game.wait_new_window(known, MAIN_TITLE)
            check(game.running(), "the game plays on")
    finally:
        shutil.rmtree(root, ignore_errors=True)


CASES = [at_the_betting_window, in_a_race, at_the_same_moment, after_a_kill, unguarded, minimised]


def main(binary, shots, names):
    cases = Cases("secondstart")
    for case in CASES:
        if not names or case.__name__ in names:
            cases.run(case, binary, shots)
    return cases.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "/tmp", sys.argv[3:]))
