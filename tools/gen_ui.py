#!/usr/bin/env python3
"""Generator of the interface's trees (resources/Prefabs/UI/*.json): the canvases, panels,
pop-ups and templates that the world scenes and the code instantiate, laid out for the 750 x 1334
reference screen with the child names and paths the code looks up.

Each module of tools/ui_trees/ gives a `TREES` table of tree name -> function returning the
tree's root object; a tree is written to Prefabs/UI/<name>.json and a scene includes it as
{"name": ..., "prefab": "Prefabs/UI/<name>"}.

Standard library only.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402
import ui_trees  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
SCRIPT = "tools/gen_ui.py"


def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def outputs():
    files = {}
    for name, build in ui_trees.all_trees().items():
        files[ui_trees.prefab_file(name)] = dump(generated_files.marked(SCRIPT, build()))
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    args = ap.parse_args()
    files = outputs()
    stale = generated_files.sync(RESOURCES, files, args.check)
    return generated_files.report(stale, len(files), args.check, "UI trees", SCRIPT)


if __name__ == "__main__":
    sys.exit(main())
