#!/usr/bin/env python3
"""Writes the seeds of data_records_fuzz: each shipped configuration table with every list cut to
its first row and every long plain dictionary to its first entries, its members shared out over
seeds of about PART_BYTES each, so that the seeds keep the tables' shape at a size the fuzzer can
run thousands of times a second. Tables of the same shape (the worlds of one group) give one set
of seeds. Run it again when the tables change shape."""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLES = ROOT / "resources" / "GameData"
SEEDS = ROOT / "fuzz" / "seeds" / "data_records_fuzz"
PART_BYTES = 3000


def cut(value):
    if isinstance(value, list):
        return [cut(v) for v in value[:1]]
    if isinstance(value, dict):
        items = list(value.items())
        if len(items) > 8 and not any(isinstance(v, (dict, list)) for _, v in items):
            items = items[:4]
        return {k: cut(v) for k, v in items}
    return value


def shape(value):
    if isinstance(value, list):
        return [shape(v) for v in value]
    if isinstance(value, dict):
        return {k: shape(v) for k, v in value.items()}
    return type(value).__name__


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def parts(table):
    """The members of a table in groups of about PART_BYTES of text each."""
    if not isinstance(table, dict):
        return [table]
    groups, group = [], {}
    for key, value in table.items():
        if group and len(compact({**group, key: value}).encode()) > PART_BYTES:
            groups.append(group)
            group = {}
        group[key] = value
    groups.append(group)
    return groups


def main():
    SEEDS.mkdir(parents=True, exist_ok=True)
    for old in SEEDS.glob("*.json"):
        old.unlink()
    shapes = set()
    for table in sorted(TABLES.rglob("*.json")):
        seed = cut(json.loads(table.read_text(encoding="utf-8")))
        key = json.dumps(shape(seed), sort_keys=True)
        if key in shapes:
            continue
        shapes.add(key)
        stem = "_".join(table.relative_to(TABLES).with_suffix("").parts)
        for i, part in enumerate(parts(seed), 1):
            (SEEDS / f"{stem}_{i}.json").write_text(compact(part), encoding="utf-8")


if __name__ == "__main__":
    main()
