"""A whole race cycle played by ear: two human players, keys alone, with the Orca screen reader
on the test's own buses under openbox. Every step asserts on what Orca said (its debug log):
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
from gamedriver import Game, GameError, XServer, check, wait_until
from gameplay import alerts, answer, money, race_card_shown, state
from screenreader import Orca
from test_fulldisk import fill, unsaved_box

SAY_TIMEOUT = 20
RACE_TIMEOUT = 90
MONEY = 5000
MAIN_WINDOW = "^Gallivex Version 1.00$"
QUIT_QUESTION = "All human Players have no money. Do you want to quit now?"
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
        """A menu item by its access keys. A key typed before the menu has opened is lost, so
        the menu is opened again until the window it opens speaks."""
        for attempt in range(3):
            self.game.to_front(self.game.window_ids("^Gallivex Version 1.00$")[-1])
            self.keys(menu_key)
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


def start_to_idle(p):
    """The start window, the start message, the idle window, by ear; returns the audit's faults."""
    game, faults = p.game, []
    # The start window, the start message, the idle window. Orca says "Screen reader on." a
    # moment before it listens to every program on the bus: on a busy machine a game that
    # comes up in that moment goes unheard, and is started again (its folder as it was).
    for attempt in range(3):
        game.start()
        try:
            p.hear(r"^Gallivex dialog Gallivex is created in", timeout=15, step="start window")
            break
        except GameError:
            if attempt == 2:
                raise
            print("screenreader: the start window went unheard, the game started again", flush=True)
            game.kill()
    p.hear(r"^Start " + BUTTON)
    faults += audit(game, "start window")
    p.keys("Return")
    p.hear(r"^alert Choose 'New Game' from the File-Menu to start a new game\.", step="start message")
    faults += audit(game, "start message")
    p.keys("Return")
    p.hear_unless_newer(r"^Gallivex, no game(?: frame)?\.?$", "idle window")
    faults += audit(game, "idle window")
    return faults


def new_game_of_one(p, name):
    """From the idle window: a new game with one human player of this name, to its first betting."""
    p.menu("alt+f", "n", r"^New Game dialog How Many Human Players \?", "new game: one human, %s" % name)
    p.hear(r"^1 " + BUTTON)
    p.keys("Return")
    p.hear(r"^Player One: text", step="the names")
    p.keys(*name)
    p.keys("Return")
    p.hear(r"Next Race is: ", step="next race")
    p.keys("Return")
    p.hear(r"^notification Betting for the race at .+\. %s, your turn: %d dollars\." % (re.escape(name), MONEY),
           step="betting")


def go_broke(p, name):
    """From the betting window: the player stakes all his money on the card's weakest horse to win,
    three times, race after race, until it is gone. Returns as the next betting window asks."""
    game = p.game
    for race in range(1, 5):
        card = race_card_shown(game)
        venue = state(game, "ort.dat")[0]
        weakest = min(range(10), key=lambda i: (sc.STRENGTH[card[i]][venue - 1], i))
        stake = money(game)[0]
        p.keys("space", *["Down"] * weakest)
        p.hear(r"^(?:# %d )?%d, %s" % (weakest + 1, weakest + 1, re.escape(card[weakest])),
               step="race %d: all on the weakest horse" % race)
        p.keys("Tab")
        p.hear(r"^Win" + RADIO + r"\.$")
        p.keys("space", "Tab")
        p.hear(r"^How much\? text")
        for bet in range(3):
            p.keys("ctrl+a", *str(stake), "Return")
            p.hear(r"^notification %d dollars on %s to win\.$" % (stake, re.escape(card[weakest])))
        p.keys("Tab", "Tab", "Tab")
        p.hear(r"^Placing Finished " + BUTTON)
        p.keys("Return")
        for seat in ("Two", "Three", "Four"):
            # Every computer player's box says its text, heard as an alert or on its button.
            p.hear(r"^(alert )?Player %s bets\.\.\.$" % seat)
            p.keys("Return")
        p.hear(r"^notification At the finish: 1\. .+, 2\. .+, 3\. .+\.$", timeout=RACE_TIMEOUT, step="the race")
        p.hear(r"^notification Finishing order: 1\. .+ %s (wins|loses|keeps) " % re.escape(name),
               timeout=RACE_TIMEOUT)
        p.keys("Return")
        p.hear(r"Next Race is: ")
        p.keys("Return")
        if money(game)[0] <= 0:
            return
        p.hear(r"^notification Betting for the race at .+\. %s, your turn: " % re.escape(name))
    raise GameError("%s still has money after four races" % name)


def bankrupt(p, binary, quit):
    """A game of one human who loses everything: the box says who, by name, and the quit question
    follows. No (by an assistive press) keeps the game going; Yes (by its key) ends it."""
    name = "Bert" if quit else "Anna"
    p.game = game = Game(binary, xserver=p.game.x)
    try:
        start_to_idle(p)
        new_game_of_one(p, name)
        go_broke(p, name)
        # The box shows the seat ("Player One has no money !"); what is heard is the name.
        p.hear(r"^(alert )?%s has no money!$" % name, step="%s has no money" % name)
        p.keys("Return")
        p.hear(r"^(alert )?" + re.escape(QUIT_QUESTION), step="the quit question")
        if quit:
            p.keys("y")
            check(game.wait_exit() == 0, "Yes to the quit question ends the game cleanly")
        else:
            answer(game, QUIT_QUESTION, "No")
            p.hear(r"^(alert )?Player Two bets\.\.\.$", step="No: the game goes on")
    finally:
        game.close()


def unsaved(p, files):
    """The box that says these files could not be saved: heard whole, and answered by an assistive
    press on its OK (a switch's or voice control's), which closes it."""
    box = unsaved_box(files)
    p.hear(r"^(alert )?" + re.escape(box) + "$", step="%s not saved: its box" % files)
    answer(p.game, box)


def box_showing(game, text, seconds):
    """Whether a box that shows this text opens within so many seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if any(text in texts for _, texts in alerts(game)):
            return True
        time.sleep(0.2)
    return False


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
        if box_showing(game, unsaved_box("ort.dat"), 3):
            unsaved(p, "ort.dat")
        after_press(p, known, "next race window", r"Next Race is: ")
    else:
        p.hear(r"Next Race is: ", step="next race")
    p.keys("Return")
    p.hear(r"^notification Betting for the race at .+\. Human 1, your turn: %d dollars\." % MONEY)
    if filler:
        os.unlink(filler)
    p.game.to_front(game.window_ids(MAIN_WINDOW)[-1])
    p.keys("alt+f")
    time.sleep(1)
    p.keys("e")
    check(game.wait_exit() == 0, "Exit Game ends the game cleanly")
    p.transcript.append("## exit game: the game has ended")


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


def play(binary, shots):
    x = XServer()
    env = dict(os.environ, DISPLAY=x.display)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca(env)
    mount = mounted_disk()
    game = Game(binary, folder=os.path.join(mount, "game") if mount else None, xserver=x)
    transcript = []
    faults = []
    try:
        orca.start()
        p = Player(game, orca, transcript)

        faults += start_to_idle(p)

        # New game: the count question, two humans, the names.
        p.menu("alt+f", "n", r"^New Game dialog How Many Human Players \?", "new game: how many humans")
        p.hear(r"^1 " + BUTTON)
        faults += audit(game, "player count")
        p.keys("Tab")
        p.hear(r"^2 " + BUTTON)
        p.keys("Return")
        p.hear(r"^Player Names dialog", step="the names")
        p.hear(r"^Player One: text")
        wait_until("the default names", lambda: text_of(game, "Player Four:") == "Computer 2")
        faults += audit(game, "names")
        for n, caption in enumerate(("Player One:", "Player Two:", "Player Three:", "Player Four:")):
            if n:
                p.keys("Tab")
                p.hear("^" + caption + " text")
            word_moves(p, caption)
        check(text_of(game, "Player One:") == "Human 1", "the word moves changed a name")

        # The next race: its venue is spoken.
        p.keys("Return")
        venue = p.hear(r"Next Race is: (.+?)\.?$", step="next race").group(1)
        faults += audit(game, "next race")

        # Betting: the venue and whose turn, with name and money. The next race window closed before
        # its news was read passes it on, and the betting window says it first.
        p.keys("Return")
        p.hear(r"^Betting(?: frame)?\.?$", step="betting: player one")
        # The first betting of the run says the keys that speak.
        p.hear(r"^notification Betting for the race at %s\. Human 1, your turn: %d dollars\. "
               r"F2 says each player's money and whose turn it is, F3 says the last news again\.$"
               % (re.escape(venue), MONEY))
        faults += audit(game, "betting")

        # Player one: a horse by its start number, Win, a stake too high (refused), then 100.
        p.keys("space")
        p.keys("Down")
        horse1 = p.hear(r"^(?:# 2 )?2, (.+?)" + RADIO + r"\.$").group(1)
        p.hear(r"^2 of 10")
        p.keys("Tab")
        p.hear(r"^Win" + RADIO + r"\.$")
        p.keys("space", "Tab")
        p.hear(r"^How much\? text")
        p.keys("9", "9", "9", "9", "Return")
        p.hear(r"^alert You don't have so much money jet !", step="player one: a bet refused")
        faults += audit(game, "a refusal")
        p.keys("Return")
        p.hear(r"^How much\? text")
        word_moves(p, "How much?")
        p.keys("ctrl+a", "1", "0", "0", "Return")
        p.hear(r"^notification 100 dollars on %s to win\.$" % re.escape(horse1), step="player one: a bet taken")
        # The standings, and the last news again, from the stake box; neither is typed into it.
        stake = text_of(game, "How much?")
        p.keys("F2")
        p.hear(r"^notification Standings: Human 1, %d dollars; Human 2, %d dollars; Computer 1, %d dollars; "
               r"Computer 2, %d dollars\. Human 1's turn\.$" % (MONEY, MONEY, MONEY, MONEY), step="the standings key")
        p.keys("F3")
        p.hear(r"^notification 100 dollars on %s to win\.$" % re.escape(horse1), step="the repeat key")
        check(text_of(game, "How much?") == stake, "the keys that speak typed into the stake box")
        p.keys("Tab", "Tab", "Tab")
        p.hear(r"^Placing Finished " + BUTTON)
        p.keys("Return")
        p.hear(r"^notification Human 2, your turn: %d dollars\.$" % MONEY, step="player two")

        # Player two: no horse chosen (refused), then the kind and the horse the focus comes to
        # from the stake box, and 50 dollars.
        p.keys("shift+Tab", "shift+Tab", "shift+Tab")
        p.hear(r"^How much\? text")
        p.keys("5", "0", "Return")
        p.hear(r"^alert Choose a horse !", step="player two: a bet refused")
        p.keys("Return")
        p.hear(r"^How much\? text")
        p.keys("shift+Tab")
        kind = p.hear(r"^(Win|Pool \d, places (\d+) to (\d+))" + RADIO + r"\.$")
        p.keys("space", "shift+Tab")
        horse2 = p.hear(r"^(?:# \d+ )?\d+, (.+?)" + RADIO + r"\.$").group(1)
        p.keys("space", "Tab", "Tab")
        p.hear(r"^How much\? text")
        p.keys("Return")
        spoken = " to win." if kind.group(1) == "Win" else ", places %s to %s." % (kind.group(2), kind.group(3))
        p.hear(r"^notification 50 dollars on %s%s$" % (re.escape(horse2), re.escape(spoken)),
               step="player two: a bet taken")

        # The computer players: their boxes, and the bet each placed.
        p.keys("Tab", "Tab", "Tab")
        p.hear(r"^Placing Finished " + BUTTON)
        p.keys("Return")
        p.hear(r"^alert Player Three bets\.\.\.", step="the computer players")
        faults += audit(game, "a computer player's box")
        p.keys("Return")
        # The second box opens as the first one goes: Orca reads it as an alert, or, when it took the
        # box before it heard the key, its focused button, which says the box's text. Orca 48 may
        # say it before the bet of the box answered.
        p.hear_all([r"^notification Computer 1 bets \d+ dollars on .+\.$", r"^(alert )?Player Four bets\.\.\.$"])
        p.keys("Return")

        # The race: its start, the leader now and then, the first three.
        # The last bet closes the betting window at once; the race window says it as it opens.
        p.hear_unless_newer(r"^Race(?: frame)?\.?$", "the race window")
        last = p.hear(r"^notification Computer 2 bets \d+ dollars on .+?(?: to win|, places \d+ to \d+)\."
                      r"( The race is on\.)?")
        if not last.group(1):
            p.hear(r"^notification The race is on\.")
        faults += audit(game, "race")
        p.hear(r"^notification .+ leads\.$", timeout=RACE_TIMEOUT)
        finish = p.hear(r"^notification At the finish: 1\. .+, 2\. .+, 3\. .+\.$", timeout=RACE_TIMEOUT).group(0)

        # The results: the order, and each player's win or loss and new money.
        p.hear(r"^Race Results dialog", step="the results", timeout=RACE_TIMEOUT)
        heard = orca.seconds_between(finish, "DEFAULT: Interrupting presentation")
        transcript.append("## the finish was said %.1f s before the results window cut Orca off" % heard)
        # The race stands until the first three have had their time (the game's estimate: 100 ms
        # a character), so no interruption comes sooner.
        words = finish[len("notification "):]
        check(heard < 0 or heard >= 0.1 * len(words) - 0.5,
              "the finish cut off after %.1f s: %r" % (heard, words))
        results = p.hear(r"^notification Finishing order: 1\. .+ Human 1 (wins|loses|keeps) .+ Human 2 .+ "
                         r"Computer 1 .+ Computer 2 .+ dollars\.$").group(0)
        check(re.search(r"Human 1 (wins \d+ dollars, now \d+|loses 100 dollars, now 4900) dollars\.", results),
              "player one's settlement: %r" % results)
        faults += audit(game, "results")

        # The next race, then the high score list from the betting window's menu.
        p.keys("Return")
        p.hear(r"Next Race is: ", step="the next race")
        p.keys("Return")
        p.hear(r"^notification Betting for the race at .+ Human 1, your turn: -?\d+ dollars\.$")
        p.menu("alt+f", "s", r"^High Score dialog", "the high score list")
        p.hear(r"^notification High Score: 1\. .+, -?\d+ dollars; 2\. .+; 5\. .+\.$")
        faults += audit(game, "high score")
        p.keys("Return")
        p.hear(r"^Betting(?: frame)?\.?$")
        # Adding to the high score is heard with who went in and with how much (a tie of the
        # richest adds nobody, and says so).
        p.menu("alt+f", "a", r"^alert (High Score Adding - successful: .+ with -?\d+ dollars\.|Two or more Players)",
               "high score add")
        p.keys("Return")
        p.hear(r"^Betting(?: frame)?\.?$")

        # The side windows: help (its scroll bar), info, top horses, the player names dialog.
        for menu, item, heard, where in (("alt+question", "h", r"^Help Index dialog", "help"),
                                         ("alt+question", "i", r"^Info dialog", "info"),
                                         ("alt+f", "t", r"^Top Horses dialog", "top horses"),
                                         ("alt+o", "p", r"^Player Names dialog", "player names")):
            p.menu(menu, item, heard, where)
            time.sleep(1)
            faults += audit(game, where)
            if where == "help":
                # The help is a text read by line and by paragraph, and Escape leaves it.
                p.hear(r"^Gallivex - Help Index read only text")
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
            elif where == "player names":
                word_moves(p, "Player One:")
                game.close_box(game.focused())
            else:
                p.keys("Return")
            p.hear(r"^Betting( frame)?\.?$")

        # The high score list cleared; its box answered by an assistive press, as a switch or
        # voice control answers it.
        p.menu("alt+f", "c", r"^alert High Score Clearing - successful", "high score clear")
        answer(game, "High Score Clearing - successful ")
        p.hear(r"^Betting(?: frame)?\.?$")
        new_game_full(p, mount)
        # A notification is never read empty (as one shown by a window closing at once would be).
        check("notification." not in orca.spoken(), "an empty notification was read")
        check(not faults, "the audit found:\n" + "\n".join(faults))
        game.close()
        # Two games of one human who loses all: the quit question answered both ways.
        bankrupt(p, binary, quit=False)
        bankrupt(p, binary, quit=True)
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
