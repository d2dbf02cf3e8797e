#!/usr/bin/env python3
"""Generator of the venues' level models (resources/Model/World<w>_Scenes/).

A venue shows building level L by loading the template "Model/World" + w + "_Scenes/" + its
object's name + "_" + L. This writes one such template for every level of every venue of each
world, as many levels as the world's building table has rows (in the base tables or any A/B
variant, whichever has more; the variants change no place counts):

    <Venue>_<L>                the model's root
      Building                 the level's parts: L + 1 boxes, each a MeshRenderer
        Block_<i>              material "<Venue>_Level<L>"
        Seat                   the church only: one pew per pew slot ("Pew_<k>")
        Prop/Sofa              the crematorium lounge only: two sofas per seat group
        AshesStorageCabinet    the columbarium only: one cabinet per room ("Cabinet_<r>"), each
                               with its 27 hidden urn boxes ("Box_<b>")
        Prop/Prop_Incinerator  the furnaces only: one furnace per furnace unit row
          Incinerator_<k>      its model, the flame "Fx_IncineratorFirePlane_1" (hidden) and
                               "Pivot" holding the tray model that the furnace moves onto its tray
      Seat                     the staff lounge only: one cushion per sofa ("Sofa_<k>")

The church finds its pews under "Seat" of the model's first child, the staff lounge its sofas
under "Seat" of the model; both get one child per place they can ever open (the starting count
plus every count the unit's levels add; the lounge's count is of rooms, two sofas each).

    python3 tools/gen_level_models.py            # write the models
    python3 tools/gen_level_models.py --check    # fail when they are stale

Run it after tools/gen_game_data.py.  Standard library only.
"""

import argparse
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402
from scene_parts import COLUMBARIUM_ROOM_UNIT, IDLE_SEAT_GROUPS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
GAME_DATA = os.path.join(RESOURCES, "GameData")
WORLDS = (1, 2, 3)

# Building id -> (venue object name, building table of the world file).
VENUES = {
    10: ("ParkingLot", "parkingTable"),
    11: ("Reception", "hallTable"),
    12: ("Church", "farewellTable"),
    13: ("Morgue", "embalmingTable"),
    14: ("Cemetery", "cemeteryTable"),
    15: ("StaffLounge", "staffTable"),
    16: ("Vault", "vaultTable"),
    17: ("Memorial", "memorialTable"),
    18: ("Cremation", "cremationTable"),
    19: ("CremationIdle", "cremationIdleTable"),
    20: ("BoneAsh", "boneAshTable"),
    21: ("WhiteCar", "whiteCarTable"),
    23: ("SubsidiaryCemetery", "subsidiaryCemeteryTable"),
    24: ("Shipyard", "ShipyardTable"),
    25: ("SaluteStand", "SaluteStandTable"),
    26: ("Bartizan", "BartizanTable"),
    27: ("Carriage", "CarriageTable"),
}
CHURCH, STAFF_LOUNGE, CREMATION = 12, 15, 18
FURNACE_UNIT = 1801
PEW_UNIT_DATA, SOFA_UNIT_DATA = 12011, 15011
SOFAS_PER_ROOM = 2
CREMATION_IDLE, BONE_ASH = 19, 20
URN_BOXES = 27            # one cabinet: 3 columns of 9, ordered column by column


def world_files(world):
    name = "game_scene_data_%d.json" % world
    paths = [os.path.join(GAME_DATA, name)]
    paths += sorted(glob.glob(os.path.join(GAME_DATA, "*", name)))
    files = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            files.append(json.load(f))
    return files


def most(files, count):
    return max(count(f) for f in files)


def granted(data, unit_data_id):
    """Every place the unlock-count table of a unit data id can add."""
    for table in data.get("upgradeUnlockCountTables", []):
        if table["id"] == unit_data_id:
            return sum(row["count"] for row in table["unlockCountTableMsgs"])
    return 0


def box(name, material, position, scale, children=None):
    obj = {
        "name": name,
        "position": {"x": position[0], "y": position[1], "z": position[2]},
        "scale": {"x": scale[0], "y": scale[1], "z": scale[2]},
        "components": [{"type": "MeshRenderer", "material": material}],
    }
    if children:
        obj["children"] = children
    return obj


def row_of(name, material, count, spacing):
    return [box("%s_%d" % (name, k), material, (k % 4 * spacing, 0.5, k // 4 * spacing),
                (0.8, 0.5, 0.4)) for k in range(count)]


def urn_cabinets(rooms):
    """One cabinet per columbarium room, each with its urn boxes, all hidden."""
    return {"name": "AshesStorageCabinet", "children": [
        {"name": "Cabinet_%d" % r, "position": {"x": 4.0 * r, "y": 0, "z": 0},
         "children": [dict(box("Box_%d" % b, "BoneAsh_Urn", (b // 9 * 0.5, 0.5 + b % 9 * 0.4, 0),
                               (0.3, 0.3, 0.3)), active=False) for b in range(URN_BOXES)]}
        for r in range(rooms)]}


def incinerators(count, level):
    return [box("Incinerator_%d" % k, "Incinerator_Level%d" % level, (k * 4, 1, 0), (2, 2, 2), [
        {"name": "Fx_IncineratorFirePlane_1", "active": False,
         "components": [{"type": "MeshRenderer", "material": "Fire"}]},
        {"name": "Pivot", "children": [box("TrayModel", "Incinerator_Tray", (0, 0, 0),
                                           (1, 0.1, 2.5))]}]) for k in range(count)]


def model(venue, level, pews, sofas, lounge_sofas=0, urn_rooms=0, furnaces=0):
    material = "%s_Level%d" % (venue, level)
    parts = [box("Block_%d" % i, material, (0, 0.5 + i, 0), (6 - i * 0.5, 1, 6 - i * 0.5))
             for i in range(level + 1)]
    if pews:
        parts.append({"name": "Seat", "children": row_of("Pew", "Church_Pew", pews, 1.5)})
    if lounge_sofas:
        parts.append({"name": "Prop", "children": [
            {"name": "Sofa", "children": row_of("Sofa", "CremationIdle_Sofa", lounge_sofas, 2)}]})
    if urn_rooms:
        parts.append(urn_cabinets(urn_rooms))
    if furnaces:
        parts.append({"name": "Prop", "children": [
            {"name": "Prop_Incinerator", "children": incinerators(furnaces, level)}]})
    root = {"name": "%s_%d" % (venue, level), "children": [{"name": "Building",
                                                            "children": parts}]}
    if sofas:
        root["children"].append({"name": "Seat",
                                 "children": row_of("Sofa", "StaffLounge_Sofa", sofas, 2)})
    return root


def render(obj, indent=0):
    """An object on one line, or with its children one to a line below it."""
    if "children" not in obj:
        return json.dumps(obj, ensure_ascii=False)
    head = {k: v for k, v in obj.items() if k != "children"}
    pad = "  " * (indent + 1)
    lines = [json.dumps(head, ensure_ascii=False)[:-1] + ', "children": [']
    items = [pad + render(child, indent + 1) for child in obj["children"]]
    lines.append(",\n".join(items))
    lines.append("  " * indent + "]}")
    return "\n".join(lines)


def outputs():
    files = {}
    for world in WORLDS:
        data = world_files(world)
        base = data[0]
        pews = base["originBuildData"]["churchSeatCount"] + granted(base, PEW_UNIT_DATA)
        rooms = base["originBuildData"]["staffLoungeCount"] + granted(base, SOFA_UNIT_DATA)
        urn_rooms = sum(1 for row in base.get("unitData", []) if row["unitID"] == COLUMBARIUM_ROOM_UNIT)
        furnaces = sum(1 for row in base.get("unitData", []) if row["unitID"] == FURNACE_UNIT)
        for building, (venue, table) in sorted(VENUES.items()):
            levels = most(data, lambda d: len(d.get(table, [])))
            for level in range(1, levels + 1):
                obj = model(venue, level, pews if building == CHURCH else 0,
                            rooms * SOFAS_PER_ROOM if building == STAFF_LOUNGE else 0,
                            IDLE_SEAT_GROUPS * 2 if building == CREMATION_IDLE else 0,
                            urn_rooms if building == BONE_ASH else 0,
                            furnaces if building == CREMATION else 0)
                rel = os.path.join("Model", "World%d_Scenes" % world, "%s_%d.json" % (venue, level))
                files[rel] = render(generated_files.marked("tools/gen_level_models.py",
                                                           obj)) + "\n"
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    ap.add_argument("--out", default=RESOURCES, help="resource folder (default: resources/)")
    args = ap.parse_args()
    files = outputs()
    stale = generated_files.sync(args.out, files, args.check)
    return generated_files.report(stale, len(files), args.check, "level models",
                                  "tools/gen_level_models.py")


if __name__ == "__main__":
    sys.exit(main())
