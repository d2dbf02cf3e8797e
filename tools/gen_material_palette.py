#!/usr/bin/env python3
"""Generator of the material palette (resources/Materials/palette.json): the colour of every
material that the level models, the scenes and the templates name.

A renderer names its material; its faces are drawn in the material's own tint times the palette
colour of that name.  The colours come from PALETTE below, a list of rules by name, the first
whose pattern matches the whole name giving the colour:

    (r, g, b)              that colour
    Ramp(first, last)      a building level, the pattern's group 1 (1 .. 6): levels evenly
                           spaced from the first colour to the last, so an upgrade shows
    LOCKED                 the locked look of the name in group 1: its colour, greyed

The names are those of every "material" (a name or a record with a "name"), every "...Material"
field and every entry of a "materials" list in the JSON under resources/Model, resources/Scenes
and resources/Prefabs.  A name that no rule matches stops the generator, listed, so new content
gets its colour on purpose.

    python3 tools/gen_material_palette.py            # write the palette
    python3 tools/gen_material_palette.py --check    # fail when it is stale

Run it after tools/gen_level_models.py, tools/gen_actor_templates.py and
tools/gen_world_scenes.py, whose files it reads.  Standard library only.
"""

import argparse
import glob
import json
import os
import re
import sys
from typing import NamedTuple

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
SOURCES = ("Model", "Scenes", "Prefabs")
PALETTE_FILE = "Materials/palette.json"
TOP_LEVEL = 6


class Ramp(NamedTuple):
    first: tuple
    last: tuple


LOCKED = "locked"
LEVEL = r"_(?:Level)?([1-6])"  # "_3" on a level holder, "_Level3" on a level model

# Each venue's building from level 1 to level 6, one hue per venue; the world map puts parking
# lot, reception, church, morgue and staff lounge side by side along the road, the cemetery
# behind the morgue, the crematorium's five venues together in one area, and world 3's port,
# shipyard, salute stand, watch tower and carriage house together by the sea.
VENUES = {
    "ParkingLot": Ramp((0.33, 0.36, 0.43), (0.52, 0.57, 0.68)),         # asphalt grey-blue
    "Reception": Ramp((0.87, 0.78, 0.49), (0.98, 0.93, 0.76)),          # warm cream
    "Church": Ramp((0.56, 0.5, 0.44), (0.79, 0.73, 0.67)),              # stone beige
    "Morgue": Ramp((0.4, 0.5, 0.6), (0.65, 0.75, 0.85)),                # cool blue-grey
    "Cemetery": Ramp((0.29, 0.33, 0.19), (0.49, 0.56, 0.28)),           # moss green
    "StaffLounge": Ramp((0.19, 0.45, 0.45), (0.33, 0.77, 0.77)),        # teal
    "Vault": Ramp((0.71, 0.57, 0.17), (0.94, 0.77, 0.3)),               # gold
    "Memorial": Ramp((0.52, 0.45, 0.65), (0.77, 0.69, 0.91)),           # lavender
    "Cremation": Ramp((0.54, 0.23, 0.18), (0.83, 0.37, 0.29)),          # brick red
    "CremationIdle": Ramp((0.73, 0.43, 0.51), (0.94, 0.66, 0.73)),      # rose
    "BoneAsh": Ramp((0.67, 0.64, 0.57), (0.9, 0.88, 0.82)),             # pale stone
    "WhiteCar": Ramp((0.7, 0.77, 0.86), (0.89, 0.94, 0.99)),            # white-blue
    "SubsidiaryCemetery": Ramp((0.29, 0.39, 0.36), (0.45, 0.67, 0.6)),  # sage
    "Shipyard": Ramp((0.57, 0.42, 0.23), (0.82, 0.62, 0.38)),           # timber ochre
    "SaluteStand": Ramp((0.56, 0.16, 0.21), (0.85, 0.27, 0.35)),        # crimson
    "Bartizan": Ramp((0.43, 0.39, 0.37), (0.67, 0.61, 0.57)),           # fieldstone
    "Carriage": Ramp((0.29, 0.26, 0.46), (0.5, 0.45, 0.79)),            # indigo
}

WOOD = (0.55, 0.4, 0.26)
DARK_WOOD = (0.42, 0.28, 0.18)
IRON = (0.28, 0.27, 0.27)
EARTH = (0.36, 0.26, 0.18)
STONE = (0.6, 0.6, 0.62)
BRONZE = (0.6, 0.45, 0.26)
SIGNAL_GREEN = (0.3, 0.9, 0.36)
GOLDEN = (0.96, 0.8, 0.22)

PALETTE = [
    # Locked looks: "Desk_Locked", "Grave_Lock", "CemeteryGrassLock".
    (r"(.+?)_?Lock(?:ed)?", LOCKED),

    # Ground, ways and boundaries.
    (r"Grass", (0.56, 0.74, 0.42)),
    (r"Ground", (0.47, 0.63, 0.36)),          # the closed plots of a cemetery
    (r"AreaGround", (0.66, 0.74, 0.5)),       # an opened area
    (r"AreaScaffold", (0.86, 0.7, 0.4)),      # an area being opened
    (r"CemeteryGrass", (0.42, 0.64, 0.34)),
    (r"Road", (0.32, 0.33, 0.36)),
    (r"Footpath", (0.88, 0.82, 0.66)),
    (r"(?:Area)?Fence", WOOD),
    (r"Barrier", (0.66, 0.48, 0.3)),
    (r"Port", (0.26, 0.54, 0.78)),            # sea water
    (r"Door", DARK_WOOD),

    # The venues' buildings by level.
] + [(venue + LEVEL, ramp) for venue, ramp in VENUES.items()] + [

    # Furniture and props, a darker or contrasting shade of their venue.
    (r"ParkingSpace", (0.86, 0.88, 0.92)),
    (r"Desk", (0.52, 0.35, 0.22)),
    (r"Billboard", (0.24, 0.38, 0.62)),
    (r"Crates", (0.72, 0.56, 0.34)),
    (r"Church_Pew", (0.4, 0.27, 0.17)),
    (r"Room", (0.26, 0.31, 0.38)),            # a morgue's dressing room
    (r"(?:StaffLounge_)?Sofa", (0.1, 0.27, 0.3)),
    (r"Coffin" + LEVEL, Ramp((0.44, 0.29, 0.18), (0.62, 0.42, 0.25))),
    (r"Coffin", (0.48, 0.32, 0.2)),
    (r"MoneyPile", (0.38, 0.7, 0.36)),
    (r"Pyramid", (0.55, 0.82, 0.95)),         # the vault's empty-box sign
    (r"CremationIdle_Sofa", (0.48, 0.16, 0.24)),
    (r"(?:BoneAsh_)?Urn", BRONZE),
    (r"Incinerator" + LEVEL, Ramp(IRON, (0.46, 0.44, 0.43))),
    (r"Furnace", IRON),                       # under "Furnace_Locked"
    (r"Incinerator_Tray", (0.64, 0.65, 0.68)),
    (r"Grave(?:Soil)?", EARTH),               # "Grave" under "Grave_Lock"
    (r"GraveStone|Tombstone", STONE),
    (r"VipTombstone", (0.9, 0.78, 0.45)),
    (r"Ship" + LEVEL, Ramp((0.48, 0.32, 0.2), (0.68, 0.48, 0.3))),
    (r"Ship_Stage_\d", (0.84, 0.7, 0.5)),     # a ship being built: raw timber
    (r"Bar", (0.3, 0.82, 0.36)),              # a ship's hit points left
    (r"RedBar", (0.88, 0.2, 0.2)),            # and lost
    (r"Bartizan_Platform" + LEVEL, Ramp((0.4, 0.37, 0.33), (0.55, 0.51, 0.45))),
    (r"Arrow", (0.3, 0.22, 0.15)),
    (r"Barrow", (0.6, 0.62, 0.6)),
    (r"Chest(?:Wood|Lid)_\d", (0.55, 0.36, 0.2)),  # the chest stage: the box and its lid
    (r"ChestBand", (0.78, 0.74, 0.62)),
    (r"ChestClasp", (0.95, 0.85, 0.35)),
    (r"Relic", (0.86, 0.72, 0.4)),
    (r"Flower_White", (0.97, 0.97, 0.94)),
    (r"Flower_Yellow", (0.97, 0.85, 0.3)),
    (r"Flower_Purple", (0.6, 0.4, 0.76)),
    (r"Note1", (0.22, 0.22, 0.25)),
    (r"Note2", (0.85, 0.25, 0.3)),
    (r"Note3", (0.25, 0.45, 0.85)),
    (r"Note4", (0.3, 0.72, 0.35)),

    # Markers, hints and effects: bright signal colours.
    (r"UpgradeMarker(?:Can)?", SIGNAL_GREEN),
    (r"UpgradeMarkerNot", (0.6, 0.62, 0.6)),
    (r"RepairMarker", (1.0, 0.58, 0.1)),
    (r"PickupMoney", (0.35, 0.85, 0.3)),
    (r"PickupGems", (0.3, 0.8, 1.0)),
    (r"PickupCoins", (1.0, 0.8, 0.15)),
    (r"RepairFxStart", (1.0, 0.88, 0.2)),
    (r"RepairFxEnd", (0.5, 0.95, 0.4)),
    (r"PointHand", (1.0, 0.86, 0.25)),
    (r"RemainsGuide", (0.35, 0.85, 0.95)),
    (r"Fire", (1.0, 0.52, 0.12)),
    (r"Mask", (0.3, 0.3, 0.33)),
    (r"AdsPlaneBeacon", (1.0, 0.82, 0.2)),    # under a landed ad plane
    (r"AdsPlaneContrail", (0.96, 0.97, 1.0)),

    # People: the VIPs golden.
    (r"Customer", (0.9, 0.6, 0.35)),
    (r"VipCustomer_1", GOLDEN),
    (r"VipCustomer_2", (0.86, 0.68, 0.18)),
    (r"VipSign", GOLDEN),
    (r"Deceased_1", (0.86, 0.86, 0.8)),
    (r"Deceased_2", (0.8, 0.8, 0.87)),
    (r"Bearer", (0.22, 0.22, 0.28)),
    (r"Pianist", (0.18, 0.18, 0.22)),
    (r"Archer", (0.3, 0.48, 0.26)),
    (r"Coachman", (0.2, 0.16, 0.3)),
    (r"Horse", (0.46, 0.31, 0.18)),
    (r"Staff_Reception", (0.3, 0.46, 0.76)),
    (r"Staff_Dresser", (0.86, 0.5, 0.64)),
    (r"Staff_Doctor", (0.95, 0.96, 0.97)),
    (r"Staff_GraveDigger", (0.56, 0.42, 0.24)),
    (r"Staff_Driver", (0.28, 0.29, 0.34)),
    (r"Staff_Director", (0.16, 0.18, 0.27)),
    (r"Staff_Cremator", (0.76, 0.38, 0.18)),

    # Vehicles, a body and its level models alike.
    (r"Car_Red", (0.82, 0.18, 0.18)),
    (r"Car_Blue", (0.18, 0.36, 0.82)),
    (r"Car_Green", (0.2, 0.6, 0.32)),
    (r"Car_Gold", GOLDEN),
    (r"Hearse", (0.12, 0.12, 0.14)),
    (r"Hearse_Gold", (0.78, 0.62, 0.18)),
    (r"Bus", (0.96, 0.8, 0.2)),
    (r"Minibus(?:_\d)?", (0.95, 0.58, 0.18)),
    (r"ShuttleCar(?:_\d)?", (0.55, 0.82, 0.72)),
    (r"Carriage", (0.22, 0.2, 0.38)),         # a carriage's body; its models are the venue's
    (r"Wheel", (0.1, 0.1, 0.11)),
    (r"AdsPlaneBody", (0.95, 0.95, 0.97)),     # the ad plane
    (r"AdsPlaneTrim", (0.86, 0.22, 0.2)),
    (r"AdsPlaneDark", (0.2, 0.2, 0.24)),
    (r"AdsRunway", (0.45, 0.46, 0.5)),
]


def greyed(colour):
    """The locked look of a colour: mostly grey, its brightness pulled halfway to a mid grey so
    that dark and light things alike read as locked."""
    grey = 0.25 + 0.5 * (0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2])
    return tuple(0.15 * c + 0.85 * grey for c in colour)


def colour_of(name):
    """The (r, g, b) of a material name by the first matching rule, or None."""
    for pattern, paint in PALETTE:
        match = re.fullmatch(pattern, name)
        if not match:
            continue
        if isinstance(paint, Ramp):
            t = (int(match[1]) - 1) / (TOP_LEVEL - 1)
            return tuple(a + (b - a) * t for a, b in zip(paint.first, paint.last))
        if paint == LOCKED:
            base = colour_of(match[1])
            return greyed(base) if base else None
        return paint
    return None


def material_names(value, names):
    """Adds to `names` the material names in a JSON value."""
    def add(material):
        if isinstance(material, str):
            names.add(material)
        elif isinstance(material, dict) and "name" in material:
            names.add(material["name"])

    if isinstance(value, dict):
        for key, item in value.items():
            if key == "material" or key.endswith("Material"):
                add(item)
            elif key == "materials" and isinstance(item, list):
                for material in item:
                    add(material)
            else:
                material_names(item, names)
    elif isinstance(value, list):
        for item in value:
            material_names(item, names)


def used_names():
    names = set()
    for folder in SOURCES:
        pattern = os.path.join(RESOURCES, folder, "**", "*.json")
        for path in sorted(glob.glob(pattern, recursive=True)):
            with open(path, encoding="utf-8") as f:
                material_names(json.load(f), names)
    return names


def render(colours):
    entries = [json.dumps({"name": name, "color": {"r": round(r, 3), "g": round(g, 3),
                                                    "b": round(b, 3), "a": 1}})
               for name, (r, g, b) in sorted(colours.items())]
    note = json.dumps(generated_files.note("tools/gen_material_palette.py"))
    return '{"//": %s,\n "materials": [\n  ' % note + ",\n  ".join(entries) + "\n]}\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    args = ap.parse_args()
    colours = {name: colour_of(name) for name in used_names()}
    unmatched = sorted(name for name, colour in colours.items() if colour is None)
    if unmatched:
        print("materials that no rule of PALETTE matches (tools/gen_material_palette.py):",
              ", ".join(unmatched))
        return 1
    outputs = {PALETTE_FILE: render(colours)}
    stale = generated_files.sync(RESOURCES, outputs, args.check)
    return generated_files.report(stale, len(outputs), args.check, "material palette",
                                  "tools/gen_material_palette.py")


if __name__ == "__main__":
    sys.exit(main())
