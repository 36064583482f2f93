"""The Orca screen reader on the test's own buses, and what it says.

Orca needs a window manager and the accessibility bus; it writes every phrase it would speak to
its debug file as a line "SPEECH OUTPUT: '...'". A speech dispatcher without an output module
is fine: Orca logs what it would say all the same. The debug file is opened line-buffered (Orca
opens it fully buffered), so the test reads each phrase as soon as Orca has said it.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from gamedriver import GameError, wait_until

# Runs Orca with its debug file opened line-buffered, and blind to every other Orca: Orca looks
# for others by the user's process names, on any bus, and either refuses to start or, with
# --replace, kills them (another test's, or the player's own). This one has a bus of its own.
_WRAPPER = r"""
import builtins, sys
log = sys.argv[1]
_open = builtins.open
def _line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_buffered
sys.argv = ["orca"] + sys.argv[2:]
orca = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with _open("/usr/bin/orca", encoding="utf-8") as f:
    exec(compile(f.read(), "/usr/bin/orca", "exec"), orca)
orca["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
"""

_SPEECH = "SPEECH OUTPUT: '"
_STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# The end of a spoken line: its closing quote and the voice it is said in, if any:
# "'{'established': False}" (Orca 43), "' {'established': False}", "' [{...}]" (Orca 48), "' voice=...".
_END = re.compile(r"'(?: ?\{.*\}| ?\[\{.*\}\]| voice=.*)?$")


def phrases(lines):
    """What Orca said, in order, from the lines of its debug log (see _said)."""
    return [text for _, text in _said(lines)]


def _said(lines):
    """What Orca said, in order, from the lines of its debug log. A phrase is a "SPEECH OUTPUT: '...'"
    line with the lines it runs on to (a text box's lines). The echo of a typed key is none: Orca says
    it right after "DEFAULT: Presenting keyboard event" without a "SPEECH: Speak" of its own, and
    only that tells them apart, since Orca 48 writes a key's echo ("'return' {...}") as it writes
    speech. Orca 48 says a notification's role and its text one after the other; they are one
    phrase here ("notification Next Race is: ..."), as Orca 43 says them; a role whose text is not
    in the log yet is left for the next read. Each phrase comes with the index of its first line."""
    said = []
    echo = False
    lone_role = False  # the phrase before was a notification's role alone
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if "DEFAULT: Presenting keyboard event" in line:
            echo = True
            continue
        if " - SPEECH: " in line or "TOTAL PROCESSING TIME" in line:
            echo = False
            continue
        at = line.find(_SPEECH)
        if at < 0 or not _STAMP.match(line):
            continue
        first, text = i - 1, line[at + len(_SPEECH):]
        while not _END.search(text) and i < len(lines) and not _STAMP.match(lines[i]):
            text += "\n" + lines[i].strip()
            i += 1
        end = _END.search(text)
        text = text[:end.start()] if end else text
        if echo:
            echo = False
            continue
        if lone_role:
            said[-1] = (said[-1][0], said[-1][1] + " " + text)
            lone_role = False
        else:
            said.append((first, text))
            lone_role = text == "notification"
    return said[:-1] if lone_role else said


class Orca:
    """Orca started on the display of game.env, with a home and settings of its own."""

    def __init__(self, env):
        self.home = tempfile.mkdtemp(prefix="gallivex-orca-")
        self.log = os.path.join(self.home, "orca.log")
        self.env = dict(env)
        self.env.update({"HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                         "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
                         "GTK_A11Y": "atspi"})
        self.env.pop("QT_QPA_PLATFORM", None)
        self.proc = None
        self.read = 0  # how many phrases of the log the test has taken
        # Orca's major version: 43 on Debian 12, 48 on Debian 13.
        version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "orca"],
                                 capture_output=True, text=True).stdout
        self.version = int(re.match(r"\d*", version).group(0) or 0)

    def start(self):
        prefs = os.path.join(self.home, "prefs")
        os.makedirs(prefs)
        with open(self.log, "w"):
            pass
        subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true"],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.proc = subprocess.Popen([sys.executable, "-c", _WRAPPER, self.log,
                                      "--debug-file", self.log, "-u", prefs],
                                     env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("Orca to come up", lambda: "Screen reader on." in self.spoken(), timeout=60, interval=0.2)
        self.read = len(self.spoken())
        return self

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(10)

    def close(self):
        self.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    def spoken(self):
        """Every phrase Orca has said so far, in order."""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return phrases(f.read().split("\n"))

    def fresh(self):
        """The phrases said since the last call, and marks them taken."""
        said = self.spoken()
        new, self.read = said[self.read:], len(said)
        return new

    def seconds_between(self, said, later):
        """Seconds from the line where Orca said the phrase to the next line after it that holds
        the text `later`; -1 when either is not in the log."""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
        stamp = lambda line: sum(float(x) * m for x, m in zip(line[:15].split(":"), (3600, 60, 1)))
        first = next((at for at, text in _said(lines) if text == said), None)
        if first is None:
            return -1
        return next((stamp(line) - stamp(lines[first]) for line in lines[first + 1:]
                     if later in line and _STAMP.match(line)), -1)

    def wait_said(self, pattern, timeout=20, what=None):
        """Waits until a phrase said since the last taken one matches the regex; returns the phrases
        said up to it (it included) and marks them taken."""
        regex = re.compile(pattern)
        found = []
        def look():
            said = self.spoken()
            for i in range(self.read, len(said)):
                if regex.search(said[i]):
                    found[:] = said[self.read:i + 1]
                    self.read = i + 1
                    return True
            return False
        try:
            wait_until(what or "Orca to say %r" % pattern, look, timeout=timeout, interval=0.1)
        except GameError as e:
            raise GameError("%s; Orca said meanwhile: %r" % (e, self.spoken()[self.read:]))
        return found

    def wait_said_all(self, patterns, timeout=20):
        """Waits until each regex has matched a phrase said since the last taken one, in any order
        (Orca 48 may say a box before the news of the one just answered); returns the phrases said
        up to the last of them and marks them taken."""
        regexes = [re.compile(p) for p in patterns]
        found = []
        def look():
            said = self.spoken()
            left, last = list(regexes), None
            for i in range(self.read, len(said)):
                hit = next((r for r in left if r.search(said[i])), None)
                if hit:
                    left.remove(hit)
                    last = i
                    if not left:
                        found[:] = said[self.read:last + 1]
                        self.read = last + 1
                        return True
            return False
        try:
            wait_until("Orca to say each of %r" % patterns, look, timeout=timeout, interval=0.1)
        except GameError as e:
            raise GameError("%s; Orca said meanwhile: %r" % (e, self.spoken()[self.read:]))
        return found
