"""Game-level helpers over the driver: the boxes, the betting window (bets, the panel, the
placings), the race, the results window and its settlement, the next race and the choosing
window. The rules' tables and the state-file checks live in statecheck.py."""

import time

import pyatspi

import statecheck as sc
from gamedriver import (DEFAULT_TIMEOUT, PLAYER_CAPTIONS, BusStall, option_caption, Game, GameEnded, GameError, check,
                        wait_until)

RACE_TIMEOUT = 90.0  # a slow race is over in 15 s; a loaded machine may take far longer
BUS_TIMEOUT = 20.0   # a loaded machine can be slow to put a new program on the bus




class PlayedGame(Game):
    """The game as the game-level helpers drive it: a look at the game fails at once with
    GameEnded when its process has ended, and a look into a tree that changes meanwhile is
    tried again."""

    betting_window = None  # the X window of the betting window, once one has opened

    def start(self, retry_stalls=True):
        """Starts the game; with retry_stalls, a start that the accessibility bus does not
        take is killed and made again (nothing but the start files has been written then)."""
        for attempt in range(3):
            super().start()
            if not retry_stalls:
                return self
            try:
                self.app()
                return self
            except BusStall:
                print("the accessibility bus did not take the game; starting it again", flush=True)
                self.kill()
        raise BusStall("three starts in a row never came on the accessibility bus")

    def alive(self):
        if self.proc is None or self.proc.poll() is not None:
            raise GameEnded("the game has ended")

    def app(self):
        def find():
            self.alive()
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.get_process_id() == self.proc.pid:
                    return a
            return None
        try:
            return wait_until("the game on the accessibility bus", find, BUS_TIMEOUT)
        except GameEnded:
            raise
        except GameError as e:
            raise BusStall(str(e)) from None

    def alert_texts(self):
        return [t for _, texts in alerts(self) for t in texts]

    def file(self, name):
        self.alive()
        return super().file(name)

    def window_ids(self, title_regex):
        self.alive()
        return super().window_ids(title_regex)


def alerts(game):
    """The open message boxes: (box node, its label texts as shown). A box heard in words of its
    own (a name where it shows a seat) keeps what it shows as its label's description."""
    def look():
        found = []
        for alert in pyatspi.findAllDescendants(game.app(), lambda n: n.getRole() == pyatspi.ROLE_ALERT):
            labels = pyatspi.findAllDescendants(alert, lambda n: n.getRole() == pyatspi.ROLE_LABEL)
            found.append((alert, [l.description or l.name for l in labels if l.description or l.name]))
        return found
    return wait_until("a look at the boxes", lambda: [look()])[0]


def _defunct(node):
    try:
        return node.getState().contains(pyatspi.STATE_DEFUNCT)
    except Exception:
        return True


def close_box(game, alert, button="OK"):
    """Presses a button of one open box and waits until the box has gone."""
    target = pyatspi.findDescendant(
        alert, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == button)
    if target is None:
        raise GameError("the box %r has no button %r" % (alert.name, button))
    target.queryAction().doAction(0)
    wait_until("the box %r to close" % alert.name, lambda: _defunct(alert))


def answer(game, text, button="OK", timeout=DEFAULT_TIMEOUT):
    """Waits for the box that shows text and closes it with button."""
    def find():
        for alert, texts in alerts(game):
            if text in texts:
                return alert
        return None
    close_box(game, wait_until("the box %r" % text, find, timeout), button)


def answer_next(game, button="OK", timeout=DEFAULT_TIMEOUT):
    """Waits for a box, closes the top one with button and returns its text."""
    alert, texts = wait_until("a box", lambda: alerts(game)[-1:], timeout)[0]
    close_box(game, alert, button)
    return " ".join(texts)


def answer_boxes(game, done, answers=None, timeout=DEFAULT_TIMEOUT):
    """Closes every box that comes, with OK or with the button answers gives for its text,
    until done() holds with no box open. Returns the texts of the boxes, in order."""
    answers = answers or {}
    seen = []
    deadline = time.monotonic() + timeout
    while True:
        open_boxes = alerts(game)
        if not open_boxes:
            if done():
                return seen
        # Boxes can stand on one another; only the top one, the last opened, can close.
        for alert, texts in open_boxes[-1:]:
            text = " ".join(texts)
            seen.append(text)
            close_box(game, alert, answers.get(text, "OK"))
            deadline = time.monotonic() + timeout
        if time.monotonic() > deadline:
            raise GameError("timed out; boxes so far: %s" % seen)
        time.sleep(0.05)


def showing(game, name, role):
    """Whether a control with this name is on screen now."""
    def match(n):
        try:
            return (n.name == name and n.getRole() == role
                    and n.getState().contains(pyatspi.STATE_SHOWING))
        except Exception:
            return False
    return wait_until("a look for %r" % name,
                      lambda: [pyatspi.findDescendant(game.app(), match) is not None])[0]


def menu_keys(game, window, menu_key, item_key, item_caption, attempts=3):
    """A menu item by its access keys, as a player types them. A key that comes while a box
    is closing is dropped by the box's modality, so the menu is opened again until it shows."""
    for attempt in range(attempts):
        game.keys(window, "alt+" + menu_key)
        try:
            wait_until("the menu with %r" % item_caption,
                       lambda: showing(game, item_caption, pyatspi.ROLE_MENU_ITEM), 5)
            break
        except GameEnded:
            raise
        except GameError:
            if attempt == attempts - 1:
                raise
            game.keys(window, "Escape")
    game.keys(window, item_key)


def menu_item(game, caption):
    """Chooses a menu item through the accessibility tree (no access key needed). The call
    returns only when the item's handler has, so never for an item that shows a box."""
    game.node(caption, pyatspi.ROLE_MENU_ITEM, showing=False).queryAction().doAction(0)


def state(game, name):
    return sc.parse(name, game.file(name))


def money(game):
    return state(game, "money.dat")


# The betting window ----------------------------------------------------------------------
def _label_right_of(game, caption, anchor=None):
    """The text of the label on the same row as the label caption (or the node anchor),
    right of it: the game's value labels have no names of their own."""
    anchor = anchor or game.node(caption, pyatspi.ROLE_LABEL)
    a = anchor.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    best = None
    parent = anchor.parent
    for i in range(parent.childCount):
        n = parent.getChildAtIndex(i)
        if n.getRole() != pyatspi.ROLE_LABEL:
            continue
        e = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if e.x > a.x and abs((e.y + e.height / 2) - (a.y + a.height / 2)) < a.height / 2:
            if best is None or e.x < best[0]:
                best = (e.x, n.name)
    if best is None:
        raise GameError("no label beside %r" % caption)
    return best[1]


def panel(game):
    """The player panel: (caption such as "Player Two:", name, money text)."""
    which = [n.name for n in pyatspi.findAllDescendants(
        game.node("Name:", pyatspi.ROLE_LABEL).parent,
        lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name in PLAYER_CAPTIONS)]
    return (which[0] if which else None, _label_right_of(game, "Name:"),
            _label_right_of(game, "Money: $"))


def placings(game):
    return [_label_right_of(game, "%d." % s) for s in (1, 2, 3)]


def race_card_shown(game):
    """The captions of the ten horse buttons, in start-number order."""
    buttons = pyatspi.findAllDescendants(
        game.app(), lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and option_caption(n.name) in sc.HORSES
        and n.getState().contains(pyatspi.STATE_SHOWING))
    return tuple(option_caption(b.name) for b in sorted(
        buttons, key=lambda b: b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y))


def wait_betting(game, timeout=DEFAULT_TIMEOUT):
    """Waits for the betting window with its race card drawn; returns the race card."""
    game.node("Place Horse", pyatspi.ROLE_PUSH_BUTTON, timeout)

    def drawn():
        try:
            card = race_card_shown(game)
            return card if card in sc.RACE_CARDS and tuple(state(game, "horses.dat")) == card else None
        except (OSError, sc.StateError):
            return None
    return wait_until("the race card", drawn, timeout)


def bet(game, horse, kind, stake, by_mouse=False):
    """Chooses horse and kind, enters the stake and presses "Place Horse". With by_mouse the
    buttons are clicked and the stake typed, then Enter pressed."""
    if by_mouse:
        window = game.betting_window
        game.click_node(game.node(horse, pyatspi.ROLE_RADIO_BUTTON))
        game.click_node(game.node(kind, pyatspi.ROLE_RADIO_BUTTON))
        box = game.node("How much?", pyatspi.ROLE_TEXT)
        game.click_node(box)
        game.keys(window, "ctrl+a", "BackSpace")
        game.type(window, str(stake))
        wait_until("the stake typed", lambda: box.queryText().getText(0, -1) == str(stake))
        game.keys(window, "Return")
    else:
        game.press(horse, pyatspi.ROLE_RADIO_BUTTON)
        game.press(kind, pyatspi.ROLE_RADIO_BUTTON)
        game.set_text("How much?", str(stake))
        game.press("Place Horse")


def placing_text(horse, kind, stake):
    low, high = sc.KINDS[kind]
    kind_text = "Win" if (low, high) == (1, 1) else "%d-%d" % (low, high)
    return "%s  %s  $%d" % (horse, kind_text, stake)


def slot_bytes(horse, kind, stake):
    low, high = sc.KINDS[kind]
    return sc.encode_numbers([1]) + sc.encode_texts([horse]) + sc.encode_numbers([low, high, stake])


def place_bet(game, player, slot, horse, kind, stake, by_mouse=False):
    """A bet that must be taken: it lands in its slot file and in its placing label."""
    bet(game, horse, kind, stake, by_mouse)
    name = sc.slot_name(player, slot)
    want = slot_bytes(horse, kind, stake)
    wait_until("%s to hold the bet" % name, lambda: game.file(name) == want)
    shown = placing_text(horse, kind, stake)
    wait_until("placing %d to read %r" % (slot, shown), lambda: placings(game)[slot - 1] == shown)


def refused_bet(game, horse, kind, stake, message):
    """A bet that must be refused with message, changing no file."""
    before = sc.snapshot(game.folder)
    bet(game, horse, kind, stake)
    answer(game, message)
    check(sc.snapshot(game.folder) == before, "a refused bet changed no file")


def finish_placing(game, next_player=None):
    """"Placing Finished"; with next_player, waits until the panel shows him (the press is
    handled after it returns, and a bet entered meanwhile would be cleared or go to the
    player before)."""
    game.press("Placing Finished")
    if next_player is not None:
        wait_until("player %d in the panel" % next_player,
                   lambda: panel(game)[0] == PLAYER_CAPTIONS[next_player - 1])


def play_out_betting(game, answers=None, timeout=RACE_TIMEOUT):
    """Closes the boxes of the computer players' turns and of players without money until
    the betting window has gone; returns the boxes' texts in order."""
    return answer_boxes(game, lambda: not showing(game, "Place Horse", pyatspi.ROLE_PUSH_BUTTON),
                        answers, timeout)


# The race and its results ----------------------------------------------------------------
def wait_results(game, timeout=RACE_TIMEOUT):
    game.node("OK, go to next Race", pyatspi.ROLE_PUSH_BUTTON, timeout)


def results_shown(game):
    """The results window's texts: the names by place, then each player's gain text and new
    money text."""
    order = [_label_right_of(game, "%d." % k) for k in range(1, 11)]
    gains = [_label_right_of(game, c) for c in PLAYER_CAPTIONS]
    kontos = pyatspi.findAllDescendants(
        game.node("Winnings:", pyatspi.ROLE_LABEL).parent,
        lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == "New Konto:")
    kontos.sort(key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
    return order, gains, [_label_right_of(game, "New Konto:", n) for n in kontos]


def gain_text(old, new):
    return "+- 0" if new == old else ("- %d" % (old - new) if new < old else "+ %d" % (new - old))


def read_slots(game):
    return {(p, s): state(game, sc.slot_name(p, s)) for p, s in sc.SLOTS}


def check_settlement(game, money_before):
    """At the results window: the money it writes is the settlement of this race's finishing
    order and bet slots, as the state files' checker works it out. Returns (new money, slots, finishing order)."""
    order = state(game, "results.dat")
    slots = read_slots(game)
    want = sc.settle(money_before, order, slots)
    wait_until("money.dat to hold the settlement %s of %s" % (want, money_before),
               lambda: game.file("money.dat") == sc.encode_numbers(want))
    shown = (order, [gain_text(o, n) for o, n in zip(money_before, want)], [str(n) for n in want])
    wait_until("the results window to show %s" % (shown,), lambda: results_shown(game) == shown)
    return want, slots, order


def check_files(game):
    """Every state file in the game's folder parses by the line format; returns their values."""
    values, temporaries = sc.read_folder(game.folder)
    check(not temporaries, "temporary files left behind: %s" % temporaries)
    return values


def next_race(game, manual=False):
    """"OK, go to next Race": every slot emptied, then the next race window (automatic: the
    drawn venue is returned, the window is left open) or the choosing window (manual)."""
    known = game.window_ids(".")
    game.press("OK, go to next Race")
    for p, s in sc.SLOTS:
        name = sc.slot_name(p, s)
        wait_until(name + " emptied", lambda: game.file(name) == sc.EMPTY_SLOT)
    if manual:
        wait_choosing(game)
        return None
    return wait_next_race(game, known)


def drawn_venue(game):
    """Waits until the next race window shows the venue that "ort.dat" holds; returns it."""
    game.node("Next Race is:", pyatspi.ROLE_LABEL)

    def drawn():
        venue = state(game, "ort.dat")[0]
        return venue if showing(game, sc.VENUES.get(venue, "?"), pyatspi.ROLE_LABEL) else None
    venue = wait_until("the venue drawn and shown", drawn)
    check(1 <= venue <= 6, "the drawn venue %d is one of the six" % venue)
    return venue


def wait_next_race(game, known):
    """The next race window with its venue drawn: (window, venue number)."""
    window = game.wait_new_window(known)
    return window, drawn_venue(game)


MAIN_TITLE = "^Gallivex Version 1.00$"  # the boxes' title is the program's name


def start_betting(game, next_race_window):
    """OK on the next race window by its default key: all slots emptied, the betting window
    (its id in game.betting_window). Returns the race card."""
    known = game.window_ids(".")
    game.keys(next_race_window, "Return")
    game.wait_gone(next_race_window)
    game.betting_window = game.wait_new_window(known, MAIN_TITLE)
    card = wait_betting(game)
    for p, s in sc.SLOTS:
        check(game.file(sc.slot_name(p, s)) == sc.EMPTY_SLOT, "slot %d%d empty" % (p, s))
    return card


def venue_button(game, n):
    """The choosing window's button of venue n (its caption starts with blanks)."""
    name = sc.VENUES[n].split(" ")[0]
    return wait_until(
        "the button of venue %d" % n, lambda: pyatspi.findDescendant(
            game.app(), lambda b: b.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and b.name.strip().startswith(name) and b.getState().contains(pyatspi.STATE_SHOWING)))


def choose_venue(game, target):
    """A real click on a venue's button or picture in the choosing window: the betting
    window (its id in game.betting_window). Returns the race card."""
    known = game.window_ids(".")
    game.click_node(target)
    game.betting_window = game.wait_new_window(known, MAIN_TITLE)
    return wait_betting(game)


def wait_choosing(game):
    game.node("Choose the Place for          the next Race", pyatspi.ROLE_LABEL)


def run_race(game, money_before):
    """From the betting window's close to the settled results window."""
    wait_results(game)
    return check_settlement(game, money_before)


class Cases:
    """Runs named cases, prints "<name>: N passed, M failed" and gives the exit code."""

    def __init__(self, name):
        self.name, self.passed, self.failed = name, 0, 0

    def run(self, case, *args):
        import traceback
        started = time.monotonic()
        try:
            case(*args)
            self.passed += 1
            print("PASS %s (%.1f s)" % (case.__name__, time.monotonic() - started), flush=True)
        except Exception:
            self.failed += 1
            print("FAIL %s" % case.__name__, flush=True)
            traceback.print_exc()

    def finish(self):
        print("%s: %d passed, %d failed" % (self.name, self.passed, self.failed), flush=True)
        return 1 if self.failed else 0
