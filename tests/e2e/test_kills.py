"""Sudden death: the real game is played (one human at Fast, the high score list added to and
cleared between bets) and killed with SIGKILL at random moments, over and over, in several
folders side by side. After every kill each state file must parse whole by the line format
or be exactly as before the last action; no state file may vanish; "highsc.dat" must hold
one of the lists the game was asked for. Temporaries a kill leaves behind are counted; the
next start in the same folder must not be put off by them.

Usage: test_kills.py <binary> <screenshot dir> [kills (200)] [workers (6)] [seed]
"""

import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import traceback

import statecheck as sc
from gamedriver import XServer
from gameplay import BusStall, GameEnded, PlayedGame
from gameplay import (answer_next, drawn_venue, finish_placing, menu_item, menu_keys, money, next_race,
                      place_bet, play_out_betting, start_betting, state, wait_results)
from walk import new_game, start_to_idle

START_FILES = {"pleite.dat": b" 0 \r\n" * 4, "speed.dat": b" 2 \r\n", "auto.dat": b" 0 \r\n",
               "ort.dat": b" 1 \r\n", "money.dat": b" 0 \r\n" * 4, "namen.dat": b"\r\n" * 4}
EARLY = 0.7  # share of kills in the first seconds of a run; the rest just after a race's end


class Run:
    """One run of the game until the kill: the driver's side. Notes what it does, so that a
    kill's damage can be judged against the state before the last action."""

    def __init__(self, game, rng, highscores):
        self.game, self.rng = game, rng
        self.highscores = highscores  # every list "highsc.dat" may hold
        self.action, self.before = "start", sc.snapshot(game.folder)
        self.racing = threading.Event()
        self.results = None  # "results.dat" as it was when the race began

    def doing(self, action):
        self.action, self.before = action, sc.snapshot(self.game.folder)

    def play(self):
        game = self.game
        idle = start_to_idle(game)
        for name, content in START_FILES.items():
            if game.file(name) != content:
                raise AssertionError("start file %s holds %r" % (name, game.file(name)))
        self.doing("speed")
        menu_item(game, "Fast")
        self.doing("new game")
        window = new_game(game, idle, 1)
        drawn_venue(game)
        while True:
            self.doing("next race OK")
            card = start_betting(game, window)
            self.window = game.betting_window
            self.doing("betting")
            for _ in range(self.rng.randint(1, 3)):
                self.highscore()
            cash = money(game)
            for s in range(1, self.rng.randint(0, 3) + 1):
                self.doing("bet %d" % s)
                place_bet(game, 1, s, self.rng.choice(card), self.rng.choice(list(sc.KINDS)),
                          self.rng.randint(0, max(0, min(cash[0] // 3, 9999))))
            self.doing("computer bets")
            finish_placing(game)
            play_out_betting(game, {"All human Players have no money. Do you want to quit now?": "No"})
            self.doing("race")
            self.results = sc.snapshot(game.folder).get("results.dat")
            self.racing.set()
            wait_results(game)
            self.doing("results OK")
            window, _ = next_race(game)

    def highscore(self):
        game = self.game
        # A missing list reads as the cleared one.
        listed = sc.parse("highsc.dat", game.file("highsc.dat") if "highsc.dat" in game.files()
                          else sc.CLEARED_HIGHSCORE)
        if self.rng.random() < 0.5:
            self.highscores.add(sc.CLEARED_HIGHSCORE)
            self.doing("clear high score")
            menu_keys(game, self.window, "f", "c", "Clear Highscore")
        else:
            cash, names = money(game), state(game, "namen.dat")
            top = sc.richest(cash)
            if top is not None:
                after = sc.add_highscore(listed, names[top], cash[top])
                if after:
                    self.highscores.add(sc.encode_highscore(after))
            self.doing("add high score")
            menu_keys(game, self.window, "f", "a", "Add To Highscore")
        answer_next(game)


def judge(folder, run, start_snapshot, highscores):
    """The state after a kill; a list of faults (empty when sound)."""
    faults = []
    now = sc.snapshot(folder)
    for name, data in now.items():
        try:
            sc.parse(name, data)
        except sc.StateError as e:
            if data != run.before.get(name):
                faults.append("torn: %s" % e)
    for name in run.before:
        if name not in now:
            faults.append("%s vanished" % name)
    if "highsc.dat" in start_snapshot or "highsc.dat" in now:
        if now.get("highsc.dat") not in highscores:
            faults.append("highsc.dat holds %r, none of the lists asked for" % now.get("highsc.dat"))
    for name in os.listdir(folder):
        if name not in sc.FILES and not sc.is_temporary(name):
            faults.append("unexpected file %r" % name)
    return faults


def worker(binary, kills, seed, index):
    rng = random.Random(seed)
    folder = tempfile.mkdtemp(prefix="gallivex-kills-%d-" % index)
    xserver = XServer()
    summary = {"kills": 0, "faults": [], "leftovers": 0, "actions": {}, "stalls": 0}
    try:
        for cycle in range(kills):
            start_snapshot = sc.snapshot(folder)
            highscores = {start_snapshot.get("highsc.dat")}
            early = rng.random() < EARLY
            delay = rng.uniform(0.0, 4.0) if early else rng.uniform(0.0, 2.5)
            game = PlayedGame(binary, folder=folder, xserver=xserver)
            run = Run(game, random.Random(rng.random()), highscores)
            game.start(retry_stalls=False)
            started = time.monotonic()
            fired, cancel = threading.Event(), threading.Event()

            def race_over():
                # The race window stores the finishing order as it hands over to the results.
                try:
                    with open(os.path.join(folder, "results.dat"), "rb") as f:
                        return f.read() != run.results
                except FileNotFoundError:
                    return False

            def killer():
                due = started + delay if early else None
                while not cancel.is_set():
                    if due is None and run.racing.is_set() and race_over():
                        due = time.monotonic() + delay
                    if due is not None and time.monotonic() >= due:
                        game.proc.send_signal(signal.SIGKILL)
                        fired.set()
                        return
                    time.sleep(0.005)
            thread = threading.Thread(target=killer)
            thread.start()
            error = None
            try:
                run.play()
            except BusStall:
                summary["stalls"] += 1
            except Exception as e:
                # Whatever the driver meets once the kill is out is the kill's doing.
                if not fired.is_set() and not isinstance(e, GameEnded):
                    error = "%s: %s\n%s" % (type(e).__name__, e, traceback.format_exc(limit=-4))
            cancel.set()
            thread.join()
            game.proc.kill()
            game.proc.wait()
            temporaries = [n for n in os.listdir(folder) if sc.is_temporary(n)]
            summary["leftovers"] = len(temporaries)
            faults = judge(folder, run, start_snapshot, highscores)
            if error:
                faults.append("the game stopped answering while alive: " + error)
            summary["kills"] += 1
            summary["actions"][run.action] = summary["actions"].get(run.action, 0) + 1
            for f in faults:
                summary["faults"].append("worker %d seed %d cycle %d (%s kill %.2f s, during %r): %s"
                                         % (index, seed, cycle, "early" if early else "race end", delay,
                                            run.action, f))
            if faults:
                break
    finally:
        xserver.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print(json.dumps(summary), flush=True)


def main(binary, shots, kills=200, workers=6, seed=None):
    seed = int(seed) if seed is not None else random.randrange(1 << 30)
    print("kills: seed %d, %d kills in %d folders" % (seed, kills, workers), flush=True)
    shares = [kills // workers + (1 if i < kills % workers else 0) for i in range(workers)]
    procs = [subprocess.Popen([sys.executable, __file__, "--worker", binary, str(n), str(seed + i), str(i)],
                              stdout=subprocess.PIPE, text=True)
             for i, n in enumerate(shares) if n]
    total, faults, leftovers, actions, stalls = 0, [], 0, {}, 0
    for p in procs:
        out, _ = p.communicate()
        lines = [l for l in out.splitlines() if l.startswith("{")]
        if p.returncode != 0 or not lines:
            faults.append("a worker failed (exit %s): %s" % (p.returncode, out[-2000:]))
            continue
        s = json.loads(lines[-1])
        total += s["kills"]
        faults += s["faults"]
        leftovers += s["leftovers"]
        stalls += s["stalls"]
        for a, n in s["actions"].items():
            actions[a] = actions.get(a, 0) + n
    print("kills by the action under way: " + ", ".join("%s %d" % kv for kv in sorted(actions.items())))
    print("temporaries left over by kills (harmless, never read): %d" % leftovers)
    if stalls:
        print("starts the accessibility bus never took (killed all the same): %d" % stalls)
    for f in faults:
        print("FAULT " + f)
    if total < kills and not faults:
        faults.append("only %d of %d kills were made" % (total, kills))
    failed = len(faults)
    print("kills: %d passed, %d failed" % (total - min(failed, total), failed), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1] == "--worker":
        worker(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
    else:
        sys.exit(main(sys.argv[1], sys.argv[2], *(int(a) for a in sys.argv[3:5]),
                      *(sys.argv[5:6])))
