"""Whole games in a real X server, driven as players drive them. After every race the money
the game writes is held against the settlement worked out here from that race's finishing
order and bet slots, and every state file is checked byte by byte against the line format.

Usage: test_games.py <binary> <screenshot dir> [case ...] (all cases when none is named).
"""

import os
import random
import sys

import pyatspi

import statecheck as sc
from gamedriver import check
from gameplay import PlayedGame as Game
from gameplay import (Cases, alerts, answer, check_files, choose_venue, drawn_venue, finish_placing,
                      menu_item, menu_keys, money, next_race, panel, place_bet, placings,
                      play_out_betting, refused_bet, run_race, showing, start_betting, state,
                      venue_button, wait_choosing, wait_until)
from walk import count_and_names, new_game, start_to_idle

BETS_BOX = {2: "Player Two bets...", 3: "Player Three bets...", 4: "Player Four bets..."}
NO_MONEY_BOX = {1: "Player One has no money !", 2: "Player Tow has no money !",
                3: "Player Three has no money !", 4: "Player Four has no money !"}
QUIT_BOX = "All human Players have no money. Do you want to quit now?"


def seeded(name):
    seed = int(os.environ.get("GX_E2E_SEED", random.randrange(1 << 30)))
    print("%s: seed %d (set GX_E2E_SEED to repeat)" % (name, seed), flush=True)
    return random.Random(seed)


def set_speed(game, caption, value):
    menu_item(game, caption)
    wait_until("speed.dat to hold %d" % value, lambda: game.file("speed.dat") == sc.encode_numbers([value]))
    check(game.checked(caption), caption + " is marked")


def open_game(game, humans, names=None, speed=("Fast", 3)):
    """Start, the racing speed, a new game: the next race window and its venue."""
    idle = start_to_idle(game)
    if speed:
        set_speed(game, *speed)
    window = new_game(game, idle, humans, names)
    return window, drawn_venue(game)


def check_betting_start(game, card, venue):
    """A fresh betting window: player 1 in the panel, no placings, the venue shown."""
    names, cash = state(game, "namen.dat"), money(game)
    wait_until("player 1 in the panel",
               lambda: panel(game) == ("Player One:", names[0], str(cash[0])))
    check(placings(game) == ["", "", ""], "no placings yet")
    check(showing(game, sc.VENUES[venue], pyatspi.ROLE_LABEL), "the venue %d is shown" % venue)
    check(tuple(state(game, "horses.dat")) == card, "horses.dat is the card shown")


def check_slots(slots, humans, human_bets, money_before):
    """Human slots hold the bets placed, in order; a computer player with money has one
    computer bet in slot 1; everything else is the empty record."""
    for p in range(1, 5):
        for s in (1, 2, 3):
            got = slots[(p, s)]
            if p <= humans:
                placed = human_bets.get(p, [])
                if s <= len(placed):
                    horse, kind, stake = placed[s - 1]
                    want = [1, horse, *sc.KINDS[kind], stake]
                else:
                    want = [0, "x", 0, 0, 0]
                check(got == want, "slot %d%d holds %s, not %s" % (p, s, got, want))
            elif s == 1 and money_before[p - 1] > 0:
                check(got[0] == 1 and tuple(got[2:4]) in sc.COMPUTER_KINDS
                      and got[4] in sc.COMPUTER_STAKES, "computer bet %d: %s" % (p, got))
            else:
                check(got == [0, "x", 0, 0, 0], "slot %d%d is empty: %s" % (p, s, got))


def computer_boxes(humans, money_before):
    return [BETS_BOX[p] for p in range(humans + 1, 5) if money_before[p - 1] > 0]


def random_bets(rng, card, cash, count):
    """count bets of any kind, each stake below a third of cash, so that a player who loses
    all three still has money for the next race."""
    return [(rng.choice(card), rng.choice(list(sc.KINDS)), rng.randint(0, max(0, min((cash - 1) // 3, 9999))))
            for _ in range(count)]


def play_race(game, card, humans, human_bets, by_mouse=(), placed=()):
    """Every human places his bets (those in placed have done so already) and finishes; the
    computer players' boxes are closed; the race runs; the settlement and the files are
    checked. Returns the new money."""
    before = money(game)
    for p in range(1, humans + 1):
        for s, (horse, kind, stake) in enumerate(human_bets.get(p, []), 1):
            if p not in placed:
                place_bet(game, p, s, horse, kind, stake, by_mouse=p in by_mouse)
        finish_placing(game, p + 1 if p < humans else None)
        if p < humans:
            names = state(game, "namen.dat")
            wait_until("player %d in the panel" % (p + 1),
                       lambda: panel(game)[1:] == (names[p], str(before[p])))
            check(placings(game) == ["", "", ""], "the placings emptied for the next player")
    boxes = play_out_betting(game)
    check(boxes == computer_boxes(humans, before), "boxes %s" % boxes)
    new, slots, _ = run_race(game, before)
    check_slots(slots, humans, human_bets, before)
    check_files(game)
    return new


# -- (a) one human, three computer players, fast, until money runs out or ten races -------
def one_human_fast(binary, shots):
    rng = seeded("one_human_fast")
    with Game(binary) as game:
        window, venue = open_game(game, 1)
        for race in range(1, 11):
            card = start_betting(game, window)
            check_betting_start(game, card, venue)
            cash = money(game)
            bets = random_bets(rng, card, cash[0], rng.randint(0, 3))
            new = play_race(game, card, 1, {1: bets})
            if race == 1:
                game.screenshot(shots + "/results.png")
            if min(new) <= 0:
                print("one_human_fast: money %s after race %d" % (new, race))
                break
            window, venue = next_race(game)


# -- (b) four humans, every kind of bet ---------------------------------------------------
def four_humans(binary, shots):
    rng = seeded("four_humans")
    with Game(binary) as game:
        window, venue = open_game(game, 4, ["Ann", "Bob", "Cy", "Di"])
        card = start_betting(game, window)
        check_betting_start(game, card, venue)
        kinds = list(sc.KINDS) + [rng.choice(list(sc.KINDS))]
        rng.shuffle(kinds)
        bets = {p: [(rng.choice(card), kinds[3 * (p - 1) + s], rng.randint(0, 1500)) for s in range(3)]
                for p in range(1, 5)}
        refusals(game, card, bets[1])
        play_race(game, card, 4, bets, by_mouse=(2,), placed=(1,))
        window, venue = next_race(game)
        card = start_betting(game, window)
        check_betting_start(game, card, venue)
        bets = {p: random_bets(rng, card, money(game)[p - 1], rng.randint(0, 3)) for p in range(1, 5)}
        play_race(game, card, 4, bets)


def refusals(game, card, bets):
    """Player 1's refused bets around his three bets: each box, and no file changed."""
    before = sc.snapshot(game.folder)
    game.set_text("How much?", "100")
    game.press("Place Horse")
    answer(game, "Choose a horse !")
    game.press(card[0], pyatspi.ROLE_RADIO_BUTTON)
    game.press("Place Horse")
    answer(game, "Choose a place !")
    check(sc.snapshot(game.folder) == before, "no file changed")
    for stake in ("", "-5", "1.5", "x"):
        refused_bet(game, card[0], "Win", stake, "Enter your money !")
    refused_bet(game, card[0], "Win", 5001, "You don't have so much money jet !")
    # All three bets taken, a fourth refused with the placings as they were.
    for s, (horse, kind, stake) in enumerate(bets, 1):
        place_bet(game, 1, s, horse, kind, stake)
    shown = placings(game)
    refused_bet(game, card[4], "Win", 10, "You have already entered all your Placings.")
    refused_bet(game, card[4], "Win", 5001, "You don't have so much money jet !")
    check(placings(game) == shown, "the placings keep the first three bets")


# -- (c) the venue chosen by hand ---------------------------------------------------------
def manual_venue(binary, shots):
    rng = seeded("manual_venue")
    with Game(binary) as game:
        # Bets an earlier game left behind must not be settled in the first race.
        stale = sc.encode_numbers([1]) + b"Louis\r\n" + sc.encode_numbers([1, 1, 500])
        for p, s in sc.SLOTS:
            game.put(sc.slot_name(p, s), stale)
        idle = start_to_idle(game)
        set_speed(game, "Fast", 3)
        menu_keys(game, idle, "o", "m", "Choosing: Manuell")
        wait_until("auto.dat to hold 1", lambda: game.file("auto.dat") == sc.encode_numbers([1]))
        check(game.checked("Choosing: Manuell") and not game.checked("Choosing: Automatic"),
              "Manuell marked")
        new_game(game, idle, 2)
        wait_choosing(game)
        check(game.file("ort.dat") == sc.encode_numbers([1]), "nothing chosen before the click")
        game.screenshot(shots + "/choosing.png")
        # Virginia, which the draw never gives, by a click on its picture.
        card = choose_venue(game, game.node(sc.VENUES[7]))
        check(state(game, "ort.dat") == [7], "ort.dat holds Virginia")
        for p, s in sc.SLOTS:
            check(game.file(sc.slot_name(p, s)) == sc.EMPTY_SLOT, "the old bets are gone")
        check_betting_start(game, card, 7)
        play_race(game, card, 2, {1: random_bets(rng, card, 5000, 2), 2: random_bets(rng, card, 5000, 1)})
        next_race(game, manual=True)
        # Cicago by a click on its button; then back to the drawn venue from the betting window.
        card = choose_venue(game, venue_button(game, 2))
        check(state(game, "ort.dat") == [2], "ort.dat holds Cicago")
        check_betting_start(game, card, 2)
        betting = game.betting_window
        menu_keys(game, betting, "o", "a", "Choosing: Automatic")
        wait_until("auto.dat to hold 0", lambda: game.file("auto.dat") == sc.encode_numbers([0]))
        play_race(game, card, 2, {2: random_bets(rng, card, money(game)[1], 3)})
        window, venue = next_race(game)
        card = start_betting(game, window)
        check_betting_start(game, card, venue)


# -- (d) a human player who loses everything; the quit question ---------------------------
def weakest(card, venue):
    return min(card, key=lambda h: (sc.STRENGTH[h][venue - 1], h))


def go_broke(game, window, venue):
    """Player 1 stakes his whole money three times on the weakest horse to win, race after
    race, until it is gone; returns at the next betting window, whose boxes are still to come."""
    for race in range(1, 8):
        card = start_betting(game, window)
        cash = money(game)
        if cash[0] <= 0:
            return cash
        check_betting_start(game, card, venue)
        stake = min(cash[0], 9999)
        horse = weakest(card, venue)
        play_race(game, card, 1, {1: [(horse, "Win", stake)] * 3})
        window, venue = next_race(game)
    raise AssertionError("player 1 still has money after seven races")


def bankrupt_no(binary, shots):
    with Game(binary) as game:
        window, venue = open_game(game, 1)
        before = go_broke(game, window, venue)
        boxes = play_out_betting(game, {QUIT_BOX: "No"})
        want = [NO_MONEY_BOX[1], QUIT_BOX] + computer_boxes(1, before)
        check(boxes == want, "boxes %s, not %s" % (boxes, want))
        check(state(game, "pleite.dat") == [1, 0, 0, 0], "player 1's flag is set")
        new, slots, _ = run_race(game, before)
        check_slots(slots, 1, {}, before)
        check(new[0] == before[0], "player 1 without bets keeps his money")
        check_files(game)
        # The next race passes him over without a word.
        window, venue = next_race(game)
        start_betting(game, window)
        before = money(game)
        boxes = play_out_betting(game)
        check(boxes == computer_boxes(1, before), "no message the second time: %s" % boxes)
        run_race(game, before)
        check_files(game)


def bankrupt_yes(binary, shots):
    with Game(binary) as game:
        window, venue = open_game(game, 1)
        go_broke(game, window, venue)
        answer(game, NO_MONEY_BOX[1])
        game.wait_alert(QUIT_BOX)
        files = sc.snapshot(game.folder)
        alert = [a for a, texts in alerts(game) if QUIT_BOX in texts][0]
        pyatspi.findDescendant(alert, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                               and n.name == "Yes").queryAction().doAction(0)
        code = game.wait_exit()
        check(code == 0, "the game ends cleanly, not with %s" % code)
        check(sc.snapshot(game.folder) == files, "nothing more is written")


# -- (e) New Game in the middle of the bets -----------------------------------------------
def new_game_midway(binary, shots):
    with Game(binary) as game:
        window, venue = open_game(game, 2)
        card = start_betting(game, window)
        place_bet(game, 1, 1, card[2], "4 - 6", 1234)
        finish_placing(game, 2)
        place_bet(game, 2, 1, card[7], "7 - 8", 99)
        files = sc.snapshot(game.folder)
        betting = game.betting_window
        known = game.window_ids(".")
        menu_keys(game, betting, "f", "n", "New Game")
        game.wait_gone(betting)
        count = game.wait_new_window(known)
        game.node("How Many Human Players ?", pyatspi.ROLE_LABEL)
        # The menu's marks are the idle window's now: the betting window's are gone with it.
        check(game.checked("Fast") and game.checked("Choosing: Automatic"),
              "the idle window marks the settings")
        check(len([w for w in game.window_ids(".") if w not in known]) == 2,
              "the idle window and the count dialog have opened")
        check(sc.snapshot(game.folder) == files, "the bets placed so far stay as written")
        window = count_and_names(game, count, 3)
        venue = drawn_venue(game)
        check(state(game, "hum.dat") == [3], "three humans")
        check(money(game) == [5000] * 4, "5000 each")
        check(state(game, "pleite.dat") == [0] * 4, "flags untouched")
        card = start_betting(game, window)
        check_betting_start(game, card, venue)
        play_race(game, card, 3, {3: [(card[0], "Win", 10)]})


# -- (f) New Game with the Player Names dialog of the last game left open -----------------
def player_names_left_open(binary, shots):
    with Game(binary) as game:
        window, venue = open_game(game, 2)
        start_betting(game, window)
        betting = game.betting_window
        known = game.window_ids(".")
        menu_keys(game, betting, "o", "p", "Player Names...")
        rename = game.wait_new_window(known)
        wait_until("the names of the game", lambda: game.node("Player Two:", pyatspi.ROLE_TEXT)
                   .queryText().getText(0, -1) == "Human 2")
        game.set_text("Player Two:", "Old Bert")
        known = game.window_ids(".")
        menu_keys(game, betting, "f", "n", "New Game")
        game.wait_gone(betting)
        count = game.wait_new_window(known)
        count_and_names(game, count, 4)
        check(state(game, "hum.dat") == [4], "four humans")
        check(state(game, "namen.dat") == ["Human %d" % p for p in range(1, 5)], "the new game's names")
        # The old dialog went with the old game: no OK of it can write its names over these.
        check(rename not in game.window_ids("."), "the Player Names dialog is gone")
        check(not showing(game, "Player Names", pyatspi.ROLE_LABEL), "nothing of it is left")


# -- (g) the high score list from the betting window's menu -------------------------------
def highscore(binary, shots):
    rng = seeded("highscore")
    with Game(binary) as game:
        window, venue = open_game(game, 1)
        card = start_betting(game, window)
        betting = game.betting_window
        had = "highsc.dat" in game.files()
        menu_keys(game, betting, "f", "a", "Add To Highscore")
        answer(game, "Two or more Players have the same money, so I can't add !")
        check(("highsc.dat" in game.files()) == had, "a refused add writes nothing")
        menu_keys(game, betting, "f", "c", "Clear Highscore")
        answer(game, "High Score Clearing - successful ")
        check(game.file("highsc.dat") == sc.CLEARED_HIGHSCORE, "the cleared list, 65 bytes")
        play_race(game, card, 1, {1: random_bets(rng, card, 5000, 3)})
        window, venue = next_race(game)
        card = start_betting(game, window)
        betting = game.betting_window
        cash, names = money(game), state(game, "namen.dat")
        listed = state(game, "highsc.dat")
        for _ in range(6):
            menu_keys(game, betting, "f", "a", "Add To Highscore")
            top = sc.richest(cash)
            if top is None:
                answer(game, "Two or more Players have the same money, so I can't add !")
                break
            after = sc.add_highscore(listed, names[top], cash[top])
            if after is None:
                answer(game, "Your money is to low for High Score list !")
                check(game.file("highsc.dat") == sc.encode_highscore(listed), "the list stays")
                break
            answer(game, "High Score Adding - successful ")
            check(game.file("highsc.dat") == sc.encode_highscore(after), "the list %s" % after)
            listed = after
        check_files(game)
        menu_keys(game, betting, "f", "c", "Clear Highscore")
        answer(game, "High Score Clearing - successful ")
        check(game.file("highsc.dat") == sc.CLEARED_HIGHSCORE, "cleared again")


CASES = {f.__name__: f for f in (one_human_fast, four_humans, manual_venue, bankrupt_no,
                                 bankrupt_yes, new_game_midway, player_names_left_open, highscore)}


def main(binary, shots, names):
    cases = Cases("games")
    for name in names or CASES:
        cases.run(CASES[name], binary, shots)
    return cases.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "/tmp", sys.argv[3:]))
