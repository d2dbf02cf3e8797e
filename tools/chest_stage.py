"""The chest panel's 3D stage ("Prefabs/Props/ChestOpenCtrl"), written by
tools/gen_actor_templates.py: one box chest with a hinged lid per chest type, each with the
animator "Animators/Chest" (triggers "Open" and "Close"), and the stage's own camera, which the
chest panel shows while a chest is revealed. The world scenes place the stage far from the map,
where the world's camera never looks; the stage camera draws over the UI, so its view is framed
to put the chest where the reveal panel keeps its place, above the large card that shows each
item in the screen's middle.

    ChestOpenCtrl            the ChestOpenCtrl component
      Chests/Chest_<t>       chest type t (1 free .. 5 special), hidden until shown
        Body, Band, Lid      the box, its metal band and the lid's hinge at the back top edge
          Lid/Top, Lid/Lock  the lid and its lock, turned up about the hinge by "Open"
      CameraParent/Camera    the stage camera (hidden until a chest shows)
"""

# (chest type, wood colour, lid colour) by type 1 free, 2 rare, 3 epic, 4 newbie, 5 special.
CHESTS = [
    (1, (0.55, 0.36, 0.2), (0.62, 0.42, 0.24)),
    (2, (0.2, 0.4, 0.8), (0.26, 0.48, 0.88)),
    (3, (0.5, 0.25, 0.7), (0.6, 0.32, 0.8)),
    (4, (0.25, 0.6, 0.35), (0.3, 0.68, 0.4)),
    (5, (0.85, 0.65, 0.2), (0.92, 0.74, 0.28)),
]
BAND = (0.78, 0.74, 0.62)
LOCK = (0.95, 0.85, 0.35)

WIDTH, HEIGHT, DEPTH = 2.4, 1.4, 1.6  # the box, in metres; the lid adds LID_HEIGHT on top
LID_HEIGHT = 0.5
OPEN_DEGREES = 105  # the lid's turn about its hinge once open
OPEN_SECONDS, CLOSE_SECONDS = 0.3, 0.15

CONTROLLER = "Animators/Chest"


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def part(name, material, colour, position, scale, children=()):
    r, g, b = colour
    made = {"name": name, "position": vec(*position), "scale": vec(*scale),
            "components": [{"type": "MeshRenderer",
                            "material": {"name": material, "color": {"r": r, "g": g, "b": b,
                                                                     "a": 1}}}]}
    if children:
        made["children"] = list(children)
    return made


def chest(kind, wood, lid):
    hinge = {"name": "Lid", "position": vec(0, HEIGHT, DEPTH / 2), "children": [
        part("Top", "ChestLid_%d" % kind, lid, (0, LID_HEIGHT / 2, -DEPTH / 2),
             (WIDTH, LID_HEIGHT, DEPTH)),
        part("Lock", "ChestClasp", LOCK, (0, 0.05, -DEPTH - 0.05), (0.4, 0.5, 0.12)),
    ]}
    return {"name": "Chest_%d" % kind, "active": False,
            "components": [{"type": "Animator", "controller": CONTROLLER}],
            "children": [
                part("Body", "ChestWood_%d" % kind, wood, (0, HEIGHT / 2, 0),
                     (WIDTH, HEIGHT, DEPTH)),
                part("Band", "ChestBand", BAND, (0, HEIGHT * 0.7, 0),
                     (WIDTH + 0.06, 0.22, DEPTH + 0.06)),
                hinge,
            ]}


def controller():
    """"Open" turns the lid up about its hinge, "Close" shuts it; either may come in any
    state (each item of a chest opens it again)."""
    def state(name, seconds, start, end):
        return {"name": name, "length": seconds, "loop": False, "clip": {"curves": [{
            "path": "Lid", "property": "localEulerAngles.x",
            "keys": [[0, start], [seconds, end]]}]}}

    return {
        "defaultState": "Closed",
        "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Close", "type": "Trigger"}],
        "states": [state("Closed", CLOSE_SECONDS, 0, 0),
                   state("Open", OPEN_SECONDS, 0, OPEN_DEGREES)],
        "transitions": [
            {"from": "AnyState", "to": "Open", "conditions": [{"parameter": "Open",
                                                               "mode": "If"}]},
            {"from": "AnyState", "to": "Closed", "conditions": [{"parameter": "Close",
                                                                 "mode": "If"}]},
        ],
    }


def stage():
    chests = [f"Chests/Chest_{kind}" for kind, _, _ in CHESTS]
    camera = {"name": "Camera", "position": vec(0, 0.45, -9.52), "rotation": vec(22, 0, 0),
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 9,
                              "depth": 1}]}
    return {"name": "ChestOpenCtrl",
            "components": [{"type": "ChestOpenCtrl", "chestItems": chests,
                            "cameraParent": "CameraParent"}],
            "children": [
                {"name": "Chests", "children": [chest(*c) for c in CHESTS]},
                {"name": "CameraParent", "active": False, "children": [camera]},
            ]}


def templates():
    return [(CONTROLLER, controller()), ("Prefabs/Props/ChestOpenCtrl", stage())]
