#!/usr/bin/env python3
"""Holds the game's folders to the way their dependencies point: app -> windows -> {ui, state,
rules}, ui -> rules, state -> rules, and rules on nothing of ours. The libraries' links keep a
folder from calling what it may not; this keeps it from including it, which a link would let
pass as long as nothing in the header needs linking.

    check_layers.py SRC     prints each include that crosses a line the wrong way; fails on one
"""
import pathlib
import re
import sys

MAY_INCLUDE = {
    "rules": {"rules"},
    "state": {"state", "rules"},
    "ui": {"ui", "rules"},
    "windows": {"windows", "ui", "state", "rules"},
    "app": {"app", "windows", "ui", "state", "rules"},
}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"/]+)/[^"]+"', re.MULTILINE)


def crossings(src):
    found = []
    for folder, allowed in MAY_INCLUDE.items():
        for path in sorted((src / folder).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(encoding="utf-8")
            for match in INCLUDE.finditer(text):
                layer = match.group(1)
                if layer in MAY_INCLUDE and layer not in allowed:
                    line = text.count("\n", 0, match.start()) + 1
                    found.append("%s:%d: %s includes %s" % (path.relative_to(src), line, folder, match.group(0).strip()))
    return found


def main():
    src = pathlib.Path(sys.argv[1])
    missing = [f for f in MAY_INCLUDE if not (src / f).is_dir()]
    if missing:
        print("no such folder under %s: %s" % (src, ", ".join(missing)))
        return 1
    found = crossings(src)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
