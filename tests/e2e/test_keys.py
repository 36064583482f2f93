"""No key lost with a screen reader listening: the key right after Alt+F opens what it names.

With Orca listening, Qt hands every key to the accessibility bus and delivers it only when Orca
answers, while Alt+F opens the File menu at once. A busy Orca answers the Alt press late, and
Alt pressed in an open menu closes it: N then reached no menu. The test keeps Orca busy (it
shares one processor with two busy loops), opens the File menu with Alt+F and presses N 0.8 s
later, as a player does, several times, and asks each time that the New Game dialog opens.

Usage: test_keys.py <binary> <screenshot dir>
"""

import os
import subprocess
import sys
import time

from gamedriver import Game, GameError, XServer, check
from screenreader import Orca

TRIES = 8


def busy_beside(pid):
    """Two busy loops on the processor the process is moved to, so that it answers slowly."""
    cpu = max(os.sched_getaffinity(0))
    os.sched_setaffinity(pid, {cpu})
    pin = lambda: os.sched_setaffinity(0, {cpu})
    return [subprocess.Popen([sys.executable, "-c", "while True: pass"], preexec_fn=pin) for _ in range(2)]


def play(binary, shots):
    x = XServer()
    env = dict(os.environ, DISPLAY=x.display)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca(env)
    game = Game(binary, xserver=x)
    loops = []
    try:
        orca.start()
        for attempt in range(3):
            game.start()
            try:
                orca.wait_said(r"^Gallivex dialog Gallivex is created in", timeout=15)
                break
            except GameError:
                if attempt == 2:
                    raise
                game.kill()
        orca.wait_said(r"^Start push button")
        game._xdotool("key", "Return")
        orca.wait_said(r"^alert Choose 'New Game'")
        game._xdotool("key", "Return")
        orca.wait_said(r"^Gallivex, no game frame")

        loops = busy_beside(orca.proc.pid)
        lost = 0
        for attempt in range(TRIES):
            game.to_front(game.window_ids("^Gallivex Version 1.00$")[-1])
            game._xdotool("key", "alt+f")
            time.sleep(0.8)
            game._xdotool("key", "n")
            try:
                orca.wait_said(r"^New Game dialog How Many Human Players \?", timeout=10)
                game._xdotool("key", "Escape")  # leaves the count dialog
            except GameError:
                lost += 1
                game._xdotool("key", "Escape")
                time.sleep(0.3)
                game._xdotool("key", "Escape")
            time.sleep(1.5)
        check(lost == 0, "N after Alt+F was lost in %d of %d tries" % (lost, TRIES))
    finally:
        for loop in loops:
            loop.kill()
            loop.wait(10)
        game.kill()
        orca.stop()
        orca.close()
        game.close()
        wm.terminate()
        launcher.terminate()
        wm.wait(10)
        launcher.wait(10)
        x.stop()


if __name__ == "__main__":
    play(sys.argv[1], sys.argv[2])
    print("keys: ok")
