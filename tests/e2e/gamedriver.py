"""Drives the real Gallivex binary in its own X server, as a player would.

Real keys and clicks go through xdotool; buttons are found by name in the accessibility
tree (pyatspi); the state files are read from the game's working folder.
Run inside `dbus-run-session` with Debian's /usr/bin/python3.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

import pyatspi

DEFAULT_TIMEOUT = 15.0


class GameError(AssertionError):
    pass


def wait_until(what, predicate, timeout=DEFAULT_TIMEOUT, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise GameError("timed out waiting for " + what)
        time.sleep(interval)


class XServer:
    """An Xvfb of our own, on a display number it picks itself (safe for parallel tests)."""

    def __init__(self, size="1280x1024x24"):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", size, "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise GameError("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)


class Game:
    def __init__(self, binary, folder=None, env=None, xserver=None):
        self.binary = os.path.abspath(binary)
        self.own_folder = folder is None
        self.folder = folder or tempfile.mkdtemp(prefix="gallivex-e2e-")
        self.own_x = xserver is None
        self.x = xserver or XServer()
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": self.x.display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        self.env.pop("QT_SCALE_FACTOR", None)
        self.env.update(env or {})
        self.proc = None

    # -- the process ----------------------------------------------------------------
    def start(self):
        self.proc = subprocess.Popen([self.binary], cwd=self.folder, env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return self

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise GameError("the game did not end")

    def kill(self):
        if self.running():
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait(10)

    def close(self):
        self.kill()
        if self.own_x:
            self.x.stop()
        if self.own_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.close()

    # -- files ------------------------------------------------------------------------
    def file(self, name):
        path = os.path.join(self.folder, name)
        with open(path, "rb") as f:
            return f.read()

    def files(self):
        return sorted(n for n in os.listdir(self.folder) if not n.startswith("."))

    def put(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as f:
            f.write(data)

    # -- X windows --------------------------------------------------------------------
    def _xdotool(self, *args, check=True):
        out = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if check and out.returncode != 0:
            raise GameError("xdotool %s: %s" % (" ".join(args), out.stderr.strip()))
        return out.stdout

    def window_ids(self, title_regex):
        """The game's mapped windows whose title matches, in the order X lists them."""
        out = self._xdotool("search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                            "--name", title_regex, check=False)
        return [w for w in out.split() if w]

    def title(self, window):
        return self._xdotool("getwindowname", window, check=False).rstrip("\n")

    def wait_window(self, title_regex, timeout=DEFAULT_TIMEOUT):
        return wait_until("a window titled " + title_regex,
                          lambda: (self.window_ids(title_regex) or [None])[-1], timeout)

    def wait_new_window(self, known, title_regex=".", timeout=DEFAULT_TIMEOUT):
        """A window that was not among known window ids; its id."""
        def find():
            fresh = [w for w in self.window_ids(title_regex) if w not in known]
            return fresh[-1] if fresh else None
        return wait_until("a new window titled " + title_regex, find, timeout)

    def wait_gone(self, window, timeout=DEFAULT_TIMEOUT):
        wait_until("window %s to close" % window, lambda: window not in self.window_ids("."), timeout)

    def keys(self, window, *keys):
        self._xdotool("windowfocus", "--sync", window)
        self._xdotool("key", "--clearmodifiers", *keys)

    def type(self, window, text):
        self._xdotool("windowfocus", "--sync", window)
        self._xdotool("type", "--delay", "20", text)

    def click(self, window, x, y):
        """A real mouse click at (x, y) pixels inside the window."""
        self._xdotool("mousemove", "--window", window, str(x), str(y))
        self._xdotool("click", "1")

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.x.display, "-window", "root", path],
                       check=True, env=self.env)

    # -- accessibility tree -----------------------------------------------------------
    def app(self):
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                try:
                    if a is not None and a.get_process_id() == self.proc.pid:
                        return a
                except Exception:
                    pass
            return None
        return wait_until("the game on the accessibility bus", find)

    def node(self, name, role=None, timeout=DEFAULT_TIMEOUT, showing=True):
        def find():
            app = self.app()
            def match(n):
                try:
                    if n.name != name or (role is not None and n.getRole() != role):
                        return False
                    return not showing or n.getState().contains(pyatspi.STATE_SHOWING)
                except Exception:
                    return False
            return pyatspi.findDescendant(app, match)
        return wait_until("%r in the accessibility tree" % name, find, timeout)

    def press(self, name, role=pyatspi.ROLE_PUSH_BUTTON):
        self.node(name, role).queryAction().doAction(0)

    def set_text(self, name, text):
        self.node(name, pyatspi.ROLE_TEXT).queryEditableText().setTextContents(text)

    def checked(self, name, role=pyatspi.ROLE_MENU_ITEM):
        return self.node(name, role, showing=False).getState().contains(pyatspi.STATE_CHECKED)

    def text_of(self, accessible_name):
        """The text shown by the label or box that carries this accessible name."""
        node = self.node(accessible_name)
        try:
            return node.queryText().getText(0, -1)
        except NotImplementedError:
            return node.name

    def alert_texts(self):
        """The texts of the open message boxes' labels."""
        app = self.app()
        texts = []
        for alert in pyatspi.findAllDescendants(app, lambda n: n.getRole() == pyatspi.ROLE_ALERT):
            for label in pyatspi.findAllDescendants(alert, lambda n: n.getRole() == pyatspi.ROLE_LABEL):
                if label.name:
                    texts.append(label.name)
        return texts

    def wait_alert(self, text, timeout=DEFAULT_TIMEOUT):
        return wait_until("the box %r" % text, lambda: text in self.alert_texts(), timeout)


PLAYER_CAPTIONS = ("Player One:", "Player Two:", "Player Three:", "Player Four:")


def start_to_idle(game):
    """Start, then the idle window with the start message answered. Returns the idle window."""
    start = game.wait_window("^ $")
    known = game.window_ids(".")
    game.keys(start, "Return")
    game.wait_alert("Choose 'New Game' from the File-Menu to start a new game.")
    game.press("OK")
    wait_until("the start message to close", lambda: not game.alert_texts())
    return game.wait_new_window(known, "^Gallivex Version 1.00$")


def new_game(game, idle, humans, names=None):
    """New Game by the idle window's access keys, the count, the names; returns the next race window."""
    known = game.window_ids(".")
    game.keys(idle, "alt+f")
    time.sleep(0.2)
    game.keys(idle, "n")
    dialog = game.wait_new_window(known)
    game.press(str(humans))
    game.wait_gone(dialog)
    names_dialog = game.wait_new_window(known + [dialog])
    wait_until("the default names", lambda: game.node("Player One:", showing=True))
    if names:
        for caption, name in zip(PLAYER_CAPTIONS, names):
            game.set_text(caption, name)
    known = game.window_ids(".")
    game.keys(names_dialog, "Return")
    game.wait_gone(names_dialog)
    return game.wait_new_window(known)


def check(condition, message):
    if not condition:
        raise GameError(message)
