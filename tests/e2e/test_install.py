"""Installs the game into a fresh prefix as a desktop would find it: launcher, real binary,
desktop entry, metainfo and icons; then starts the installed launcher and checks that the game
keeps its files in the player's data folder, never in the folder it was started from."""

import configparser
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

from gamedriver import Game, XServer, check, wait_until
from test_launcher import start_weston
from test_start import START_FILES

APP_ID = "net.gallivex.Gallivex"
WM_CLASS = ("gallivex", "Gallivex")  # the X window's instance and class, which the entry names
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def run(*args, **kw):
    out = subprocess.run(list(args), capture_output=True, text=True, **kw)
    check(out.returncode == 0, "%s failed (%d):\n%s%s" % (" ".join(args), out.returncode, out.stdout, out.stderr))
    return out


def png_chunks(data):
    pos = len(PNG_SIGNATURE)
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def check_png(path, size):
    with open(path, "rb") as f:
        data = f.read()
    check(data.startswith(PNG_SIGNATURE), path + " is not a PNG")
    chunks = list(png_chunks(data))
    check(chunks[0][0] == b"IHDR", path + " does not begin with its header")
    width, height, depth, colour = struct.unpack(">IIBB", chunks[0][1][:10])
    check((width, height) == (size, size), "%s is %dx%d, not %dx%d" % (path, width, height, size, size))
    check((depth, colour) == (8, 6), "%s is not 8-bit RGBA (depth %d, colour type %d)" % (path, depth, colour))
    # Every row is a filter byte and then the pixels; an icon drawn from nothing is all zeros.
    pixels = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    row = 1 + 4 * size
    check(len(pixels) == row * size, "%s holds %d bytes of pixels" % (path, len(pixels)))
    check(any(any(pixels[r * row + 1:(r + 1) * row]) for r in range(size)), path + " is empty")


def exec_argv(value):
    """The command line of a desktop entry's Exec, read as the desktop entry format says: the
    string value's escapes first, then arguments split at spaces, in double quotes with \\" \\` \\$
    and \\\\ escaped, and %% for a %."""
    text, i = "", 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            text += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1])
            i += 2
        else:
            text += value[i]
            i += 1
    argv, arg, quoted, started, i = [], "", False, False, 0
    while i < len(text):
        c = text[i]
        if quoted and c == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
            arg += text[i + 1]
            i += 1
        elif c == '"':
            quoted, started = not quoted, True
        elif c == " " and not quoted:
            if started:
                argv.append(arg)
            arg, started = "", False
        elif c == "%" and text[i + 1:i + 2] == "%":
            arg, started = arg + "%", True
            i += 1
        else:
            check(c != "%", "Exec has a field code: " + value)
            check(quoted or c not in "\\\"'`$;&|<>()*?#~\t", "Exec has %r unquoted: %s" % (c, value))
            arg, started = arg + c, True
        i += 1
    check(not quoted, "Exec has an unclosed quote: " + value)
    if started:
        argv.append(arg)
    return argv


def check_files(prefix, source):
    def at(*parts):
        return os.path.join(prefix, *parts)

    launcher, game = at("bin", "gallivex"), at("libexec", "gallivex", "gallivex")
    check(os.listdir(at("bin")) == ["gallivex"], "bin holds %s" % os.listdir(at("bin")))
    for path in (launcher, game):
        check(os.path.isfile(path) and os.access(path, os.X_OK), path + " is not an executable file")
    with open(launcher, "rb") as f:
        check(f.readline() == b"#!/bin/sh\n", "the launcher is not a POSIX sh script")
    with open(game, "rb") as f:
        check(f.read(4) == b"\x7fELF", "the real binary is not a program")

    desktop = at("share", "applications", APP_ID + ".desktop")
    metainfo = at("share", "metainfo", APP_ID + ".metainfo.xml")
    run("desktop-file-validate", desktop)
    run("appstreamcli", "validate", "--no-net", metainfo)

    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding="utf-8")
    entry = entry["Desktop Entry"]
    # The menu starts the launcher by its full path: the prefix's bin need not be on PATH.
    check(exec_argv(entry.get("Exec", "")) == [launcher], "Exec=%s names another program" % entry.get("Exec"))
    check(entry.get("StartupWMClass") == WM_CLASS[1], "StartupWMClass=%s" % entry.get("StartupWMClass"))
    check(entry.get("Icon") == APP_ID, "Icon=%s" % entry.get("Icon"))
    check(entry.get("Type") == "Application" and entry.get("Terminal") == "false", "Type or Terminal")
    check(entry.get("Categories", "").split(";")[0] == "Game", "Categories=%s" % entry.get("Categories"))
    # A German desktop shows the entry in German.
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        check(entry.get(key + "[de]"), "no %s[de]" % key)
        check(key == "Name" or entry.get(key + "[de]") != entry.get(key), "%s[de] is the English" % key)

    component = ET.parse(metainfo).getroot()
    check(component.get("type") == "desktop-application", "component type %s" % component.get("type"))
    check(component.findtext("id") == APP_ID, "metainfo id %s" % component.findtext("id"))
    check(component.findtext("launchable") == os.path.basename(desktop),
          "launchable %s" % component.findtext("launchable"))
    check([r.get("version") for r in component.iter("release")][:1] == ["1.0.0"], "first release is not 1.0.0")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    summaries = {e.get(lang): e.text for e in component.findall("summary")}
    check(summaries.get("de") and summaries["de"] != summaries.get(None), "no German summary: %s" % summaries)
    paragraphs = component.find("description").findall("p")
    check(len([p for p in paragraphs if p.get(lang) == "de"]) == len([p for p in paragraphs if p.get(lang) is None]),
          "the German description does not have a paragraph for each English one")

    svg = at("share", "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")
    with open(svg, "rb") as f, open(os.path.join(source, "assets", "icon.svg"), "rb") as g:
        check(f.read() == g.read(), svg + " is not the game's icon")
    for size in ICON_SIZES:
        check_png(at("share", "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png"), size)
    return launcher, game


def check_translations(prefix, source, build, launcher, binary):
    """Each language the game speaks is a file of its own in share/gallivex/translations, the
    build's own, and the installed game finds them there as the build's program finds the
    build's: both answer --help alike in each language, and otherwise than in English."""
    folder = os.path.join(prefix, "share", "gallivex", "translations")
    languages = sorted(name[len("gallivex_"):-len(".ts")] for name in os.listdir(os.path.join(source, "translations"))
                       if name.startswith("gallivex_") and name.endswith(".ts"))
    wanted = ["gallivex_%s.qm" % language for language in languages]
    check(sorted(os.listdir(folder)) == wanted, "%s holds %s, not %s" % (folder, sorted(os.listdir(folder)), wanted))
    for name in wanted:
        with open(os.path.join(folder, name), "rb") as f, \
                open(os.path.join(build, "share", "gallivex", "translations", name), "rb") as g:
            check(f.read() == g.read(), name + " is not the build's")

    def helptext(program, language):
        env = {"PATH": os.environ["PATH"], "LANG": language + ".UTF-8"}
        return run(program, "--help", env=env).stdout

    english = helptext(binary, "en_US")
    for language in languages:
        installed, built = helptext(launcher, language), helptext(binary, language)
        check(installed == built, "%s: the installed game's --help is not the build's:\n%s" % (language, installed))
        check(installed != english, "%s: the installed game's --help is English" % language)


# Install prefixes whose names the entry's Exec must quote and escape, each a reserved character
# of the desktop entry format or of the shell (cmake --install itself refuses a backslash).
EXEC_PREFIXES = ["plain", "a space and 'single quotes'", 'a "double" quote, `ticks` and $HOME',
                 "100% and %f", "semi;colon & (more) #"]


def check_exec_quoting(build, root):
    """Under prefixes with odd names the entry still names its launcher exactly, and validates."""
    for name in EXEC_PREFIXES:
        prefix = os.path.join(root, name)
        run("cmake", "--install", build, "--prefix", prefix)
        desktop = os.path.join(prefix, "share", "applications", APP_ID + ".desktop")
        run("desktop-file-validate", desktop)
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(desktop, encoding="utf-8")
        value = entry["Desktop Entry"]["Exec"]
        check(exec_argv(value) == [os.path.join(prefix, "bin", "gallivex")], "%s: Exec=%s" % (name, value))


def wm_class(display, window):
    """The WM_CLASS of an X window, as xprop reads it: (instance, class)."""
    out = run("xprop", "-display", display, "-id", str(window), "WM_CLASS").stdout
    found = re.match(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"$', out.strip())
    check(found, "no WM_CLASS on the window: " + out)
    return found.groups()


def check_wayland_app_id(launcher, root):
    """On a Wayland desktop (the player chose the platform) the window's app id is the entry's
    name, the desktop file name Qt reports, as the game's requests to the compositor show it."""
    runtime = os.path.join(root, "runtime")
    os.mkdir(runtime, 0o700)
    weston, socket, _display = start_weston(runtime)
    log = os.path.join(root, "wayland.log")
    env = {"PATH": os.environ["PATH"], "HOME": root, "XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": socket,
           "QT_QPA_PLATFORM": "wayland", "WAYLAND_DEBUG": "client", "LANG": "C.UTF-8"}
    try:
        with open(log, "w") as err:
            game = subprocess.Popen([launcher], env=env, cwd=root, stdout=subprocess.DEVNULL, stderr=err)
        try:
            def app_ids():
                with open(log, errors="replace") as f:
                    return re.findall(r'xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', f.read())
            wait_until("the game's window to name its app id", lambda: app_ids() or game.poll() is not None)
            check(set(app_ids()) == {APP_ID}, "the window's app id is %s, not %s" % (app_ids(), APP_ID))
        finally:
            game.kill()
            game.wait(10)
    finally:
        weston.terminate()
        weston.wait(10)


def check_without_home(launcher):
    """With neither XDG_DATA_HOME nor HOME there is no data folder: the launcher refuses."""
    with tempfile.TemporaryDirectory(prefix="gallivex-nohome-") as cwd:
        env = {k: v for k, v in os.environ.items() if k not in ("HOME", "XDG_DATA_HOME")}
        out = subprocess.run([launcher], cwd=cwd, env=env, capture_output=True, text=True, timeout=30)
        check(out.returncode != 0, "the launcher ran without HOME")
        check("HOME" in out.stderr, "no word of HOME in %r" % out.stderr)
        check(os.listdir(cwd) == [], "without HOME the launcher wrote %s" % os.listdir(cwd))


# The player's folders, under a temporary root: XDG_DATA_HOME (None: unset; a relative one is
# invalid and ignored), where the files belong, and where nothing may appear.
DATA_CASES = [
    ("XDG_DATA_HOME set", "/data home", "data home/gallivex", "it's home/.local"),
    ("XDG_DATA_HOME unset", None, "it's home/.local/share/gallivex", "data home"),
    ("XDG_DATA_HOME relative", "data home", "it's home/.local/share/gallivex", "data home"),
]


def check_start(launcher, game_binary, xserver, root, case, xdg, where, not_there, shots):
    home = os.path.join(root, "it's home")
    os.makedirs(home, exist_ok=True)
    env = {"HOME": home}
    if xdg is not None:
        env["XDG_DATA_HOME"] = root + xdg if xdg.startswith("/") else xdg
    data = os.path.join(root, where)
    game = Game(launcher, env=env, xserver=xserver)
    if xdg is None:
        game.env.pop("XDG_DATA_HOME", None)
    with game:
        start = game.wait_window("^ $")
        # The desktop finds the window's entry, and its icon, by the window's class.
        check(wm_class(xserver.display, start) == WM_CLASS, "%s: WM_CLASS %s" % (case, wm_class(xserver.display, start)))
        names = sorted(n for n, _ in START_FILES)
        wait_until(case + ": six start files in " + data,
                   lambda: os.path.isdir(data) and sorted(os.listdir(data)) == names)
        for name, content in START_FILES:
            with open(os.path.join(data, name), "rb") as f:
                got = f.read()
            check(got == content, "%s: %s holds %r" % (case, name, got))
        check(os.listdir(game.folder) == [], "%s: the start folder holds %s" % (case, os.listdir(game.folder)))
        # The launcher hands over to the real binary in the data folder, not as a child beside it.
        pid = game.proc.pid
        check(os.path.realpath("/proc/%d/exe" % pid) == os.path.realpath(game_binary), case + ": not the real binary")
        check(os.path.realpath("/proc/%d/cwd" % pid) == os.path.realpath(data), case + ": not in the data folder")
        if shots:
            game.screenshot(shots + "/install.png")
    check(not os.path.exists(os.path.join(root, not_there)), "%s: %s was made" % (case, not_there))


def main(binary, shots, build, source):
    with tempfile.TemporaryDirectory(prefix="gallivex install 'prefix' ") as prefix:
        run("cmake", "--install", build, "--prefix", prefix)
        launcher, game_binary = check_files(prefix, source)
        check_translations(prefix, source, build, launcher, binary)
        check_without_home(launcher)
        xserver = XServer()
        try:
            for i, (case, xdg, where, not_there) in enumerate(DATA_CASES):
                with tempfile.TemporaryDirectory(prefix="gallivex-player-") as root:
                    check_start(launcher, game_binary, xserver, root, case, xdg, where, not_there,
                                shots if i == 0 else None)
        finally:
            xserver.stop()
        with tempfile.TemporaryDirectory(prefix="gallivex-wayland-") as root:
            check_wayland_app_id(launcher, root)
    with tempfile.TemporaryDirectory(prefix="gallivex-prefixes-") as root:
        check_exec_quoting(build, root)
    print("install: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4])
