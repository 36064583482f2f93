"""The command line, as a player types it in a terminal: --help and --version answer, and an
unknown option or an argument is refused with one line and status 2, all without any display;
Qt's own options still reach Qt. Every run happens in an empty folder, which must stay empty
unless the game starts."""

import os
import subprocess
import sys
import tempfile

from gamedriver import Game, XServer, check, wait_until
from test_start import START_FILES

HELP = "Usage: gallivex [options]\n"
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


def without_display():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
    return env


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


def main(binary, shots, version):
    xserver = XServer()
    try:
        check_answers(binary, version)
        check_qt_options(binary, xserver)
    finally:
        xserver.stop()
    print("commandline: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
