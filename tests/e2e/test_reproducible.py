"""Two builds of the same source give the same packages, byte for byte: scripts/package runs once
in the checkout and once in a copy of it, and the source package (.dsc, .tar.xz) and every binary
package (.deb, its debugging symbols) come out identical.

Between the two builds this varies, as a distribution's builders and a packager's machine differ:
  - the folder: another path, of another length, with a space and a comma in it;
  - the time: the second build runs later, under libfaketime more than a year ahead, and its
    copy of the source has file times of its own;
  - the umask (022 and 002), the time zone, the language and locale settings, HOME;
  - the number of build jobs (4 and 2);
  - the tests: the first build runs them, the second is told nocheck, which must not change a byte.
Only the .buildinfo and .changes files differ, as they should: they name the build's date."""

import os
import shutil
import subprocess
import sys
import tempfile

from gamedriver import check

FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
COPY_TIME = 1740000000  # 2025-02-19: the second copy's files are older than the changelog
# What the packages are made of, compared file by file; the build's own records are not.
RECORDS = (".buildinfo", ".changes")


def package(source, out, env):
    result = subprocess.run([os.path.join(source, "scripts", "package"), out], env=env,
                            capture_output=True, text=True)
    check(result.returncode == 0, "scripts/package in %s failed:\n%s%s" % (source, result.stdout, result.stderr))
    return sorted(n for n in os.listdir(out) if n.startswith("gallivex") and os.path.isfile(os.path.join(out, n)))


def copy_checkout(source, into):
    """The checkout's files as scripts/package takes them, with file times of their own."""
    listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            capture_output=True, check=True).stdout.split(b"\0")
    for name in (n.decode() for n in listed if n):
        origin = os.path.join(source, name)
        if not os.path.lexists(origin):
            continue
        target = os.path.join(into, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(origin, target)
        os.utime(target, (COPY_TIME, COPY_TIME))


def differences(first, second):
    """The members of two packages that differ, for the failure message."""
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        for deb, tree in ((first, a), (second, b)):
            subprocess.run(["dpkg-deb", "-R", deb, tree], check=True)
        out = subprocess.run(["diff", "-rq", a, b], capture_output=True, text=True).stdout
        return out.replace(a, "first").replace(b, "second") or "(the members are equal: the archives differ)"


def main(binary, shots, build, source):
    base = dict(os.environ)
    for name in ("SOURCE_DATE_EPOCH", "DEB_BUILD_OPTIONS", "LD_PRELOAD", "FAKETIME"):
        base.pop(name, None)
    with tempfile.TemporaryDirectory(prefix="gallivex-reproducible-") as root:
        first_out = os.path.join(root, "a")
        second_source = os.path.join(root, "second build, elsewhere", "a deeper folder", "gallivex")
        second_out = os.path.join(root, "second build, elsewhere", "out")
        home = os.path.join(root, "home")
        os.makedirs(home)
        # The copy first, so that both builds take the same files even if the checkout changes.
        copy_checkout(source, second_source)
        os.umask(0o022)
        first = package(source, first_out,
                        dict(base, TZ="UTC", LC_ALL="C.UTF-8", LANG="C.UTF-8", GALLIVEX_JOBS="4"))

        os.umask(0o002)
        env = dict(base, TZ="Pacific/Chatham", LANG="de_DE.UTF-8", LANGUAGE="de", HOME=home, GALLIVEX_JOBS="2",
                   DEB_BUILD_OPTIONS="nocheck")
        env.pop("LC_ALL", None)
        if os.path.exists(FAKETIME):
            # The clock ahead, but not the files' times: with stat() faked too, fontconfig (the
            # icon tool draws with Qt) takes the system's font caches for stale and writes them
            # anew as root with shifted times, and every other program then finds them stale.
            env.update(LD_PRELOAD=FAKETIME, FAKETIME="+400d", FAKETIME_DONT_FAKE_MONOTONIC="1", NO_FAKE_STAT="1")
        second = package(second_source, second_out, env)
        os.umask(0o022)

        check(first == second, "the two builds made other files: %s and %s" % (first, second))
        check([n for n in first if n.endswith(".deb")] and [n for n in first if n.endswith(".dsc")],
              "no packages among %s" % first)
        compared, differing = [], []
        for name in first:
            if name.endswith(RECORDS):
                continue
            a, b = os.path.join(first_out, name), os.path.join(second_out, name)
            compared.append(name)
            if subprocess.run(["cmp", "-s", a, b]).returncode != 0:
                differing.append(name + (":\n" + differences(a, b) if name.endswith(".deb") else ""))
        check(not differing, "the two builds differ in:\n" + "\n".join(differing))
    print("reproducible: 1 passed, 0 failed (identical: %s)" % ", ".join(compared))


if __name__ == "__main__":
    main(*sys.argv[1:5])
