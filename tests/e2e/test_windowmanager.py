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
from gameplay import PlayedGame, check_settlement
from walk import Walk

MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
}
MAIN = "^Gallivex Version 1.00$"
BOX = "^Gallivex$"  # a box with an empty title shows the program's name
SETTLE = 1.0  # time for a request that must change nothing to reach the game and be refused
# The computer players' boxes, each answered into the next one or into the race.
COMPUTER_BOXES = ("Player Three bets...", "Player Four bets...")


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

    def gone(self, window, what):
        wait_until("%s to close" % what, lambda: window not in self.windows())

    def above(self, window, owner, what):
        order = self.windows()
        check(owner in order and window in order and order.index(window) > order.index(owner),
              "%s stands above %#x: %s" % (what, owner, [hex(w) for w in order]))

    def box(self, text, owner, title=BOX):
        """The box that shows text, the one box open: it has the focus, belongs to owner and
        stands above it, also once the window manager has brought owner forward. Returns its id."""
        def find():
            self.game.alive()
            found = [w for w in self.windows() if re.search(title, self.desk.title(w))]
            return found[0] if len(found) == 1 else None
        box = self.focused(wait_until("the box %r to open" % text, find), "the box %r" % text)
        wait_until("the box to read %r" % text, lambda: text in self.game.alert_texts())
        check(self.desk.transient_for(box) == owner,
              "the box %r belongs to %#x, not %#x" % (text, self.desk.transient_for(box), owner))
        self.above(box, owner, "the box %r" % text)
        self.desk.bring_forward(owner)
        time.sleep(SETTLE)
        self.above(box, owner, "the box %r, its window brought forward," % text)
        return self.focused(box, "the box %r, its window brought forward" % text)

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


class KeyboardWalk(Walk):
    """The walk by keys alone, from the start window into the second race: each key goes to the
    window that has the focus, which every new window and box must take without a click."""

    humans = 2

    def __init__(self, game, shots, wm):
        super().__init__(game)
        self.player = Player(game)
        self.desk = self.player.desk
        self.shot = lambda name: game.screenshot("%s/wm-%s-%s.png" % (shots, wm, name))
        self.start = self.idle = self.idle_frame = self.betting_window = self.info = None
        self.box_window, self.box_follows = None, False
        self.finish_keys = ()  # from where the turn left the focus to "Placing Finished" pressed

    def focused(self, window, what):
        return self.player.focused(int(window), what)

    # -- the moves: keys to the window that has the focus ---------------------------------------
    def move_start(self, window):
        self.player.keys("Return")  # "Start"

    def move_new_game(self, idle):
        self.player.menu("f", "n")

    def move_count(self, window):
        self.player.keys(*["Tab"] * (self.humans - 1), "space")

    def move_names(self, window):
        self.player.keys("Return")

    def move_next_race(self, window):
        self.player.keys("Return")  # OK

    def move_finish_placing(self, window, player):
        self.player.keys(*self.finish_keys)

    def move_next(self, results):
        self.player.keys("Return")  # "OK, go to next Race"

    def answer_box(self, alert, button):
        """Enter on the box: it closes, and its window has the focus again unless a computer
        player's box or the race follows at once."""
        check(button == "OK", "a box answered by Enter: %s" % button)
        self.player.keys("Return")
        self.player.gone(self.box_window, "the box")
        if not self.box_follows:
            self.focused(self.window, "the window under the box")

    # -- the windows ------------------------------------------------------------------------------
    def at_start(self, window):
        self.start = int(window)
        self.focused(window, "the start window")

    def at_box(self, alert, text):
        names_box = text == "Complete the Names !"
        self.box_window = self.player.box(text, int(self.window), r"^\(Name\)$" if names_box else BOX)
        self.box_follows = text in COMPUTER_BOXES
        if text.startswith("Choose 'New Game'"):
            self.shot("start")
        elif text == "Player One has no money !":
            self.shot("nomoney")
        elif text == COMPUTER_BOXES[0]:
            # The betting window has a close box, but not while a box stands over it.
            betting = int(self.window)
            self.desk.close(betting)
            time.sleep(SETTLE)
            check(betting in self.player.windows(), "the betting window stays under its box")
            self.shot("bets")

    def at_idle(self, idle):
        self.player.gone(self.start, "the start window")
        self.idle_frame = self.desk.frame(int(idle))
        # Fast races ("&Racing Speed", third item); a new game of two humans and two computers.
        self.player.menu("o", "r", "Down", "Down", "Return")
        wait_until("speed.dat to hold 3", lambda: self.game.file("speed.dat") == sc.encode_numbers([3]))
        self.idle = int(idle)

    def at_count(self, count):
        what = "the player count dialog"
        self.focused(count, what)
        self.player.above(int(count), self.idle, what)
        self.player.refuses_close(int(count), what)
        self.shot("count")

    def at_names(self, names):
        self.focused(names, "the names dialog")
        check(self.game.file("hum.dat") == sc.encode_numbers([2]), "two humans")
        self.player.refuses_close(int(names), "the names dialog")
        # An empty name is refused by a box over the dialog; then the name is typed in.
        self.player.keys("ctrl+a", "BackSpace", "Return")
        self.expect_box("Complete the Names !")
        self.player.type("Ann")

    def at_next_race(self, window):
        self.focused(window, "the next race window")
        if self.race == 0:
            self.player.gone(self.idle, "the idle window")
            check(sc.parse("namen.dat", self.game.file("namen.dat"))[0] == "Ann", "the name as typed")
            self.player.refuses_close(int(window), "the next race window")

    def at_betting(self, betting):
        self.betting_window = int(betting)
        if self.race == 1:
            self.focused(betting, "the betting window of race 1")
        frame = self.desk.frame(int(betting))
        check(frame == self.idle_frame,
              "the betting window %s stands where the idle window %s stood" % (frame, self.idle_frame))
        if self.race == 2:
            # Player one lost everything in the first race: his box comes as the window opens.
            self.expect_box("Player One has no money !")

    def at_turn(self, betting, player):
        bet_by_keys(self.player, 100 * player)
        name = sc.slot_name(player, 1)
        wait_until("player %d's bet" % player, lambda: slot_stake(self.game, name) == 100 * player)
        if player == 1:
            self.info = self.side_windows_by_keys(int(betting))
            self.finish_keys = ("Tab", "space", "Tab")  # "Placing Finished", then Tab on to the horses
        else:
            self.finish_keys = ("Tab", "Tab", "Tab", "space")  # from the stake box

    def at_race(self, window):
        self.focused(window, "the race window of race %d" % self.race)
        self.player.gone(self.betting_window, "the betting window")
        if self.race == 2:
            self.shot("race2")
            # The info window stood behind the game's windows all along; it closes as it opened.
            self.desk.bring_forward(self.info)
            self.player.focused(self.info, "the info window brought forward")
            self.player.keys("alt+F4")
            self.player.gone(self.info, "the info window")
            self.stop()
        self.player.refuses_close(int(window), "the race window")

    def at_results(self, results):
        self.focused(results, "the results window")
        check_settlement(self.game, [5000] * 4)
        self.player.refuses_close(int(results), "the results window")
        cash = sc.parse("money.dat", self.game.file("money.dat"))
        self.game.put("money.dat", sc.encode_numbers([0] + cash[1:]))

    def side_windows_by_keys(self, betting):
        """From the stake box: "See Top Horses" opens its window in front and Escape closes it;
        the info window from the menu comes to the front again when asked for from behind. It
        stays open behind the game's windows up to the second race, so every box of the game
        that follows has another window beside its own that could take it or the focus.
        Returns the info window."""
        player, desk = self.player, self.desk
        top = self.focused(self.opening(lambda: player.keys("Tab", "Tab", "space"), MAIN),  # "See Top Horses"
                           "the top horses window")
        player.above(top, betting, "the top horses window")
        player.keys("Escape")
        player.gone(top, "the top horses window")
        player.focused(betting, "the betting window after the top horses")

        info = self.focused(self.opening(lambda: player.menu("question", "i"), r"^Info\.\.\.$"), "the info window")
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
            KeyboardWalk(game, shots, wm).run()
    finally:
        manager.terminate()
        manager.wait(10)
        x.stop()
        shutil.rmtree(home, ignore_errors=True)
    print("windowmanager %s: 1 passed, 0 failed" % wm)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
