#!/usr/bin/env python3
"""Fails, naming them, on the tests of the given gtest executables that no ctest entry of the
build runs: an entry runs the tests of its executable that its --gtest_filter selects (all of
them without one).

    find_orphan_tests.py --ctest CTEST --build-dir BUILD EXECUTABLE...
"""

import argparse
import json
import os
import re
import subprocess
import sys


def listed_tests(executable):
    """The full names ("Suite.Test") of every test of a gtest executable."""
    listing = subprocess.run([executable, "--gtest_list_tests"], check=True, capture_output=True,
                             text=True).stdout
    names, suite = [], None
    for line in listing.splitlines():
        name = line.split("#", 1)[0].strip()
        if not name:
            continue
        if not line.startswith(" "):
            suite = name
        elif suite:
            names.append(suite + name)
    return names


def pattern_regex(patterns):
    """A regex for a ':'-separated list of gtest patterns ('*' any text, '?' one character)."""
    alternatives = [re.escape(p).replace(r"\*", ".*").replace(r"\?", ".")
                    for p in patterns.split(":") if p]
    return re.compile("(?:%s)$" % "|".join(alternatives)) if alternatives else None


def disabled(name):
    suite, _, test = name.partition(".")
    return suite.split("/")[-1].startswith("DISABLED_") or test.startswith("DISABLED_")


def selected(names, gtest_filter):
    """The names a --gtest_filter value (POSITIVE[-NEGATIVE]) makes gtest run."""
    positive, _, negative = gtest_filter.partition("-")
    take = pattern_regex(positive or "*")
    drop = pattern_regex(negative)
    return {n for n in names
            if take.match(n) and not (drop and drop.match(n)) and not disabled(n)}


def entry_commands(ctest, build_dir):
    shown = subprocess.run([ctest, "--show-only=json-v1", "--test-dir", build_dir], check=True,
                           capture_output=True, text=True).stdout
    return [t["command"] for t in json.loads(shown)["tests"] if t.get("command")]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--ctest", required=True)
    ap.add_argument("--build-dir", required=True)
    ap.add_argument("executables", nargs="+")
    args = ap.parse_args()

    tests = {os.path.realpath(e): listed_tests(e) for e in args.executables}
    run = {e: set() for e in tests}
    for command in entry_commands(args.ctest, args.build_dir):
        executable = os.path.realpath(command[0])
        if executable not in tests:
            continue
        filters = [a.split("=", 1)[1] for a in command[1:] if a.startswith("--gtest_filter=")]
        run[executable] |= selected(tests[executable], filters[-1] if filters else "*")

    orphans = [(os.path.basename(e), n) for e, names in sorted(tests.items())
               for n in names if n not in run[e]]
    for executable, name in orphans:
        print("%s: %s is run by no ctest entry" % (executable, name))
    total = sum(len(names) for names in tests.values())
    print("%d of %d tests are run by no ctest entry" % (len(orphans), total))
    return 1 if orphans else 0


if __name__ == "__main__":
    sys.exit(main())
