#!/usr/bin/env python3
"""The golden run: the built game plays fixed fixtures for a fixed game time with a fixed seed and
start time, and each run's report (the saved state's fingerprint included) must match the one
checked in beside this script.

    golden_run.py --exe PATH            compare (exit 1 on any difference)
    golden_run.py --exe PATH --refresh  rewrite the checked-in reports, for a change meant to alter
                                        what the game does

A fixture is a new game in one world, or a saved game (a dump of its store, `<name>.sql`) that is
loaded into a fresh data folder before the run.
"""
import argparse
import json
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
FPS = 30
SEED = 3
START_TIME = "2026-01-31T18:00:00Z"

# name, world, saved game (a store dump in this folder) or None for a new game, game seconds (the
# saved game, with hundreds of actors, plays longer per game second)
FIXTURES = [
    ("new_world1", 1, None, 300),
    ("new_world2", 2, None, 300),
    ("new_world3", 3, None, 300),
    ("saved_world1", 1, "saved_world1.sql", 150),
]

# What differs from run to run on any machine and says nothing about the game.
UNSTABLE_KEYS = {"wall_seconds"}


def load_store(dump: Path, data_dir: Path) -> None:
    with sqlite3.connect(data_dir / "prefs.db") as db:
        db.executescript(dump.read_text(encoding="utf-8"))


def play(exe: str, world: int, saved: str | None, seconds: int) -> dict:
    with tempfile.TemporaryDirectory(prefix="golden-") as tmp:
        data_dir = Path(tmp) / "save"
        data_dir.mkdir()
        if saved:
            load_store(HERE / saved, data_dir)
        report = Path(tmp) / "report.json"
        # New games of worlds 2 and 3 are locked to a player; the developer switch opens them.
        command = [exe, "--headless", "--developer", "--world", str(world),
                   "--seconds", str(seconds), "--fps", str(FPS), "--seed", str(SEED),
                   "--start-time", START_TIME, "--data-dir", str(data_dir), "--report", str(report)]
        run = subprocess.run(command, capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} exited with {run.returncode}:\n"
                               f"{run.stderr[-4000:]}")
        result = json.loads(report.read_text(encoding="utf-8"))
    return {k: v for k, v in result.items() if k not in UNSTABLE_KEYS}


def differences(expected, actual, path=""):
    if isinstance(expected, dict) and isinstance(actual, dict):
        for key in sorted(set(expected) | set(actual)):
            where = f"{path}.{key}" if path else key
            if key not in actual:
                yield f"{where}: missing (expected {expected[key]!r})"
            elif key not in expected:
                yield f"{where}: new ({actual[key]!r})"
            else:
                yield from differences(expected[key], actual[key], where)
    elif expected != actual:
        yield f"{path}: expected {expected!r}, got {actual!r}"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", required=True, help="the built game")
    parser.add_argument("--refresh", action="store_true", help="rewrite the expected reports")
    args = parser.parse_args()

    with ThreadPoolExecutor(max_workers=len(FIXTURES)) as pool:
        runs = [pool.submit(play, args.exe, *fixture[1:]) for fixture in FIXTURES]
        reports = [run.result() for run in runs]

    failures = 0
    for (name, _, _, seconds), actual in zip(FIXTURES, reports):
        expected_file = HERE / f"{name}.json"
        if args.refresh:
            expected_file.write_text(json.dumps(actual, indent=2, sort_keys=True) + "\n",
                                     encoding="utf-8")
            print(f"{name}: refreshed")
            continue
        faults = []
        if actual.get("frames") != seconds * FPS:
            faults.append(f"frames: the run stopped at {actual.get('frames')} of {seconds * FPS}")
        if not expected_file.exists():
            faults.append(f"no {expected_file.name}: run with --refresh")
        else:
            expected = json.loads(expected_file.read_text(encoding="utf-8"))
            faults.extend(differences(expected, actual))
        print(f"{name}: {'differs' if faults else 'same'}")
        for fault in faults:
            print(f"  {fault}")
        failures += bool(faults)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
