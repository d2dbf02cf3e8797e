#!/usr/bin/env python3
"""Generator of the asset registries (resources/Asset/) and of the placeholders they point to.

Every picture and template that the configuration tables name is entered in a registry under the
name its reader asks for:

    "UI/" + world card icon, "UI/" + chest icon      pictures of the world and chest cards
    "UI/Unlock/" + area background                    timed area unlocks
    "UI/Director/" + head icon                        manager portraits
    "UI/DirectorEffect/" + effect icon                manager effect icons
    "Model/Director/" + building block icon           block icons of the manager panel
    "Icons2.0/" + unit icon + state suffix            unit tabs (the unit icon atlas)
    language logo and roulette logo paths, as they are
    "Model/Director/" + figure model                  templates of the manager figures
    "Model/NewCustomer/" + customer model             templates of the collected customers
    "Model/Jewel/" + relic model                      templates of the relics

plus the fixed names of FIXED_SPRITES.  The collection book's pictures, "Icon_" + entry icon, go
to "Asset/Handbook", under "UI/handbook/" + picture name (the book looks them up by the picture's
own name).

A name shows the picture ART names for it, else the sprite of its own picture name (the part
after the last "/") when resources/Sprites/sprites.json has art of that name, else a placeholder
sprite of that picture name, which this generator adds to sprites.json marked "placeholder".
Art entries of sprites.json are kept as they are.  A template without art is a placeholder
object under "Asset/Placeholders/" + its lookup name.

    python3 tools/gen_asset_registry.py            # write the registries and placeholders
    python3 tools/gen_asset_registry.py --check    # fail when they are stale

Run it after tools/gen_game_data.py.  Standard library only.
"""

import argparse
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPT = "tools/gen_asset_registry.py"
RESOURCES = os.path.join(ROOT, "resources")
GAME_DATA = os.path.join(RESOURCES, "GameData")
SPRITES_FILE = os.path.join("Sprites", "sprites.json")
PREF_MANAGER_FILE = os.path.join("Asset", "PrefManager.json")
HANDBOOK_FILE = os.path.join("Asset", "Handbook.json")
PLACEHOLDER_DIR = os.path.join("Asset", "Placeholders")
PLACEHOLDER_SIZE = {"x": 128, "y": 128}
# Template folders whose placeholders stand on a figure of tools/gen_actor_templates.py.
PLACEHOLDER_FIGURES = {"Model/NewCustomer/": "Prefabs/Characters/Customer",
                       "Model/Director/": "Prefabs/Characters/ManagerFigure"}
# Template folders whose placeholders carry a figure as their first child, named as the
# placeholder: a relic holds its model (with the tap collider), which the book knows by name.
PLACEHOLDER_FIRST_CHILD = {"Model/Jewel/": "Prefabs/Props/Relic"}

# Lookup names whose art has a picture name of its own.
ART = {
    "Money": "icon_money",
    "Diamond": "icon_diamond",
    "Coin": "icon_coin",
    "RareCard": "card_rare",
    "EpicCard": "card_epic",
    "UI/DirectorEffect/gain_managerincome": "gain_managerincome",
    "UI/Star/star_lit": "star_lit",
    "UI/Star/star_unlit": "star_unlit",
}

HANDBOOK_PATH = "UI/handbook/"
UNIT_ATLAS = "Icons2.0/"
UNIT_STATES = ("_Activation", "_Not activated", "_Light up")

# Names the readers form without a table.
# The pictures of the bubbles over customers and staff, one per bubble kind (the angry, working
# and idle kinds have two to pick from).
EMOJI_KINDS = ["time", "seat", "bus", "parking", "doctor", "gravedigger", "lifter", "cemetery",
               "angrylevel", "angry_1", "angry_2", "work_1", "work_2", "idle_1", "idle_2"]
FIXED_SPRITES = (
    ["Money", "Diamond", "Coin", "RareCard", "EpicCard", "Card_Who",
     "UI/DirectorEffect/gain_managerincome", "UI/Star/star_lit", "UI/Star/star_unlit"]
    + [HANDBOOK_PATH + name for name in (
        "Img_Iconbg", "Img_Maskbg", "Img_Lock", "Icon_CustomerIcon", "Icon_RelicsIcon",
        "label_off", "label_on", "label_customer_normal", "label_customer_select",
        "label_items_normal", "label_items_select")]
    + [UNIT_ATLAS + "Button" + state for state in UNIT_STATES]
    + ["UI/Emoji/emoji_" + kind for kind in EMOJI_KINDS]
)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def rows(table, member):
    return table.get(member) or []


def table_names():
    """The lookup names of the pictures, templates and book pictures the tables name."""
    sprites, templates, book = [], [], []
    for path in sorted(glob.glob(os.path.join(GAME_DATA, "**", "game*data*.json"), recursive=True)):
        table = read_json(path)
        sprites += ["UI/" + r["icon"] for r in rows(table, "worldConfigs") if r.get("icon")]
        sprites += ["UI/" + r["icon"] for r in rows(table, "chests") if r.get("icon")]
        sprites += ["UI/Unlock/" + r["bgImageName"]
                    for r in rows(table, "sceneModuleUnlockDatas") if r.get("bgImageName")]
        for unit in rows(table, "unitModle"):
            for stem in (unit.get("icon"), unit.get("lockIcon")):
                if stem:
                    sprites += [UNIT_ATLAS + stem + state for state in UNIT_STATES]
        for member, folder in (("collectionCustomer", "Model/NewCustomer/"),
                               ("collectionRelics", "Model/Jewel/")):
            for entry in rows(table, member):
                if entry.get("icon"):
                    book.append("Icon_" + entry["icon"])
                if entry.get("model"):
                    templates.append(folder + entry["model"])
    managers = read_json(os.path.join(GAME_DATA, "managerdata.json"))
    for d in rows(managers, "directorDatas"):
        if d.get("headIconName"):
            sprites.append("UI/Director/" + d["headIconName"])
        sprites.append("UI/DirectorEffect/" + d.get("effectSpriteName", "gain_parking"))
        if d.get("modelName"):
            templates.append("Model/Director/" + d["modelName"])
    sprites += ["Model/Director/" + t["iconName"]
                for t in rows(managers, "directorTextData") if t.get("iconName")]
    languages = read_json(os.path.join(GAME_DATA, "Language_data.json"))
    for lang in rows(languages, "languageCorrespondings"):
        sprites += [p for p in (lang.get("LanguageLogo"), lang.get("LanguageSpin")) if p]
    return sprites, templates, book


def unique(names):
    seen, out = set(), []
    for n in names:
        if n not in seen:
            seen.add(n)
            out.append(n)
    return out


def picture_name(lookup):
    return ART.get(lookup, lookup.rsplit("/", 1)[-1])


def dump(obj):
    """One entry per line, so that a diff shows the names that came or went."""
    lines = []
    for key, value in obj.items():
        if isinstance(value, list) and value:
            body = ",\n".join("    " + json.dumps(v, ensure_ascii=False) for v in value)
            lines.append("  %s: [\n%s\n  ]" % (json.dumps(key), body))
        else:
            lines.append("  %s: %s" % (json.dumps(key), json.dumps(value, ensure_ascii=False)))
    return "{\n" + ",\n".join(lines) + "\n}\n"


def build_all():
    """Relative path -> text of every file this generator owns."""
    table_sprites, templates, book = table_names()
    sprites = unique(FIXED_SPRITES + sorted(set(table_sprites)))
    templates = sorted(set(templates))
    book = sorted(set(book))

    catalogue = read_json(os.path.join(RESOURCES, SPRITES_FILE))
    art = [s for s in catalogue["sprites"] if not s.get("placeholder")]
    art_names = {s["name"] for s in art}
    placeholders = sorted({picture_name(n) for n in sprites + book} - art_names)

    files = {}
    # The art entries are written by hand and kept as they are: only the placeholders are made.
    files[SPRITES_FILE] = dump({"//": "Placeholders generated by %s, which keeps the art entries "
                                      "as they are written here." % SCRIPT,
                                "sprites": art + [{"name": n, "size": PLACEHOLDER_SIZE,
                                                   "placeholder": True} for n in placeholders]})
    files[PREF_MANAGER_FILE] = dump(generated_files.marked(SCRIPT, {
        "m_SpritesAssets": [{"m_SpriteName": n, "sprite": picture_name(n)} for n in sprites],
        "m_GameObjectAssets": [{"m_ObjectName": n, "Object": PLACEHOLDER_DIR.replace(os.sep, "/")
                                + "/" + n} for n in templates],
        "path": "UI/",
        "AddList": [],
    }))
    files[HANDBOOK_FILE] = dump(generated_files.marked(SCRIPT, {
        "m_SpritesAssets": [{"m_SpriteName": HANDBOOK_PATH + n, "sprite": n} for n in book],
        "m_GameObjectAssets": [],
        "path": HANDBOOK_PATH,
        "AddList": [],
    }))
    for n in templates:
        placeholder = {"name": n.rsplit("/", 1)[-1]}
        for folder, figure in PLACEHOLDER_FIGURES.items():
            if n.startswith(folder):
                placeholder["prefab"] = figure
        for folder, figure in PLACEHOLDER_FIRST_CHILD.items():
            if n.startswith(folder):
                placeholder["children"] = [{"prefab": figure, "name": placeholder["name"]}]
        files[os.path.join(PLACEHOLDER_DIR, n + ".json")] = dump(
            generated_files.marked(SCRIPT, placeholder))
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    args = ap.parse_args()
    outputs = build_all()
    stale = generated_files.sync(RESOURCES, outputs, args.check)
    # Placeholder templates of names the tables no longer hold.
    for path in glob.glob(os.path.join(RESOURCES, PLACEHOLDER_DIR, "**", "*.json"), recursive=True):
        rel = os.path.relpath(path, RESOURCES)
        if rel not in outputs:
            stale.append(rel)
            if not args.check:
                os.remove(path)
    return generated_files.report(stale, len(outputs), args.check, "asset registry files", SCRIPT)


if __name__ == "__main__":
    sys.exit(main())
