"""The side windows by real input: top horses, high score, help, info and player names open from
the game menu's access keys on the idle and the betting window (top horses also from the betting
window's button, info from the logo); each shows its title and text and closes by its keys; a
window that is already open comes to the front instead of opening twice."""

import sys

import pyatspi

from gamedriver import Game, check, wait_until
from walk import start_to_idle, to_betting

CAPTION = "^Gallivex Version 1.00$"
INFO = r"^Info\.\.\.$"


class Side:
    """How a side window opens from the game menu, what it shows and how its title reads."""

    def __init__(self, menu, item, title, texts):
        self.menu, self.item, self.title, self.texts = menu, item, title, texts


TOP_HORSES = Side("&File", "See &Top Horses", CAPTION, ["Top Horses", "Barbie Girl", "3 Miles", "1: 08"])
HIGH_SCORE = Side("&File", "&See Highscore", CAPTION, ["High Score", "Anonym"])  # no list yet: the cleared one
HELP = Side("&?", "&Help Index", CAPTION, ["Gallivex - Help Index"])
INFO_WINDOW = Side("&?", "&Info...", INFO, ["Gallivex", "Version 1.00", "Windows 95/98 Version"])
PLAYER_NAMES = Side("Racing &Options", "&Player Names...", CAPTION, ["Player Names", "Player Four:"])


def opened(game, how, title):
    """Does how() and returns the one new window it opened, with this title."""
    known = game.window_ids(".")
    how()
    return game.wait_new_window(known, title)


def open_side(game, main, side):
    window = opened(game, lambda: game.menu(main, side.menu, side.item), side.title)
    shows(game, window, side)
    return window


def shows(game, window, side):
    for text in side.texts:
        wait_until("%r in window %s" % (text, window), lambda: in_window(game, window, text))


def frame(game, window):
    """The accessible of an X window: the game's top level at its place (a screen reader's name
    for a window says what it is, not its title)."""
    place = game.geometry(window)
    app = game.app()
    for i in range(app.childCount):
        node = app.getChildAtIndex(i)
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if (box.x, box.y, box.width, box.height) == place:
                return node
        except Exception:
            pass
    return None


def in_window(game, window, text, role=None):
    """The showing accessible with this name inside the window."""
    top = frame(game, window)
    if top is None:
        return None
    return pyatspi.findDescendant(top, lambda n: n.name == text and (role is None or n.getRole() == role)
                                  and n.getState().contains(pyatspi.STATE_SHOWING))


def closes(game, window, *keys):
    game.keys(window, *keys)
    game.wait_gone(window)


def stays_open_after_escape(game, main, info):
    """Escape on the info window; then "&Info..." again must bring the very same window to the front.
    The keys reach the game in order, so had Escape closed it, a new window would open instead."""
    game.keys(info, "Escape")
    game.menu(main, INFO_WINDOW.menu, INFO_WINDOW.item)
    game.wait_front(info)
    check(game.window_ids(INFO) == [info], "Escape leaves the info window open: %s" % game.window_ids(INFO))


def comes_to_front(game, main, window, how):
    """how() opens a window of a kind that is open already: the same X window comes to the front."""
    game.to_front(main)
    before = sorted(game.window_ids("."))
    check(window in before and game.focused() != window, "window %s is open behind" % window)
    how()
    game.wait_front(window)
    check(sorted(game.window_ids(".")) == before, "no second window opened: %s / %s" % (before, game.window_ids(".")))


def idle_window(game, idle):
    # Top horses and high score close by Escape and by Enter on OK.
    for side in (TOP_HORSES, HIGH_SCORE):
        for keys in (("Escape",), ("Return",)):
            closes(game, open_side(game, idle, side), *keys)

    help_window = open_side(game, idle, HELP)
    game.close_box(help_window)
    game.wait_gone(help_window)

    info = open_side(game, idle, INFO_WINDOW)
    stays_open_after_escape(game, idle, info)
    closes(game, info, "Return")

    # The logo opens the info window too; its OK, clicked, closes it.
    info = opened(game, lambda: game.click_node(game.node("Gallivex", pyatspi.ROLE_IMAGE)), INFO)
    shows(game, info, INFO_WINDOW)
    game.click_node(in_window(game, info, "OK", pyatspi.ROLE_PUSH_BUTTON))
    game.wait_gone(info)

    # Top horses behind high score: choosing it again raises the open one.
    top = open_side(game, idle, TOP_HORSES)
    score = open_side(game, idle, HIGH_SCORE)
    check(game.window_ids(".")[-1] == score, "a new window opens on top")
    comes_to_front(game, idle, top, lambda: game.menu(idle, TOP_HORSES.menu, TOP_HORSES.item))
    comes_to_front(game, idle, score, lambda: game.menu(idle, HIGH_SCORE.menu, HIGH_SCORE.item))
    closes(game, score, "Return")
    closes(game, top, "Escape")


def betting_window(game, betting):
    names_before = game.file("namen.dat")
    first_name = names_before.split(b"\r\n")[0].decode("latin-1")
    names = open_side(game, betting, PLAYER_NAMES)
    wait_until("player one's name in the box",
               lambda: in_window(game, names, "Player One:", pyatspi.ROLE_TEXT) is not None and
               in_window(game, names, "Player One:", pyatspi.ROLE_TEXT).queryText().getText(0, -1) == first_name)
    comes_to_front(game, betting, names, lambda: game.menu(betting, PLAYER_NAMES.menu, PLAYER_NAMES.item))
    closes(game, names, "Return")  # OK is the default button
    check(game.file("namen.dat") == names_before, "OK writes the names as they stood")

    for side in (TOP_HORSES, HIGH_SCORE):
        closes(game, open_side(game, betting, side), "Return")
    help_window = open_side(game, betting, HELP)
    game.close_box(help_window)
    game.wait_gone(help_window)

    # The button "See Top Horses", clicked; then again while the window stands behind high score.
    button = lambda: game.click_node(game.node("See Top Horses", pyatspi.ROLE_PUSH_BUTTON))
    top = opened(game, button, CAPTION)
    shows(game, top, TOP_HORSES)
    closes(game, top, "Escape")
    top = opened(game, button, CAPTION)
    shows(game, top, TOP_HORSES)
    game.move(top, 760, 0)
    score = open_side(game, betting, HIGH_SCORE)
    game.move(score, 760, 420)
    check(game.window_ids(".")[-1] == score, "a new window opens on top")
    comes_to_front(game, betting, top, button)
    closes(game, top, "Return")
    closes(game, score, "Escape")

    # Info from the menu, then from the logo while it is open: the same window.
    info = open_side(game, betting, INFO_WINDOW)
    stays_open_after_escape(game, betting, info)
    game.move(info, 760, 0)
    logo = game.node("Gallivex", pyatspi.ROLE_IMAGE)
    comes_to_front(game, betting, info, lambda: game.click_node(logo))
    closes(game, info, "Return")
    info = opened(game, lambda: game.click_node(logo), INFO)
    shows(game, info, INFO_WINDOW)
    game.click_node(in_window(game, info, "OK", pyatspi.ROLE_PUSH_BUTTON))
    game.wait_gone(info)


def main(binary, shots):
    with Game(binary) as game:
        idle = start_to_idle(game)
        idle_window(game, idle)
        check(game.window_ids(".") == [idle], "only the idle window is left")
        betting = to_betting(game, idle)
        game.screenshot(shots + "/sidewindows-betting.png")
        betting_window(game, betting)
        check(game.window_ids(".") == [betting], "only the betting window is left")
        check(game.running(), "the game goes on")
    print("sidewindows: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "/tmp")
