"""The game in one of its languages. One scripted game is played twice under one frozen clock, so
that every draw of chance comes out alike: in English (LANG=C.UTF-8) and in the language
(LANG=de_DE.UTF-8, pt_BR.UTF-8 ...). In the language every visible text of every window and box is
collected: none may be left in English (names and proper nouns aside), and every text of the
translation must have shown. At every step the state files of the two games are byte for byte the
same.

Usage: test_languages.py <binary> <screenshot dir> <language>
"""

import os
import re
import shutil
import subprocess
import sys

import pyatspi

import statecheck as sc
from gamedriver import check
from gameplay import Cases, PlayedGame, alerts, close_box, wait_until
from texts import messages, spoken_only
from walk import Walk, plain

FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
# The game seeds its chance from the clock: frozen, both games draw alike. Its timers run on the
# monotonic clock, which stays real, and so do the files' times: with stat() faked, fontconfig takes
# the system's font caches for stale and, as root, writes them anew for every other program to
# find stale in turn.
FAKETIME = {"LD_PRELOAD": FAKETIME_LIB, "FAKETIME": "2026-12-22 12:00:00",
            "FAKETIME_DONT_FAKE_MONOTONIC": "1", "NO_FAKE_STAT": "1"}


# A high score list that money of two races cannot reach.
HIGHSCORE = (b"Wilhelmina Wolf\r\nMaximilian Mohr\r\nAnn\r\nBob\r\nCleo\r\n"
             b" 1250000 \r\n 98000 \r\n 75000 \r\n 25000 \r\n 10000 \r\n")
PLAYER = "Anna"

# Names and proper nouns, the same in every language.
NAMES = (list(sc.HORSES) + [PLAYER, "Human 1", "Computer 1", "Computer 2", "Computer 3",
                            "Wilhelmina Wolf", "Maximilian Mohr", "Ann", "Bob", "Cleo", "Anonym",
                            "Manhattan", "New York", "St. Louis", "Las Vegas", "Boston", "Virginia",
                            "Chicago", "Gallivex", "Brannoc", "C++20", "Qt 6 Widgets", "C++", "Qt",
                            "Microsoft Windows", "Pentium"])
# Qt's English, which a translated box must not show.
QT_ENGLISH = {"Yes", "No", "Cancel", "Close"}


def words(text):
    return {w.lower() for w in re.findall(r"[^\W\d_]{3,}", text)}


class Look:
    """Every text the game shows, collected window by window and box by box."""

    def __init__(self, game):
        self.game, self.texts = game, {}

    def __call__(self, where):
        def collect():
            found = []
            for node in pyatspi.findAllDescendants(self.game.app(), lambda n: True):
                found.append(node.name)
                found.append(node.description)
                if node.getRole() == pyatspi.ROLE_TEXT:
                    found.append(node.queryText().getText(0, -1))
            found += [self.game.title(w) for w in self.game.window_ids(".")]
            return [found]
        for text in wait_until("a look at every text (%s)" % where, collect)[0]:
            if text and text.strip():
                self.texts.setdefault(plain(text), where)


class Script(Walk):
    """The scripted game in one language, walked from the start to the exit: its presses, the
    texts it saw and the state files at each step (snap)."""

    def __init__(self, binary, shots, language):
        super().__init__(PlayedGame(binary, language=language, env=FAKETIME))
        self.shots, self.language = shots, language
        self.look = Look(self.game)
        self.files = []
        # Race 1 chooses the next venue by hand: race 2 runs at venue 7, race 3 at venue 3, where
        # nobody has money.
        self.choices = [([6000, 5000, 4000, 3000], 7), ([0, 0, 0, 0], 3)]

    def snap(self, where):
        self.files.append((where, sc.snapshot(self.game.folder)))

    def ok(self):
        return plain(self.T("OK", "gx::Messages"))

    def play(self):
        self.game.put("highsc.dat", HIGHSCORE)
        with self.game:
            self.run()
        return self

    def at_start(self, window):
        self.look("start window")
        self.snap("start")

    def at_box(self, alert, text):
        self.look("box " + text)

    def at_idle(self, idle):
        game, T = self.game, self.T
        self.look("idle window")
        # A file that cannot be written: the box that says so. A folder in its place makes
        # the write fail even for root.
        speed = os.path.join(game.folder, "speed.dat")
        os.remove(speed)
        os.mkdir(speed)
        game.node(plain(T("Slow")), pyatspi.ROLE_MENU_ITEM, showing=False).queryAction().doAction(0)
        unsaved = (T("Gallivex could not save %1: a folder of that name stands in its place.")
                   + "\n" + T("The game goes on with what it meant to save, but the file on the disk keeps its earlier content."))
        self.expect_box(shown=unsaved.replace("%1", "speed.dat"))
        os.rmdir(speed)
        game.node(plain(T("Fast")), pyatspi.ROLE_MENU_ITEM, showing=False).queryAction().doAction(0)
        wait_until("speed.dat written", lambda: os.path.isfile(speed) and game.file("speed.dat") == b" 3 \r\n")

        # A file that cannot be read as the game writes it: one amount of the list an
        # earlier run left is damaged. The box says so; then the list is whole again.
        game.put("highsc.dat", HIGHSCORE.replace(b" 10000 ", b" 10000x "))
        window = self.opening(lambda: self.menu(idle, "&File", "&See Highscore"), self.caption())
        self.expect_box(shown=T("Gallivex could not read all of %1 as it writes it: the game goes on with the "
                                "starting values for what it could not read.").replace("%1", "highsc.dat"))
        game.close_box(window)
        game.wait_gone(window)
        game.put("highsc.dat", HIGHSCORE)

        self.side_windows(idle)
        self.second_start()
        self.snap("second start")
        self.menu(idle, "&File", "&Game Paused")
        self.expect_box("    -Game Paused-    ")

    def at_side(self, name, window):
        self.look(name)

    def at_count(self, window):
        self.look("player count")

    def at_names(self, names):
        # A name left out first.
        game, T = self.game, self.T
        self.look("names dialog")
        player_one = T("Player One:", "gx::frmSelectingNames")
        game.set_text(player_one, "")
        game.keys(names, "Return")
        self.expect_box("Complete the Names !")
        # A name in another alphabet: kept at its nearest letters, the Chinese one refused.
        game.set_text(player_one, "Iris İşığı 梅")
        refused = T("A name can hold only letters of the Latin alphabet: %1 cannot be kept.")
        # Left out, with a note beside the box, and no box to answer.
        game.node(refused.replace("%1", "梅"), pyatspi.ROLE_LABEL)
        self.look("name refused")
        wait_until("the name as stored", lambda: self.names_shown()[0] == "Iris Isigi ")
        game.set_text(player_one, PLAYER)
        # A file this run wrote, damaged: the next race window reads it as last written.
        game.put("auto.dat", b"Automatic\r\n")

    def at_next_race(self, window):
        self.expect_box(shown=self.T("Gallivex could not read all of %1 as it writes it: the game goes on with "
                                     "what it last wrote there.").replace("%1", "auto.dat"))
        self.drawn_venue()
        self.look("next race window")
        self.snap("next race window")

    def at_betting(self, window):
        self.look("betting window")
        self.snap("betting window")

    def place(self, horse, kind, stake):
        game = self.game
        game.press(horse, pyatspi.ROLE_RADIO_BUTTON)
        game.press(self.T(kind), pyatspi.ROLE_RADIO_BUTTON)
        game.set_text(self.T("How much?"), str(stake))
        game.press(self.T("Place Horse"))

    def at_turn(self, betting, player):
        if self.race == 1:
            self.first_race(betting)
        else:
            # Too low for the list, then cleared and added.
            self.menu(betting, "&File", "&Add To Highscore")
            self.expect_box("Your money is to low for High Score list !")
            self.menu(betting, "&File", "&Clear Highscore")
            self.expect_box("High Score Clearing - successful ")
            self.menu(betting, "&File", "&Add To Highscore")
            self.expect_box("High Score Adding - successful ")
            self.snap("high score added")

    def first_race(self, betting):
        """Every refusal, three bets and a fourth, the player names, the menus."""
        game, T, card = self.game, self.T, self.card
        game.press(T("Place Horse"))
        self.expect_box("Enter your money !")
        game.set_text(T("How much?"), "100")
        game.press(T("Place Horse"))
        self.expect_box("Choose a horse !")
        game.press(card[0], pyatspi.ROLE_RADIO_BUTTON)
        game.press(T("Place Horse"))
        self.expect_box("Choose a place !")
        self.place(card[0], "Win", 9999)
        self.expect_box("You don't have so much money jet !")
        for slot, (horse, kind, stake) in enumerate(((card[0], "Win", 100), (card[3], "1 - 3", 200),
                                                     (card[6], "6 - 10", 300)), 1):
            self.place(horse, kind, stake)
            name = sc.slot_name(1, slot)
            wait_until(name + " to hold the bet", lambda: sc.parse(name, game.file(name))[0] == 1)
        self.place(card[9], "Win", 1)
        self.expect_box("You have already entered all your Placings.")
        self.look("betting window with bets")
        self.snap("bets placed")
        self.side_window(betting, "playernames")
        self.menu(betting, "&File", "Game &Paused")
        self.expect_box("    -Game Paused-    ")
        self.menu(betting, "&File", "&Add To Highscore")
        self.expect_box("Two or more Players have the same money, so I can't add !")
        self.menu(betting, "Racing &Options", "Choosing: &Manuell")
        wait_until("auto.dat to hold Manual", lambda: game.file("auto.dat") == b" 1 \r\n")

    def move_close_side(self, name, window):
        if name == "playernames":
            self.game.press(self.T("Cancel", "gx::frmPlayerNames"))
        else:
            super().move_close_side(name, window)

    def at_race(self, window):
        self.game.node("1", pyatspi.ROLE_LABEL, timeout=90)  # the split time's minute: all are in
        self.look("race window")

    def at_results(self, window):
        wait_until("the settlement shown", lambda: len(pyatspi.findAllDescendants(
            self.game.app(), lambda n: n.getRole() == pyatspi.ROLE_LABEL
            and re.match(r"^(\+- 0|[+-] \d+)$", n.name))) == 4)
        self.look("results window")
        self.snap("results window")

    def at_choosing(self, window):
        """The choosing window; then money.dat as the test puts it, and the venue chosen."""
        money, venue = self.choices.pop(0)
        self.look("choosing window")
        self.game.put("money.dat", sc.encode_numbers(money))
        self.snap("choosing window")
        return venue

    def at_game_over(self, idle):
        # Race 3: nobody has money; the human says he plays on, then the game says good bye.
        self.snap("nobody has money")

    def at_exit(self, status):
        self.snap("exit")
        self.folder_boxes()

    def second_start(self):
        """The game started again in this game's folder: its box says the game runs already, in
        the game's language, and it ends having written nothing."""
        game = self.game
        second = PlayedGame(game.binary, folder=game.folder, xserver=game.x, language=self.language, env=FAKETIME)
        second.start()
        try:
            text = self.T("Gallivex is already running. Go on playing in its window.")
            found = wait_until("the box %r" % text, lambda: [a for a, texts in alerts(second) if text in texts])
            look = Look(second)
            look.texts = self.look.texts  # its texts count with this game's
            look("second start")
            close_box(second, found[-1], self.ok())
            status = second.wait_exit()
        finally:
            second.kill()
        check(status == 0, "the second start ends with status %s" % status)

    def folder_boxes(self):
        """The game started where it cannot have its folder: no folder at all, a file in its
        way, a read-only disk and a full one (tmpfs mounts, as root only). Each box is looked at,
        in the game's language; the game ends with status 1."""
        game = self.game
        # Names of no language: the folder is shown in the box, where an English word would count.
        root = "/tmp/gxde%d" % os.getpid()
        os.mkdir(root)
        blocked = os.path.join(root, "dt")
        with open(blocked, "w") as f:
            f.write("a file")
        cases = [("no folder", ""), ("a file in its way", os.path.join(blocked, "gallivex"))]
        mounts = []
        for case, name, options in (("read-only", "ro0", "ro,size=64k"), ("full", "vl0", "size=64k,nr_inodes=1")):
            mount = os.path.join(root, name)
            os.mkdir(mount)
            if subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", mount], capture_output=True).returncode:
                print("%s: the %s disk not tried, mount refused" % (self.language, case), flush=True)
                continue
            mounts.append(mount)
            cases.append((case, os.path.join(mount, "gallivex")))
        try:
            for case, folder in cases:
                box = PlayedGame(game.binary, folder=root, xserver=game.x, language=self.language,
                                 env=dict(GALLIVEX_FOLDER=folder, **FAKETIME))
                box.start()
                try:
                    found = wait_until("the box of " + case, lambda: alerts(box))
                    look = Look(box)
                    look.texts = self.look.texts
                    look("folder: " + case)
                    close_box(box, found[-1][0], self.ok())
                    status = box.wait_exit()
                finally:
                    box.kill()
                check(status == 1, "%s: status %s" % (case, status))
        finally:
            for mount in mounts:
                subprocess.run(["umount", mount], check=True)
            shutil.rmtree(root, ignore_errors=True)


def english_left(language, texts):
    """The texts of the language's game that are English: an English text of the code shown as
    it is, or a text with an English word in it (names, proper nouns and state file names taken
    out first). A word or text that the translation itself uses is no sign of English."""
    entries = list(messages(language, every_form=True))
    translated = {plain(t) for _, _, t in entries}
    english_only = {plain(e) for _, e, t in entries if plain(e) != plain(t)} - translated
    english_words = set().union(*(words(e) for _, e, _ in entries)) | {w.lower() for w in QT_ENGLISH}
    own_words = set().union(*(words(t) for _, _, t in entries))
    suspicious = english_words - own_words
    left = []
    for text, where in sorted(texts.items()):
        rest = text
        for name in sorted(NAMES, key=len, reverse=True):
            rest = rest.replace(name, " ")
        rest = re.sub(r"\b[a-z0-9]+\.dat\b", " ", rest)
        found = words(rest) & suspicious
        if text in english_only or (text in QT_ENGLISH and text not in translated) or found:
            left.append("%s: %r %s" % (where, text, sorted(found)))
    return left


# Texts the game never shows in a window: the command line's (a terminal's; e2e/commandline
# reads them there).
NOT_IN_WINDOWS = {"gx::CommandLine"}


def unseen(language, texts):
    """The texts of the translation that never showed. The pictures' file names and the
    distances of venues not raced show nowhere alone."""
    shown = "\n".join(texts)
    found = []
    spoken = spoken_only(language)
    for context, english, translated in messages(language):
        if (context, english) in spoken:
            continue
        wanted = plain(translated)
        if context in NOT_IN_WINDOWS or ":/" in wanted \
                or (context == "gx::venues" and re.match(r"^\d,\d Miles$", english)):
            continue
        if "%1" in wanted:
            wanted = wanted.split("%1")[0].strip()
        if wanted not in shown:
            found.append("%s: %r" % (context, translated))
    return found


def numbers(texts):
    """The texts that are numbers alone: money, times, amounts, places."""
    return {t for t in texts if re.fullmatch(r"[-+$:,. 0-9]*[0-9][-+$:,. 0-9]*", t)}


def language_game(binary, shots, language):
    check(os.path.exists(FAKETIME_LIB), "libfaketime is not installed (scripts/setup test installs it)")
    english = Script(binary, shots, "en").play()
    played = Script(binary, shots, language).play()
    T = played.T

    left = english_left(language, played.look.texts)
    check(not left, "English left in the game in %s:\n  " % language + "\n  ".join(left))
    never = unseen(language, played.look.texts)
    check(not never, "texts of %s that never showed:\n  " % language + "\n  ".join(never))
    check(T("The betting window") in played.look.texts and T("Gallivex - Help Index") in played.look.texts,
          "the help page")
    # Money, the split time, the top horses' times and the high score amounts keep the game's own
    # format: the numbers the translated game showed are those the English one showed.
    english_numbers, own_numbers = numbers(english.look.texts), numbers(played.look.texts)
    check(own_numbers == english_numbers, "numbers shown only in English: %s, only in %s: %s"
          % (sorted(english_numbers - own_numbers), language, sorted(own_numbers - english_numbers)))
    check({"1250000", "5000", "1: 36"} <= own_numbers, "the numbers looked at: %s" % sorted(own_numbers))

    check([w for w, _ in english.files] == [w for w, _ in played.files], "the same steps")
    for (where, a), (_, b) in zip(english.files, played.files):
        check(sorted(a) == sorted(b), "%s: the files %s in English, %s in %s" % (where, sorted(a), sorted(b), language))
        for name in a:
            check(a[name] == b[name], "%s: %s is %r in English, %r in %s" % (where, name, a[name], b[name], language))
    # The scripted game did play: the list took the first player, the money ran out.
    final = dict(played.files[-1][1])
    check(final["highsc.dat"].startswith(PLAYER.encode() + b"\r\n"), "the list took %s" % PLAYER)
    check(final["money.dat"] == sc.encode_numbers([0, 0, 0, 0]), "money.dat %r" % final["money.dat"])


def main(binary, shots, language):
    cases = Cases("languages/" + language)
    cases.run(language_game, binary, shots, language)
    return cases.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
