"""One walk through the whole game, for every script that plays it whole.

The walk goes from the start window and its message to the idle window, through a new game (the
player count, the names) and then race after race: the next race window or the choosing window,
the betting window with each human player's turn and the boxes of the players after them, the
race and its results. It ends where a script stops it, or where the game ends: nobody has money
left, the idle window opens again and the game is left by its menu. The side windows are walked
from whichever main window a script is at.

A script subclasses Walk and says only what it does differently. Each window has a hook,
at_<window>, called once the window has opened and before the walk acts on it; the hooks do
nothing here. Each move of the walk (move_<what>, answer_box) is a method too: the walk presses
the accessibility tree's buttons and types the game's keys to the window it means, and a script
that plays by the keyboard alone overrides the moves. Every text the walk looks for is the
game's own in the game's language (game.T, read from the game's translations).
"""

import re
import time

import pyatspi

import statecheck as sc
from gamedriver import DEFAULT_TIMEOUT, PLAYER_CAPTIONS, BusStall, GameEnded, GameError, main_caption, wait_until
from gameplay import RACE_TIMEOUT, alerts, close_box, race_card_shown, showing, state

# The boxes' buttons by their English captions in the game's messages.
BOX_BUTTONS = {"OK": "OK", "Yes": "&Yes", "No": "&No"}
# Each side window by its name: the menu and the item that open it from a main window.
SIDE_WINDOWS = {"tophorses": ("&File", "See &Top Horses"), "highscore": ("&File", "&See Highscore"),
                "help": ("&?", "&Help Index"), "info": ("&?", "&Info..."),
                "playernames": ("Racing &Options", "&Player Names...")}
QUIT_QUESTION = "All human Players have no money. Do you want to quit now?"


def plain(text):
    """A caption as a screen reader names it: without its access key's "&"."""
    return text.replace("&", "").strip()


class StopWalk(Exception):
    """Ends the walk where a hook raised it (through Walk.stop); the game is left as it stands."""


class Walk:
    """The whole game, walked once over a Game (a PlayedGame for a whole game: a look fails at
    once when the game has ended). humans and names say how the new game is set up, as class
    attributes of a script's walk or given here; run() walks it."""

    humans = 1  # the human players of the new game
    names = ()  # typed over the names dialog's defaults, player one's first

    def __init__(self, game, humans=None, names=None):
        self.game, self.T = game, game.T
        self.humans = humans or self.humans
        self.names = names or self.names
        self.race = 0        # the race being walked, counted from 1 at its betting window
        self.window = None   # the window the walk stands at: a box's owner is this one
        self.card = None     # the race card of the race being walked

    # -- the hooks: what a script does at each window, once it has opened ------------------------
    def at_start(self, window):
        """The start window."""

    def at_box(self, alert, text):
        """A box the walk answers (text: its labels, joined by blanks). Returns the English
        caption of the button to answer it with ("OK", "Yes", "No"), or None for the walk's
        choice: "No" to the question whether to quit, "OK" to anything else."""

    def at_idle(self, window):
        """The idle window, its start message answered."""

    def at_count(self, window):
        """The player count dialog of the new game."""

    def at_names(self, window):
        """The names dialog, showing its defaults and then the walk's names."""

    def at_next_race(self, window):
        """The next race window (its venue: drawn_venue())."""

    def at_betting(self, window):
        """The betting window of race self.race, its race card (self.card) drawn."""

    def at_turn(self, window, player):
        """A human player's turn in the betting window: the panel shows him and his bets may be
        placed. The walk then presses "Placing Finished" for him."""

    def at_race(self, window):
        """The race window, as the race starts."""

    def at_results(self, window):
        """The results window, its "OK, go to next Race" shown."""

    def at_choosing(self, window):
        """The choosing window of a venue picked by hand, every bet slot emptied. Returns the
        venue to choose (1 to 7), or None for the first."""

    def at_side(self, name, window):
        """A side window (a name of SIDE_WINDOWS) opened by side_window()."""

    def at_game_over(self, window):
        """The idle window that opens when nobody has money left."""

    def at_exit(self, status):
        """The game has ended, left by its menu; status is its exit status."""

    # -- the moves: what the walk does to leave a window -----------------------------------------
    def move_start(self, window):
        """"Start", the start window's default button, by Enter."""
        self.game.keys(window, "Return")

    def move_new_game(self, idle):
        """New Game from the idle window's menu."""
        self.menu(idle, "&File", "&New Game")

    def move_count(self, window):
        """The player count dialog's button of the walk's human count."""
        self.game.press(str(self.humans))

    def move_names(self, window):
        """The names dialog's OK, by Enter."""
        self.game.keys(window, "Return")

    def move_next_race(self, window):
        """The next race window's OK, by Enter."""
        self.game.keys(window, "Return")

    def move_finish_placing(self, window, player):
        """"Placing Finished" at the end of a human player's turn."""
        self.game.press(self.T("Placing Finished"))

    def move_next(self, results):
        """"OK, go to next Race" in the results window."""
        self.game.press(self.T("OK, go to next Race"))

    def move_choose(self, window, venue):
        """The choosing window's button of a venue (1 to 7)."""
        self.venue_button(venue).queryAction().doAction(0)

    def move_close_side(self, name, window):
        """A side window closed by its close box."""
        self.game.close_box(window)

    def move_exit(self, idle):
        """Exit Game from the idle window's menu."""
        self.menu(idle, "&File", "&Exit Game")

    def answer_box(self, alert, button):
        """Answers a box with the button of this English caption, and waits until it has gone."""
        close_box(self.game, alert, plain(self.T(BOX_BUTTONS[button], "gx::Messages")))

    # -- the walk ----------------------------------------------------------------------------------
    def stop(self):
        """Ends the walk here: called from a hook."""
        raise StopWalk()

    def run(self):
        """Walks the game from its start window until a hook stops the walk or the game has
        been left. Returns the walk."""
        try:
            window = self.next_race_window(self.new_game(self.start_window()))
            while True:
                window, over = self.betting(window)
                if over:
                    self.game_over(window)
                    return self
                window = self.results(self.race_window(window))
        except StopWalk:
            return self

    def start_window(self):
        """The start window, "Start", its message answered: the idle window."""
        game = self.game
        start = self.window = game.wait_window("^ $")
        self.at_start(start)
        idle = self.opening(lambda: self.move_start(start), self.caption())
        self.window = idle
        self.expect_box("Choose 'New Game' from the File-Menu to start a new game.")
        wait_until("the start message to close", lambda: not alerts(game))
        self.at_idle(idle)
        return idle

    def new_game(self, idle):
        """New Game from the idle window: the count, the names. Returns the next race window."""
        return self.count_and_names(self.opening(lambda: self.move_new_game(idle)))

    def count_and_names(self, count):
        """The player count dialog answered, the names dialog with its defaults, the walk's names
        typed over them, confirmed. Returns the next race window."""
        game = self.game
        self.window = count
        self.at_count(count)
        names = self.opening(lambda: self.move_count(count))
        game.wait_gone(count)
        self.window = names
        defaults = ["Human %d" % p if p <= self.humans else "Computer %d" % (p - self.humans) for p in range(1, 5)]
        wait_until("the default names", lambda: self.names_shown() == defaults)
        for caption, name in zip(PLAYER_CAPTIONS, self.names):
            game.set_text(self.T(caption, "gx::frmSelectingNames"), name)
        self.at_names(names)
        # The next race window has the game's title; a box over it (a damaged file's) the program's.
        return self.opening(lambda: self.move_names(names), self.caption())

    def next_race_window(self, window):
        """The next race window, then OK: returns the betting window."""
        self.window = window
        self.at_next_race(window)
        betting = self.opening(lambda: self.move_next_race(window), self.caption())
        self.game.wait_gone(window)
        return betting

    def betting(self, window):
        """One race's betting, from the window's opening until it closes: each human player with
        money has his turn, every box is answered. Returns the window that opens then and whether
        it is the idle window of a game over (nobody had money) rather than the race window."""
        game = self.game
        self.race += 1
        self.window = window
        known = game.window_ids(".")
        self.card = self.wait_race_card()
        money = state(game, "money.dat")  # as the window read it when it opened
        self.at_betting(window)
        for player in range(1, self.humans + 1):
            if money[player - 1] > 0:
                self.answer_boxes_until("player %d's turn" % player, lambda: self.turn_shown(player))
                self.at_turn(window, player)
                self.move_finish_placing(window, player)

        def next_window():
            fresh = [w for w in game.window_ids(self.caption()) if w not in known]
            return fresh[-1] if fresh and window not in game.window_ids(".") else None
        after = self.answer_boxes_until("the betting window to close", next_window)
        return after, all(m <= 0 for m in money)

    def race_window(self, window):
        """The race, run to its end: returns the results window."""
        self.window = window
        known = self.game.window_ids(".")
        self.at_race(window)
        results = self.game.wait_new_window(known, self.caption(), RACE_TIMEOUT)
        self.game.node(self.T("OK, go to next Race"), pyatspi.ROLE_PUSH_BUTTON, RACE_TIMEOUT)
        return results

    def results(self, window):
        """The results window, then "OK, go to next Race": every bet slot emptied, the next race
        window or, when the venue is picked by hand, the choosing window with a venue chosen.
        Returns the betting window."""
        game = self.game
        self.window = window
        self.at_results(window)
        manual = state(game, "auto.dat")[0] == 1
        following = self.opening(lambda: self.move_next(window))
        for p, s in sc.SLOTS:
            name = sc.slot_name(p, s)
            wait_until(name + " emptied", lambda: game.file(name) == sc.EMPTY_SLOT)
        if not manual:
            return self.next_race_window(following)
        self.window = following
        game.node(self.T("Choose the Place for          the next Race"), pyatspi.ROLE_LABEL)
        venue = self.at_choosing(following) or 1
        return self.opening(lambda: self.move_choose(following, venue), self.caption())

    def game_over(self, idle):
        """The idle window after the last race anybody could bet on, then the game left by its menu."""
        self.window = idle
        self.game.node(plain(self.T("&File")), showing=False)
        self.at_game_over(idle)
        self.move_exit(idle)
        self.at_exit(self.game.wait_exit())

    # -- the side windows and the boxes ------------------------------------------------------------
    def side_windows(self, main, names=("tophorses", "highscore", "help", "info")):
        """The side windows from main's menus, one after another (see side_window)."""
        for name in names:
            self.side_window(main, name)

    def side_window(self, main, name):
        """A side window opened from main's menu by its access keys, its hook at_side, then
        closed again."""
        menu, item = SIDE_WINDOWS[name]
        title = "^%s$" % re.escape(self.T("Info...")) if name == "info" else self.caption()
        window = self.opening(lambda: self.menu(main, menu, item), title)
        self.at_side(name, window)
        self.move_close_side(name, window)
        self.game.wait_gone(window)

    def box(self, alert, texts):
        """A box the walk meets: its hook, then its answer."""
        text = " ".join(texts)
        button = self.at_box(alert, text)
        if button is None:
            button = "No" if text.strip() == self.T(QUIT_QUESTION).strip() else "OK"
        self.answer_box(alert, button)

    def expect_box(self, english=None, shown=None, timeout=DEFAULT_TIMEOUT):
        """Waits for the box that shows a text, and meets it as box() does: the text in English
        (the game shows it in its language) or as shown, a text already in the game's language."""
        text = (shown if english is None else self.T(english)).strip()
        found = wait_until("the box %r" % text, lambda: [(a, t) for a, t in alerts(self.game)
                                                          if text in [line.strip() for line in t]], timeout)
        self.box(*found[-1])

    def answer_boxes_until(self, what, done, timeout=RACE_TIMEOUT):
        """Meets every box that comes, the last opened first, until done() gives a value with no
        box open; returns that value. A hook's failure inside is the walk's failure."""
        deadline = time.monotonic() + timeout
        while True:
            boxes = alerts(self.game)
            if boxes:
                self.box(*boxes[-1])
                deadline = time.monotonic() + timeout
                continue
            value = _looked(done)
            if value:
                return value
            if time.monotonic() > deadline:
                raise GameError("timed out waiting for " + what)
            time.sleep(0.1)

    # -- what the walk reads and does on the way -------------------------------------------------
    def caption(self):
        """The title of the game's main windows, as a window-title pattern."""
        return main_caption(self.game)

    def opening(self, move, title=".", timeout=DEFAULT_TIMEOUT):
        """The window a move opens (see Game.opening)."""
        return self.game.opening(move, title, timeout)

    def menu(self, window, menu, item, attempts=3):
        """A menu item by its access keys, the captions in English ("&File", "&New Game"). A
        key that comes while a box is closing is dropped by the box's modality, so the menu is
        opened again until it shows."""
        for attempt in range(attempts):
            try:
                self.game.menu(window, self.T(menu), self.T(item))
                return
            except GameEnded:
                raise
            except GameError:
                if attempt == attempts - 1:
                    raise
                self.game.keys(window, "Escape")

    def names_shown(self):
        """The four names in the names dialog's boxes."""
        return [self.game.node(self.T(c, "gx::frmSelectingNames"), pyatspi.ROLE_TEXT).queryText().getText(0, -1)
                for c in PLAYER_CAPTIONS]

    def turn_shown(self, player):
        """Whether the betting window's panel shows this player's turn."""
        return showing(self.game, self.T(PLAYER_CAPTIONS[player - 1], "gx::frmHaupt"), pyatspi.ROLE_LABEL)

    def wait_race_card(self):
        """The betting window's race card, once drawn, shown and written: its ten horses."""
        game = self.game
        game.node(self.T("Place Horse"), pyatspi.ROLE_PUSH_BUTTON)

        def drawn():
            if "horses.dat" not in game.files():
                return None
            card = tuple(state(game, "horses.dat"))
            return card if race_card_shown(game) == card else None
        return wait_until("the race card", drawn)

    def drawn_venue(self):
        """The venue the next race window shows, once drawn: its number, as "ort.dat" holds it."""
        def drawn():
            venue = "ort.dat" in self.game.files() and state(self.game, "ort.dat")[0]
            return venue and showing(self.game, self.T(sc.VENUES[venue]), pyatspi.ROLE_LABEL) and venue
        return wait_until("the venue drawn", drawn)

    def venue_button(self, venue):
        """The choosing window's button of a venue, found by its city as the language writes it
        ("Nowy Jork", "Wirginia" in Polish): its caption starts with blanks."""
        city = self.T(sc.VENUES[venue]).split(" ")[0]
        return wait_until("the button of venue %d" % venue, lambda: pyatspi.findDescendant(
            self.game.app(), lambda b: b.getRole() == pyatspi.ROLE_PUSH_BUTTON and b.name.strip().startswith(city)))


def _looked(predicate):
    """A look at the game's windows, which change under a walk: a look that fails is "not yet",
    though the game's end is not."""
    try:
        return predicate()
    except (GameEnded, BusStall):
        raise
    except Exception:
        return None


# The walk's first steps, for the tests that play the start of a game in their own way.
def start_to_idle(game):
    """Start, then the idle window with the start message answered. Returns the idle window."""
    return Walk(game).start_window()


def new_game(game, idle, humans, names=None):
    """New Game from the idle window by its access keys, the count, the names (or the
    defaults) confirmed: returns the next race window."""
    return Walk(game, humans, names).new_game(idle)


def count_and_names(game, count, humans, names=None):
    """The count dialog answered, the names dialog given the names (or left at its defaults)
    and confirmed: returns the next race window."""
    return Walk(game, humans, names).count_and_names(count)


def to_betting(game, idle, humans=1):
    """A new game from the idle window, OK on the next race: the betting window of race 1."""
    walk = Walk(game, humans)
    betting = walk.next_race_window(walk.new_game(idle))
    game.node(game.T("Placing Finished"), pyatspi.ROLE_PUSH_BUTTON)
    return betting
