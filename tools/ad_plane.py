"""The ad plane: its template (Prefabs/Props/AdsPlane), the state machine of its propeller
(Animators/AdsPlane), both written by tools/gen_actor_templates.py, and each world's flight points
under the scene registry's "Ads" object, written by tools/gen_world_scenes.py.

The template is an `adsplane` whose first child "Body" carries the animator and the shapes, the
tap collider (a trigger on the ad layer, tagged by the plane once it has landed), the flying
effect (a contrail), the standing effect (a beacon under the landed plane), the two reward
bursts and the anchor of the anger effect.  The nose points along +z; in world 2 the game turns
the copy by -90 degrees about the vertical, so there the plane flies towards -x.

A plane flies from "Ads/PlanePos/Start" to over "Ads/PlanePos/airport" at the start point's
height, comes down onto the runway, and once it is done climbs and flies to "Ads/PlanePos/end".

Standard library only.
"""

ADS_LAYER = 12  # the layer of the taps on things
PLANE_TEMPLATE = "Prefabs/Props/AdsPlane"
PLANE_ANIMATOR = "Animators/AdsPlane"
PROPELLER_TURN = 0.25  # seconds per turn of the propeller

# Where each world's plane lands, comes from and leaves to (x, y, z); the landing point is on
# open land clear of the venues, and the start and end points lie off the ground's edges.
FLIGHTS = {
    # north along the strip between the church's back and the crematorium area
    1: {"Start": (-20, 12, -110), "airport": (-20, 0, 42), "end": (-20, 12, 120)},
    # the same land, flown across from the east (the copy is turned towards -x)
    2: {"Start": (140, 12, 42), "airport": (-22, 0, 42), "end": (-160, 12, 42)},
    # north over the open land between the cemetery and the port area
    3: {"Start": (-5, 12, -110), "airport": (-5, 0, 48), "end": (-5, 12, 120)},
}
RUNWAY_LENGTH, RUNWAY_WIDTH = 26, 7


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def shape(name, material, position, scale, rotation=None, children=()):
    o = {"name": name, "position": vec(*position), "scale": vec(*scale),
         "components": [{"type": "MeshRenderer", "material": material}]}
    if rotation:
        o["rotation"] = vec(*rotation)
    if children:
        o["children"] = list(children)
    return o


def burst(name):
    """A reward burst: one puff of particles when the plane is paid."""
    return {"name": name, "position": vec(0, 1.5, 0), "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 1,
        "startLifetime": 1, "rateOverTime": 0, "bursts": [{"time": 0, "count": 20}]}]}


# The plane's materials, coloured by tools/gen_material_palette.py.
BODY, TRIM, DARK = "AdsPlaneBody", "AdsPlaneTrim", "AdsPlaneDark"


def plane_template():
    body = {"name": "Body", "components": [{"type": "Animator", "controller": PLANE_ANIMATOR}],
            "children": [
                shape("Fuselage", BODY, (0, 1.2, 0), (1.4, 1.4, 6)),
                shape("Wings", TRIM, (0, 1.4, 0.6), (9, 0.2, 1.6)),
                shape("Tail", TRIM, (0, 1.5, -2.6), (3.2, 0.2, 0.9)),
                shape("Fin", TRIM, (0, 2.2, -2.6), (0.2, 1.4, 0.9)),
                shape("Wheels", DARK, (0, 0.25, 0.4), (2.4, 0.5, 0.5)),
                # the spinning propeller on the nose, turned by the animator
                {"name": "Propeller", "position": vec(0, 1.2, 3.1), "children": [
                    shape("Blade", DARK, (0, 0, 0), (2.6, 0.25, 0.1))]},
            ]}
    collider = {"name": "TapBox", "layer": ADS_LAYER, "position": vec(0, 1.2, 0),
                "components": [{"type": "BoxCollider", "isTrigger": True,
                                "size": vec(9, 3, 7)}]}
    trail = shape("Contrail", "AdsPlaneContrail", (0, 1.3, -5), (0.4, 0.4, 4))
    beacon = shape("Beacon", "AdsPlaneBeacon", (0, 0.02, 0), (7, 0.04, 7))
    beacon["active"] = False
    return {"name": "AdsPlane", "components": [{
        "type": "adsplane", "planeani": "Body", "Effectfly": "Contrail", "EffectStop": "Beacon",
        "Effectmoney": "MoneyBurst", "Effectcoins": "DiamondBurst", "emjioTrans": "EmojiPoint",
        "time": 5, "endtime": 7.5}],
        "children": [body, collider, trail, beacon, burst("MoneyBurst"), burst("DiamondBurst"),
                     {"name": "EmojiPoint", "position": vec(0, 2, 0)}]}


def plane_animator():
    """The flying plane's propeller turns; the plane stops its animator once landed."""
    return {"defaultState": "Fly", "parameters": [], "transitions": [], "states": [{
        "name": "Fly", "length": PROPELLER_TURN, "loop": True, "clip": {"curves": [{
            "path": "Propeller", "property": "localEulerAngles.z",
            "keys": [[0, 0], [PROPELLER_TURN, 360]]}]}}]}


def templates():
    """(resource path, content) of the files tools/gen_actor_templates.py writes."""
    return [(PLANE_ANIMATOR, plane_animator()), (PLANE_TEMPLATE, plane_template())]


def ads_object(world_number):
    """The scene registry's "Ads" child: the flight points and the runway under the landing
    point."""
    points = FLIGHTS[world_number]
    ax, _, az = points["airport"]
    runway_along_x = world_number == 2
    size = ((RUNWAY_LENGTH, 0.02, RUNWAY_WIDTH) if runway_along_x
            else (RUNWAY_WIDTH, 0.02, RUNWAY_LENGTH))
    runway = shape("AdsRunway", "AdsRunway", (ax, 0.015, az), size)
    return {"name": "Ads", "children": [
        {"name": "PlanePos", "children": [{"name": name, "position": vec(*points[name])}
                                          for name in ("Start", "airport", "end")]},
        runway]}
