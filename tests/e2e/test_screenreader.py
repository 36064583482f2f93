"""The whole game played by ear, keys alone, with the Orca screen reader on the test's own buses
under openbox, as the walk goes through it: a race cycle of two human players with the side
windows, the high score list shown, added to and cleared, a new game on a full disk whose boxes
answer an assistive press, Exit Game; then two games of one human who loses everything, with the
quit question answered No and Yes. Every step asserts on what Orca said (its debug log):
where the player is, whose turn it is, what just happened. Word moves and Orca's word, line and
character reading in every text box leave the game answering. An audit over every window and
box finds no focusable control without a name, no caption of a control unlinked from it and no
picture unnamed. What Orca said is kept as screenreader-speech.txt in the screenshot folder.

Usage: test_screenreader.py <binary> <screenshot dir>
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
from gamedriver import GameError, XServer, check, wait_until
from gameplay import PlayedGame, alerts, answer, close_box, state
from screenreader import Orca
from test_fulldisk import UNSAVED, fill, unsaved_box
from walk import QUIT_QUESTION, Walk

SAY_TIMEOUT = 20
RACE_TIMEOUT = 90
MONEY = 5000
MAIN_WINDOW = "^Gallivex Version 1.00$"
GOOD_BYE = r"^notification The game ends\. Good bye\.$"
# Orca 43 says a button's role "push button", Orca 48 "button"; Orca 48 leaves a frame's role out.
BUTTON = r"(?:push )?button"
# Orca 48 says an option button's state and role, and the caption of its column before a horse
# ("# 2 2, Dark Marry selected radio button."); Orca 43 neither.
RADIO = r"(?: (?:not )?selected radio button)?"


class Player:
    """The game with Orca: keys go to the window that has the focus, as a player types them."""

    def __init__(self, game, orca, transcript):
        self.game, self.orca, self.transcript = game, orca, transcript
        self.unheard = []  # steps a newer Orca leaves silent, told at the end

    def hear_unless_newer(self, pattern, step):
        """A step Orca 43 says and Orca 48 leaves silent, as the game stands: heard on 43, noted
        on 48 when it goes unsaid, so that the rest of the game is still tried there."""
        if self.orca.version < 48:
            return self.hear(pattern, step=step)
        try:
            return self.hear(pattern, timeout=5, step=step)
        except GameError:
            self.unheard.append(step)
            self.transcript.append("## unheard on Orca %d: %s" % (self.orca.version, step))
            return None

    def expect_unless_newer(self, heard, step):
        """As hear_unless_newer, for what has been said already: its absence fails on Orca 43
        and is noted on a newer one."""
        if heard:
            return
        if self.orca.version < 48:
            raise GameError("unsaid: " + step)
        self.unheard.append(step)
        self.transcript.append("## unheard on Orca %d: %s" % (self.orca.version, step))

    def keys(self, *keys):
        self.game._xdotool("key", "--delay", "120", *keys)

    def hear(self, pattern, timeout=SAY_TIMEOUT, step=None):
        """Waits until Orca says something matching pattern; returns the match."""
        said = self.orca.wait_said(pattern, timeout=timeout)
        self.transcript.extend(said[:-1])
        if step:
            self.transcript.append("## " + step)
        self.transcript.append(said[-1])
        return re.search(pattern, said[-1])

    def hear_all(self, patterns, timeout=SAY_TIMEOUT, step=None):
        """Waits until Orca has said something matching each pattern, in any order."""
        said = self.orca.wait_said_all(patterns, timeout=timeout)
        if step:
            self.transcript.append("## " + step)
        self.transcript.extend(said)

    def menu(self, menu_key, item_key, heard, step):
        """A menu item by its access keys, or with no item key the menu alone. A key typed before
        the menu has opened is lost, so the menu is opened again until the window it opens speaks."""
        for attempt in range(3):
            self.game.to_front(self.game.window_ids("^Gallivex Version 1.00$")[-1])
            self.keys(menu_key)
            if item_key:
                time.sleep(1)
                self.keys(item_key)
            try:
                return self.hear(heard, timeout=8, step=step)
            except GameError:
                if attempt == 2:
                    raise
                self.keys("Escape")
                time.sleep(0.5)

    def answering(self, what):
        """The game still answers the accessibility bus (a hung game answers nothing)."""
        def look():
            app = self.game.app()
            return app.childCount >= 0 and app.name == "Gallivex"
        wait_until("the game to answer after " + what, look, timeout=5)


# -- the audit ---------------------------------------------------------------------------------
CONTROLS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_SCROLL_BAR,
            pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON)


def _relations(node, kind):
    return [r for r in node.getRelationSet() if r.getRelationType() == kind]


def _box(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def _window(node):
    """The window a node stands in: its ancestor just below the application."""
    while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node


def audit(game, where):
    """Faults of the windows showing now, as readable lines."""
    faults = []
    app = game.app()
    showing = lambda n: n.getState().contains(pyatspi.STATE_SHOWING)
    nodes = pyatspi.findAllDescendants(app, lambda n: showing(n))
    controls = [n for n in nodes if n.getRole() in CONTROLS and n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    for n in controls:
        if not n.name.strip():
            faults.append("%s: a %s without a name" % (where, n.getRoleName()))
    for n in nodes:
        if n.getRole() == pyatspi.ROLE_IMAGE and not n.name.strip():
            faults.append("%s: a picture without a name at %r" % (where, _box(n)))
    # A caption (a label ending in ":" or "?") with a control just right of it on its row, or
    # just below it, describes that control and must be linked to it.
    for label in nodes:
        if label.getRole() != pyatspi.ROLE_LABEL or not re.search(r"[:?]\s*$", label.name):
            continue
        lx, ly, lw, lh = _box(label)
        window = _window(label)
        for c in controls:
            if c.getRole() in (pyatspi.ROLE_PUSH_BUTTON,) or _window(c) != window:
                continue
            cx, cy, cw, ch = _box(c)
            beside = abs((cy + ch / 2) - (ly + lh / 2)) < max(lh, ch) / 2 and 0 <= cx - (lx + lw) < 120
            below = 0 <= cy - (ly + lh) < 1.5 * lh and cx < lx + lw and lx < cx + cw
            if (beside or below) and not any(r.getTarget(i) == c for r in _relations(label, pyatspi.RELATION_LABEL_FOR)
                                             for i in range(r.getNTargets())):
                faults.append("%s: the caption %r is not linked to the %s %r beside it"
                              % (where, label.name, c.getRoleName(), c.name))
    for n in controls:
        if n.getRole() == pyatspi.ROLE_TEXT and not _relations(n, pyatspi.RELATION_LABELLED_BY):
            faults.append("%s: the text box %r has no caption linked to it" % (where, n.name))
    return faults


# -- the game ----------------------------------------------------------------------------------
def word_moves(player, box_name):
    """Ctrl+Left/Right and Orca's reading of the line, word and character (keypad 8, 5, 2) in the
    focused text box: the game answers after each, and the box is read whole."""
    p = player
    for keys in (["ctrl+End"], ["ctrl+Left"], ["ctrl+Left"], ["ctrl+Right"], ["ctrl+Right"], ["End"],
                 ["KP_Up"], ["KP_Begin"], ["KP_Down"], ["ctrl+Home"], ["KP_Up"]):
        p.keys(*keys)
        p.answering("%s in %r" % ("+".join(keys), box_name))
    time.sleep(0.5)
    p.transcript.extend(p.orca.fresh())


def text_of(game, name):
    return game.node(name, pyatspi.ROLE_TEXT).queryText().getText(0, -1)


def unsaved(p, files):
    """The box that says these files could not be saved: heard whole, and answered by an assistive
    press on its OK (a switch's or voice control's), which closes it."""
    box = unsaved_box(files)
    p.hear(r"^(alert )?" + re.escape(box) + "$", step="%s not saved: its box" % files)
    answer(p.game, box)


def more_unsaved(p, seconds=3):
    """Every further box that says files could not be saved, as long as one opens within so many
    seconds of the last: each heard whole and answered by an assistive press (see unsaved)."""
    while True:
        deadline = time.monotonic() + seconds
        texts = []
        while not texts and time.monotonic() < deadline:
            texts = [t for _, shown in alerts(p.game) for t in shown if t.startswith(UNSAVED)]
            time.sleep(0.2)
        if not texts:
            return
        unsaved(p, texts[0][len(UNSAVED):].split(": ")[0])


def after_press(p, known, title, heard):
    """The window that opens as an assistively pressed box closes. Under openbox it may open
    without the focus (the press is no input of the window manager's), and Orca then says only
    "1 unfocused dialog": told, and the window brought forward as the player would."""
    try:
        p.hear(heard, timeout=5)
    except GameError:
        p.unheard.append("the window %s, unfocused after a box's assistive press" % title)
        p.transcript.append("## the %s opened without the focus; brought forward" % title)
        p.game.to_front(p.game.wait_new_window(known))
        p.hear(heard)


def new_game_full(p, mount):
    """From the betting window, with the disk full (where a disk can be mounted): a new game by the
    menu's keys typed at once after Alt+F (none of them lost); its names and money cannot be saved,
    and that box, heard whole, answers an assistive press; then Exit Game ends the game."""
    game = p.game
    filler = fill(mount) if mount else None
    game.to_front(game.window_ids(MAIN_WINDOW)[-1])
    p.keys("alt+f", "n")
    p.hear(r"^New Game dialog How Many Human Players \?", step="a new game, its key right after Alt+F")
    known = game.window_ids(".")
    p.keys("Return")
    if filler:
        unsaved(p, "hum.dat")
        after_press(p, known, "names dialog", r"^Player Names dialog")
    else:
        p.hear(r"^Player Names dialog")
    p.hear(r"^Player One: text")
    known = game.window_ids(".")
    p.keys("Return")
    if filler:
        unsaved(p, "namen.dat, money.dat")
        # The venue the next race window draws cannot be stored either, unless it is the old one.
        more_unsaved(p)
        after_press(p, known, "next race window", r"Next Race is: ")
    else:
        p.hear(r"Next Race is: ", step="next race")
    p.keys("Return")
    if filler:
        # Nor the betting window's race card.
        more_unsaved(p)
    p.hear(r"^notification Betting for the race at .+\. Human 1, your turn: %d dollars\." % MONEY)
    if filler:
        os.unlink(filler)
    p.game.to_front(game.window_ids(MAIN_WINDOW)[-1])
    p.keys("alt+f")
    time.sleep(1)
    p.keys("e")
    # The game says its good-bye before its windows go.
    p.hear(GOOD_BYE, step="exit game")
    check(game.wait_exit() == 0, "Exit Game ends the game cleanly")
    p.transcript.append("## the game has ended")


def mounted_disk():
    """A small disk of its own for the game's folder (a tmpfs), or None where mount is refused."""
    mount = tempfile.mkdtemp(prefix="gallivex-sr-disk-")
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k,nr_inodes=200", "tmpfs", mount],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
        os.rmdir(mount)
        print("screenreader: mount refused, the full disk's box is not tried", flush=True)
        return None
    os.mkdir(os.path.join(mount, "game"))
    return mount


def gone(node):
    """Whether an accessible has gone from the tree (its window closed)."""
    try:
        return node.getState().contains(pyatspi.STATE_DEFUNCT)
    except Exception:
        return True


def started(p):
    """Starts the game and hears its start window. Orca says "Screen reader on." a moment before
    it listens to every program on the bus: on a busy machine a game that comes up in that moment
    goes unheard, and is started again (its folder as it was)."""
    for attempt in range(3):
        p.game.start()
        try:
            p.hear(r"^Gallivex dialog Gallivex is created in", timeout=15, step="start window")
            return
        except GameError:
            if attempt == 2:
                raise
            print("screenreader: the start window went unheard, the game started again", flush=True)
            p.game.kill()


class EarWalk(Walk):
    """The walk by keys alone with Orca listening: each move is the key a player types into the
    window that has the focus, and each window's hook waits until Orca has said what it must."""

    def __init__(self, game, player):
        super().__init__(game)
        self.p = player
        self.faults = []
        self.mark = 0  # where in Orca's phrases the computer players' bets began

    def audit(self, where):
        self.faults += audit(self.game, where)

    # -- the moves --------------------------------------------------------------------------------
    def move_start(self, window):
        self.p.keys("Return")

    def move_new_game(self, idle):
        self.p.menu("alt+f", "n", r"^New Game dialog How Many Human Players \?", "new game: how many humans")

    def move_count(self, window):
        self.p.keys("Return")

    def move_names(self, window):
        self.p.keys("Return")

    def move_next_race(self, window):
        self.p.keys("Return")

    def move_finish_placing(self, window, player):
        self.p.keys("Tab", "Tab", "Tab")
        self.p.hear(r"^Placing Finished " + BUTTON)
        self.mark = len(self.p.orca.spoken())
        self.p.keys("Return")

    def move_next(self, results):
        self.p.keys("Return")

    def answer_box(self, alert, button):
        """Enter answers OK; the quit question is answered as the hook chose (see Bankrupt)."""
        check(button == "OK", "a box answered by Enter: %s" % button)
        self.p.keys("Return")
        wait_until("the box to close", lambda: gone(alert))

    # -- the windows ----------------------------------------------------------------------------------
    def at_start(self, window):
        self.p.hear(r"^Start " + BUTTON)
        self.audit("start window")

    def at_box(self, alert, text):
        if text.startswith("Choose 'New Game'"):
            self.p.hear(r"^alert Choose 'New Game' from the File-Menu to start a new game\.", step="start message")
            self.audit("start message")
        elif re.match(r"Player (Two|Three|Four) bets\.\.\.$", text):
            # A box that opens as the one before it goes: Orca reads it as an alert, or, when it
            # took the box before it heard the key, its focused button, which says the box's text.
            self.p.hear(r"^(alert )?%s$" % re.escape(text), step="a computer player's box")
            self.audit("a computer player's box")
        else:
            raise GameError("a box the walk did not expect: %r" % text)

    def at_idle(self, window):
        self.p.hear_unless_newer(r"^Gallivex, no game(?: frame)?\.?$", "idle window")
        self.audit("idle window")

    def at_count(self, window):
        self.p.hear(r"^1 " + BUTTON)
        self.audit("player count")
        for n in range(2, self.humans + 1):
            self.p.keys("Tab")
            self.p.hear(r"^%d %s" % (n, BUTTON))

    def at_names(self, window):
        self.p.hear(r"^Player Names dialog", step="the names")
        # Orca 48 may say the name in the box without its caption.
        self.p.hear(r"^Player One: text|^Human 1$")
        self.audit("names")

    def at_next_race(self, window):
        self.venue = self.p.hear(r"Next Race is: (.+?)\.?$", step="next race").group(1)
        self.audit("next race")

    def at_betting(self, window):
        # The next race window closed before its news was read passes it on, and the betting
        # window says it first; the first betting of a run says the keys that speak.
        # A player without money is passed over, after his box (see Bankrupt).
        if state(self.game, "money.dat")[0] <= 0:
            return
        self.p.hear(r"^Betting(?: frame)?\.?$", step="betting, race %d" % self.race)
        keys = r" F2 says each player's money and whose turn it is, F3 says the last news again\."
        self.p.hear(r"^notification Betting for the race at %s\. %s, your turn: -?\d+ dollars\.(%s)?$"
                    % (re.escape(self.venue), re.escape(self.turn_name(1)), keys))
        self.audit("betting")

    def turn_name(self, player):
        return state(self.game, "namen.dat")[player - 1]

    def at_race(self, window):
        p = self.p
        p.hear_unless_newer(r"^Race(?: frame)?\.?$", "the race window")
        p.hear(r"^notification (.+\. )?The race is on\.$", step="the race")
        # Each computer player's bet was said, after his box or before the next one.
        said = p.orca.spoken()[self.mark:]
        for n in range(1, 5 - self.humans):
            p.expect_unless_newer(any(re.match(r"notification Computer %d bets \d+ dollars on .+?(?: to win|, places "
                                               r"\d+ to \d+)\." % n, s) for s in said),
                                  "computer %d's bet, said after his box (%r)" % (n, said))
        self.audit("race")
        p.hear(r"^notification .+ leads\.$", timeout=RACE_TIMEOUT)
        self.finish = p.hear(r"^notification At the finish: 1\. .+, 2\. .+, 3\. .+\.$", timeout=RACE_TIMEOUT).group(0)

    def at_results(self, window):
        p = self.p
        p.hear(r"^Race Results dialog", step="the results", timeout=RACE_TIMEOUT)
        heard = p.orca.seconds_between(self.finish, "DEFAULT: Interrupting presentation")
        p.transcript.append("## the finish was said %.1f s before the results window cut Orca off" % heard)
        # The race stands until the first three have had their time (the game's estimate: 100 ms
        # a character), so no interruption comes sooner.
        words = self.finish[len("notification "):]
        check(heard < 0 or heard >= 0.1 * len(words) - 0.5, "the finish cut off after %.1f s: %r" % (heard, words))
        self.results = p.hear(r"^notification Finishing order: 1\. .+ %s (wins|loses|keeps) .+ dollars\.$"
                              % re.escape(self.turn_name(1))).group(0)
        self.audit("results")


class RaceCycle(EarWalk):
    """Two human players: their bets by keys, refusals, the keys that speak, the computer players'
    boxes, the race and its results; in the second race's betting the side windows and the high
    score list, then a new game on a full disk and Exit Game."""

    humans = 2

    def __init__(self, game, player, mount):
        super().__init__(game, player)
        self.mount = mount

    def at_names(self, window):
        super().at_names(window)
        wait_until("the default names", lambda: text_of(self.game, "Player Four:") == "Computer 2")
        for n, caption in enumerate(("Player One:", "Player Two:", "Player Three:", "Player Four:")):
            if n:
                self.p.keys("Tab")
                self.p.hear("^" + caption + " text")
            word_moves(self.p, caption)
        check(text_of(self.game, "Player One:") == "Human 1", "the word moves changed a name")

    def at_turn(self, window, player):
        if self.race == 1:
            (self.first_turn if player == 1 else self.second_turn)()
        else:
            self.side_windows_by_ear()
            new_game_full(self.p, self.mount)
            self.stop()

    def first_turn(self):
        """Player one: a horse by its start number, Win, a stake too high (refused), then 100."""
        p, game = self.p, self.game
        p.keys("space")
        p.keys("Down")
        horse = p.hear(r"^(?:# 2 )?2, (.+?)" + RADIO + r"\.$").group(1)
        p.hear(r"^2 of 10")
        p.keys("Tab")
        p.hear(r"^Win" + RADIO + r"\.$")
        p.keys("space", "Tab")
        p.hear(r"^How much\? text")
        p.keys("9", "9", "9", "9", "Return")
        p.hear(r"^alert You don't have so much money jet !", step="player one: a bet refused")
        self.audit("a refusal")
        p.keys("Return")
        p.hear(r"^How much\? text")
        word_moves(p, "How much?")
        p.keys("ctrl+a", "1", "0", "0", "Return")
        p.hear(r"^notification 100 dollars on %s to win\.$" % re.escape(horse), step="player one: a bet taken")
        # The standings, and the last news again, from the stake box; neither is typed into it.
        stake = text_of(game, "How much?")
        p.keys("F2")
        p.hear(r"^notification Standings: Human 1, %d dollars; Human 2, %d dollars; Computer 1, %d dollars; "
               r"Computer 2, %d dollars\. Human 1's turn\.$" % (MONEY, MONEY, MONEY, MONEY), step="the standings key")
        p.keys("F3")
        p.hear(r"^notification 100 dollars on %s to win\.$" % re.escape(horse), step="the repeat key")
        check(text_of(game, "How much?") == stake, "the keys that speak typed into the stake box")

    def second_turn(self):
        """Player two: no horse chosen (refused), then the kind and the horse the focus comes to
        from the stake box, and 50 dollars."""
        p = self.p
        p.hear(r"^notification Human 2, your turn: %d dollars\.$" % MONEY, step="player two")
        p.keys("shift+Tab", "shift+Tab", "shift+Tab")
        p.hear(r"^How much\? text")
        p.keys("5", "0", "Return")
        p.hear(r"^alert Choose a horse !", step="player two: a bet refused")
        p.keys("Return")
        p.hear(r"^How much\? text")
        p.keys("shift+Tab")
        kind = p.hear(r"^(Win|Pool \d, places (\d+) to (\d+))" + RADIO + r"\.$")
        p.keys("space", "shift+Tab")
        horse = p.hear(r"^(?:# \d+ )?\d+, (.+?)" + RADIO + r"\.$").group(1)
        p.keys("space", "Tab", "Tab")
        p.hear(r"^How much\? text")
        p.keys("Return")
        spoken = " to win." if kind.group(1) == "Win" else ", places %s to %s." % (kind.group(2), kind.group(3))
        p.hear(r"^notification 50 dollars on %s%s$" % (re.escape(horse), re.escape(spoken)),
               step="player two: a bet taken")

    def at_results(self, window):
        super().at_results(window)
        check(re.search(r"Human 1 (wins \d+ dollars, now \d+|loses 100 dollars, now 4900) dollars\.", self.results),
              "player one's settlement: %r" % self.results)
        check(re.search(r" Human 2 .+ Computer 1 .+ Computer 2 .+ dollars\.$", self.results),
              "everybody's settlement: %r" % self.results)

    def back_at_betting(self):
        """The betting window again, its name said as it takes the focus back from a side window
        or a box (Orca 48 says only the control the focus comes to)."""
        self.p.hear_unless_newer(r"^Betting(?: frame)?\.?$", "the betting window again")

    def side_windows_by_ear(self):
        """The high score list shown and added to, the side windows, the list cleared."""
        p, game = self.p, self.game
        p.menu("alt+f", "s", r"^High Score dialog", "the high score list")
        p.hear(r"^notification High Score: 1\. .+, -?\d+ dollars; 2\. .+; 5\. .+\.$")
        self.audit("high score")
        p.keys("Return")
        self.back_at_betting()
        # Adding to the high score is heard with who went in and with how much (a tie of the
        # richest adds nobody, and says so).
        p.menu("alt+f", "a", r"^alert (High Score Adding - successful: .+ with -?\d+ dollars\.|Two or more Players)",
               "high score add")
        p.keys("Return")
        self.back_at_betting()
        # The side windows: help (its scroll bar), info, top horses, the player names dialog.
        for menu, item, heard, where in (("alt+question", "h", r"^Help Index dialog", "help"),
                                         ("alt+question", "i", r"^Info dialog", "info"),
                                         ("alt+f", "t", r"^Top Horses dialog", "top horses"),
                                         ("alt+o", "p", r"^Player Names dialog", "player names")):
            p.menu(menu, item, heard, where)
            time.sleep(1)
            self.audit(where)
            if where == "help":
                # The help is a text read by line and by paragraph, and Escape leaves it.
                p.hear(r"^Gallivex - Help Index (?:Help text )?read only text")
                p.keys("Down")
                p.hear(r"^1\. System Requirements$", step="help: the next line")
                p.keys("ctrl+Down")
                p.hear(r"^notification 2\. Foreword\.?$", step="help: the next paragraph")
                p.keys("ctrl+End", "Up")
                p.hear(r"F2 says each player's money", step="help: the keys, at the end")
                p.keys("Up", "Up")
                p.hear(r"Pool 3, places 6 to 10: pays 2 times the stake, the stake included\.|A bet that loses")
                p.keys("Escape")
            elif where in ("info", "top horses"):
                # What the window shows is said as it opens, not only its title and button.
                p.hear(r"^notification Gallivex\. Version 1\.00\. .+\. Windows 95/98 Version\.$" if where == "info"
                       else r"^notification Best times at 1 Mile, 2 Miles and 3 Miles: 1\. Barbie Girl: 1: 36, "
                            r"1: 55, 1: 52; .+; 10\. The Duke: 1: 30, 1: 31, 1: 35\.$")
                p.keys("Return")
            else:
                word_moves(p, "Player One:")
                # Escape keeps the dialog open, and says the two ways out.
                p.keys("Escape")
                p.hear(r"^notification OK keeps the names, Cancel leaves them\.$", step="player names: Escape")
                game.close_box(game.focused())
            self.back_at_betting()
        # Escape out of a menu says it closed; the choosing mode is said as it is chosen, by
        # hand and back.
        p.menu("alt+f", None, r"File menu", "menus: open")
        p.keys("Escape")
        p.hear(r"^notification Menu closed\.$", step="menus: Escape")
        p.keys("Escape")
        p.menu("alt+o", "m", r"^notification You now choose the place of each race yourself\.$", "choosing by hand")
        p.menu("alt+o", "a", r"^notification The place of each race is now chosen automatically\.$", "choosing again")
        # The high score list cleared; its box answered by an assistive press, as a switch or
        # voice control answers it.
        p.menu("alt+f", "c", r"^alert High Score Clearing - successful", "high score clear")
        answer(game, "High Score Clearing - successful ")
        self.back_at_betting()


class Bankrupt(EarWalk):
    """One human player, who stakes all his money on the card's weakest horse to win, three times,
    race after race, until it is gone. The box says who has no money by name (it shows the seat),
    and the quit question follows: No, by an assistive press, keeps the game going (the computer
    players bet on); Yes, by its key, ends it."""

    humans = 1

    def __init__(self, game, player, name, quit):
        super().__init__(game, player)
        self.name, self.quit = name, quit
        self.asked = False

    def at_names(self, window):
        super().at_names(window)
        self.p.keys(*self.name)  # over the default name, which is selected

    def at_turn(self, window, player):
        p, card = self.p, self.card
        venue = state(self.game, "ort.dat")[0]
        weakest = min(range(10), key=lambda i: (sc.STRENGTH[card[i]][venue - 1], i))
        stake = state(self.game, "money.dat")[0]
        p.keys("space", *["Down"] * weakest)
        p.hear(r"^(?:# %d )?%d, %s" % (weakest + 1, weakest + 1, re.escape(card[weakest])),
               step="race %d: all on the weakest horse" % self.race)
        p.keys("Tab")
        p.hear(r"^Win" + RADIO + r"\.$")
        p.keys("space", "Tab")
        p.hear(r"^How much\? text")
        for bet in range(3):
            p.keys("ctrl+a", *str(stake), "Return")
            p.hear(r"^notification %d dollars on %s to win\.$" % (stake, re.escape(card[weakest])))

    def at_box(self, alert, text):
        if text == "Player One has no money !":
            # What is heard is the name, not the seat the box shows.
            self.p.hear(r"^(alert )?%s has no money!$" % re.escape(self.name), step="%s has no money" % self.name)
        elif text == QUIT_QUESTION:
            self.p.hear(r"^(alert )?" + re.escape(QUIT_QUESTION), step="the quit question")
            self.asked = True
            return "Yes" if self.quit else "No"
        elif self.asked and text == "Player Two bets...":
            self.p.hear(r"^(alert )?Player Two bets\.\.\.$", step="No: the game goes on")
            self.stop()
        else:
            return super().at_box(alert, text)
        return None

    def answer_box(self, alert, button):
        if button == "No":
            close_box(self.game, alert, "No")  # an assistive press
        elif button == "Yes":
            self.p.keys("y")
            self.p.hear(GOOD_BYE, step="Yes: the good-bye")
            check(self.game.wait_exit() == 0, "Yes to the quit question ends the game cleanly")
            self.p.transcript.append("## Yes: the game has ended")
            self.stop()
        else:
            super().answer_box(alert, button)


def play(binary, shots):
    x = XServer()
    env = dict(os.environ, DISPLAY=x.display)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca(env)
    mount = mounted_disk()
    game = PlayedGame(binary, folder=os.path.join(mount, "game") if mount else None, xserver=x)
    transcript = []
    faults = []
    try:
        orca.start()
        p = Player(game, orca, transcript)
        started(p)
        walk = RaceCycle(game, p, mount).run()
        faults += walk.faults
        game.close()
        # Two games of one human who loses all: the quit question answered both ways.
        for name, quit in (("Anna", False), ("Bert", True)):
            p.game = game = PlayedGame(binary, xserver=x)
            started(p)
            faults += Bankrupt(game, p, name, quit).run().faults
            game.close()
        # A notification is never read empty (as one shown by a window closing at once would be).
        check("notification." not in orca.spoken(), "an empty notification was read")
        check(not faults, "the audit found:\n" + "\n".join(faults))
        if p.unheard:
            print("screenreader: noted, not failed (Orca %d): %s" % (orca.version, "; ".join(p.unheard)), flush=True)
    finally:
        game.kill()
        orca.stop()
        transcript.extend(orca.fresh())
        with open(os.path.join(shots, "screenreader-speech.txt"), "w") as f:
            f.write("\n".join(transcript) + "\n")
        # Orca's own log beside it: the events it took and dropped, and where it cut speech off.
        shutil.copyfile(orca.log, os.path.join(shots, "screenreader-orca.log"))
        orca.close()
        game.close()
        wm.terminate()
        launcher.terminate()
        wm.wait(10)
        launcher.wait(10)
        x.stop()
        if mount:
            subprocess.run(["umount", mount])
            shutil.rmtree(mount, ignore_errors=True)


if __name__ == "__main__":
    play(sys.argv[1], sys.argv[2])
    print("screen reader: ok")
