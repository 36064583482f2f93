"""The Debian packages, from making them to removing them: scripts/package builds the source
package and from it the binary ones, lintian finds no error and no warning in any of them (and
nothing the README does not name), apt-get installs the game without its recommended packages,
the source package's own autopkgtest passes, a player who is not root starts the installed game,
which keeps its files in his data folder and its pictures in his cache folder, nowhere else, and
uses nothing but what the package depends on, and apt-get removes it again, leaving nothing of it
under /usr.

It installs into the real system, so it runs as root only, one at a time on the machine."""

import configparser
import fcntl
import gzip
import os
import pwd
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from gamedriver import Game, XServer, check, wait_until
from test_start import START_FILES

LOCK = "/tmp/gallivex-package-test.lock"
APT = ["apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=300"]
SKIPPED = 77


def run(*args, **kw):
    out = subprocess.run(list(args), capture_output=True, text=True, **kw)
    check(out.returncode == 0, "%s failed (%d):\n%s%s" % (" ".join(args), out.returncode, out.stdout, out.stderr))
    return out.stdout


def apt(*args, cwd=None):
    run(*APT, *args, cwd=cwd, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def installed():
    out = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "gallivex"], capture_output=True, text=True)
    return out.returncode == 0 and "installed" in out.stdout.split()


def purge():
    """Takes away a gallivex package that anything earlier left, installed or half-removed."""
    if subprocess.run(["dpkg-query", "-W", "gallivex"], capture_output=True).returncode == 0:
        apt("purge", "gallivex")
    check(not installed(), "gallivex is still installed")


def check_lintian(changes, source):
    """The source package and every binary one: no error, no warning; each piece of information
    is named in the README, which says why it is accepted."""
    out = subprocess.run(["lintian", "--display-info", changes], capture_output=True, text=True)
    tags = re.findall(r"^([EWIXPO]): gallivex[^:]*: (\S+)", out.stdout, re.M)
    check(not [t for kind, t in tags if kind in "EW"], "lintian finds errors or warnings:\n" + out.stdout)
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    unnamed = sorted({t for kind, t in tags if "`%s`" % t not in readme})
    check(not unnamed, "lintian reports what the README does not name: %s\n%s" % (unnamed, out.stdout))
    return [t for _, t in tags]


def licence_text(copyright, licence):
    """A stand-alone License paragraph of a DEP-5 file, as plain text."""
    body = re.search(r"^License: %s\n((?: .*\n?)+)" % re.escape(licence), copyright, re.M)
    check(body, "the copyright file has no %s text" % licence)
    return "\n".join("" if line == " ." else line[1:] for line in body.group(1).rstrip("\n").split("\n"))


def terms_text(path, first):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return "\n".join(line.rstrip() for line in text[text.index(first):].strip().split("\n"))


def desktop_entry(path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


def check_source_package(changes, version):
    """The source package a distribution takes: native, its debian/ folder whole, no build folder."""
    folder = os.path.dirname(changes)
    dsc = os.path.join(folder, "gallivex_%s.dsc" % version)
    with open(dsc, encoding="utf-8") as f:
        fields = f.read()
    check(re.search(r"^Format: 3\.0 \(native\)$", fields, re.M), "the source format: " + dsc)
    check(re.search(r"^Testsuite: autopkgtest$", fields, re.M), "the source package names no autopkgtest")
    names = run("tar", "-tJf", os.path.join(folder, "gallivex_%s.tar.xz" % version)).split()
    for name in ("control", "rules", "copyright", "changelog", "source/format", "tests/control"):
        check("gallivex-%s/debian/%s" % (version, name) in names, "the source package lacks debian/" + name)
    check(not [n for n in names if re.match(r"[^/]+/build", n)], "the source package holds a build folder")
    with open(changes, encoding="utf-8") as f:
        listed = re.findall(r"^ [0-9a-f]{64} \d+ (\S+)$", f.read(), re.M)
    arch = run("dpkg", "--print-architecture").strip()
    wanted = ["gallivex_%s.dsc" % version, "gallivex_%s.tar.xz" % version, "gallivex_%s_%s.deb" % (version, arch),
              "gallivex-dbgsym_%s_%s.deb" % (version, arch)]
    check(sorted(n for n in listed if not n.endswith(".buildinfo")) == sorted(wanted), "the .changes lists %s" % listed)


def field(deb, name):
    return run("dpkg-deb", "-f", deb, name).strip()


def check_contents(deb, version, source):
    """Owners, modes and places of the files; the program stripped, without RPATH."""
    listing = run("dpkg-deb", "-c", deb).splitlines()
    paths = []
    for line in listing:
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        check(owner == "root/root", "%s belongs to %s" % (path, owner))
        wanted = {"d": ("drwxr-xr-x",), "-": ("-rw-r--r--", "-rwxr-xr-x")}.get(mode[0], ())
        check(mode in wanted, "%s has mode %s" % (path, mode))
        paths.append((path[1:].rstrip("/") or "/", mode[0] == "d", mode == "-rwxr-xr-x"))
    files = {p: x for p, d, x in paths if not d}
    for path, executable in [("/usr/games/gallivex", True), ("/usr/lib/games/gallivex/gallivex", True),
                             ("/usr/share/applications/net.gallivex.Gallivex.desktop", False),
                             ("/usr/share/metainfo/net.gallivex.Gallivex.metainfo.xml", False),
                             ("/usr/share/icons/hicolor/scalable/apps/net.gallivex.Gallivex.svg", False),
                             ("/usr/share/man/man6/gallivex.6.gz", False),
                             ("/usr/share/doc/gallivex/copyright", False),
                             ("/usr/share/doc/gallivex/changelog.gz", False)]:
        check(files.get(path) == executable, "%s: %s" % (path, "missing" if path not in files else "mode"))
    # Each language is a file of its own beside the program, read only by a player who speaks it.
    languages = sorted(n[len("gallivex_"):-len(".ts")] for n in os.listdir(os.path.join(source, "translations"))
                       if n.startswith("gallivex_") and n.endswith(".ts"))
    translations = sorted(p for p in files if p.startswith("/usr/share/gallivex/translations/"))
    check(translations == ["/usr/share/gallivex/translations/gallivex_%s.qm" % l for l in languages],
          "the translations are %s" % translations)
    check(not [p for p in files if not p.startswith("/usr/")], "files outside /usr: %s" % files)

    check(field(deb, "Package") == "gallivex" and field(deb, "Version") == version, "name or version")
    check(field(deb, "Section") == "games" and field(deb, "Priority") == "optional", "section or priority")
    check(re.match(r".+ <[^@ ]+@[^@ ]+>$", field(deb, "Maintainer")), "maintainer " + field(deb, "Maintainer"))
    depends = field(deb, "Depends")
    for library in ("libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6"):
        check(re.search(r"(^|, )%s \(>= [^)]+\)" % library, depends), "Depends lacks %s: %s" % (library, depends))
    # Qt's X platform (only recommended by Qt) and the faces the windows ask for.
    for package in ("qt6-qpa-plugins", "fonts-dejavu-core", "fonts-dejavu-extra"):
        check(re.search(r"(^|, )%s(,|$)" % package, depends), "Depends lacks %s: %s" % (package, depends))
    # The game's own translations hold every text of its windows and boxes; Qt's add only what Qt
    # draws itself, such as a text box's context menu.
    check(field(deb, "Recommends") == "", "Recommends: " + field(deb, "Recommends"))
    check(field(deb, "Suggests") == "qt6-translations-l10n", "Suggests: " + field(deb, "Suggests"))
    synopsis, *long = run("dpkg-deb", "-f", deb, "Description").rstrip("\n").split("\n")
    check(synopsis and len(long) >= 4, "the description: %r %r" % (synopsis, long))

    with tempfile.TemporaryDirectory(prefix="gallivex-deb-") as tree:
        run("dpkg-deb", "-x", deb, tree)
        program = tree + "/usr/lib/games/gallivex/gallivex"
        dynamic = run("readelf", "--dynamic", program)
        check("RPATH" not in dynamic and "RUNPATH" not in dynamic, "the program has an RPATH:\n" + dynamic)
        check(".symtab" not in run("readelf", "--section-headers", program), "the program is not stripped")
        with open(tree + "/usr/share/doc/gallivex/copyright", encoding="utf-8") as f:
            copyright = f.read()
        check(copyright.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
              "the copyright file is not machine-readable")
        for licence, terms, first in (("Expat", "LICENSE", "Permission is hereby granted"),
                                      ("OFL-1.1", "assets/fonts/OFL.txt", "SIL OPEN FONT LICENSE")):
            check(licence_text(copyright, licence) == terms_text(os.path.join(source, terms), first),
                  "the copyright file's %s text is not that of %s" % (licence, terms))
        entry = desktop_entry(tree + "/usr/share/applications/net.gallivex.Gallivex.desktop")
        check(entry.get("Exec") == "/usr/games/gallivex", "the desktop entry's Exec=%s" % entry.get("Exec"))
        check(entry.get("StartupWMClass") == "Gallivex", "StartupWMClass=%s" % entry.get("StartupWMClass"))
        for name in ("share/doc/gallivex/changelog.gz", "share/man/man6/gallivex.6.gz"):
            with open(tree + "/usr/" + name, "rb") as f:
                check(f.read(8)[4:] == b"\0\0\0\0", name + " carries a time stamp")  # gzip -n
        with gzip.open(tree + "/usr/share/doc/gallivex/changelog.gz", "rt") as f:
            top = f.readline()
        check(top.startswith("gallivex (%s) " % version), "the changelog begins " + top)
        with open(tree + "/usr/games/gallivex") as f:
            check("exec '/usr/lib/games/gallivex/gallivex' \"$@\"" in f.read(), "the launcher names another program")

    release = ET.parse(os.path.join(source, "packaging", "net.gallivex.Gallivex.metainfo.xml")).find("releases/release")
    check(release.get("version") == version, "the metainfo's newest release is %s" % release.get("version"))
    return [p for p, _, _ in paths]


def run_autopkgtests(source):
    """Each test debian/tests/control names, run as autopkgtest runs it: from the source folder,
    with a scratch folder of its own, against the installed package."""
    with open(os.path.join(source, "debian", "tests", "control"), encoding="utf-8") as f:
        names = [n for line in f for n in re.findall(r"^Tests:\s*(.+)$", line) for n in n.split()]
    check(names, "debian/tests/control names no test")
    for name in names:
        with tempfile.TemporaryDirectory(prefix="gallivex-autopkgtest-") as scratch:
            # A root's PATH, without /usr/games, as autopkgtest gives it.
            env = {"PATH": "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin", "AUTOPKGTEST_TMP": scratch,
                   "LANG": "C.UTF-8"}
            out = subprocess.run([os.path.join("debian", "tests", name)], cwd=source, env=env,
                                 capture_output=True, text=True, timeout=300)
            check(out.returncode == 0 and not out.stderr, "autopkgtest %s (status %d):\n%s%s"
                  % (name, out.returncode, out.stdout, out.stderr))


def dependencies():
    """The packages gallivex needs, directly or through others: its Depends, followed down."""
    out = run("apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
              "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", "gallivex")
    needed = {line.split(":")[0] for line in out.splitlines() if line and not line[0].isspace()}
    # Debian's essential packages are on every system without being named.
    essential = run("dpkg-query", "-W", "-f=${Package} ${Essential}\n").split("\n")
    return needed | {line.split()[0] for line in essential if line.endswith(" yes")}


def owners(paths):
    """The installed package of each file that one holds (merged /usr: /usr/lib may be /lib)."""
    found = {}
    for path in paths:
        for name in (path, re.sub(r"^/usr/(lib|lib64|bin|sbin)/", r"/\1/", path)):
            out = subprocess.run(["dpkg-query", "-S", name], capture_output=True, text=True)
            packages = {p.strip().split(":")[0] for line in out.stdout.splitlines()
                        for listed, _, file in [line.partition(": ")] if file == name for p in listed.split(",")}
            if packages:
                found[path] = packages
                break
    return found


# The faces the windows and their pictures ask for, as fontconfig matches them.
FACES = ["DejaVu Sans Condensed", "DejaVu Sans", "DejaVu Sans:bold", "DejaVu Serif:bold:italic"]
# What Qt's X platform opens where it is there and does without where not: the desktop's cursor
# theme (libXcursor, with the libXrender it needs). Every desktop has them.
OPTIONAL = {"libxcursor1", "libxrender1"}


def check_only_dependencies(pid):
    """Every packaged file the running game has open (its libraries, Qt's plugins, the faces),
    and every face it names, comes from a package gallivex depends on: with its Depends alone,
    and nothing recommended, the game starts and looks the same."""
    with open("/proc/%d/maps" % pid) as f:
        mapped = {line.split(None, 5)[5].strip() for line in f if len(line.split(None, 5)) == 6}
    files = {p for p in mapped if p.startswith("/usr/")}
    for face in FACES:
        match = run("fc-match", "-f", "%{family}|%{file}", face)
        family, path = match.split("|", 1)
        check(face.split(":")[0] in family.split(","), "fontconfig gives %s for %s" % (family, face))
        files.add(path)
    needed = dependencies()
    outside = sorted("%s (%s)" % (p, ", ".join(sorted(o))) for p, o in owners(files).items()
                     if not o & (needed | OPTIONAL))
    check(not outside, "the game uses files of packages it does not depend on: %s" % outside)
    check([p for p in files if "/qt6/plugins/platforms/" in p], "no platform plugin among the game's files")


def player_account(root):
    """A player who is not root, with a home of his own under root; nobody owns it."""
    nobody = pwd.getpwnam("nobody")
    home, runtime, cwd = (os.path.join(root, n) for n in ("home", "runtime", "started here"))
    for folder in (home, runtime, cwd):
        os.mkdir(folder, 0o700)
        os.chown(folder, nobody.pw_uid, nobody.pw_gid)
    os.chmod(root, 0o755)
    env = {"HOME": home, "XDG_RUNTIME_DIR": runtime, "PATH": "/usr/local/bin:/usr/bin:/bin:/usr/games", "LANG": "C.UTF-8"}
    user = {"user": nobody.pw_uid, "group": nobody.pw_gid, "extra_groups": []}
    return env, user, home, cwd


def all_files(folder):
    return sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, fs in os.walk(folder) for f in fs)


def play_installed(version, root, shots):
    """The player starts the installed game from his menu's command, then closes its start window."""
    env, user, home, cwd = player_account(root)
    xserver = XServer()
    game = Game("/usr/games/gallivex", folder=cwd, xserver=xserver)
    try:
        game.env = dict(env, DISPLAY=xserver.display)
        game.proc = subprocess.Popen(["gallivex"], cwd=cwd, env=game.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, **user)
        start = game.wait_window("^ $")
        data = os.path.join(home, ".local", "share", "gallivex")
        names = sorted(n for n, _ in START_FILES)
        wait_until("the six start files in " + data, lambda: os.path.isdir(data) and sorted(os.listdir(data)) == names)
        for name, content in START_FILES:
            with open(os.path.join(data, name), "rb") as f:
                check(f.read() == content, name + " holds other bytes")
        with open("/proc/%d/status" % game.proc.pid) as f:
            uids = re.search(r"^Uid:\s+(\d+)", f.read(), re.M).group(1)
        check(int(uids) == user["user"], "the game runs as uid %s" % uids)
        check(os.path.realpath("/proc/%d/exe" % game.proc.pid) == "/usr/lib/games/gallivex/gallivex", "not the program")
        check_only_dependencies(game.proc.pid)
        if shots:
            game.screenshot(shots + "/package.png")
        game.close_box(start)  # closing the start window ends the game
        check(game.wait_exit() == 0, "the game ended with status %s" % game.proc.returncode)
    finally:
        game.close()
        xserver.stop()

    answer = subprocess.run(["gallivex", "--version"], cwd=cwd, env=env, capture_output=True, text=True, **user)
    check((answer.returncode, answer.stdout) == (0, "Gallivex %s\n" % version), "--version: %r" % (answer,))
    # Besides the six start files in the data folder, only the pictures kept in the cache folder.
    # Fontconfig keeps a cache of its own there whenever it finds the system's older than a font
    # folder (as while another program installs fonts): not the game's.
    cache = os.path.join("home", ".cache", "gallivex", "pictures") + os.sep
    fonts = os.path.join("home", ".cache", "fontconfig") + os.sep
    files = [f for f in all_files(root) if not f.startswith((cache, fonts))]
    expected = sorted(os.path.join("home", ".local", "share", "gallivex", n) for n in names)
    check(files == expected, "the game's files are %s, not the six start files in the data folder" % files)
    # The start window's pictures and the window icon come drawn by the build: a start that shows
    # the start window alone draws none and keeps none.
    kept = [f for f in all_files(root) if f.startswith(cache)]
    check(not kept, "the start window alone kept pictures: %s" % kept)


def check_removed(paths):
    apt("remove", "gallivex")
    purge()  # a package without configuration files is gone at once; one with them would wait
    left = [p for p in paths if os.path.lexists(p) and (not os.path.isdir(p) or "gallivex" in p)]
    check(not left, "left behind: %s" % left)


def main(binary, shots, build, source, version):
    if os.geteuid() != 0:
        print("package: skipped, installing a package needs root")
        return SKIPPED
    with open(LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # two runs would install and remove under each other
        # Four build jobs, as the test's share of the machine (its PROCESSORS in CTest).
        out = run(os.path.join(source, "scripts", "package"), os.path.join(build, "package"),
                  env=dict(os.environ, GALLIVEX_JOBS=os.environ.get("GALLIVEX_JOBS", "4")))
        changes, deb = out.strip().splitlines()[-2:]
        arch = run("dpkg", "--print-architecture").strip()
        check(os.path.basename(deb) == "gallivex_%s_%s.deb" % (version, arch), "the package is " + deb)
        check_source_package(changes, version)
        tags = check_lintian(changes, source)
        paths = check_contents(deb, version, source)
        purge()
        try:
            apt("install", "--no-install-recommends", "./" + os.path.basename(deb), cwd=os.path.dirname(deb))
            check(installed(), "apt-get installed no gallivex")
            listed = run("dpkg", "-L", "gallivex").split()
            check(sorted(set(listed) - {"/."}) == sorted(set(paths) - {"/"}), "dpkg -L lists other files")
            run_autopkgtests(source)
            with tempfile.TemporaryDirectory(prefix="gallivex-player-") as root:
                play_installed(version, root, shots)
            check_removed(listed)
        finally:
            purge()
    print("package: 1 passed, 0 failed (lintian: %s)" % (", ".join(tags) or "nothing"))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:6]))
