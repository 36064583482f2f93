"""The state files' checker as the end-to-end tests call it (gallivex_statecheck, through
statecheck.py) against the cases of tests/support/statecases.txt: every case passed or flagged
as the table says, so that the command and its callers read the files as the monkey does."""

import ast
import os
import re
import sys

import statecheck as sc

CASES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "statecases.txt")
FORM = re.compile(r'^(.+?): (\S+) (sound|faulty) (".*")$')


def judged_sound(name, data):
    if name not in sc.FILES:
        return False
    try:
        sc.parse(name, data)
        return True
    except sc.StateError:
        return False


def main():
    wrong, seen = [], 0
    with open(CASES, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            m = FORM.match(line)
            if not m:
                raise SystemExit("%s: cannot read %r" % (CASES, line))
            case, name, verdict, quoted = m.groups()
            data = ast.literal_eval("b" + quoted)
            seen += 1
            if judged_sound(name, data) != (verdict == "sound"):
                wrong.append("%s: %s %r should be %s" % (case, name, data, verdict))
    if not seen:
        raise SystemExit("no cases in %s" % CASES)
    for w in wrong:
        print("FAIL", w)
    if wrong:
        sys.exit(1)
    print("every case judged as the table says")


if __name__ == "__main__":
    main()
