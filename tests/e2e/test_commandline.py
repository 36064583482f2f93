"""The command line, as a player types it in a terminal: --help and --version answer, and an
unknown option or an argument is refused with one line and status 2, all without any display;
Qt's own options still reach Qt. The answers speak the game's language, chosen as the game
chooses it. Every run happens in an empty folder, which must stay empty unless the game starts."""

import os
import subprocess
import sys
import tempfile
import time

from gamedriver import Game, XServer, check, wait_until
from test_start import START_FILES
from texts import Texts, environment, languages

HELP = "Usage: gallivex [options]\n"
DESCRIPTION = ("Gallivex, a horse-racing betting game for one to four players.\n"
               "The game keeps its files in the folder it starts in; the gallivex command starts it in\n"
               "$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).\n"
               "Qt's own options (-platform, -display, -style, -reverse ...) work as in every Qt program.")
BINARY = None
REFUSED = "gallivex: %s (try 'gallivex --help')\n"

# Arguments, exit status, what stdout holds (None: starts with HELP), what stderr holds.
CASES = [
    (["--help"], 0, None, ""),
    (["-h"], 0, None, ""),
    (["--version"], 0, "Gallivex {version}\n", ""),
    (["-v"], 0, "Gallivex {version}\n", ""),
    (["--foo"], 2, "", REFUSED % "unknown option '--foo'"),
    (["-foo=1"], 2, "", REFUSED % "unknown option '-foo=1'"),
    (["--help", "--foo"], 2, "", REFUSED % "unknown option '--foo'"),
    (["highsc.dat"], 2, "", REFUSED % "unexpected argument 'highsc.dat'"),
    (["--", "--help"], 2, "", REFUSED % "unexpected argument '--help'"),
    (["--version=3"], 2, "", REFUSED % "Unexpected value after '--version'"),
    (["-style", "fusion", "--bogus"], 2, "", REFUSED % "unknown option '--bogus'"),
    (["-platform", "offscreen", "--version"], 0, "Gallivex {version}\n", ""),
    # Qt's options are passed over in their own forms, and only those.
    (["-style=fusion", "--reverse", "-display", ":9", "-name", "x", "-v"], 0, "Gallivex {version}\n", ""),
    (["--platform", "xcb", "-h"], 0, None, ""),
    (["-platform=xcb"], 2, "", REFUSED % "unknown option '-platform=xcb'"),
    (["-style"], 2, "", REFUSED % "unknown option '-style'"),
    (["-name", "x", "--foo"], 2, "", REFUSED % "unknown option '--foo'"),
    (["--", "-reverse"], 2, "", REFUSED % "unexpected argument '-reverse'"),
]

# Qt's options that the game starts with on an X display (each as a player may type it).
QT_OPTIONS = [
    ["-style", "fusion"],
    ["--style=Fusion", "-reverse"],
    ["-name", "gallivex", "-geometry", "100x100", "-session", "one"],
    ["-platformtheme", "none", "-nograb"],
]


def without_display(language="en"):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
    env.update(environment(language))
    return env


def run_in(args, env):
    with tempfile.TemporaryDirectory(prefix="gallivex-cli-") as folder:
        run = subprocess.run([BINARY, *args], cwd=folder, env=env, capture_output=True, text=True, timeout=30)
        check(os.listdir(folder) == [], "gallivex %s: wrote %s" % (" ".join(args), os.listdir(folder)))
    return run


def check_languages():
    """In each language the help and the refusals are the translation's, whole: every line of
    the help page and the refusal line as the .ts file has them."""
    for language in languages():
        T = Texts(language)
        what = "gallivex --help in %s" % language
        run = run_in(["--help"], without_display(language))
        check(run.returncode == 0, "%s: status %d" % (what, run.returncode))
        usage = T("Usage: gallivex [options]")
        check(usage != "Usage: gallivex [options]", "%s: the usage line is not translated" % what)
        check(run.stdout.startswith(usage + "\n" + T(DESCRIPTION) + "\n\n" + T("Options:") + "\n"),
              "%s reads %r" % (what, run.stdout))
        for option, text in (("-h, --help", "Shows this help and ends."), ("-v, --version", "Shows the version and ends.")):
            described = " ".join(run.stdout.split(option, 1)[-1].split())
            check(option in run.stdout and described.startswith(" ".join(T(text).split())),
                  "%s: %s reads %r" % (what, option, run.stdout))
        for args, reason, value in ((["--foo"], "unknown option '%1'", "--foo"),
                                    (["one"], "unexpected argument '%1'", "one"),
                                    (["--help=1"], "Unexpected value after '%1'", "--help")):
            run = run_in(args, without_display(language))
            want = T("gallivex: %1 (try 'gallivex --help')").replace("%1", T(reason).replace("%1", value)) + "\n"
            check(run.returncode == 2 and run.stderr == want and run.stdout == "",
                  "gallivex %s in %s: status %d, %r, not %r" % (" ".join(args), language, run.returncode, run.stderr, want))
    # The language is the game's: an English locale before German keeps the help English.
    env = dict(without_display("de"), LANGUAGE="en_GB:de")
    check(run_in(["--help"], env).stdout.startswith(HELP), "LANGUAGE=en_GB:de: the help is not English")
    env = dict(without_display("en"), LANGUAGE="sv:de")
    check(run_in(["--help"], env).stdout.startswith(Texts("de")("Usage: gallivex [options]") + "\n"),
          "LANGUAGE=sv:de: the help is not German")


def check_answers(binary, version):
    for args, status, out, err in CASES:
        env = without_display()
        with tempfile.TemporaryDirectory(prefix="gallivex-cli-") as folder:
            run = subprocess.run([binary, *args], cwd=folder, env=env, capture_output=True, text=True, timeout=30)
            what = "gallivex %s" % " ".join(args)
            check(run.returncode == status, "%s: status %d, not %d (%r)" % (what, run.returncode, status, run.stderr))
            if out is None:
                check(run.stdout.startswith(HELP) and "-h, --help" in run.stdout and "-v, --version" in run.stdout,
                      "%s: the help reads %r" % (what, run.stdout))
            else:
                check(run.stdout == out.format(version=version), "%s: stdout %r" % (what, run.stdout))
            check(run.stderr == err, "%s: stderr %r" % (what, run.stderr))
            check(os.listdir(folder) == [], "%s: wrote %s" % (what, os.listdir(folder)))


def check_qt_options(binary, xserver):
    """-platform and -display reach Qt: the game starts where they say, and writes its start
    files; it starts with Qt's other options as well."""
    names = sorted(n for n, _ in START_FILES)
    for args in QT_OPTIONS:
        with tempfile.TemporaryDirectory(prefix="gallivex-cli-") as folder:
            game = subprocess.Popen([binary, *args], cwd=folder, env=dict(without_display(), DISPLAY=xserver.display),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            try:
                wait_until("the start files with %s" % " ".join(args), lambda: sorted(os.listdir(folder)) == names)
                if game.poll() is not None:
                    check(False, "the game ended with %s: %s" % (" ".join(args), game.communicate()[1]))
            finally:
                game.kill()
                game.wait()

    with tempfile.TemporaryDirectory(prefix="gallivex-cli-") as folder:
        game = subprocess.Popen([binary, "-platform", "offscreen"], cwd=folder, env=without_display(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_until("the start files, offscreen", lambda: sorted(os.listdir(folder)) == names)
            check(game.poll() is None, "the game ended offscreen")
        finally:
            game.kill()
            game.wait()

    game = Game(binary, xserver=xserver)
    game.proc = subprocess.Popen([binary, "-display", xserver.display], cwd=game.folder, env=without_display(),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        game.wait_window("^ $")  # xdotool looks on the X server that -display named
        wait_until("the start files, on -display", lambda: game.files() == names)
    finally:
        game.close()


def check_quiet_start(binary, xserver):
    """A game started from a terminal writes nothing there, in a locale that is not UTF-8 too
    (none set, or C), where Qt 6.8 would tell that it switched to UTF-8 itself."""
    names = sorted(n for n, _ in START_FILES)
    bare = {k: v for k, v in without_display().items() if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    for what, locale in (("no locale", {}), ("LC_ALL=C", {"LC_ALL": "C"}), ("LANG=C.UTF-8", {"LANG": "C.UTF-8"})):
        with tempfile.TemporaryDirectory(prefix="gallivex-cli-") as folder:
            game = subprocess.Popen([binary], cwd=folder, env=dict(bare, DISPLAY=xserver.display, **locale),
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            try:
                wait_until("the start files with %s" % what, lambda: sorted(os.listdir(folder)) == names)
                time.sleep(0.5)  # the start window shown
            finally:
                game.terminate()
            out, err = game.communicate(timeout=30)
            check(out == "" and err == "", "with %s the game wrote %r and %r" % (what, out, err))


def main(binary, shots, version):
    global BINARY
    BINARY = binary
    xserver = XServer()
    try:
        check_answers(binary, version)
        check(run_in(["--help"], without_display()).stdout.startswith(HELP + DESCRIPTION + "\n\nOptions:\n"),
              "the English help")
        check_languages()
        check_qt_options(binary, xserver)
        check_quiet_start(binary, xserver)
    finally:
        xserver.stop()
    print("commandline: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
