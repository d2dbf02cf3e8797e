"""The scene reward pickups of a world scene, read by tools/gen_world_scenes.py: the top-level
"SceneItemRandomManager" with one spawn rule per kind of pickup. Each rule has its hidden template
(a box on the tap layer of things, tagged as the tap routing routes it, carrying its pickup
component) and the list of spots it may grow on, open land of the world's layout off every
venue, road and route. The rules' `configId` are the rows of the ad-message table that time them:
1 the money sum, 2 the diamonds, 8 the coins."""

import math

from scene_parts import obj

ADS_LAYER = 12               # a layer of the taps on things
PICKUP_SIZE = 1.2            # metres, the box of a pickup
CLEARANCE = 2.0              # metres between a spot and any venue, road or route

# (name, configId, most at once, pickup component, tag, material, spots (x, z))
RULES = [
    ("PickupMoney", 1, 2, "PileOfMoney", "SceneMoney", "PickupMoney",
     [(-25, -8), (-15, -4), (-45, -9), (12, -6)]),
    ("PickupGems", 2, 1, "BagOfGemstones", "SceneDiamonds", "PickupGems",
     [(-20, 3), (16, 2), (-28, 8)]),
    ("PickupCoins", 8, 1, "BagOfCoins", "SceneDiamonds", "PickupCoins",
     [(-8, -7), (-6, 6), (-14, 10)]),
]
MANAGER = "SceneItemRandomManager"
# The spawner tells its rules apart by their rows.
assert len({config_id for _, config_id, *_ in RULES}) == len(RULES), "a row timing two rules"


def num(v):
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def vec(x, y, z):
    return {"x": num(x), "y": num(y), "z": num(z)}


def distance_to_segment(p, a, b):
    (px, pz), (ax, az), (bx, bz) = p, a, b
    dx, dz = bx - ax, bz - az
    length = dx * dx + dz * dz
    t = 0 if length == 0 else max(0, min(1, ((px - ax) * dx + (pz - az) * dz) / length))
    return math.hypot(px - (ax + t * dx), pz - (az + t * dz))


def faults_of_spot(world, p):
    """Why the spot `p` is not open land of the world; nothing when it is."""
    faults = []
    x, z = p
    for name, (_, _, (cx, cz, w, d), _) in world.layout["venues"].items():
        if abs(x - cx) < w / 2 + CLEARANCE and abs(z - cz) < d / 2 + CLEARANCE:
            faults.append("on venue %s" % name)
    lines = [(name, points) for name, _, points in
             world.layout["roads"] + world.layout["footpaths"]]
    lines += [(name, points) for name, (_, points) in world.routes.items()]
    for name, points in lines:
        if any(distance_to_segment(p, a, b) < CLEARANCE for a, b in zip(points, points[1:])):
            faults.append("on way %s" % name)
    return faults


def template(name, component, tag, material):
    return obj(name + "Template", [
        {"type": "MeshRenderer", "material": material},
        {"type": "BoxCollider", "size": vec(1, 1, 1)},
        {"type": component},
    ], scale=vec(PICKUP_SIZE, PICKUP_SIZE, PICKUP_SIZE), tag=tag, layer=ADS_LAYER, active=False)


def spots(world, name, points):
    for p in points:
        faults = faults_of_spot(world, p)
        if faults:
            raise ValueError("world %d: the pickup spot %s of %s is %s"
                             % (world.number, p, name, ", ".join(faults)))
    return obj(name + "Spots", children=[
        obj("%sSpot_%d" % (name, k + 1), position=vec(x, PICKUP_SIZE / 2, z))
        for k, (x, z) in enumerate(points)])


def scene_item_random_manager(world):
    """The spawner with its rules, templates and spots; the HUD's feature gate starts it."""
    rules = [{"configId": config_id, "maxCount": most,
              "itemTemplate": "%s/%sTemplate" % (MANAGER, name),
              "pointListRoot": "%s/%sSpots" % (MANAGER, name)}
             for name, config_id, most, *_ in RULES]
    children = []
    for name, _, _, component, tag, material, points in RULES:
        children += [template(name, component, tag, material), spots(world, name, points)]
    return obj(MANAGER, [{"type": "SceneItemRandomManager", "randomMsgs": rules}], children)
