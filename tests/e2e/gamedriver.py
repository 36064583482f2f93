"""Drives the real Gallivex binary in its own X server, as a player would.

Real keys and clicks go through xdotool; buttons are found by name in the accessibility
tree (pyatspi); the state files are read from the game's working folder.
Run inside `dbus-run-session` with Debian's /usr/bin/python3.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

import pyatspi

import texts

DEFAULT_TIMEOUT = 15.0


class GameError(AssertionError):
    pass


class GameEnded(GameError):
    pass


class BusStall(GameError):
    """The game runs but never came on the accessibility bus: now and then (about one start
    in a hundred here) Qt's bridge does not register the program, for good."""


def wait_until(what, predicate, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Waits for a condition on the game's windows. The tree changes under a walk while
    windows open and close, so a look that fails counts as "not yet"; the game's end does not."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except (GameEnded, BusStall):
            raise
        except Exception as e:
            last = e
        if time.monotonic() > deadline:
            raise GameError("timed out waiting for %s%s" % (what, " (last: %r)" % last if last else ""))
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
    """The game's process in a folder and an X server of its own (made here when not given),
    played in one language: T gives the game's texts in it (see texts.Texts)."""

    def __init__(self, binary, folder=None, env=None, xserver=None, language="en"):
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
        # The game speaks the desktop's language: it plays in English unless a test asks for another.
        self.T = texts.Texts(language)
        self.env.update(texts.environment(language))
        self.env.update(env or {})
        self.proc = None

    # -- the process ----------------------------------------------------------------
    def start(self):
        # What the game writes on stderr goes to a file: a pipe nobody reads fills, and the game
        # then stops in its next write (Qt 6.8 writes a line for each object a screen reader asks
        # about after it has gone, thousands in a game).
        self.stderr = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([self.binary], cwd=self.folder, env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=self.stderr)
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

    def _x_named(self, title_regex, ids):
        """Those of the windows whose title matches, read from _NET_WM_NAME (UTF-8 on every Qt).
        The older WM_NAME that xdotool's search reads is no help beyond ASCII: Qt 6.4 writes a
        title's UTF-8 bytes there, Qt 6.8 its Latin-1 ones. The search takes every window ("^"):
        a box without a title of its own has an empty WM_NAME and the program's name in
        _NET_WM_NAME."""
        pattern = re.compile(title_regex, re.IGNORECASE)  # as xdotool's search matched
        return [w for w in ids if w and pattern.search(self.title(w))]

    def window_ids(self, title_regex):
        """The game's mapped windows whose title matches, in the order X lists them."""
        out = self._xdotool("search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                            "--name", "^", check=False)
        return self._x_named(title_regex, out.split())

    def stacking(self, title_regex="."):
        """Every program's mapped windows whose title matches, bottom to top (with no window
        manager, X lists the screen's windows in their stacking order)."""
        out = self._xdotool("search", "--onlyvisible", "--name", "^", check=False)
        return self._x_named(title_regex, out.split())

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

    def opening(self, move, title_regex=".", timeout=DEFAULT_TIMEOUT):
        """Makes a move (a function) and returns the window it opens: the newest of this title
        that was not among the game's windows before the move."""
        known = self.window_ids(".")
        move()
        return self.wait_new_window(known, title_regex, timeout)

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
        """The accessible with this name (and role). An option button is also found by the caption
        it shows: the race card's are named with their start number ("1, Barbie Girl"), the bet
        kinds' with their column and places ("Pool 1, places 1 to 2" for "1 - 2")."""
        def named(n):
            if n.name == name:
                return True
            if role != pyatspi.ROLE_RADIO_BUTTON:
                return False
            return option_caption(n.name) == name
        def find():
            app = self.app()
            def match(n):
                try:
                    if not named(n) or (role is not None and n.getRole() != role):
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

    # -- menus, focus, the close box ------------------------------------------------------
    def menu(self, window, menu_caption, item_caption):
        """Chooses a menu item by its access keys: Alt with the menu's letter, then the item's.
        Captions as the game writes them ("&File", "See &Top Horses")."""
        self.keys(window, "alt+" + _keysym(_access_key(menu_caption)))
        self.node(item_caption.replace("&", ""), pyatspi.ROLE_MENU_ITEM)  # the menu is open
        self.keys(window, _keysym(_access_key(item_caption)))

    def focused(self):
        return self._xdotool("getwindowfocus", check=False).strip()

    def wait_front(self, window, timeout=DEFAULT_TIMEOUT):
        """Waits until the window has the keyboard focus and stands above the game's other windows."""
        wait_until("window %s in front" % window,
                   lambda: self.focused() == window and self.window_ids(".")[-1:] == [window], timeout)

    def geometry(self, window):
        """The window's place and size on the screen: (x, y, width, height) in pixels."""
        out = self._xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def move(self, window, x, y):
        """Moves a window, as a player drags it aside (there is no window manager to stop it)."""
        self._xdotool("windowmove", "--sync", window, str(x), str(y))

    def to_front(self, window):
        """Raises a window and gives it the keyboard focus, as a click on its title bar does."""
        self._xdotool("windowraise", window)
        self._xdotool("windowfocus", "--sync", window)

    def close_box(self, window):
        """The close box, as a window manager reports a click on it: WM_DELETE_WINDOW."""
        _send_delete_window(self.x.display, int(window))

    def click_node(self, node):
        """A real mouse click in the middle of an accessible (a button, a picture)."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self._xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2))
        self._xdotool("click", "1")


def option_caption(name):
    """The caption an option button shows, from the name a screen reader reads: the horse of
    "1, Barbie Girl", "1 - 2" of "Pool 1, places 1 to 2" (in any language), "Win" as it is."""
    horse = re.fullmatch(r"\d+, (.+)", name)
    if horse:
        return horse.group(1)
    places = re.fullmatch(r".*\D(\d+)\D+(\d+)", name)
    if places:
        return "%s - %s" % places.groups()
    return name


PLAYER_CAPTIONS = ("Player One:", "Player Two:", "Player Three:", "Player Four:")


def main_caption(game):
    """The title of the game's main windows in the game's language, as a window-title pattern."""
    return "^%s$" % re.escape(game.T("Gallivex Version 1.00"))


def _access_key(caption):
    return caption[caption.index("&") + 1].lower()


_KEYSYMS = {"?": "question", ".": "period", "-": "minus"}


def _keysym(char):
    return _KEYSYMS.get(char, char)


def _send_delete_window(display_name, window):
    """Sends WM_DELETE_WINDOW to a window through libX11, as a window manager does."""
    import ctypes
    import ctypes.util

    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise GameError("cannot open display " + display_name)
    try:
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


def check(condition, message):
    if not condition:
        raise GameError(message)
