"""The installed launcher's choices. With a stub in the program's place: which platform it sets
for each kind of desktop (on Wayland, XWayland, unless the player chose one), that the arguments
reach the program unchanged, with the data folder named. Then the real game when the data folder
cannot be had (no HOME, a read-only disk, a file in its way): a box names the folder and the
reason, and the game ends with status 1; --help and --version need no folder. Last, the real
game from a Wayland desktop (weston without a screen, with XWayland): it comes up on XWayland's
X display."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import types

from gamedriver import Game, GameError, XServer, check, wait_until
from test_start import START_FILES

STUB = """#!/bin/sh
printf '%s\\n' "${GALLIVEX_FOLDER-unset}" "${QT_QPA_PLATFORM-unset}"
printf '[%s]\\n' "$@"
"""

# The desktop's variables (the rest unset) and the platform the program gets (unset: Qt picks).
PLATFORM_CASES = [
    ("X11", {"DISPLAY": ":7", "XDG_SESSION_TYPE": "x11"}, "unset"),
    ("Wayland with XWayland", {"WAYLAND_DISPLAY": "wayland-0", "DISPLAY": ":7"}, "xcb"),
    ("Wayland by session type", {"XDG_SESSION_TYPE": "wayland", "DISPLAY": ":7"}, "xcb"),
    ("Wayland without XWayland", {"WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"}, "unset"),
    ("Wayland, empty choice", {"WAYLAND_DISPLAY": "wayland-0", "DISPLAY": ":7", "QT_QPA_PLATFORM": ""}, "xcb"),
    ("Wayland, the player's choice", {"WAYLAND_DISPLAY": "wayland-0", "DISPLAY": ":7", "QT_QPA_PLATFORM": "wayland"},
     "wayland"),
    ("X11, the player's choice", {"DISPLAY": ":7", "QT_QPA_PLATFORM": "offscreen"}, "offscreen"),
    ("no desktop", {}, "unset"),
]

ARGUMENTS = ["--version", "two words", "it's", "$HOME", "*", ""]


def install(build, prefix):
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(prefix, "bin", "gallivex"), os.path.join(prefix, "libexec", "gallivex", "gallivex")


def check_choices(launcher, program, root):
    shutil.copy(program, program + ".real")
    with open(program, "w") as f:
        f.write(STUB)
    try:
        for case, desktop, platform in PLATFORM_CASES:
            env = dict(desktop, HOME=root, PATH=os.environ["PATH"])
            out = subprocess.run([launcher, *ARGUMENTS], cwd="/", env=env, capture_output=True, text=True, timeout=30)
            check(out.returncode == 0, "%s: status %d: %s" % (case, out.returncode, out.stderr))
            lines = out.stdout.split("\n")
            check(lines[0] == os.path.join(root, ".local", "share", "gallivex"), "%s: the folder %s" % (case, lines[0]))
            check(lines[1] == platform, "%s: QT_QPA_PLATFORM %s, not %s" % (case, lines[1], platform))
            check(lines[2:-1] == ["[%s]" % a for a in ARGUMENTS], "%s: the arguments came as %s" % (case, lines[2:]))
    finally:
        os.replace(program + ".real", program)


NO_FOLDER = "Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set."
FOLDER = "Gallivex cannot make or enter its folder for its files:\n%s\n"
REFUSED = FOLDER + "The disk is read-only there, or you may not write there."
IN_THE_WAY = FOLDER + "A file stands in its way."


def without_folder(env):
    return {k: v for k, v in env.items() if k not in ("HOME", "XDG_DATA_HOME")}


def check_answers_need_no_folder(launcher, cwd):
    """--help and --version answer with neither HOME nor XDG_DATA_HOME."""
    env = without_folder(os.environ)
    for option, start in (("--help", "Usage: gallivex"), ("--version", "Gallivex ")):
        out = subprocess.run([launcher, option], cwd=cwd, env=env, capture_output=True, text=True, timeout=30)
        check(out.returncode == 0, "%s without HOME: status %d: %s" % (option, out.returncode, out.stderr))
        check(out.stdout.startswith(start), "%s without HOME: %r" % (option, out.stdout))
    check(os.listdir(cwd) == [], "the answers wrote %s" % os.listdir(cwd))


def read_only_folder(root):
    """A read-only disk for XDG_DATA_HOME (root is not stopped by a folder's rights): a tmpfs
    mounted read-only; None where mount is refused."""
    mount = os.path.join(root, "read-only disk")
    os.mkdir(mount)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "ro,size=64k", "tmpfs", mount], capture_output=True).returncode:
        return None
    return mount


def folder_box(launcher, xserver, env, text, cwd):
    """Starts the launcher, which cannot have its folder: the box says text, OK ends the game
    with status 1, and nothing was written where it started."""
    game = Game(launcher, xserver=xserver, folder=cwd)
    for name in ("HOME", "XDG_DATA_HOME"):
        game.env.pop(name, None)
    game.env.update(env)
    with game:
        game.wait_alert(text)
        game.press("OK")
        status = game.wait_exit()
    check(status == 1, "%r: status %s" % (text, status))
    check(os.listdir(cwd) == [], "%r: the game wrote %s where it started" % (text, os.listdir(cwd)))


def check_folder_problems(launcher, root):
    cwd = os.path.join(root, "started here")
    os.mkdir(cwd)
    check_answers_need_no_folder(launcher, cwd)
    xserver = XServer()
    mount = None
    try:
        folder_box(launcher, xserver, {}, NO_FOLDER, cwd)
        blocked = os.path.join(root, "blocked")
        with open(blocked, "w") as f:
            f.write("a file where a folder belongs")
        folder_box(launcher, xserver, {"XDG_DATA_HOME": blocked}, IN_THE_WAY % os.path.join(blocked, "gallivex"), cwd)
        folder_box(launcher, xserver, {"HOME": root, "XDG_DATA_HOME": os.path.join(blocked, "data")},
                   IN_THE_WAY % os.path.join(blocked, "data", "gallivex"), cwd)
        mount = read_only_folder(root)
        if mount is None:
            print("launcher: the read-only disk not tried, mount refused", flush=True)
        else:
            folder_box(launcher, xserver, {"XDG_DATA_HOME": mount}, REFUSED % os.path.join(mount, "gallivex"), cwd)
    finally:
        if mount:
            subprocess.run(["umount", mount], check=True)
        xserver.stop()


def start_weston(runtime):
    """weston without a screen, with XWayland: its process, socket and X display."""
    log = os.path.join(runtime, "weston.log")
    socket = "gallivex-wayland-%d" % os.getpid()
    proc = subprocess.Popen(["weston", "--backend=headless-backend.so", "--xwayland", "--idle-time=0",
                             "--socket=" + socket, "--log=" + log], env=dict(os.environ, XDG_RUNTIME_DIR=runtime),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline and proc.poll() is None:
        if os.path.exists(log):
            with open(log) as f:
                found = re.search(r"xserver listening on display (:\d+)", f.read())
            if found:
                return proc, socket, found.group(1)
        time.sleep(0.1)
    proc.terminate()
    proc.wait(10)
    raise GameError("weston with XWayland did not start:\n" + (open(log).read() if os.path.exists(log) else ""))


def check_wayland(launcher, program, root):
    runtime = os.path.join(root, "runtime")
    os.mkdir(runtime, 0o700)
    proc, socket, display = start_weston(runtime)
    try:
        game = Game(launcher, xserver=types.SimpleNamespace(display=display))
        # A Wayland session as a desktop sets it up; the player chose no platform.
        for name in ("QT_QPA_PLATFORM", "XDG_DATA_HOME"):
            game.env.pop(name, None)
        game.env.update({"WAYLAND_DISPLAY": socket, "XDG_SESSION_TYPE": "wayland", "XDG_RUNTIME_DIR": runtime,
                         "HOME": root})
        with game:
            game.wait_window("^ $")  # an X window on XWayland: the game runs through xcb
            data = os.path.join(root, ".local", "share", "gallivex")
            wait_until("the start files", lambda: sorted(os.listdir(data)) == sorted(n for n, _ in START_FILES))
            check(os.path.realpath("/proc/%d/exe" % game.proc.pid) == os.path.realpath(program), "not the program")
    finally:
        proc.terminate()
        proc.wait(10)


def main(binary, shots, build):
    with tempfile.TemporaryDirectory(prefix="gallivex-launcher-") as prefix, \
         tempfile.TemporaryDirectory(prefix="gallivex-player-") as root:
        launcher, program = install(build, prefix)
        check_choices(launcher, program, root)
        check_folder_problems(launcher, root)
        check_wayland(launcher, program, root)
    print("launcher: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
