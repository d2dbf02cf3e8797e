#!/usr/bin/env python3
"""Generator of the character and vehicle templates (resources/Prefabs/) and of the animation
state machines they run (resources/Animators/), with the staff lounge's coffin lift, and the
state machine of the manager panel's cards (tools/manager_card_animator.py).

The templates are simple geometry: a figure is a capsule-sized renderer, a car a box.  What the
game's code relies on is the structure, and that is fixed here:

    Prefabs/Actors/Visitor        a customer or family member: an Actor on a trigger box, tagged
                                  "actor"; its figure is added by the spawner
    Prefabs/Actors/Corpse         the body: child 0 the coffin (the lounge's coffin model goes
                                  under its "90_coffin_2"), child 1 one slot per bearer,
                                  "BoneAshBox" the urn (hidden)
    Prefabs/Actors/CoffinLifter   a pallbearer: an Actor whose first child is the animated figure
    Prefabs/Characters/*          figures: the animator on the figure's root; customers carry
                                  the bone chain down to the right hand that holds a bouquet;
                                  "Horse" and "Coachman" draw the port's carriages
    Prefabs/Vehicles/*            an ActorCar whose first child's first child is the bobbing body;
                                  the VIP car also carries its own driver, an NPC of kind Driver
    Prefabs/Staff/*               an NPC of each kind, tagged "npc", its figure the first child
    Prefabs/Props/*               barrow, bouquets, the VIP head sign, the ad plane
                                  (tools/ad_plane.py); the pickups: "Relic"
                                  (a relic's model, the tap collider on the prop layer, which a
                                  relic carries as its first child) and "Note1" .. "Note4" (a
                                  note's kind is the digit at position 4 of its name; the tap
                                  collider is two levels down, under "Body"); the chest
                                  panel's 3D stage "ChestOpenCtrl" (tools/chest_stage.py)

    python3 tools/gen_actor_templates.py            # write the files
    python3 tools/gen_actor_templates.py --check    # fail when they are stale

Standard library only.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ad_plane  # noqa: E402
import chest_stage  # noqa: E402
import generated_files  # noqa: E402
import manager_card_animator  # noqa: E402
from scene_parts import NOTE_KINDS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")

ACTOR_TAG = "actor"
NPC_TAG = "npc"
MOVE_LAYER = 9  # actors on a colliding path
PROP_LAYER = 13  # tappable pickups
PROP_RELIC, PROP_NOTE = 1, 0  # the pickup kinds of the tap collider

# ---------------------------------------------------------------------------
# Animation state machines
# ---------------------------------------------------------------------------

# The bool parameters every mover's controller has: the mover switches them as it walks, sits
# and mourns.  Each bool leads from "Idle" to its state and back when it goes off.
MOOD_BOOLS = [  # (parameter, state)
    ("Walk", "Walk"),
    ("Sit", "Sit"),
    ("StandCry", "CryStand"),
]
# Declared so that a mover may set it; no transition reads it.
IDLE_BOOL = "Idle"

# States played by name; (name, seconds of the clip, loops).  A played state has no way out but
# another play or a bool state's entry from "Idle".
CUSTOMER_STATES = [
    ("Idle", 2.0, True), ("Walk", 1.0, True), ("Sit", 2.0, True), ("CryStand", 2.0, True),
    ("CrySit", 2.0, True), ("Embrace", 1.5, True), ("PromoteCar", 1.0, True),
]
BEARER_STATES = [
    ("Idle", 2.0, True), ("Walk", 1.0, True), ("Sit", 2.0, True), ("CryStand", 2.0, True),
    ("LiftCoffinLeft", 2.0, True), ("LiftCoffinRight", 2.0, True),
    ("LiftCoffinWalkLeft", 1.0, True), ("LiftCoffinWalkRight", 1.0, True),
]
STAFF_STATES = [
    ("Idle", 2.0, True), ("Walk", 1.0, True), ("Work", 2.0, True), ("MakeUp", 2.0, True),
    ("Embrace", 1.5, True), ("PromoteCar", 1.0, True), ("Digging", 1.5, True),
    ("Stroll", 1.0, True), ("Sit", 2.0, True), ("CryStand", 2.0, True),
]
CORPSE_STATES = [("Idle", 2.0, True)]
# A carriage's horses and coachmen stand and walk as the carriage does: both states are played
# by name only, with no parameters and no transitions.
CARRIAGE_STATES = [("Idle", 2.0, True), ("Walk", 1.0, True)]
# The pallbearers' idle gestures on a sofa, fired by the staff lounge; no transition reads them
# until the clips come.
BEARER_TRIGGERS = ["sitting", "warming", "drinking", "yawn"]
# The staff lounge's coffin lift: "Reload" raises a coffin, "prepare" resets the lift.
# The lift's platform "Coffin/90_coffin_2" rises this far (metres) in "Reload" and comes back
# down in "prepare"; the coffin on it follows.
COFFIN_LIFT_RISE = 2.5
# (state, seconds, looping, platform height at the start and at the end in metres)
COFFIN_LIFT_STATES = [("prepare", 1.0, False, COFFIN_LIFT_RISE, 0.0),
                      ("Reload", 1.0, False, 0.0, COFFIN_LIFT_RISE)]

# The church pianist: "playpiano" leads from "Idle" to "Play" and back when it goes off.
PIANIST_STATES = [("Idle", 2.0, True), ("Play", 2.0, True)]
PIANIST_BOOL = ("playpiano", "Play")

# The movers' controllers, with the mood bools. The staff play every state by name and set no
# bool, so theirs has no transitions: a bool's way back to "Idle" would end a played "Walk" at
# once.
CONTROLLERS = {
    "Customer": CUSTOMER_STATES,
    "Bearer": BEARER_STATES,
    "Corpse": CORPSE_STATES,
}


def controller(states, triggers=()):
    names = {s[0] for s in states}
    params = [{"name": p, "type": "Bool"} for p, _ in MOOD_BOOLS] + [
        {"name": IDLE_BOOL, "type": "Bool"}] + [{"name": t, "type": "Trigger"} for t in triggers]
    transitions = []
    for param, state in MOOD_BOOLS:
        if state not in names:
            continue
        transitions.append({"from": "Idle", "to": state,
                            "conditions": [{"parameter": param, "mode": "If"}]})
        transitions.append({"from": state, "to": "Idle",
                            "conditions": [{"parameter": param, "mode": "IfNot"}]})
    return {
        "defaultState": "Idle",
        "parameters": params,
        "states": [{"name": n, "length": length, "loop": loop} for n, length, loop in states],
        "transitions": transitions,
    }


def pianist_controller():
    param, state = PIANIST_BOOL
    return {
        "defaultState": "Idle",
        "parameters": [{"name": param, "type": "Bool"}],
        "states": [{"name": n, "length": length, "loop": loop}
                   for n, length, loop in PIANIST_STATES],
        "transitions": [
            {"from": "Idle", "to": state, "conditions": [{"parameter": param, "mode": "If"}]},
            {"from": state, "to": "Idle", "conditions": [{"parameter": param, "mode": "IfNot"}]},
        ],
    }


def played_controller(states):
    """States played by name only: no parameters and no transitions."""
    return {
        "defaultState": states[0][0],
        "parameters": [],
        "states": [{"name": n, "length": length, "loop": loop} for n, length, loop in states],
        "transitions": [],
    }


def lift_controller():
    """States played by name only: no parameters and no transitions; each moves the platform."""
    return {
        "defaultState": COFFIN_LIFT_STATES[0][0],
        "parameters": [],
        "states": [{"name": n, "length": length, "loop": loop,
                    "clip": {"curves": [{"path": "Coffin/90_coffin_2",
                                         "property": "localPosition.y",
                                         "keys": [[0, start], [length, end]]}]}}
                   for n, length, loop, start, end in COFFIN_LIFT_STATES],
        "transitions": [],
    }


# ---------------------------------------------------------------------------
# Objects
# ---------------------------------------------------------------------------

def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def obj(name, components=(), children=(), **extra):
    o = {"name": name}
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


# Material tints (r, g, b), 0..1; a name not listed is light grey.
MATERIAL_COLORS = {
    "Customer": (0.85, 0.7, 0.55), "VipCustomer_1": (0.9, 0.75, 0.3),
    "VipCustomer_2": (0.8, 0.65, 0.25), "Deceased_1": (0.8, 0.8, 0.75),
    "Deceased_2": (0.75, 0.75, 0.8), "Bearer": (0.2, 0.2, 0.25), "Coffin": (0.45, 0.3, 0.2),
    "Urn": (0.6, 0.6, 0.65), "Car_Red": (0.8, 0.15, 0.15), "Car_Blue": (0.15, 0.3, 0.8),
    "Car_Green": (0.2, 0.6, 0.3), "Bus": (0.95, 0.8, 0.2), "Hearse": (0.1, 0.1, 0.1),
    "Car_Gold": (0.85, 0.7, 0.2), "Hearse_Gold": (0.6, 0.5, 0.15), "Wheel": (0.05, 0.05, 0.05),
    "Staff_Reception": (0.3, 0.45, 0.7), "Staff_Dresser": (0.8, 0.5, 0.6),
    "Staff_Doctor": (0.95, 0.95, 0.95), "Staff_GraveDigger": (0.5, 0.4, 0.25),
    "Staff_Driver": (0.25, 0.25, 0.3), "Staff_Director": (0.15, 0.15, 0.2),
    "Staff_Cremator": (0.6, 0.3, 0.15), "Barrow": (0.7, 0.7, 0.7), "VipSign": (0.9, 0.75, 0.2),
    "Flower_White": (0.97, 0.97, 0.95), "Flower_Yellow": (0.95, 0.85, 0.3),
    "Flower_Purple": (0.55, 0.35, 0.7), "Relic": (0.85, 0.75, 0.4),
    "Note1": (0.2, 0.2, 0.2), "Note2": (0.8, 0.2, 0.3), "Note3": (0.2, 0.4, 0.8),
    "Note4": (0.3, 0.7, 0.3), "Horse": (0.45, 0.3, 0.18), "Coachman": (0.2, 0.15, 0.3),
}


def renderer(material):
    r, g, b = MATERIAL_COLORS.get(material, (0.8, 0.8, 0.8))
    color = {"r": r, "g": g, "b": b, "a": 1}
    return {"type": "MeshRenderer", "material": {"name": material, "color": color}}


def trigger_box(size):
    return {"type": "BoxCollider", "isTrigger": True, "size": vec(*size)}


# The chain of bones from a figure's root to its right hand, where a bouquet is held.
HAND_BONES = ["Bip002", "Bip002 Pelvis", "Bip002 Spine", "Bip002 Spine1", "Bip002 Spine2",
              "Bip002 Neck", "Bip002 R Clavicle", "Bip002 R UpperArm", "Bip002 R Forearm",
              "Bip002 R Hand"]
BONE_OFFSETS = [vec(0, 0.9, 0), vec(0, 0.05, 0), vec(0, 0.15, 0), vec(0, 0.15, 0),
                vec(0, 0.15, 0), vec(0, 0.15, 0), vec(0.1, -0.05, 0), vec(0.1, 0, 0),
                vec(0, -0.25, 0), vec(0, -0.25, 0)]


def bone_chain():
    child = None
    for name, offset in reversed(list(zip(HAND_BONES, BONE_OFFSETS))):
        child = obj(name, children=[child] if child else [], position=offset)
    return child


# The shape a person is drawn as: the engine's standing figure (a capsule on its object's origin).
FIGURE_MESH = {"type": "MeshFilter", "mesh": "Figure"}


def figure(name, material, animator, hand=False, children=(), **extra):
    children = ([bone_chain()] if hand else []) + list(children)
    return obj(name, [renderer(material), FIGURE_MESH,
                      {"type": "Animator", "controller": animator}],
               children, **extra)


def death_effect_point():
    """The first child of a body's figure, which carries the death effect the spawner gives it."""
    return obj("DeathEffectPoint", position=vec(0, 0.5, 0))


# Customer figures: the visitor models of the collection book use the first one.
CUSTOMER_FIGURES = ["Customer"]
VIP_FIGURES = ["VipCustomer_1", "VipCustomer_2"]
DECEASED_FIGURES = ["Deceased_1", "Deceased_2"]

# Give-way sizes of a mover (on foot, in its car, carrying a coffin), in metres.
ACTOR_SIZES = {
    "actorColliderSize": vec(0.8, 0.8, 0.8),
    "carColliderSize": vec(2, 1, 4.5),
    "coffinColliderSize": vec(1.5, 1.5, 3),
}
# Base speeds, units per second.
CUSTOMER_SPEEDS = {"walkSpeed": 2, "driveSpeed": 10}
BEARER_SPEEDS = {"walkSpeed": 2, "driveSpeed": 10}


def mover(name, children=(), **fields):
    actor = {"type": "Actor"}
    actor.update(ACTOR_SIZES)
    actor.update(fields)
    return obj(name, [trigger_box((0.8, 0.8, 0.8)), actor], children, tag=ACTOR_TAG,
               layer=MOVE_LAYER)


# Where bearer i holds the coffin: 0 and 1 on its right, 2 and 3 on its left.
LIFTER_SLOTS = [vec(0.6, 0, 0.8), vec(0.6, 0, -0.8), vec(-0.6, 0, 0.8), vec(-0.6, 0, -0.8)]


def corpse():
    coffin = obj("Coffin", [renderer("Coffin")], [obj("90_coffin_2")], position=vec(0, 0.5, 0),
                 scale=vec(0.7, 0.5, 2.0))
    slots = obj("LifterSlots", children=[
        obj("Slot_%d" % i, position=p) for i, p in enumerate(LIFTER_SLOTS)])
    urn = obj("BoneAshBox", [renderer("Urn")], active=False, position=vec(0, 1.2, 0.3),
              scale=vec(0.3, 0.4, 0.3))
    return mover("Corpse", [coffin, slots, urn], **CUSTOMER_SPEEDS)


def coffin_lifter():
    return mover("CoffinLifter", [figure("Figure", "Bearer", "Animators/Bearer")],
                 **BEARER_SPEEDS)


# Vehicles: (template name, body material, length in metres).
VEHICLES = [
    ("Car_1", "Car_Red", 4.2), ("Car_2", "Car_Blue", 4.2), ("Car_3", "Car_Green", 4.4),
    ("Bus_1", "Bus", 8.0), ("Hearse", "Hearse", 5.0), ("VipCar", "Car_Gold", 4.8),
    ("VipHearse", "Hearse_Gold", 5.4),
]
WHEELS = ["wheel_FR", "wheel_FL", "wheel_RR", "wheel_RL"]
# Vehicles that carry a driver of their own (an NPC of kind Driver on the vehicle itself): the
# VIP car drives away by itself once the VIP has got off.
DRIVEN_VEHICLES = {"VipCar"}
DRIVER_KIND = 4


def vehicle(name, material, length):
    half = length / 2 - 0.6
    wheel_at = {"wheel_FR": vec(0.8, 0.35, half), "wheel_FL": vec(-0.8, 0.35, half),
                "wheel_RR": vec(0.8, 0.35, -half), "wheel_RL": vec(-0.8, 0.35, -half)}
    body = obj("Body", children=[obj("Model", [renderer(material)], position=vec(0, 0.8, 0),
                                     scale=vec(1.8, 1.0, length))]
               + [obj(w, [renderer("Wheel")], position=wheel_at[w], scale=vec(0.3, 0.7, 0.7))
                  for w in WHEELS])
    car = {"type": "ActorCar", "carModel": "Body/Model", "wheels": ["Body/" + w for w in WHEELS]}
    components = [car]
    if name in DRIVEN_VEHICLES:
        components.append({"type": "NPC", "npcType": DRIVER_KIND})
    return obj(name, components, [body])


# Staff: (template name, kind as the NPC type number, figure material, extra NPC fields).
STAFF = [
    ("Receptionist", 0, "Staff_Reception", {}),
    ("Dresser", 1, "Staff_Dresser", {}),
    ("Doctor", 2, "Staff_Doctor", {"runSpeed": 5}),
    ("GraveDigger", 3, "Staff_GraveDigger", {}),
    ("Driver", 4, "Staff_Driver", {}),
    ("Director", 5, "Staff_Director", {}),
    ("Cremator", 6, "Staff_Cremator", {}),
]


def staff(name, kind, material, fields):
    npc = {"type": "NPC", "npcType": kind, "meetWeight": 1}
    npc.update(fields)
    return obj(name, [trigger_box((0.8, 1.8, 0.8)), npc],
               [figure("Figure", material, "Animators/Staff")], tag=NPC_TAG)


# A manager's post: the staff character that strolls and is tapped, on the tap tag of the posts; his
# figure (a "Model/Director/" template standing on the manager figure below) comes with his card.
DIRECTOR_TAG = "director"


def director_post():
    return obj("DirectorPost", [trigger_box((0.8, 1.8, 0.8)),
                                {"type": "DirectorPost", "npcType": 5, "meetWeight": 1}],
               tag=DIRECTOR_TAG)


FLOWERS = [("Flower_1", "Flower_White"), ("Flower_2", "Flower_Yellow"),
           ("Flower_3", "Flower_Purple")]


def tap_box(size, prop_type):
    return [{"type": "BoxCollider", "size": vec(*size)}, {"type": "Prop", "propType": prop_type}]


def props():
    out = {"Barrow": obj("Barrow", [renderer("Barrow")]),
           "VipHeadSign": obj("VipHeadSign", [renderer("VipSign")], position=vec(0, 2.4, 0))}
    for name, material in FLOWERS:
        out[name] = obj(name, [renderer(material)])
    out["Relic"] = obj("Relic", [renderer("Relic")] + tap_box((1, 1, 1), PROP_RELIC),
                       layer=PROP_LAYER)
    for kind in range(1, NOTE_KINDS + 1):
        name = "Note%d" % kind
        out[name] = obj(name, children=[obj("Body", [renderer(name)], [
            obj("Collider", tap_box((1, 1, 1), PROP_NOTE), layer=PROP_LAYER)])])
    return out


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def build_all():
    files = {}

    def put(path, value):
        files[path + ".json"] = dump(generated_files.marked("tools/gen_actor_templates.py",
                                                            value))

    for name, states in CONTROLLERS.items():
        put("Animators/" + name,
            controller(states, BEARER_TRIGGERS if name == "Bearer" else ()))
    put("Animators/CoffinLift", lift_controller())
    put("Animators/Pianist", pianist_controller())
    put("Animators/Staff", played_controller(STAFF_STATES))
    put("Animators/Carriage", played_controller(CARRIAGE_STATES))
    put("Prefabs/Actors/Visitor", mover("Visitor", **CUSTOMER_SPEEDS))
    put("Prefabs/Actors/Corpse", corpse())
    put("Prefabs/Actors/CoffinLifter", coffin_lifter())
    for name in CUSTOMER_FIGURES:
        put("Prefabs/Characters/" + name, figure(name, name, "Animators/Customer", hand=True))
    for name in VIP_FIGURES:
        put("Prefabs/Characters/" + name, figure(name, name, "Animators/Customer", hand=True))
    put("Prefabs/Characters/Horse", figure("Horse", "Horse", "Animators/Carriage",
                                           scale=vec(0.8, 1.0, 1.8)))
    put("Prefabs/Characters/Coachman", figure("Coachman", "Coachman", "Animators/Carriage"))
    for name in DECEASED_FIGURES:
        put("Prefabs/Characters/" + name, figure(name, name, "Animators/Corpse",
                                                 children=[death_effect_point()]))
    for name, material, length in VEHICLES:
        put("Prefabs/Vehicles/" + name, vehicle(name, material, length))
    for name, kind, material, fields in STAFF:
        put("Prefabs/Staff/" + name, staff(name, kind, material, fields))
    put("Prefabs/Staff/DirectorPost", director_post())
    put("Prefabs/Characters/ManagerFigure",
        figure("ManagerFigure", "Staff_Director", "Animators/Staff"))
    for name, value in props().items():
        put("Prefabs/Props/" + name, value)
    for path, value in ad_plane.templates():
        put(path, value)
    for path, value in chest_stage.templates():
        put(path, value)
    for path, value in manager_card_animator.templates():
        put(path, value)
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    args = ap.parse_args()
    outputs = build_all()
    stale = generated_files.sync(RESOURCES, outputs, args.check)
    return generated_files.report(stale, len(outputs), args.check, "actor templates",
                                  "tools/gen_actor_templates.py")


if __name__ == "__main__":
    sys.exit(main())
