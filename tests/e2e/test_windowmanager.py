"""One game under a real window manager (openbox or xfwm4), played with keys only from the
start window to the second race, as a player at a desktop plays it. The keys go to whatever
window has the focus, so every new window and box must take the focus without a click; each
box stands above the window it belongs to, also when the window manager brings that window
forward; the window manager's close (Alt+F4, wmctrl -c) does nothing to a window without a
close box, nor to a window that a box stands over; and the idle and betting windows stand at
the same place on the screen, frame and all.

Usage: test_windowmanager.py <binary> <screenshot dir> <openbox|xfwm4>
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

import statecheck as sc
from gamedriver import XServer, check, wait_until
from gameplay import PlayedGame, check_settlement, panel

MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
}
MAIN = "^Gallivex Version 1.00$"
BOX = "^Gallivex$"  # a box with an empty title shows the program's name
SETTLE = 1.0  # time for a request that must change nothing to reach the game and be refused


class Desktop:
    """The screen as the window manager keeps it, read from the windows' properties. Window
    ids are numbers."""

    def __init__(self, env):
        self.env = env

    def _run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True).stdout

    def _windows(self, prop, window=None):
        where = ["-id", str(window)] if window else ["-root"]
        out = self._run("xprop", *where, prop)
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out.partition("#")[2])]

    def active(self):
        return (self._windows("_NET_ACTIVE_WINDOW") or [0])[0]

    def input_focus(self):
        return int(self._run("xdotool", "getwindowfocus").strip() or 0)

    def stacking(self):
        """The managed windows, bottom to top. xfwm4 drops the stacking list while only one
        window is mapped; the plain list says as much then."""
        return self._windows("_NET_CLIENT_LIST_STACKING") or self._windows("_NET_CLIENT_LIST")

    def title(self, window):
        return self._run("xdotool", "getwindowname", str(window)).rstrip("\n")

    def transient_for(self, window):
        return (self._windows("WM_TRANSIENT_FOR", window) or [0])[0]

    def frame(self, window):
        """The window as a player sees it, title bar and border included: x, y, width, height."""
        info = self._run("xwininfo", "-id", str(window))
        get = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        x, y = get("Absolute upper-left X"), get("Absolute upper-left Y")
        width, height = get("Width"), get("Height")
        extents = self._run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS").partition("=")[2]
        left, right, top, bottom = [int(v) for v in extents.split(",")] if extents.strip() else [0] * 4
        return x - left, y - top, width + left + right, height + top + bottom

    def close(self, window):
        """The window manager's close, as its close box or a taskbar's menu asks for it."""
        self._run("wmctrl", "-i", "-c", hex(window))

    def bring_forward(self, window):
        """The window manager brings a window forward, as a click on its title bar does."""
        self._run("wmctrl", "-i", "-a", hex(window))


class Player:
    """A player at the keyboard: keys go to the window that has the focus, never to a window
    named. What the player sees is read from the window manager and the state files."""

    def __init__(self, game):
        self.game = game
        self.desk = Desktop(game.env)

    def keys(self, *keys):
        self.game._xdotool("key", "--clearmodifiers", "--delay", "40", *keys)

    def type(self, text):
        self.game._xdotool("type", "--delay", "40", text)

    def menu(self, menu_key, *keys):
        """Opens a menu by its access key and, once it shows, types keys in it."""
        self.keys("alt+" + menu_key)
        wait_until("the menu to open", lambda: pyatspi.findDescendant(
            self.game.app(), lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM
            and n.getState().contains(pyatspi.STATE_SHOWING)) is not None)
        self.keys(*keys)

    # -- windows and boxes ---------------------------------------------------------------
    def windows(self):
        return self.desk.stacking()

    def focused(self, window, what):
        """Waits until the window has the focus: the window manager's active window and the X
        input focus both."""
        wait_until("%s (%#x) to have the focus" % (what, window),
                   lambda: self.desk.active() == window and self.desk.input_focus() == window)
        return window

    def opened(self, known, title, what):
        """The window, not among known, that opens with this title."""
        def find():
            self.game.alive()
            fresh = [w for w in self.windows() if w not in known and re.search(title, self.desk.title(w))]
            return fresh[-1] if fresh else None
        return wait_until("%s to open" % what, find)

    def new_window(self, known, title, what):
        """As opened(), and the new window has the focus."""
        return self.focused(self.opened(known, title, what), what)

    def gone(self, window, what):
        wait_until("%s to close" % what, lambda: window not in self.windows())

    def above(self, window, owner, what):
        order = self.windows()
        check(owner in order and window in order and order.index(window) > order.index(owner),
              "%s stands above %#x: %s" % (what, owner, [hex(w) for w in order]))

    def box(self, known, text, owner, title=BOX):
        """The box that shows text: it has the focus, belongs to owner and stands above it, also
        once the window manager has brought owner forward. Returns its id."""
        box = self.new_window(known, title, "the box %r" % text)
        wait_until("the box to read %r" % text, lambda: text in self.game.alert_texts())
        check(self.desk.transient_for(box) == owner,
              "the box %r belongs to %#x, not %#x" % (text, self.desk.transient_for(box), owner))
        self.above(box, owner, "the box %r" % text)
        self.desk.bring_forward(owner)
        time.sleep(SETTLE)
        self.above(box, owner, "the box %r, its window brought forward," % text)
        return self.focused(box, "the box %r, its window brought forward" % text)

    def answer(self, box, owner):
        """Enter on the box: it closes and its window has the focus again."""
        self.keys("Return")
        self.gone(box, "the box")
        self.focused(owner, "the window under the box")

    def refuses_close(self, window, what):
        """Alt+F4 and wmctrl -c on a window without a close box: it stays, with the focus."""
        self.keys("alt+F4")
        self.desk.close(window)
        time.sleep(SETTLE)
        check(window in self.windows(), "the window manager's close leaves %s open" % what)
        self.focused(window, what + " after the window manager's close")


def start_manager(name, display, home):
    env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home)
    proc = subprocess.Popen(MANAGERS[name], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until("%s to manage the screen" % name, lambda: proc.poll() is None and subprocess.run(
        ["wmctrl", "-m"], env=env, capture_output=True).returncode == 0, 30)
    wait_until("%s to give a new window the focus" % name, lambda: focuses_new_window(env), 60)
    return proc


def focuses_new_window(env):
    """Whether a window mapped now gets the focus. A window manager names itself before it has
    finished starting, and xfwm4 takes a window mapped in that moment in without the focus, as
    if it had been there before it: a desktop's windows come later, so the game's must too."""
    desk = Desktop(env)
    probe = subprocess.Popen(["xmessage", "-title", "gallivex-wm-probe", "ready"], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            if desk.title(desk.active()) == "gallivex-wm-probe":
                return True
            time.sleep(0.1)
        return False
    finally:
        probe.terminate()
        probe.wait(10)
        wait_until("the probe window to close",
                   lambda: all(desk.title(w) != "gallivex-wm-probe" for w in desk.stacking()))


def bet_by_keys(player, stake):
    """From the first horse button: that horse, Win, the stake, Enter for "Place Horse"."""
    player.keys("space", "Tab", "space", "Tab")
    player.type(str(stake))
    player.keys("Return")


def slot_stake(game, name):
    return sc.parse(name, game.file(name))[4]


def to_second_race(game, player, shots, wm):
    desk = player.desk
    shot = lambda name: game.screenshot("%s/wm-%s-%s.png" % (shots, wm, name))

    start = player.new_window([], "^ $", "the start window")
    player.keys("Return")  # "Start"
    player.gone(start, "the start window")
    idle = player.opened([start], MAIN, "the idle window")  # its box has the focus
    box = player.box([idle], "Choose 'New Game' from the File-Menu to start a new game.", idle)
    shot("start")
    player.answer(box, idle)
    idle_frame = desk.frame(idle)

    # Fast races ("&Racing Speed", third item); a new game of two humans and two computers.
    player.menu("o", "r", "Down", "Down", "Return")
    wait_until("speed.dat to hold 3", lambda: game.file("speed.dat") == sc.encode_numbers([3]))
    player.menu("f", "n")
    count = player.new_window([idle], MAIN, "the player count dialog")
    player.above(count, idle, "the player count dialog")
    player.refuses_close(count, "the player count dialog")
    shot("count")
    player.keys("Tab", "space")  # "2"
    player.gone(count, "the player count dialog")
    names = player.new_window([idle, count], MAIN, "the names dialog")
    check(game.file("hum.dat") == sc.encode_numbers([2]), "two humans")
    player.refuses_close(names, "the names dialog")

    # An empty name is refused by a box over the dialog; then the name is typed in.
    known = player.windows()
    player.keys("ctrl+a", "BackSpace", "Return")
    player.answer(player.box(known, "Complete the Names !", names, r"^\(Name\)$"), names)
    player.type("Ann")
    known = player.windows()
    player.keys("Return")
    next_race = player.new_window(known, MAIN, "the next race window")
    player.gone(idle, "the idle window")
    check(sc.parse("namen.dat", game.file("namen.dat"))[0] == "Ann", "the name as typed")
    player.refuses_close(next_race, "the next race window")

    for race in (1, 2):
        known = player.windows()
        player.keys("Return")  # OK
        what = "the betting window of race %d" % race
        # In the second race player one's no-money box takes the focus as the window opens.
        betting = player.new_window(known, MAIN, what) if race == 1 else player.opened(known, MAIN, what)
        check(desk.frame(betting) == idle_frame,
              "the betting window %s stands where the idle window %s stood" % (desk.frame(betting), idle_frame))
        game.node("Place Horse", pyatspi.ROLE_PUSH_BUTTON)
        if race == 1:
            bet_by_keys(player, 100)
            wait_until("player 1's bet", lambda: slot_stake(game, "pl11.dat") == 100)
            info = side_windows(game, player, betting)
            player.keys("Tab", "space", "Tab")  # "Placing Finished", then Tab on to the horses
        else:
            # Player one lost everything in the first race: his box comes as the window opens.
            box = player.box(known + [betting], "Player One has no money !", betting)
            shot("nomoney")
            player.answer(box, betting)
        wait_until("player 2's turn", lambda: panel(game)[0] == "Player Two:")
        bet_by_keys(player, 200)
        wait_until("player 2's bet", lambda: slot_stake(game, "pl21.dat") == 200)
        # The computer players' boxes follow one another at once: each is looked for among
        # the windows that were there before the key that brings it.
        known = player.windows()
        player.keys("Tab", "Tab", "Tab", "space")  # "Placing Finished"
        for text in ("Player Three bets...", "Player Four bets..."):
            box = player.box(known, text, betting)
            if text.startswith("Player Three"):
                # The betting window has a close box, but not while a box stands over it.
                desk.close(betting)
                time.sleep(SETTLE)
                check(betting in player.windows(), "the betting window stays under its box")
                shot("bets")
            known = player.windows()
            player.keys("Return")
            player.gone(box, "the box %r" % text)
        race_window = player.new_window(known, MAIN, "the race window of race %d" % race)
        player.gone(betting, "the betting window")
        if race == 2:
            shot("race2")
            # The info window stood behind the game's windows all along; it closes as it opened.
            desk.bring_forward(info)
            player.focused(info, "the info window brought forward")
            player.keys("alt+F4")
            player.gone(info, "the info window")
            return
        player.refuses_close(race_window, "the race window")

        results = player.new_window(player.windows(), MAIN, "the results window")
        check_settlement(game, [5000] * 4)
        player.refuses_close(results, "the results window")
        cash = sc.parse("money.dat", game.file("money.dat"))
        game.put("money.dat", sc.encode_numbers([0] + cash[1:]))
        known = player.windows()
        player.keys("Return")  # "OK, go to next Race"
        player.new_window(known, MAIN, "the next race window")


def side_windows(game, player, betting):
    """From the stake box: "See Top Horses" opens its window in front and Escape closes it;
    the info window from the menu comes to the front again when asked for from behind. It
    stays open behind the game's windows up to the second race, so every box of the game
    that follows has another window beside its own that could take it or the focus.
    Returns the info window."""
    desk = player.desk
    known = player.windows()
    player.keys("Tab", "Tab", "space")  # "See Top Horses"
    top = player.new_window(known, MAIN, "the top horses window")
    player.above(top, betting, "the top horses window")
    player.keys("Escape")
    player.gone(top, "the top horses window")
    player.focused(betting, "the betting window after the top horses")

    known = player.windows()
    player.menu("question", "i")
    info = player.new_window(known, r"^Info\.\.\.$", "the info window")
    desk.bring_forward(betting)
    player.focused(betting, "the betting window brought forward")
    player.menu("question", "i")
    player.focused(info, "the open info window asked for again")
    player.above(info, betting, "the info window asked for again")
    desk.bring_forward(betting)
    player.focused(betting, "the betting window brought forward again")
    return info


def main(binary, shots, wm):
    home = tempfile.mkdtemp(prefix="gallivex-wm-")
    x = XServer()
    manager = start_manager(wm, x.display, home)
    try:
        with PlayedGame(binary, xserver=x) as game:
            to_second_race(game, Player(game), shots, wm)
    finally:
        manager.terminate()
        manager.wait(10)
        x.stop()
        shutil.rmtree(home, ignore_errors=True)
    print("windowmanager %s: 1 passed, 0 failed" % wm)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
