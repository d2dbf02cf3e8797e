#!/usr/bin/env python3
"""Generator of the three world scenes (resources/Scenes/PlayScene.json, PlayScene_2.json and
PlayScene_3.json) from the layout of each world in tools/world_layouts.py.

Each venue is one object named as the game looks it up, on the building layer with its tag and a
box collider over its footprint, holding:

    <Venue>_1 .. <Venue>_N   one holder per building level (the first shown)
    Path/Path_k              the venue's own waypoint routes, points in child order
    InPath, OutPath, ...     the lanes and routes the venue's fields name
    Seats, rooms, spots      the places of service, in unit order
    CameraPoint              the anchor of the venue's camera views

The areas that open later (the crematorium area, the second cemetery, the port area) carry the
children "Lock", "Unlocking" and "Unlock", one look per state.  The spawner "Factory" holds the
spawn points and the character and vehicle templates, switched off.  The scene registry's child
"Ads" holds the ad plane's flight points and its runway (tools/ad_plane.py).

Level holders and the places that units open (parking spaces, desks, rooms, pews, furnaces,
salute seats, archers) follow the world's tables (resources/GameData/game_scene_data_<n>.json),
so the scenes are made again after the table generator has run.

Before it writes, the generator checks every route (tools/world_map.py): a customer's way leg by
leg from the arrival road through the venues and home to the parking lot, and each venue's own
routes; a gap between two legs or a segment through another venue's building stops it.

    python3 tools/gen_world_scenes.py                    # write the scenes
    python3 tools/gen_world_scenes.py --check            # fail when they are stale
    python3 tools/gen_world_scenes.py --svg 1 map.svg    # draw world 1's map

Standard library only.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ad_plane  # noqa: E402
import generated_files  # noqa: E402
import ui_trees  # noqa: E402
from ui_trees import scene_canvas_boards  # noqa: E402
import world_layouts as layouts  # noqa: E402
import world_map  # noqa: E402
import world_pickups  # noqa: E402
from scene_parts import (COLUMBARIUM_ROOM_UNIT, IDLE_SEAT_GROUPS, NOTE_KINDS,  # noqa: E402
                         obj, ui_rect, ui_text)
from ui_trees.play_canvas import FLY_ICONS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
SCENE_FILES = {1: "Scenes/PlayScene.json", 2: "Scenes/PlayScene_2.json",
               3: "Scenes/PlayScene_3.json"}

BUILD_LAYER = 10
BUILDING_HEIGHT = 4.0
GROUND_HEIGHT = 0.2  # the tap collider of open land

# The building tables of each world: their row count is the venue's number of levels.
LEVEL_TABLES = {
    10: "parkingTable", 11: "hallTable", 12: "farewellTable", 13: "embalmingTable",
    14: "cemeteryTable", 15: "staffTable", 16: "vaultTable", 17: "memorialTable",
    18: "cremationTable", 19: "cremationIdleTable", 20: "boneAshTable", 21: "whiteCarTable",
    23: "subsidiaryCemeteryTable", 24: "ShipyardTable", 25: "SaluteStandTable",
    26: "BartizanTable", 27: "CarriageTable",
}
# Tags of the venues' building colliders, by which taps are routed.
TAGS = {
    "ParkingLot": "parking", "Reception": "reception", "Church": "church", "Morgue": "morgue",
    "Cemetery": "cemetery", "StaffLounge": "staff", "Vault": "vault", "Memorial": "memorial",
    "Cremation": "cremation", "CremationIdle": "cremationIdle", "BoneAsh": "boneAsh",
    "WhiteCar": "whiteCar", "Shipyard": "shipyard", "SaluteStand": "saluteStand",
    "Bartizan": "bartizan", "Carriage": "carriage",
}
AREA_TAGS = {"Crematorium": "crematorium", "SubsidiaryCemetery": "subsidiaryCemetery",
             "Port": "port"}

# ---------------------------------------------------------------------------
# Venue design: counts of places, per venue (the same in every world that has the venue).
# Where a unit of the tables opens one place per data id, the count is read from the tables.
# ---------------------------------------------------------------------------

DESK_UNIT = 1101          # reception desks, data ids 11011, 11012, ...
DRESSING_ROOM_UNIT = 1301
FAREWELL_ROOM_UNIT = 1701
FURNACE_UNIT = 1801
SALUTE_SEAT_UNIT = 2501
ARCHER_UNIT = 2601

RELIC_ROOMS = 6                # relic spawn anchors, one per dressing room the morgue may open
RELIC_SPOTS_PER_ROOM = 3
RELIC_ROOM_HOLDER = "RelicsRoom_%d"  # the room number is read at position 11 of this name
PIANO_LANDING_SPOTS = 6
PARKING_LANES = 2
SECOND_LANE_FIRST_SPACE = 22   # the spaces from unit id 100122 on are reached by lane 1
RECEPTION_FAMILY_SEATS = 4     # seats of the VIP family in the hall
CHURCH_PEW_DATA_ID = 12011     # the unit data whose levels open pews
PEW_COLUMNS = [-6, -2.5, 2.5, 6]  # metres across the church from its aisle
CEMETERY_ROWS = 6
CEMETERY_GRAVES_PER_ROW = 6
CEMETERY_VIP_GRAVES = 3
CEMETERY_BUSES = 3
CEMETERY_ROW_UNIT = 1401        # row slot r has the unit id 14011 + r
NPC_DRIVER = 4
BUS_MOTOR, BUS_CARRIAGE = 0, 1  # busType: a motor bus, or a horse carriage
LOUNGE_ROOMS = 2               # rooms of two sofas with four seats each
LOUNGE_SOFA_SEATS = 4
LOUNGE_ROOM_UNIT = 1501         # the unit that opens the sofas
MEMORIAL_ROOM_SEATS = 6
IDLE_SEAT_UNIT = 1901
IDLE_GROUP_SEATS = 6           # points per group, enough for the largest family
COLUMBARIUM_ROWS = 9            # cabinet rows of three urn boxes, each under its cover
SHUTTLE_CARS = 4               # as many as the car-count unit opens at its top level
SECOND_CEMETERY_ROWS = 4
SECOND_CEMETERY_GRAVES_PER_ROW = 5
CARRIAGES = 4                  # as many as the carriage-count unit opens at its top level
SHIP_SLOTS = 3
PORT_QUEUE_SPOTS = 4
VEHICLE_SEATS = 4              # a family of a leader and three


def unit_data_id(unit, k):
    """The data id of place k (from 0) that `unit` opens: 14011, 14012, ... for unit 1401. A unit
    has at most nine places: a tenth id would be the next unit's."""
    if not 0 <= k < 9:
        raise ValueError("unit %d has no data id for place %d" % (unit, k))
    return unit * 10 + k + 1


# ---------------------------------------------------------------------------
# Objects
# ---------------------------------------------------------------------------


def num(v):
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def vec(x, y, z):
    return {"x": num(x), "y": num(y), "z": num(z)}


def renderer(material):
    return {"type": "MeshRenderer", "material": material}


def box(size, trigger=False, center=None):
    c = {"type": "BoxCollider", "size": vec(*size)}
    if trigger:
        c["isTrigger"] = True
    if center:
        c["center"] = vec(*center)
    return c


def prefab(path, name=None, active=None, position=None):
    o = {"prefab": path}
    if name:
        o["name"] = name
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = position
    return o


class Venue:
    """One venue of a world while its objects are built: its footprint, doors and the routes
    and seats it registers for the check and the map."""

    def __init__(self, world, name):
        self.world = world
        self.name = name
        self.building_id, self.kind, footprint, self.doors = world.layout["venues"][name]
        self.cx, self.cz, self.w, self.d = footprint

    # Positions: venue content is local to the venue's centre on the ground, or to `origin`
    # (a world point) for the content of a child placed there.
    def at(self, x, z, y=0, origin=None):
        ox, oz = origin or (self.cx, self.cz)
        return vec(x - ox, y, z - oz)

    def inside(self, fx, fz):
        """The world point at fractions (fx, fz) of the footprint, 0..1 from the south-west."""
        return (self.cx - self.w / 2 + fx * self.w, self.cz - self.d / 2 + fz * self.d)

    def door(self, name):
        return self.doors[name]

    def walk(self, name):
        return list(self.world.layout["walks"][name])

    def levels(self, model=None):
        """The level holders, the first shown; `model(level)` gives each holder's children."""
        count = self.world.level_count(self.building_id)
        return [obj("%s_%d" % (self.name, i), [],
                    model(i) if model else [obj("Model", [renderer("%s_%d" % (self.name, i))],
                                                position=vec(0, BUILDING_HEIGHT / 2, 0))],
                    active=(i == 1)) for i in range(1, count + 1)]

    def route(self, group, child, points, origin=None):
        """A waypoint path named `child` under `group` (object path relative to the venue, its
        parent placed at `origin`), its points given in world coordinates."""
        full = "/".join([self.name, group, child]) if child else "/".join([self.name, group])
        self.world.register_route(full, self.name, points)
        return obj(child or group, children=[
            obj("P%d" % i, position=self.at(x, z, 0, origin)) for i, (x, z) in enumerate(points)])

    def paths(self, group, routes):
        """A group of paths: `routes` is a list of point lists, named Path_0, Path_1, ..."""
        return obj(group, children=[self.route(group, "Path_%d" % i, pts)
                                    for i, pts in enumerate(routes)])

    def spot(self, name, x, z, y=0, components=(), children=(), origin=None, **extra):
        return obj(name, components, children, position=self.at(x, z, y, origin), **extra)

    def seat(self, name, x, z, y=0, children=(), origin=None, **extra):
        """A place of service, drawn on the map."""
        self.world.seats.append((x, z))
        return self.spot(name, x, z, y, children=children, origin=origin, **extra)

    def camera_point(self, offset=(0, -12)):
        return self.spot("CameraPoint", self.cx + offset[0], self.cz + offset[1], 20)

    def component(self, type_name, **fields):
        """The venue's component: its level holders and models, and its own fields."""
        count = self.world.level_count(self.building_id) if self.building_id else 0
        c = {"type": type_name,
             "scenes": ["%s/%s_%d" % (self.name, self.name, i) for i in range(1, count + 1)],
             "scenesName": ["%s_%d" % (self.name, i) for i in range(1, count + 1)]}
        c.update(fields)
        return c

    def collider(self):
        """The tap collider over the venue's footprint."""
        height = BUILDING_HEIGHT if self.kind == "building" else GROUND_HEIGHT
        return box((self.w, height, self.d), center=(0, height / 2, 0))

    def build(self, children, tag=None, components=None):
        tag = tag or TAGS.get(self.name)
        if components is None:
            components = [self.collider()]
        extra = {"tag": tag} if tag else {}
        if components:
            extra["layer"] = BUILD_LAYER
        return obj(self.name, components, children, position=vec(self.cx, 0, self.cz), **extra)


def unlock_widget(area):
    """The countdown widget over an area under construction: the remaining time on a filling
    bar, the area's name, and the buttons that skip time with an ad or finish with diamonds."""
    root = area + "/Unlocking/BuildUnlockCanvas/BuildUnlock"
    bar = obj("Bar", [ui_rect(300, 40, 0, -40)], [
        obj("BarBg", [ui_rect(300, 40), {"type": "Image"}], [
            obj("BarSlider", [ui_rect(300, 40), {"type": "Image", "imageType": 3,
                                                 "fillAmount": 1}],
                [obj("Image", [ui_rect(300, 40)], [ui_text("TimeText", 300, 40, 0, 28)])]),
        ]),
    ])
    bg = obj("Bg", [ui_rect(360, 240), {"type": "Image"}], [
        obj("TopImage", [ui_rect(360, 60, 0, 90), {"type": "Image"}],
            [ui_text("TopText", 340, 56, 0, 30)]),
        obj("AdButton", [ui_rect(160, 70, -90, -75), {"type": "Image"}, {"type": "Button"}],
            [ui_text("Text", 150, 60, 0, 24)]),
        obj("CostButton", [ui_rect(160, 70, 90, -75), {"type": "Image"}, {"type": "Button"}],
            [ui_text("Text", 150, 30, 15, 22), ui_text("CountText", 150, 30, -15, 22)]),
    ])
    return obj("BuildUnlockCanvas", [
        {"type": "RectTransform", "sizeDelta": {"x": 400, "y": 300}},
        {"type": "Canvas", "renderMode": 1, "worldCamera": "CameraRoot/Main Camera"},
    ], [obj("BuildUnlock", [ui_rect(400, 300), {"type": "BuildUnlock", "buildUnlockObj": root}],
            [obj("Unlock", [ui_rect(400, 300)], [bg, bar])])], position=vec(0, 6, 0))


def locked_area(venue, open_children):
    """An area that opens after a countdown: the three looks of its lock state, with the venues'
    ground inside the open look and the countdown widget over the construction."""
    size = (venue.w, 0.2, venue.d)
    building = [obj("Board", position=vec(0, 3, 0)), unlock_widget(venue.name)]
    return [
        obj("Lock", [renderer("AreaFence")], [obj("fence", [box(size, True)])]),
        obj("Unlocking", [renderer("AreaScaffold")], building, active=False),
        obj("Unlock", [renderer("AreaGround")], open_children, active=False),
        venue.spot("CameraLookAtPoint", venue.cx, venue.cz - 10, 20),
    ]


def vehicle(name, material, models, position, active=True, horses=False):
    """A bus, shuttle car or carriage: "BusLock", its first child, shows while the vehicle is
    locked (the upgrade tip looks for the first vehicle whose lock shows); its driver "Bus"
    carries the body "Car_Minibus_1", which holds under "Carrow" one model per level (the first
    shown), and the seats under "BusSeat". A carriage's body also holds its two horses under
    "horse" and its two coachmen under "rider"."""
    carrow = obj("Carrow", children=[obj("Model_%d" % lv, [renderer("%s_%d" % (material, lv))],
                                         active=(lv == 1)) for lv in range(1, models + 1)])
    parts = [carrow]
    if horses:
        parts += [
            obj("horse", children=[
                prefab("Prefabs/Characters/Horse", side, position=vec(x, 0, 2.6))
                for side, x in (("Carrow_Left", -0.5), ("Carrow_Right", 0.5))]),
            obj("rider", children=[
                prefab("Prefabs/Characters/Coachman", "Rider_%d" % (r + 1),
                       position=vec(x, 0.8, 1.2))
                for r, x in enumerate((-0.3, 0.3))]),
        ]
    seats = obj("BusSeat", children=[obj("Seat_%d" % s, position=vec(0, 0.5, s - 1))
                                     for s in range(VEHICLE_SEATS)])
    driver = obj("Bus", children=[obj("Car_Minibus_1", [renderer(material)], parts), seats])
    lock = obj("BusLock", [renderer("Mask")], position=vec(0, 2.5, 0))
    return obj(name, children=[lock, driver], position=position, active=active)


# ---------------------------------------------------------------------------
# Venues of every world
# ---------------------------------------------------------------------------


def factory(world):
    """The customer spawner: spawn points with their guide anchors, and its templates."""
    visitor_point, corpse_point = (world.layout["spawns"][k] for k in ("visitor", "corpse"))
    world.spawns = [visitor_point, corpse_point]
    templates = [
        prefab("Prefabs/Actors/Visitor", "VisitorActor", False),
        prefab("Prefabs/Actors/Corpse", "CorpseActor", False),
        prefab("Prefabs/Actors/CoffinLifter", "CoffinLifter", False),
        prefab("Prefabs/Characters/Customer", "Customer", False),
        prefab("Prefabs/Staff/GraveDigger", "GraveDigger", False),
        prefab("Prefabs/Props/Barrow", "Barrow", False),
        prefab("Prefabs/Props/VipHeadSign", "VipHeadSign", False),
    ]
    groups = {
        "Cars": ["Vehicles/Car_1", "Vehicles/Car_2", "Vehicles/Car_3"],
        "Buses": ["Vehicles/Bus_1"],
        "VipCars": ["Vehicles/VipCar"],
        "Hearses": ["Vehicles/Hearse"],
        "VipHearses": ["Vehicles/VipHearse"],
        "Corpses": ["Characters/Deceased_1", "Characters/Deceased_2"],
        "VipModels": ["Characters/VipCustomer_1", "Characters/VipCustomer_2"],
        "Flowers": ["Props/Flower_1", "Props/Flower_2", "Props/Flower_3"],
    }
    for group, paths in groups.items():
        templates.append(obj(group, children=[
            prefab("Prefabs/" + p, p.split("/")[1], False) for p in paths]))

    def point(name, p):
        return obj(name, position=vec(p[0], 0, p[1]),
                   children=[obj("GuideAnchor", position=vec(0, 0, 3))])

    def held(name):
        return "Factory/Templates/" + name

    def group(name):
        return [held(name + "/" + p.split("/")[1]) for p in groups[name]]

    spawner = {
        "type": "Factory",
        "visitorActor": held("VisitorActor"), "corpseAcort": held("CorpseActor"),
        "car": group("Cars"), "Bus": group("Buses"),
        "hearseCar": group("Hearses")[0], "vipCar": group("VipCars"),
        "vipHearseCar": group("VipHearses")[0],
        "visitorCreatePoint": "Factory/VisitorCreatePoint",
        "corpseCreatePoint": "Factory/CorpseCreatePoint",
        "corpse": group("Corpses"), "variantVip": group("VipModels"),
        "graveDigger": held("GraveDigger"), "barrow": held("Barrow"),
        "coffinLifter": held("CoffinLifter"), "vipHeadSign": held("VipHeadSign"),
        "flowerPrefabs": group("Flowers"),
    }
    return obj("Factory", components=[spawner], children=[
        point("VisitorCreatePoint", visitor_point), point("CorpseCreatePoint", corpse_point),
        obj("Templates", children=templates)])


def highway(world):
    v = Venue(world, "HighWay")
    car_spawn, hearse_spawn = world.spawns
    entry = world.venue_door("ParkingLot", "entry")
    queue_head = (entry[0], car_spawn[1])
    hearse_road = world.layout_road("HearseRoad")[0]
    road_end = world.layout_road("ArrivalRoad")[-1]
    vip_stop = (queue_head[0] - 8, car_spawn[1] + 2)
    vip_lane = (vip_stop[0], hearse_spawn[1])
    routes = [
        [car_spawn, (car_spawn[0] + 10, car_spawn[1]), queue_head],   # 0 car in to the queue
        [hearse_spawn, (hearse_road[0], hearse_spawn[1]), hearse_road],  # 1 hearse in
        [queue_head, road_end],                                       # 2 angry car out
        [car_spawn, (vip_stop[0] - 4, car_spawn[1]), vip_stop],       # 3 VIP car in
        [hearse_spawn, vip_lane, hearse_road],                        # 4 VIP hearse in
        [vip_stop, (vip_stop[0] + 4, car_spawn[1]), road_end],        # 5 VIP car away
        [world.venue_door("Cemetery", "in")] + world.layout["walks"]["vip_to_road"][1:]
        + [(world.layout["walks"]["vip_to_road"][-1][0], car_spawn[1]), road_end],  # 6 VIP out
        [vip_stop, (vip_stop[0] + 4, car_spawn[1]), road_end],        # 7 refused VIP car out
        [hearse_road, vip_lane, hearse_spawn],                        # 8 refused VIP hearse out
    ]
    road = {"type": "HighWay",
            "actorPath": ["HighWay/Path/Path_%d" % i for i in range(len(routes))]}
    return v.build([
        v.paths("Path", routes),
        v.spot("VipStopPoint", *vip_stop,
               children=[obj("VipEffectPoint", position=vec(0, 2, 0))]),
        obj("QueueNode", [box((3, 2, 3), True), {"type": "WeightResetNode", "weight": 1}],
            position=v.at(queue_head[0] + 4, car_spawn[1])),
    ], tag="", components=[road])


def parking_lot(world):
    v = Venue(world, "ParkingLot")
    entry, exit_ = v.door("entry"), v.door("exit")
    queue_head = (entry[0], world.spawns[0][1])
    lanes, outs = [], []
    x_first = v.cx - v.w / 2 + 5
    north = v.cz + v.d / 2 - 2
    for lane in range(PARKING_LANES):
        x = x_first + lane * (v.w - 12)
        lanes.append(v.route("InPath", "Lane_%d" % lane,
                             [queue_head, entry, (x, entry[1] + 1), (x, north)]))
        outs.append(v.route("OutPath", "Lane_%d" % lane, [(x, north), (exit_[0], north)]))
    # Space n has the unit id "1001" + n; the spaces up to 21 line lane 0, odd ones on its
    # west side, the later ones lane 1.
    spaces = []
    for n in range(1, world.unit_count(1001) * 3 + 1):
        lane, k = (0, n - 1) if n < SECOND_LANE_FIRST_SPACE else (1, n - SECOND_LANE_FIRST_SPACE)
        x = x_first + lane * (v.w - 12) + (-3 if k % 2 == 0 else 3)
        z = v.cz - v.d / 2 + 2 + (k // 2) * 2
        spaces.append(v.seat("Space_1001%d" % n, x, z, active=False, children=[
            obj("Locked", [renderer("ParkingSpace_Locked")]),
            obj("Open", [renderer("ParkingSpace")])]))
    final_out = v.route("FinalOutPath", None, [(exit_[0], north)] +
                        world.layout_road("ParkingExit")[1:])
    walk = v.route("WalkPath", "Path_0", [(x_first, north)] + v.walk("parking_to_reception"))
    barriers = obj("CarBarriers", children=[
        obj("Barrier_%d" % i, [renderer("Barrier")], active=(i == 1),
            position=v.at(entry[0], entry[1] + 0.5))
        for i in range(1, world.level_count(v.building_id) + 1)])
    levels = world.level_count(v.building_id)
    lot = v.component(
        "ParkingLot",
        builds=[{"build": "ParkingLot/Spaces/Space_1001%d" % n, "unitId": int("1001%d" % n)}
                for n in range(1, len(spaces) + 1)],
        actorInPath=["ParkingLot/InPath/Lane_%d" % k for k in range(PARKING_LANES)],
        actorOutPath=["ParkingLot/OutPath/Lane_%d" % k for k in range(PARKING_LANES)],
        secondParkingSeatId=int("1001%d" % SECOND_LANE_FIRST_SPACE),
        FinalOutPath="ParkingLot/FinalOutPath",
        carBarriers=["ParkingLot/CarBarriers/Barrier_%d" % i for i in range(1, levels + 1)])
    return v.build(v.levels() + [
        obj("InPath", children=lanes), obj("OutPath", children=outs), final_out,
        obj("WalkPath", children=[walk]), obj("Spaces", children=spaces), barriers,
        v.camera_point()], components=[v.collider(), lot])


def lanes_end(v, k):
    """Where a visitor of reception desk k stands."""
    return (v.cx + v.w / 2 - 3.5, v.cz - v.d / 2 + 2 + k * 2.5)


def reception(world):
    v = Venue(world, "Reception")
    door_in, door_out = v.door("in"), v.door("out")
    desk_x = v.cx + v.w / 2 - 2
    lanes, desks = [], []
    for k in range(world.unit_count(DESK_UNIT)):
        z = v.cz - v.d / 2 + 2 + k * 2.5
        lanes.append(v.route("InPath", "Lane_%d" % k,
                             [door_in, (door_in[0] + 3, z), lanes_end(v, k)]))
        desks.append(v.spot("Desk_%d" % (11011 + k), desk_x, z, children=[
            obj("Locked", [renderer("Desk_Locked")]),
            obj("Open", [renderer("Desk")], active=False),
            prefab("Prefabs/Staff/Receptionist", "Receptionist",
                   position=vec(1, 0, 0)),
            obj("Bar", position=vec(0, 2.5, 0))], active=(k == 0)))
    # From the first two desks out of the north door: 0 on to the church, 1 beside it.
    outs = []
    for k, walk in enumerate([v.walk("reception_to_church"), [(door_out[0], door_out[1] + 4)]]):
        desk_end = lanes_end(v, k)
        outs.append([desk_end, (door_out[0] + k, desk_end[1]), (door_out[0] + k, door_out[1])]
                    + walk)
    vip_desk = (v.cx + 2, v.cz + v.d / 2 - 2)
    flower = (v.cx - v.w / 2 + 2, v.cz + v.d / 2 - 2)
    family = [v.seat("VipFamilySeat_%d" % i, v.cx - 2 + i, v.cz + 1)
              for i in range(RECEPTION_FAMILY_SEATS)]
    hall = [
        [door_in, (door_in[0] + 3, vip_desk[1]), (vip_desk[0], vip_desk[1] - 1)],  # VIP desk
        [(vip_desk[0], vip_desk[1] - 1), (door_out[0], vip_desk[1] - 1), door_out],  # VIP out
        [door_in, (v.cx - 2, v.cz), (v.cx - 2, v.cz + 1)],                         # family seats
        [door_in, (v.cx - 1, v.cz), (v.cx + 1, v.cz + 1)],
        [(flower[0] + 1, flower[1] - 1), (door_out[0], flower[1] - 1), door_out],  # flower stand
    ]
    door = lambda name, p: obj(name, [box((3, 3, 2), True, (0, 1.5, 0))], [  # noqa: E731
        obj("LeftDoor", [renderer("Door")], position=vec(-0.75, 1.5, 0)),
        obj("RightDoor", [renderer("Door")], position=vec(0.75, 1.5, 0))],
        position=v.at(*p))
    desks_count = world.unit_count(DESK_UNIT)
    hall_component = v.component(
        "Reception",
        actorPath=["Reception/Path/Path_%d" % i for i in range(len(hall))],
        builds=[{"build": "Reception/Desks/Desk_%d" % (11011 + k), "unitId": 11011 + k}
                for k in range(desks_count)],
        actorInPath=["Reception/InPath/Lane_%d" % k for k in range(desks_count)],
        actorOutPath=["Reception/OutPath/Path_%d" % k for k in range(len(outs))],
        vipNpc="Reception/VipDesk/Receptionist",
        flowersNpc="Reception/FlowerStand/FlowerSeller",
        tableposition="Reception/VipDesk",
        flowerPosion="Reception/FlowerStand",
        passengerFlowBillboard="Reception/PassengerFlowBillboard",
        flowerOccupiedObject=["Reception/FlowerOccupied"])
    return v.build(v.levels() + [
        obj("InPath", children=lanes), v.paths("OutPath", outs), v.paths("Path", hall),
        obj("Desks", children=desks),
        v.seat("VipDesk", *vip_desk, children=[prefab("Prefabs/Staff/Receptionist",
                                                      "Receptionist", position=vec(0, 0, 1))]),
        obj("VipFamilySeats", children=family),
        v.seat("FlowerStand", *flower, children=[
            prefab("Prefabs/Staff/Receptionist", "FlowerSeller", position=vec(1, 0, -1))]),
        obj("FlowerOccupied", [renderer("Crates")], position=v.at(*flower)),
        v.spot("PassengerFlowBillboard", v.cx - v.w / 2 - 1, v.cz - v.d / 2, 3),
        v.spot("Billboard_1", v.cx - v.w / 2 - 1, v.cz + 2, 3, [renderer("Billboard")]),
        v.spot("Billboard_2", v.cx - v.w / 2 - 1, v.cz - 2, 3, [renderer("Billboard")]),
        v.spot("PathDirection", door_in[0] - 2, door_in[1]),
        door("DoorIn", door_in), door("DoorOut", door_out),
        v.spot("CameraPoint", v.cx, v.cz - 12, 20),
    ], components=[v.collider(), hall_component])


def church(world):
    v = Venue(world, "Church")
    door = v.door("in")
    aisle_x = v.cx
    # Pews in rows of four across the aisle, from the front; the starting ones shown.
    pews = world.church_pews()
    rows = (pews + len(PEW_COLUMNS) - 1) // len(PEW_COLUMNS)
    pew_at = [(aisle_x + PEW_COLUMNS[k % len(PEW_COLUMNS)],
               v.cz + v.d / 2 - 3 - (k // len(PEW_COLUMNS)) * (v.d - 5) / rows)
              for k in range(pews)]
    shown = world.tables["originBuildData"]["churchSeatCount"]
    slots = [v.spot("Pew_%d" % k, x, z, components=[{"type": "SeatShowWithLevel"}],
                    active=(k < shown)) for k, (x, z) in enumerate(pew_at)]
    church_component = v.component(
        "Church",
        builds=[{"build": "Church/Pews/Pew_%d" % k, "unitId": 0} for k in range(pews)],
        actorInPath=["Church/InPath/Path_0"],
        actorOutPath=["Church/OutPath/Path_0", "Church/OutPath/Path_1"],
        camerOffsetPoint="Church/CameraPoint")

    def model(level):
        seats = [obj("Seat_%d" % k, position=vec(x - v.cx, 0, z - v.cz))
                 for k, (x, z) in enumerate(pew_at)]
        return [obj("Model", [renderer("Church_%d" % level)],
                    position=vec(0, BUILDING_HEIGHT / 2, 0)),
                obj("Interior", children=[obj("Hall", children=[obj("Seat", children=seats)])])]

    for x, z in pew_at:
        world.seats.append((x, z))
    aisle_end = (aisle_x, v.cz - v.d / 2 + 2)
    burial_start = world.layout["walks"]["procession_to_cemetery"]
    # The family stops short of the gathering point, where the coffin and its bearers stand.
    *to_family, gathering = v.walk("church_to_gathering")
    last = to_family[-1]
    along = math.hypot(gathering[0] - last[0], gathering[1] - last[1])
    short = layouts.WAITING_GAPS[("Church/OutPath/Path_0", "Morgue/OutPath/Path_4")] / along
    family_stop = (gathering[0] - (gathering[0] - last[0]) * short,
                   gathering[1] - (gathering[1] - last[1]) * short)
    return v.build(v.levels(model) + [
        obj("Pews", children=slots),
        v.paths("InPath", [[door, (aisle_x, door[1] - 2), aisle_end]]),
        v.paths("OutPath", [
            [aisle_end, (aisle_x, door[1] - 2), door] + to_family + [family_stop],
            burial_start]),
        v.spot("PianoSeat", v.cx + v.w / 2 - 2, v.cz - v.d / 2 + 2),
        pianist(v),
        v.camera_point(),
    ], components=[v.collider(), church_component])


def pianist(v):
    """The church's pianist at its piano seat: the player with its animator and playing effect,
    the note models (switched off), the parent of flying notes and the landing spots in front of
    the piano."""
    base = "%s/Pianist" % v.name
    px, pz = v.cx + v.w / 2 - 2, v.cz - v.d / 2 + 2
    notes = [prefab("Prefabs/Props/Note%d" % k, active=False)
             for k in range(1, NOTE_KINDS + 1)]
    spots = [v.spot("Spot_%d" % k, px - 1.5 * (k % 3) - 1, pz + 1.5 + 1.5 * (k // 3),
                    origin=(px, pz)) for k in range(PIANO_LANDING_SPOTS)]
    component = {
        "type": "Pianoplayer",
        "Notes": ["%s/NoteModels/Note%d" % (base, k) for k in range(1, NOTE_KINDS + 1)],
        "transparent": base + "/Landing",
        "FX_note": base + "/Player/FX_note",
        "Player": base + "/Player",
        "PianoLists": base + "/Notes",
        "pianoplayer": base + "/Player",
    }
    player = obj("Player", [renderer("Pianist"), {"type": "Animator",
                                                   "controller": "Animators/Pianist"}],
                 [obj("FX_note", position=vec(0, 2, 0), active=False)], active=False)
    return v.spot("Pianist", px, pz, components=[component], children=[
        player, obj("NoteModels", children=notes), obj("Notes"),
        obj("Landing", children=spots)])


def relic_rooms(v):
    """The morgue's relic drops: one holder per dressing room, named with the room number at
    position 11, holding the spawn anchor and the room's landing spots in front of the room."""
    base = "%s/Relics" % v.name
    holders = []
    for k in range(RELIC_ROOMS):
        x, z = v.inside((k + 0.5) / RELIC_ROOMS, 0.15)
        spots = [v.spot("Spot_%d" % i, x + (i - 1) * 0.8, z, origin=(x, z))
                 for i in range(RELIC_SPOTS_PER_ROOM)]
        holders.append(v.spot(RELIC_ROOM_HOLDER % (k + 1), x, z, children=[
            obj("Anchor", children=spots)]))
    component = {"type": "Jewel",
                 "TransbuildId": ["%s/%s/Anchor" % (base, RELIC_ROOM_HOLDER % (k + 1))
                                  for k in range(RELIC_ROOMS)]}
    return obj("Relics", [component], holders)


def doctor(room_group, path_points):
    """The doctor of a dressing room: the shipped staff template with its working paths, given
    as the waypoint counts of the room's paths Path_0, Path_1, ... under `room_group`."""
    with open(os.path.join(RESOURCES, "Prefabs", "Staff", "Doctor.json")) as f:
        d = json.load(f)
    del d["//"]  # the template's note names its own generator
    npc = next(c for c in d["components"] if c["type"] == "NPC")
    npc["path"] = [{"pathList": ["%s/Path_%d/P%d" % (room_group, i, p) for p in range(count)]}
                   for i, count in enumerate(path_points)]
    d["position"] = vec(0, 0, 1)
    d["active"] = False
    return d


def morgue(world):
    v = Venue(world, "Morgue")
    door, hearse_door = v.door("in"), v.door("hearse")
    rooms = []
    room_count = world.unit_count(DRESSING_ROOM_UNIT)
    for k in range(room_count):
        x, z = v.inside(0.2 + 0.2 * k, 0.35)
        room_door = (x, v.cz + v.d / 2 - 2)
        group = "Rooms/Room_%d/DoctorPaths" % (k + 1)
        to_door = [(x, z + 1), room_door, door]
        to_coffin = [(x, z + 1), (x, hearse_door[1] + 1)]
        rooms.append(v.seat("Room_%d" % (k + 1), x, z, children=[
            obj("Locked", [renderer("Room_Locked")], [obj("UnlockFx", position=vec(0, 0.1, 0))]),
            obj("Opened", [renderer("Room")], active=False),
            doctor("Morgue/" + group, [len(to_door), len(to_coffin)]),
            obj("DoctorPaths", children=[
                v.route(group, "Path_0", to_door, (x, z)),
                v.route(group, "Path_1", to_coffin, (x, z))]),
            obj("Bar", position=vec(0, 2.5, 0))]))
    walks = world.layout["walks"]
    gathering = walks["church_to_gathering"][-1]
    procession = walks["gathering_to_procession"]
    pickup = walks["lounge_to_pickup"][-1]
    doctors = v.inside(0.5, 0.7)
    graves = Venue(world, "Cemetery")
    gate = graves.door("in")
    vip_x = graves.cx + graves.w / 2 - 4
    to_vip_graves = walks["procession_to_cemetery"] + [(vip_x, gate[1] + 2),
                                                       (vip_x, graves.cz - 8)]
    onwards = walks.get("procession_to_memorial") or walks["procession_to_port"]
    component = v.component(
        "Morgue",
        builds=[{"build": "Morgue/Rooms/Room_%d" % (k + 1), "unitId": 13011 + k}
                for k in range(room_count)],
        actorInPath=["Morgue/InPath/Path_0"],
        actorOutPath=["Morgue/OutPath/Path_%d" % i for i in range(5)],
        actorPath=["Morgue/Path/Path_0", "Morgue/Path/Path_1"],
        blackHouse="Morgue/BlackHouse",
        upgradePointList=[{"build": "Morgue/UpgradePoints/Point_%d" % (13011 + k),
                           "unitId": 13011 + k} for k in range(room_count)],
        staffLounge="StaffLounge",
        camerOffsetPoint="Morgue/CameraPoint")
    return v.build(v.levels() + [
        obj("Rooms", children=rooms),
        v.paths("InPath", [world.layout_road("HearseRoad")]),
        v.paths("OutPath", [
            walks["procession_to_cemetery"],                          # 0 procession to cemetery
            [pickup, doctors],                                        # 1 pallbearers to doctors
            v.walk("hearse_out"),                                     # 2 hearse out
            [doctors, door, (door[0], gathering[1]), gathering],      # 3 doctors to gathering
            procession,                                               # 4 gathering to procession
        ]),
        v.paths("Path", [
            to_vip_graves,                                            # 0 to the VIP graves
            onwards,                                                  # 1 to farewell rooms/port
        ]),
        v.spot("BlackHouse", v.cx + v.w / 2 - 1, v.cz - v.d / 2 + 1, active=False),
        obj("UpgradePoints", children=[
            v.spot("Point_%d" % (13011 + k), *v.inside(0.2 + 0.2 * k, 0.35), y=3)
            for k in range(room_count)]),
        relic_rooms(v),
        v.camera_point(),
    ], components=[v.collider(), component])


def grave_row(v, name, z, graves, spacing, first_x, active):
    """A row slot whose children are its graves: each grave's first child carries its skinned
    look; the first grave also holds the next-grave marker "Lock" (its second child) and the
    fence group "Board", whose first child holds the fence segments (segment k joins graves k and
    k + 1) and the end piece."""
    origin = (v.cx, z)
    fence = obj("Board", children=[obj("Fence", children=[
        obj("Segments", children=[obj("Segment_%d" % k, [renderer("Fence")],
                                      position=vec(spacing * (k + 0.5), 0, 0))
                                  for k in range(graves - 1)]),
        obj("EndPiece", [renderer("Fence")])])], active=False)
    row = []
    for g in range(graves):
        children = [obj("Model", [grave_look()])]
        if g == 0:
            children += [obj("Lock", [renderer("Grave_Lock")], position=vec(0, 0.5, 0)), fence]
        row.append(v.seat("Grave_%d" % g, first_x + g * spacing, z, origin=origin,
                          children=children))
    return v.spot(name, v.cx, z, active=active, children=row)


# The two grave models: a closed plot with one blend shape (its unevenness), and the grave with
# two (shape 0 the dug or filled earth, shape 1 the open plot).
CLOSED_PLOT = {"mesh": {"name": "GraveClosed", "blendShapeCount": 1}, "materials": ["Ground"]}
GRAVE = {"mesh": {"name": "Grave", "blendShapeCount": 2}, "materials": ["GraveSoil", "GraveStone"]}
CEMETERY_SPACING = 3.85  # the digger's step from grave to grave
TOMBSTONE_TEMPLATES = 3


def grave_look():
    return {"type": "SkinnedMeshRenderer", "sharedMesh": GRAVE["mesh"],
            "materials": GRAVE["materials"]}


def slot_unit_id(k):
    """Row slot k of the cemetery (the second cemetery's slots numbered on after the main ones)."""
    return unit_data_id(CEMETERY_ROW_UNIT, k)


def vip_slot_unit_id(k):
    """VIP grave k of the cemetery: 140101, 140102, ..."""
    return CEMETERY_ROW_UNIT * 100 + k + 1


def main_cemetery_row_count(world):
    """In the world with the second cemetery the main rows end at slot 14015."""
    return 5 if world.kind == "port" else CEMETERY_ROWS


def cemetery_rows(v):
    count = main_cemetery_row_count(v.world)
    return [v.cz - v.d / 2 + 3 + r * (v.d - 6) / (count - 1) for r in range(count)]


def cemetery_templates(v):
    """Tombstones, each with the "fence" child that takes the fence mesh of the level, and the
    VIP tombstones, one per VIP grave."""
    def tombstone(name):
        return obj(name, [renderer("Tombstone")],
                   [obj("fence", [{"type": "MeshFilter", "mesh": "TombFence_1"},
                                  renderer("Fence")])], active=False)
    tombs = [tombstone("Tombstone_%d" % (i + 1)) for i in range(TOMBSTONE_TEMPLATES)]
    vip = [obj("VipTombstone_%d" % (i + 1), [renderer("VipTombstone")], active=False)
           for i in range(CEMETERY_VIP_GRAVES * 2)]
    return obj("Templates", children=tombs + vip)


def cemetery_component(v):
    rows = main_cemetery_row_count(v.world)
    builds = [{"build": "Cemetery/Seat/Row_%d" % (r + 1), "unitId": slot_unit_id(r)}
              for r in range(rows)]
    if v.world.kind == "port":
        builds += [{"build": "SubsidiaryCemetery/Unlock/Rows/Row_%d" % (CEMETERY_ROWS + r + 1),
                    "unitId": slot_unit_id(rows + r)} for r in range(SECOND_CEMETERY_ROWS)]
    levels = v.world.level_count(v.building_id)
    return v.component(
        "Cemetery",
        actorPath=["Cemetery/Path/Path_%d" % i for i in range(8)],
        builds=builds,
        buildsVIP=[{"build": "Cemetery/VipRows/VipRow_%d" % (k + 1), "unitId": vip_slot_unit_id(k)}
                   for k in range(CEMETERY_VIP_GRAVES)],
        actorInPath=["Cemetery/InPath/Path_0"],
        actorOutPath=["Cemetery/OutPath/Path_0", "Cemetery/OutPath/Path_1"],
        cemeteryModel=[CLOSED_PLOT, GRAVE],
        fences=["TombFence_%d" % lv for lv in range(1, levels + 1)],
        tombsTones=["Cemetery/Templates/Tombstone_%d" % (i + 1)
                    for i in range(TOMBSTONE_TEMPLATES)],
        vipTombstone=["Cemetery/Templates/VipTombstone_%d" % (i + 1)
                      for i in range(CEMETERY_VIP_GRAVES * 2)],
        vipFences="Cemetery/VipFence",
        busCameraOffsetPoint="Cemetery/BusCameraPoint",
        cemeteryCameraOffsetPoint="Cemetery/CemeteryCameraPoint",
        electricVehicle="ElectricVehicle")


GRASS_WORLD = 2  # the world whose cemetery lawn changes its texture with the building level
GRASS_TEXTURE_PROPERTY = "_DiffuseTex"


def grass_texture(level):
    return "CemeteryGrass_%d" % level


def grass_material(name):
    return {"name": name, "textures": {GRASS_TEXTURE_PROPERTY: grass_texture(1)}}


def cemetery_grass(v):
    """The lawn between the rows and the lawn of the closed plots, drawn with the two grass
    materials."""
    return obj("Grass", children=[
        obj("Lawn", [renderer(grass_material("CemeteryGrass"))], position=vec(0, 0.02, 0),
            scale=vec(v.w, 1, v.d)),
        obj("LockedLawn", [renderer(grass_material("CemeteryGrassLock"))],
            position=vec(0, 0.02, v.d / 4), scale=vec(v.w, 1, v.d / 2)),
    ])


def cemetery_upgrade(v):
    """The grass textures by building level, set on the lawn renderers."""
    levels = v.world.level_count(v.building_id)
    return {"type": "CemeteryUpgrade",
            "grassMaterial": grass_material("CemeteryGrass"),
            "grassLockMaterial": grass_material("CemeteryGrassLock"),
            "grassTexture": [grass_texture(lv) for lv in range(1, levels + 1)],
            "grassRenderers": ["Cemetery/Grass/Lawn", "Cemetery/Grass/LockedLawn"]}


def cemetery(world):
    v = Venue(world, "Cemetery")
    grass = world.number == GRASS_WORLD
    gate = v.door("in")
    rows = [grave_row(v, "Row_%d" % (r + 1), z, CEMETERY_GRAVES_PER_ROW, CEMETERY_SPACING,
                      v.cx - v.w / 2 + 6, True)
            for r, z in enumerate(cemetery_rows(v))]
    vip_x = v.cx + v.w / 2 - 4
    vip_rows = [v.spot("VipRow_%d" % (k + 1), vip_x, v.cz - 6 + 6 * k, children=[
        v.seat("Grave_%d" % g, vip_x, v.cz - 6 + 6 * k + 2 * g, origin=(vip_x, v.cz - 6 + 6 * k),
               children=[obj("Model", [grave_look()])]) for g in range(2)])
        for k in range(CEMETERY_VIP_GRAVES)]
    rows_entry = (gate[0], gate[1] + 2.5)
    waiting_line = (gate[0] - 4, gate[1] + 2)
    vip_front = (vip_x, v.cz - 8)
    vip_gate = (vip_x, gate[1] + 2)
    car_stop = v.walk("worship_drive_in")[-1]
    walk_in = [car_stop, (vip_x + 2, gate[1] + 2), vip_front]
    drive_in = v.walk("worship_drive_in")
    return v.build(v.levels() + [
        obj("Seat", children=rows), obj("VipRows", children=vip_rows),
        obj("VipFence", [renderer("Fence")], active=False),
        cemetery_templates(v),
        v.paths("InPath", [[gate, rows_entry]]),                      # into the rows
        v.paths("OutPath", [
            [rows_entry] + v.walk("cemetery_to_parking"),             # 0 home to the parking lot
            [rows_entry, gate],                                       # 1 pallbearers out
        ]),
        v.paths("Path", [
            [vip_front, vip_gate, gate] + v.walk("vip_to_road")[1:],  # 0 VIP family to the road
            [vip_front, vip_gate, gate],                              # 1 VIP pallbearers out
            drive_in,                                                 # 2 worshipper drives in
            list(reversed(drive_in)),                                 # 3 and away
            walk_in,                                                  # 4 walks from the car
            list(reversed(walk_in)),                                  # 5 and back
            [waiting_line, rows_entry],                               # 6 line to the rows
            v.walk("procession_to_cemetery") + [waiting_line],       # 7 morgue to the line
        ]),
        v.spot("CemeteryCameraPoint", v.cx, v.cz - 12, 20),
        v.spot("BusCameraPoint", v.cx - v.w / 2 - 4, v.cz - 12, 20),
    ] + ([cemetery_grass(v)] if grass else []),
        components=[v.collider(), cemetery_component(v)] + ([cemetery_upgrade(v)] if grass else []))


def electric_vehicle(world):
    """The cemetery's bus line: the buses at the depot (first child), a stop beside each row
    (second child) with the walk to it from the row."""
    v = Venue(world, "ElectricVehicle")
    depot = v.door("depot")
    cem = Venue(world, "Cemetery")
    stop_x = cem.cx - cem.w / 2 - 1
    # (x of the stop, x the walk to it starts from, z) of each row slot in slot order: the main
    # rows' stops on the cemetery's west side, the second cemetery's on its east side.
    places = [(stop_x, stop_x + 3, z) for z in cemetery_rows(cem)]
    if "SubsidiaryCemetery" in world.layout["venues"]:
        second = Venue(world, "SubsidiaryCemetery")
        east_x = second.cx + second.w / 2 + 1
        places += [(east_x, east_x - 3, z) for z in second_cemetery_rows(second)]
    stops = []
    for r, (x, walk_x, z) in enumerate(places):
        name = "BusStation_%d" % (r + 1)
        step = (walk_x - x) / 3
        stop = v.seat(name, x, z, children=[
            v.route("BusStations/" + name, "GotoBusStationPath",
                    [(walk_x, z - 1.5), (x + step, z - 1.5), (x, z)], (x, z))])
        stop["components"] = [{
            "type": "BusStation", "cemeteryUnitId": slot_unit_id(r),
            "gotoBusStationPath": "ElectricVehicle/BusStations/%s/GotoBusStationPath" % name}]
        stops.append(stop)
    buses = [line_bus(vehicle("Bus_%d" % (i + 1), "Minibus", 1, vec(-2 + 2 * i, 0, 0)))
             for i in range(CEMETERY_BUSES)]                          # side by side
    first_stop = (stop_x, cemetery_rows(cem)[0])
    walk = v.walk("depot_to_parking")
    line = v.component("ElectricVehicle", busInPath="ElectricVehicle/BusInPath",
                       busOutPath="ElectricVehicle/BusOutPath",
                       actorOutPath="ElectricVehicle/ActorOutPath")
    return v.build([
        obj("Buses", children=buses), obj("BusStations", children=stops),
        v.route("BusInPath", None, [first_stop, depot]),
        v.route("BusOutPath", None, [depot, first_stop]),
        v.route("ActorOutPath", None, walk[:2]),
    ], tag="", components=[v.collider(), line])


def line_bus(vehicle_object, rotation=None, bus_type=BUS_MOTOR):
    """A bus of the cemetery's line: the depot spot carries the Bus, its child "Bus" the
    driver. The driver gives way by the weight the line gives it once the bus is in service;
    until then it takes no part."""
    if rotation is not None:
        vehicle_object["rotation"] = rotation
    vehicle_object["components"] = [{"type": "Bus", "busType": bus_type}]
    driver = next(c for c in vehicle_object["children"] if c["name"] == "Bus")
    driver["tag"] = "npc"
    driver["components"] = [box((1.8, 1.8, 4), True), {"type": "NPC", "npcType": NPC_DRIVER}]
    return vehicle_object


def staff_lounge(world):
    v = Venue(world, "StaffLounge")
    door = v.door("in")
    rooms, masks = [], []
    for r in range(LOUNGE_ROOMS):
        rx, rz = v.inside(0.25 + 0.5 * r, 0.4)
        sofas = []
        for s in range(2):
            sx = rx - 1.5 + 3 * s
            seats = [v.seat("Seat_%d" % i, sx - 0.75 + 0.5 * i, rz, origin=(sx, rz))
                     for i in range(LOUNGE_SOFA_SEATS)]
            sofas.append(v.spot("Sofa_%d" % s, sx, rz,
                                components=[renderer("Sofa"), {"type": "SeatShowWithLevel"}],
                                children=seats, origin=(rx, rz)))
            masks.append(obj("Mask_%d" % (r * 2 + s), [renderer("Mask")],
                             position=v.at(sx, rz, 0.5)))
        rooms.append(v.spot("Room_%d" % (r + 1), rx, rz, children=sofas))
    # Pallbearer i of a team starts beside the door, then all take the same way.
    walk = v.walk("lounge_to_pickup")
    pickup_paths = [[(door[0] + 0.5 * i, door[1])] + walk[1:] for i in range(4)]
    walks = world.layout["walks"]
    home = [walks["cemetery_to_lounge"],
            walks["port_to_lounge"] if "port_to_lounge" in walks else walks["memorial_to_staff"]]

    def model(level):
        seats = obj("Seat", children=[obj("Seat_%d" % k) for k in range(LOUNGE_ROOMS * 2)])
        return [obj("Model", [renderer("StaffLounge_%d" % level)],
                    position=vec(0, BUILDING_HEIGHT / 2, 0)),
                obj("Interior", children=[seats])]

    coffin_count = world.level_count(v.building_id)
    lounge_component = v.component(
        "StaffLounge",
        actorPath=["StaffLounge/Path/Path_0", "StaffLounge/Path/Path_1"],
        buildIds=[{"build": "StaffLounge/Rooms/Room_%d" % (r + 1), "unitId": LOUNGE_ROOM_UNIT}
                  for r in range(LOUNGE_ROOMS)],
        blackMenOutPath=["StaffLounge/BlackMenOutPath/Path_%d" % i for i in range(4)],
        coffins=["StaffLounge/Coffins/Coffin_%d" % i for i in range(1, coffin_count + 1)],
        surplusBlackMenPrent="StaffLounge/SurplusBlackMen",
        coffinAnimator="StaffLounge/CoffinLift",
        masks="StaffLounge/Masks",
        cameraOffsetPoint="StaffLounge/CameraPoint")
    return v.build(v.levels(model) + [
        obj("Rooms", children=rooms), obj("Masks", children=masks),
        v.paths("BlackMenOutPath", pickup_paths),
        v.paths("Path", home),
        obj("Coffins", children=[obj("Coffin_%d" % i, [renderer("Coffin_%d" % i)], active=False)
                                 for i in range(1, world.level_count(v.building_id) + 1)]),
        v.spot("SurplusBlackMen", door[0] + 2, door[1] + 1),
        v.spot("CoffinLift", v.cx, v.cz + v.d / 2 - 1,
               components=[{"type": "Animator", "controller": "Animators/CoffinLift"}],
               children=[obj("Coffin", children=[obj("90_coffin_2")])]),
        v.camera_point(),
    ], components=[v.collider(), lounge_component])


def vault(world):
    """The tip vault: the money pile it finds by name (hidden while the box is empty), the
    pyramid shown instead, its camera anchor and the point of its unit upgrade effects."""
    v = Venue(world, "Vault")
    vault_component = v.component(
        "Vault",
        triangularPyramid="Vault/Pyramid",
        cameraOffsetPoint="Vault/CameraPoint",
        upgradeFxPoint="Vault/UpgradePoint")
    return v.build(v.levels() + [
        obj("Fx_Mesh_money", [renderer("MoneyPile")], active=False, position=vec(0, 1, 0)),
        obj("Pyramid", [renderer("Pyramid")], position=vec(0, 2, 0)),
        v.spot("TipBox", v.door("in")[0], v.door("in")[1] + 1, 1),
        v.spot("UpgradePoint", v.cx, v.cz, 2),
        v.camera_point((0, -8)),
    ], components=[v.collider(), vault_component])


def objects_show_or_hide(world):
    """The named hint objects, hidden until shown: the hand pointing at the vault's money and
    the relic hint at the morgue. They are registered from the first child of the holder."""
    def hint(name, venue):
        cx, cz = world.layout["venues"][venue][2][:2]
        return obj(name, [renderer(name)], active=False, position=vec(cx, 4, cz))
    return obj("ObjectsShowOrHide", [{"type": "ObjectsShowOrHide"}], [
        obj("Hints", children=[hint("PointHand", "Vault"), hint("RemainsGuide", "Morgue")])])


# ---------------------------------------------------------------------------
# The crematorium area (worlds 1 and 2)
# ---------------------------------------------------------------------------


def memorial(world):
    v = Venue(world, "Memorial")
    door, out_door, coffin_door = v.door("in"), v.door("out"), v.door("coffin")
    line = (door[0], door[1] + 2)
    rooms = []
    for k in range(world.unit_count(FAREWELL_ROOM_UNIT)):
        x, z = v.inside(0.15 + 0.23 * k, 0.6)
        seats = [v.seat("Seat_%d" % s, x - 1 + (s % 3), z - 1.5 - s // 3, origin=(x, z))
                 for s in range(MEMORIAL_ROOM_SEATS)]
        rooms.append(v.spot("Room_%d" % (k + 1), x, z, children=[
            obj("CoffinSeat", position=vec(0, 0.5, 1)), obj("Door", [renderer("Door")]),
            obj("blackmask", [renderer("Mask")]), obj("Seats", children=seats)]))
    memorial_component = v.component(
        "Memorial",
        buildIds=[{"build": "Memorial/Rooms/Room_%d" % (k + 1), "unitId": 17011 + k}
                  for k in range(len(rooms))],
        actorPath=["Memorial/Path/Path_%d" % i for i in range(4)],
        cameraOffsetPoint="Memorial/CameraPoint")
    return v.build(v.levels() + [
        obj("Rooms", children=rooms),
        v.paths("Path", [
            v.walk("procession_to_memorial")[-1:] + [line],           # 0 procession to the line
            [line, (out_door[0], out_door[1] - 2)]
            + v.walk("memorial_to_furnaces"),                         # 1 family to the furnaces
            v.walk("memorial_to_staff"),                              # 2 pallbearers home
            [line, (coffin_door[0] + 2, line[1]), (coffin_door[0] + 2, coffin_door[1]),
             coffin_door, world.venue_door("Cremation", "in")],      # 3 coffin to the furnaces
        ]),
        v.camera_point(),
    ], components=[v.collider(), memorial_component])


def cremation(world):
    """The furnaces along the north wall, their mouths facing the aisle: each furnace object
    under "BurnRoom" holds its mouth with the tray, door, mourning point, lock mask, coffin and
    ash porters and its porter paths (0 out to the farewell rooms, 1 back to the furnace, 2 to
    the waiting lounge, whose first point is where the ash porter waits). The venue's paths
    bring the coffin in (0) and lead the family to the lounge (1)."""
    v = Venue(world, "Cremation")
    door = v.door("in")
    aisle = door[1]
    to_lounge = v.walk("furnaces_to_lounge")
    rooms_door = world.venue_door("Memorial", "coffin")
    facing_aisle = vec(0, 180, 0)

    def furnace(k):
        x, z = v.inside(0.2 + 0.3 * k, 0.75)
        group = "BurnRoom/Room_%d/Path" % (k + 1)
        coffin_spot, ash_spot = (x + 1, aisle + 0.5), (x - 1, aisle + 0.5)
        porter_paths = [
            [coffin_spot, (x + 1, aisle), door, rooms_door],           # 0 to the farewell rooms
            [rooms_door, door, (x + 1, aisle), coffin_spot],           # 1 back to the furnace
            [ash_spot, (x - 1, aisle), door] + to_lounge[1:],          # 2 to the lounge
        ]
        here = (x, z)
        return v.spot("Room_%d" % (k + 1), x, z, children=[
            v.spot("StoveSeat", x, z - 1, origin=here, rotation=facing_aisle,
                   children=[obj("Tray")]),
            v.spot("Door", x, z - 1, origin=here, children=[obj("Frame", [renderer("Door")])]),
            v.seat("CryNode", x, aisle - 1.5, origin=here, rotation=facing_aisle),
            obj("blackmask", [renderer("Furnace_Locked")]),
            obj("NPC", children=[
                prefab("Prefabs/Staff/Cremator", "npcCoffin", position=v.at(*coffin_spot, origin=here)),
                prefab("Prefabs/Staff/Cremator", "npcBoneAsh", position=v.at(*ash_spot, origin=here))]),
            obj("Path", children=[v.route(group, "Path_%d" % i, points, here)
                                  for i, points in enumerate(porter_paths)])])

    count = world.unit_count(FURNACE_UNIT)
    front = v.inside(0.5, 0.5)
    cremation_component = v.component(
        "Cremation",
        buildIds=[{"build": "Cremation/BurnRoom/Room_%d" % (k + 1), "unitId": 18011 + k}
                  for k in range(count)],
        actorPath=["Cremation/Path/Path_0", "Cremation/Path/Path_1"],
        cameraOffsetPoint="Cremation/CameraPoint")
    return v.build(v.levels() + [
        obj("BurnRoom", children=[furnace(k) for k in range(count)]),
        v.paths("Path", [
            [door, (door[0] - 2, door[1]), front],                    # 0 the coffin in
            to_lounge,                                                # 1 family to the lounge
        ]),
        v.camera_point(),
    ], components=[v.collider(), cremation_component])


def cremation_idle(world):
    """The waiting lounge: seat groups in its room, each with a point per mourner; the level
    models hold the sofas."""
    v = Venue(world, "CremationIdle")
    door = v.door("in")
    groups = []
    for k in range(IDLE_SEAT_GROUPS):
        gx, gz = v.inside(0.2 + 0.2 * k, 0.65)
        groups.append(v.spot("Seat_%d" % k, gx, gz, children=[
            v.seat("Point_%d" % i, gx - 1 + i % 3, gz + i // 3, origin=(gx, gz))
            for i in range(IDLE_GROUP_SEATS)]))
    room = obj("Room", children=[v.spot("Door", *door)] + groups)
    lounge_component = v.component(
        "CremationIdle",
        buildIds=[{"build": "CremationIdle/CrematoriumIdleRoom", "unitId": IDLE_SEAT_UNIT * 10 + 1}],
        cameraOffsetPoint="CremationIdle/CameraPoint")
    return v.build(v.levels(lambda level: []) + [
        obj("CrematoriumIdleRoom", children=[room]),
        v.camera_point(),
    ], components=[v.collider(), lounge_component])


def columbarium_room_point(venue, k):
    """Where room k of the columbarium stands inside its building."""
    return venue.inside(0.2 + 0.3 * k, 0.6)


def bone_ash(world):
    """The columbarium: rooms with their covers, storage point, label and their ways in from the
    lounge and out to the shuttle; the level models hold the cabinets of urn boxes."""
    v = Venue(world, "BoneAsh")
    door = v.door("in")
    rooms = []
    for k in range(world.unit_count(COLUMBARIUM_ROOM_UNIT)):
        x, z = columbarium_room_point(v, k)
        front = (x, z - 2)
        group = "BoneAshRoom/Room_%d/Path" % (k + 1)
        rooms.append(v.seat("Room_%d" % (k + 1), x, z, children=[
            obj("Door"), obj("blackmask", [renderer("Mask")]), obj("StoragePoint"),
            obj("LockMask", children=[obj("Row_%d" % r, [renderer("Mask")],
                                          position=vec(0, 0.5 + 0.5 * r, 0))
                                      for r in range(COLUMBARIUM_ROWS)]),
            obj("SizeText", [{"type": "Text"}], position=vec(0, 3, 0), active=False),
            obj("Path", children=[
                v.route(group, "Path_0", v.walk("lounge_to_columbarium")
                        + [(door[0], front[1]), front], (x, z)),
                v.route(group, "Path_1", [front, (door[0], front[1]), door]
                        + v.walk("columbarium_to_shuttle")[1:], (x, z))])]))
    columbarium_component = v.component(
        "BoneAsh",
        buildIds=[{"build": "BoneAsh/BoneAshRoom/Room_%d" % (k + 1), "unitId": unit_data_id(COLUMBARIUM_ROOM_UNIT, k)}
                  for k in range(len(rooms))],
        cameraOffsetPoint="BoneAsh/CameraPoint")
    return v.build(v.levels(lambda level: []) + [obj("BoneAshRoom", children=rooms),
                                                 v.camera_point()],
                   components=[v.collider(), columbarium_component])


def white_car(world):
    """The shuttle cars: a row of cars on their spots facing south, each with its driver and
    lock icon; path 0 the walk past the venue, 1 the drive to the drop-off, 2 the drive back."""
    v = Venue(world, "WhiteCar")
    spot = v.door("spot")
    cars = [shuttle_car(vehicle("Car_%d" % (i + 1), "ShuttleCar", 1,
                                v.at(spot[0] - 3 + 3 * i, spot[1] + 1)))
            for i in range(SHUTTLE_CARS)]
    drive = v.walk("shuttle_to_parking")
    shuttle = v.component(
        "WhiteCar",
        actorPath=["WhiteCar/Path/Path_%d" % i for i in range(3)],
        buildIds=[{"build": "WhiteCar/Bus", "unitId": unit_data_id(2101, 0)},
                  {"build": "WhiteCar/CameraPoint", "unitId": unit_data_id(2102, 0)}],
        cameraOffsetPoint="WhiteCar/CameraPoint")
    return v.build(v.levels() + [
        obj("Bus", children=cars),
        v.paths("Path", [
            drive,                                                    # 0 on foot past the venue
            drive[1:],                                                # 1 drive to the drop-off
            list(reversed(drive))[:-1],                               # 2 drive back
        ]),
        v.camera_point(),
    ], components=[v.collider(), shuttle])


def shuttle_car(vehicle_object, bus_type=BUS_MOTOR):
    """A shuttle car: a bus as the line's, facing south; the venue switches its driver's collider
    off when it sets up."""
    return line_bus(vehicle_object, rotation=vec(0, 180, 0), bus_type=bus_type)


def crematorium_area(world):
    v = Venue(world, "Crematorium")
    return v.build(locked_area(v, [obj("Ground", [renderer("Grass")])]),
                   tag=AREA_TAGS["Crematorium"],
                   components=[box((v.w, 0.2, v.d), True), {
                       "type": "Crematorium",
                       "cameraLookatPoint": "Crematorium/CameraLookAtPoint",
                       "buildUnlock": "Crematorium/Unlocking/BuildUnlockCanvas/BuildUnlock"}])


# ---------------------------------------------------------------------------
# The second cemetery and the port area (world 3)
# ---------------------------------------------------------------------------


def second_cemetery_rows(v):
    return [v.cz - v.d / 2 + 3 + r * 4 for r in range(SECOND_CEMETERY_ROWS)]


def subsidiary_cemetery(world):
    """The second cemetery: its row slots (numbered on after the main cemetery's, whose component
    lists them too) with their graves, the fence mesh of the tombstones per level, and the paths:
    1 from the hand-off to the waiting line, 2 from the line into the rows."""
    v = Venue(world, "SubsidiaryCemetery")
    gate = v.door("in")
    main_rows = main_cemetery_row_count(world)
    rows = [grave_row(v, "Row_%d" % (CEMETERY_ROWS + r + 1), z,
                      SECOND_CEMETERY_GRAVES_PER_ROW, 5, v.cx - v.w / 2 + 5, True)
            for r, z in enumerate(second_cemetery_rows(v))]
    hand_off = gate
    waiting_line = (gate[0] + 3, gate[1] + 1)
    rows_entry = (gate[0], gate[1] + 2)
    paths = v.paths("Path", [
        v.walk("procession_to_second_cemetery"),                      # 0 procession to the gate
        [hand_off, waiting_line],                                     # 1 to the waiting line
        [waiting_line, rows_entry],                                   # 2 into the rows
        [rows_entry] + v.walk("second_cemetery_to_parking"),          # 3 rows home
    ])
    open_look = v.levels() + [obj("Rows", children=rows)]
    levels = world.level_count(v.building_id)
    component = v.component(
        "SubsidiaryCemetery",
        unlockCameraPoint="SubsidiaryCemetery/CameraLookAtPoint",
        actorPath=["SubsidiaryCemetery/Path/Path_%d" % i for i in range(4)],
        builds=[{"build": "SubsidiaryCemetery/Unlock/Rows/Row_%d" % (CEMETERY_ROWS + r + 1),
                 "unitId": slot_unit_id(main_rows + r)} for r in range(SECOND_CEMETERY_ROWS)],
        fences=["TombFence_%d" % lv for lv in range(1, levels + 1)])
    component["scenes"] = ["SubsidiaryCemetery/Unlock/" + name for name in component["scenesName"]]
    return v.build(locked_area(v, open_look) + [paths, v.camera_point()],
                   tag=AREA_TAGS["SubsidiaryCemetery"],
                   components=[box((v.w, GROUND_HEIGHT, v.d), True), component])


# The sea lies south of the salute stand, towards smaller z: the archers shoot at the ship with
# the smallest z, the one farthest out.
FACING_THE_SEA = vec(0, 180, 0)
QUAY_CLEARANCE = 2  # metres out from the moorings where the archers' reach begins


def salute_seats(world):
    """Where the family of salute seat k stands, and the seat's mooring point on the quay at the
    stand's south edge, towards the sea."""
    v = Venue(world, "SaluteStand")
    return [((v.cx - v.w / 2 + 2 + i * 4, v.cz + 1), (v.cx - v.w / 2 + 2 + i * 4, v.cz - 3))
            for i in range(world.unit_count(SALUTE_SEAT_UNIT))]


def out_to_sea(mooring):
    """A ship's way from its mooring out to sea, its z falling all the way: out from the quay
    past the carriage, east between the shipyard and the port building, then south along the
    coast to where the ship is removed."""
    x, z = mooring
    return [mooring, (x + 4, z - 12), (112, z - 20), (114, z - 37)]


def port(world):
    """The port area's module and the sea-burial queue: the way of the procession in, one way
    from the entrance to each salute seat, and the ways out."""
    v = Venue(world, "Port")
    door = v.door("in")
    queue = [v.seat("Queue_%d" % i, door[0] + 2 + 2 * i, door[1]) for i in range(PORT_QUEUE_SPOTS)]
    to_stand = v.walk("port_to_stand")
    seat_ways = [v.route("SeatInPath", "Seat_%d" % i,
                         to_stand + [(to_stand[-1][0], stand[1] - 1), stand])
                 for i, (stand, _) in enumerate(salute_seats(world))]
    first_seat = salute_seats(world)[0][0]
    back = [first_seat, (to_stand[-1][0], first_seat[1] - 1)]
    open_look = [
        obj("Model", [renderer("Port")], position=vec(0, BUILDING_HEIGHT / 2, 0)),
        obj("QueueSpots", children=queue),
    ]
    return v.build(locked_area(v, open_look) + [
        obj("SeatInPath", children=seat_ways),
        v.paths("Path", [
            v.walk("procession_to_port"),                             # 0 procession in
            v.walk("port_to_lounge"),                                 # 1 pallbearers out
            back + v.walk("stand_to_parking"),                        # 2 family to its car
            back + v.walk("stand_to_carriage"),                       # 3 family to the carriage
        ]),
        v.spot("BartizanPoint", *world.layout["venues"]["Bartizan"][2][:2]),
        v.camera_point(),
    ], tag=AREA_TAGS["Port"], components=[v.collider(), {
        "type": "Port",
        "actorPath": ["Port/Path/Path_%d" % i for i in range(4)],
        "seatInPath": ["Port/SeatInPath/Seat_%d" % i for i in range(len(seat_ways))],
        "whiteCar": "Carriage"}])


def ship_template(level):
    """The burial ship of a shipyard level: a mover with the coffin's place "Corpse", the hit
    points bar "Canvas/BarObj" ("Bar" full, "RedBar" lost) and the fire of a burning ship."""
    fill = {"type": "Image", "imageType": 3, "fillAmount": 1}
    bar = obj("BarObj", children=[obj("Bar", [renderer("Bar"), dict(fill)]),
                                  obj("RedBar", [renderer("RedBar"), dict(fill)])])
    return obj("Ship_Level_%d" % level, [{"type": "Actor", "speed": 4}], [
        obj("Model", [renderer("Ship_%d" % level)]),
        obj("Corpse", position=vec(0, 1, 0)),
        obj("Canvas", children=[bar], position=vec(0, 4, 0)),
        obj("Fire", [renderer("Fire")], active=False),
    ], active=False)


def shipyard(world):
    """The shipyard: its dock slots, each with its padlock "Lock", the building point "CreateSeat"
    with the launched ship's way "CreateSeat/Path" to the dock, the half-built model's three
    stages, and one ship template per level."""
    v = Venue(world, "Shipyard")
    slots = [v.spot("ShipSlot_%d" % (i + 1), *v.inside(0.25 + 0.25 * i, 0.6), active=(i == 0),
                    children=[obj("Lock", children=[obj("Mask", [renderer("Mask")])]),
                              obj("Bar")])
             for i in range(SHIP_SLOTS)]
    dock = v.walk("dock_to_quay")[0]
    build_point = v.inside(0.5, 0.3)
    stages = obj("ShipModel", children=[obj("Model", children=[
        obj("Stage_%d" % i, [renderer("Ship_Stage_%d" % i)], active=False) for i in range(3)])],
        position=v.at(*build_point))
    levels = world.level_count(v.building_id)
    slot_ids = [unit_data_id(2401, i) for i in range(SHIP_SLOTS)]
    component = v.component(
        "Shipyard",
        builds=[{"build": "Shipyard/ShipSlots/ShipSlot_%d" % (i + 1), "unitId": slot_ids[i]}
                for i in range(SHIP_SLOTS)],
        shipPartiallyPreparedProductsModel="Shipyard/ShipModel",
        shipModel=["Shipyard/ShipTemplates/Ship_Level_%d" % lv for lv in range(1, levels + 1)],
        cameraOffsetPoint="Shipyard/CameraPoint",
        upgradePointList=[{"build": "Shipyard/ShipSlots/ShipSlot_%d" % (i + 1),
                           "unitId": slot_ids[i]} for i in range(SHIP_SLOTS)],
        centerPoint="Shipyard/CreateSeat")
    return v.build(v.levels() + [
        obj("ShipSlots", children=slots), stages,
        v.spot("CreateSeat", *build_point, children=[
            v.route("CreateSeat", "Path", [build_point, dock], build_point)]),
        obj("ShipTemplates", children=[ship_template(lv) for lv in range(1, levels + 1)]),
        v.camera_point(),
    ], components=[v.collider(), component])


def salute_stand(world):
    """The stand's seats: each with the family's place "Seat" (holding its "Lock"), the
    mooring point "ShipSeat" with the moored "Ship", and the ship's way out to sea "Path"; the
    family and the moored ship face the sea."""
    v = Venue(world, "SaluteStand")
    seats = []
    for i, (stand, mooring) in enumerate(salute_seats(world)):
        seats.append(v.spot("SeatItem_%d" % (i + 1), *stand, active=(i == 0), children=[
            v.seat("Seat", *stand, origin=stand, children=[obj("Lock", [renderer("Mask")])],
                   rotation=FACING_THE_SEA),
            v.spot("ShipSeat", *mooring, origin=stand, children=[obj("Ship")],
                   rotation=FACING_THE_SEA),
            v.route("SeatItems/SeatItem_%d" % (i + 1), "Path", out_to_sea(mooring), stand)]))
    seat_ids = [unit_data_id(SALUTE_SEAT_UNIT, i) for i in range(len(seats))]
    component = v.component(
        "SaluteStand",
        actorPath=["SaluteStand/Path/Path_0"],
        builds=[{"build": "SaluteStand/SeatItems/SeatItem_%d" % (i + 1), "unitId": seat_ids[i]}
                for i in range(len(seats))],
        cameraOffsetPoint="SaluteStand/CameraPoint",
        upgradePointList=[{"build": "SaluteStand/UpgradePoints/Point_%d" % (i + 1),
                           "unitId": seat_ids[i]} for i in range(len(seats))])
    return v.build(v.levels() + [
        obj("SeatItems", children=seats),
        v.paths("Path", [v.walk("dock_to_quay")]),                    # 0 dock to the quay
        obj("UpgradePoints", children=[v.spot("Point_%d" % (i + 1), *stand, y=3)
                                       for i, (stand, _) in enumerate(salute_seats(world))]),
        v.camera_point(),
    ], components=[v.collider(), component])


def bartizan(world):
    """The archer tower: each archer entry holds the archer (an NPC whose first child is its
    figure) and, beside it, its lock; the platform templates by level stand the archer on their
    child 1; the arrow template; each archer's range line, just out from the quay, so a ship is
    in reach once it has left its mooring. The archers face the sea."""
    v = Venue(world, "Bartizan")
    range_line_z = max(mooring[1] for _, mooring in salute_seats(world)) - QUAY_CLEARANCE
    count = world.unit_count(ARCHER_UNIT)
    places = [(v.cx - 2 + 2 * i, v.cz) for i in range(count)]
    archers = [v.spot("ArcherItem_%d" % (i + 1), x, z, 6, rotation=FACING_THE_SEA, children=[
        obj("Archer", [{"type": "NPC"}], [
            obj("Figure", [renderer("Archer"), {"type": "Animator", "controller": "Animators/Staff"}],
                active=False)]),
        obj("Lock", [renderer("Mask")])]) for i, (x, z) in enumerate(places)]
    levels = world.level_count(v.building_id)
    platforms = [obj("Platform_%d" % lv, children=[
        obj("Model", [renderer("Bartizan_Platform_%d" % lv)]),
        obj("Stand", position=vec(0, 1 + 0.5 * lv, 0))], active=False)
        for lv in range(1, levels + 1)]
    points = [v.spot("Point_%d" % (i + 1), x, z, 8) for i, (x, z) in enumerate(places)]
    component = v.component(
        "Bartizan",
        builds=[{"build": "Bartizan/Archers/ArcherItem_%d" % (i + 1),
                 "unitId": unit_data_id(ARCHER_UNIT, i)} for i in range(count)],
        PagodaModel=["Bartizan/Platforms/Platform_%d" % lv for lv in range(1, levels + 1)],
        arrow="Bartizan/Arrow",
        cameraOffsetPoint="Bartizan/CameraPoint",
        upgradePointList=[{"build": "Bartizan/UpgradePoints/Point_%d" % (i + 1),
                           "unitId": unit_data_id(ARCHER_UNIT, i)} for i in range(count)],
        ArcheryRangeMin=[range_line_z] * 3)
    return v.build(v.levels() + [
        obj("Archers", children=archers),
        obj("Platforms", children=platforms),
        obj("Arrow", [renderer("Arrow")], active=False),
        obj("UpgradePoints", children=points),
        v.camera_point(),
    ], components=[v.collider(), component])


def carriage(world):
    """The carriage venue, the port area's shuttle: its vehicles carry one carriage model per
    level under "Carrow"."""
    v = Venue(world, "Carriage")
    spot = v.door("in")
    levels = world.level_count(v.building_id)
    vehicles = [shuttle_car(vehicle("Carriage_%d" % (i + 1), "Carriage", levels,
                                    v.at(v.cx - 2 + 2 * i, v.cz), horses=True),
                            bus_type=BUS_CARRIAGE)
                for i in range(CARRIAGES)]
    drive = v.walk("carriage_drive")
    shuttle = {"type": "WhiteCar", "whiteCarType": 1,
               "actorPath": ["Carriage/Path/Path_%d" % i for i in range(3)],
               "buildIds": [{"build": "Carriage/Bus", "unitId": unit_data_id(2701, 0)},
                            {"build": "Carriage/CameraPoint", "unitId": unit_data_id(2702, 0)}],
               "cameraOffsetPoint": "Carriage/CameraPoint"}
    venue = v.component("Carriage", whiteCar="Carriage",
                        cameraOffsetPoint="Carriage/CameraPoint")
    return v.build(v.levels() + [
        obj("Bus", children=vehicles),
        v.paths("Path", [
            [spot] + v.walk("stand_to_parking")[1:],                  # 0 on foot past the venue
            drive,                                                    # 1 drive to the drop-off
            list(reversed(drive)),                                    # 2 drive back
        ]),
        v.camera_point(),
    ], components=[v.collider(), shuttle, venue])


# The venues of each kind of world, in scene order.
COMMON_VENUES = [highway, parking_lot, reception, church, morgue, cemetery, electric_vehicle,
                 staff_lounge, vault, objects_show_or_hide]
AREA_VENUES = {
    "crematorium": [crematorium_area, memorial, cremation, cremation_idle, bone_ash, white_car],
    "port": [subsidiary_cemetery, port, shipyard, salute_stand, bartizan, carriage],
}

# ---------------------------------------------------------------------------
# A world
# ---------------------------------------------------------------------------


class World:
    def __init__(self, number):
        self.number = number
        self.kind = layouts.WORLD_KIND[number]
        self.layout = layouts.WORLDS[number]
        path = os.path.join(RESOURCES, "GameData", "game_scene_data_%d.json" % number)
        with open(path, encoding="utf-8") as f:
            self.tables = json.load(f)
        self.routes = {}  # object path -> (owner venue, world points)
        self.seats = []
        self.spawns = []

    def unit_count(self, unit_id):
        """The data ids of a unit in the world's tables: one place each (three parking spaces
        each for the parking lot)."""
        return sum(1 for row in self.tables["unitData"] if row["unitID"] == unit_id)

    def church_pews(self):
        """The most pews the church opens: its starting pews and, at each level L of unit data
        12011, that row's count for each level above the first."""
        rows = next(t["unlockCountTableMsgs"] for t in self.tables["upgradeUnlockCountTables"]
                    if t["id"] == CHURCH_PEW_DATA_ID)
        start = self.tables["originBuildData"]["churchSeatCount"]
        return start + max(row["count"] * (row["level"] - 1) for row in rows)

    def level_count(self, building_id):
        rows = self.tables.get(LEVEL_TABLES[building_id]) or []
        return max(1, len(rows))

    def venue_door(self, venue, door):
        return self.layout["venues"][venue][3][door]

    def layout_road(self, name):
        for road, _, points in self.layout["roads"]:
            if road == name:
                return list(points)
        raise KeyError(name)

    def register_route(self, name, owner, points):
        if name in self.routes:
            raise ValueError("route %s is laid out twice" % name)
        self.routes[name] = (owner, [tuple(p) for p in points])

    def buildings(self):
        for name, (_, kind, footprint, _) in self.layout["venues"].items():
            if kind == "building":
                yield name, footprint

    def content(self):
        objects = [offline_clock(), camera_rig(self), scene_canvas(self), ground(self), factory(self)]
        for make in COMMON_VENUES + AREA_VENUES[self.kind]:
            objects.append(make(self))
        objects.append(ways(self))
        objects += [manager_posts(self), effect_manager(), building_status(self),
                    repair_points(self),
                    play_canvas(self), level_up_show(), chest_stage()]
        objects.append(world_pickups.scene_item_random_manager(self))
        registry = scene_registry(objects)
        registry["children"] = [ad_plane.ads_object(self.number)]
        objects += [registry, controller(self)]
        return {"objects": objects}


# The field of the scene registry that holds each kind of venue component.
REGISTRY_FIELDS = {
    "SceneCanvas": "sceneCanvas", "Factory": "factory", "HighWay": "highWay",
    "ParkingLot": "parkingLot", "Reception": "reception", "Church": "church",
    "Morgue": "morgue", "Cemetery": "cemetery", "StaffLounge": "staffLounge", "Vault": "vault",
    "Memorial": "memorial", "Cremation": "cremation", "CremationIdle": "cremationIdle",
    "BoneAsh": "boneAsh", "WhiteCar": "whiteCar", "Crematorium": "crematorium", "Port": "port",
    "Shipyard": "shipyard", "SaluteStand": "saluteStand", "Bartizan": "bartizan",
    "Carriage": "carriage", "SubsidiaryCemetery": "subsidiaryCemetery",
    "Pianoplayer": "pianoplayer", "Jewel": "jewel",
    "ListenerBuildingStatus": "listenerBuildingStatus",
}


def registry_entries(objects, parent=""):
    """(field, object path) of every registry component in the objects and their children."""
    for o in objects:
        if "name" not in o:
            continue  # a prefab instance under the prefab's own name holds no venue
        path = parent + o["name"]
        for c in o.get("components", []):
            if c["type"] in REGISTRY_FIELDS:
                yield REGISTRY_FIELDS[c["type"]], path
        yield from registry_entries(o.get("children", []), path + "/")


# The building ids of the upgrade markers, in the order the marker listener takes them.
MARKER_BUILDING_IDS = [11, 13, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27]
MARKER_HEIGHT = BUILDING_HEIGHT + 2


def building_status(world):
    """The upgrade markers over the buildings of the world (none for a building it lacks)."""
    venue_of = {building: (name, footprint)
                for name, (building, _, footprint, _) in world.layout["venues"].items()}
    markers, refs = [], []
    for building in MARKER_BUILDING_IDS:
        if building not in venue_of:
            refs.append(None)
            continue
        name, (cx, cz, _, _) = venue_of[building]
        marker = "Marker_%s" % name
        markers.append(obj(marker, [renderer("UpgradeMarker")], position=vec(cx, MARKER_HEIGHT, cz),
                           active=False))
        refs.append("BuildingStatus/" + marker)
    return obj("BuildingStatus", [{"type": "ListenerBuildingStatus",
                                   "canUpgradeMaterial": "UpgradeMarkerCan",
                                   "notUpgradeMaterial": "UpgradeMarkerNot",
                                   "aimTipRenderers": refs}], markers)


LEVEL_UP_SHOW = "BuildUpgrade"
UI_ANIMATION_LOCAL_SCALE = 3  # UIAnimation's animated property: the local scale
UI_ANIMATION_CLAMP = 0        # UIAnimation's move type: one pass
# The level-up swell, (time in seconds, share of the swell): up in 0.3 s, back to the plain scale
# at 1 s, as long as the new level model follows it.
LEVEL_UP_SWELL_KEYS = ((0, 0), (0.3, 1), (1, 0))
LEVEL_UP_SWELL_SCALE = 1.2


def level_up_show():
    """The shared level-up object: a building level-up plays its show tween, which swells its
    scale, and the new level model follows that scale. It plays only when asked, not when the
    scene starts."""
    keys = [{"time": t, "value": v, "inTangent": 0, "outTangent": 0}
            for t, v in LEVEL_UP_SWELL_KEYS]
    s = LEVEL_UP_SWELL_SCALE
    return obj(LEVEL_UP_SHOW, [{"type": "UIAnimation", "enable": False,
                                "animationType": UI_ANIMATION_LOCAL_SCALE,
                                "animationMoveType": UI_ANIMATION_CLAMP,
                                "initialV3": vec(1, 1, 1), "targetV3": vec(s, s, s),
                                "animationCurveShow": {"keys": keys}}])


def scene_registry(objects):
    """The registry through which the game finds the world's venues."""
    fields = {"buildUpgreateObj": LEVEL_UP_SHOW}
    for field, path in registry_entries(objects):
        if field in fields:
            raise ValueError("two scene objects carry the registry's %s: %s and %s"
                             % (field, fields[field], path))
        fields[field] = path
    return obj("GameSceneManager", [dict({"type": "GameSceneManager"}, **fields)])


def manager_posts(world):
    """The manager root with a post beside the building of each manager the world lists (the
    post's own stroll points in its "Path"), the root's shared "Path" and the parent of copied
    posts."""
    with open(os.path.join(RESOURCES, "GameData", "managerdata.json"), encoding="utf-8") as f:
        acts_on = {d["id"]: d["actOn"] for d in json.load(f)["directorDatas"]}
    venue_of = {v[0]: name for name, v in world.layout["venues"].items() if v[0] is not None}
    posts = []
    for mid in world.tables["sceneSetting"]["directorIds"]:
        venue = venue_of.get(acts_on.get(mid))
        if venue is None:
            continue  # no building of his in this world: a copy of the first post serves him
        cx, cz, w, h = world.layout["venues"][venue][2]
        x, z = cx - w / 2 - 1.5, cz - h / 2 - 1.5
        stroll = obj("Path", children=[obj("Stop_%d" % k, position=vec(x + dx, 0, z))
                                       for k, dx in enumerate((-1.5, 1.5))])
        with open(os.path.join(RESOURCES, "Prefabs", "Staff", "DirectorPost.json")) as f:
            post = json.load(f)
        del post["//"]  # the template's note names its own generator
        post["name"] = "DirectorPost_%d" % mid
        next(c for c in post["components"] if c["type"] == "DirectorPost")["id"] = mid
        post["position"] = vec(x, 0, z)
        post["children"] = [stroll]
        posts.append(post)
    return obj("DirectorRoot", [{"type": "DirectorManager",
                                 "specialBuild": "DirectorRoot/SpecialBuild"}],
               [obj("Path"), obj("SpecialBuild")] + posts)


def offline_clock():
    """The time away from the world, measured first, before any timer of the world reads it."""
    return obj("OfflineRevenue", [{"type": "OfflineRevenue"}])


def controller(world):
    """The world's game controller, wired to the registry, camera, spawner and interface."""
    fields = {"type": "GameManager", "m_iWorldID": world.number,
              "gameSceneManager": "GameSceneManager", "cameraManager": "CameraRoot/Main Camera",
              "factory": "Factory", "playUI": "PlayCanvas",
              "settingsUI": "PlayCanvas/SettingsUI"}
    fields.update({field: "PlayCanvas/FlyIcons/" + name for field, name in FLY_ICONS})
    return obj("GameManager", [fields])


def chest_stage():
    """The chest panel's 3D stage, far to the east of every map, out of the world camera's
    view (tools/chest_stage.py)."""
    return prefab("Prefabs/Props/ChestOpenCtrl", "ChestOpenCtrl", position=vec(3000, 0, 0))


def camera_rig(world):
    """The camera under its root; the root starts where the world's camera table says."""
    start = world.tables["cameraBoundary"]["CameraStartPosition"]
    x, z = start["x"], start["y"]
    gx, gz, gw, gd = world.layout["ground"]
    bounds = {"x": num(gx - gw / 2), "y": num(gx + gw / 2), "z": num(gz - gd / 2),
              "w": num(gz + gd / 2)}
    camera = obj("Main Camera", [
        {"type": "Camera", "orthographic": True, "orthographicSize": 20},
        {"type": "CameraManager", "minBoundary": bounds, "maxBoundary": bounds},
    ], position=vec(0, 20, -20), rotation=vec(45, 0, 0), tag="MainCamera")
    return obj("CameraRoot", children=[camera], position=vec(x, 0, z))


# The death effects of which the spawner puts one, chosen at random, on each new body.
CORPSE_DEATH_EFFECTS = ["DeathEffect_1", "DeathEffect_2"]


# The bursts that play as each star of the star bar lights, one per star.
STAR_EFFECTS = ["StarEffect_%d" % (i + 1) for i in range(5)]


def effect_manager():
    """The scene's visual feedback, with the hidden templates of the bodies' death effects and of
    the golden disc under a member of staff who works hard (the speed boost), and the star bar's
    bursts."""
    return obj("EffectManager", [{"type": "EffectManager", "corpseDeathEffects": [
        "EffectManager/" + name for name in CORPSE_DEATH_EFFECTS],
        "inspireBuff": "EffectManager/InspireBuff",
        "StarEffect": ["EffectManager/" + name for name in STAR_EFFECTS]}],
        [obj(name, [{"type": "ParticleSystem"}], active=False)
         for name in CORPSE_DEATH_EFFECTS + STAR_EFFECTS]
        + [obj("InspireBuff", [renderer("Car_Gold")], scale=vec(1.3, 0.04, 1.3), active=False)])


# The capacity labels over the venues, by CapacityText field: the venue each stands over, and
# for the columbarium's rooms the room's place along the building.
CAPACITY_LABELS = [("parkingLotText", "ParkingLot"), ("churchText", "Church"),
                   ("morgueText", "Morgue"), ("cemeteryText", "Cemetery"),
                   ("SubsidiaryCemeteryText", "SubsidiaryCemetery"), ("staffText", "StaffLounge")]
CAPACITY_ROOM_LABELS = [("bone_1", 0), ("bone_2", 1)]
CAPACITY_LABEL_SCALE = {"x": 0.01, "y": 0.01, "z": 0.01}
CAMERA_TILT = 45  # the main camera's tilt down from the horizon, which the labels face


def capacity_label(name, x, y, z, active=True):
    return obj(name, [{"type": "RectTransform", "sizeDelta": {"x": 400, "y": 100}},
                      {"type": "Text", "text": "", "fontSize": 80, "alignment": 4}],
               position=vec(x, y, z), rotation=vec(CAMERA_TILT, 0, 0),
               scale=CAPACITY_LABEL_SCALE, active=active)


def capacity_labels(world):
    """The labels of the world's venues that count their places, over each venue's front; the
    columbarium's room labels show once their room is written."""
    venues = world.layout["venues"]
    fields, labels = {}, []
    for field, venue in CAPACITY_LABELS:
        if venue not in venues:
            continue
        _, kind, (cx, cz, _, depth), _ = venues[venue]
        height = BUILDING_HEIGHT + 1.5 if kind == "building" else 1.5
        labels.append(capacity_label(venue + "Capacity", cx, height, cz - depth / 2))
        fields[field] = "SceneCanvas/Capacity/" + venue + "Capacity"
    if "BoneAsh" in venues:
        columbarium = Venue(world, "BoneAsh")
        for field, k in CAPACITY_ROOM_LABELS:
            x, _ = columbarium_room_point(columbarium, k)
            name = "BoneAshRoom_%dCapacity" % (k + 1)
            labels.append(capacity_label(name, x, BUILDING_HEIGHT + 1.5,
                                         columbarium.cz - columbarium.d / 2, active=False))
            fields[field] = "SceneCanvas/Capacity/" + name
    return dict(type="CapacityText", **fields), obj("Capacity", [{"type": "RectTransform"}],
                                                     labels)


def scene_canvas(world):
    """The world-space canvas of the bubbles, bars, capacity labels and floating money texts."""
    capacity_text, capacity_group = capacity_labels(world)
    money_text = obj("MoneyText", [{"type": "RectTransform", "sizeDelta": {"x": 200, "y": 60}},
                                   {"type": "Text", "text": "+0", "fontSize": 36,
                                    "alignment": 4}], active=False)
    return obj("SceneCanvas", [
        {"type": "RectTransform"},
        {"type": "Canvas", "renderMode": 1, "worldCamera": "CameraRoot/Main Camera"},
        {"type": "SceneCanvas", "moneyTextObj": "SceneCanvas/MoneyText", **scene_canvas_boards.fields(),
         "capacityText": "SceneCanvas"},
        scene_canvas_boards.emoji_pictures(),
        capacity_text,
    ], [money_text, obj("X2", [{"type": "RectTransform"}]),  # the head badges' parent
        capacity_group]
        + scene_canvas_boards.templates())


# ---------------------------------------------------------------------------
# Repair points
# ---------------------------------------------------------------------------

ADS_LAYER = 12          # a layer of the taps on things


def repair_points(world):
    """One repair point per repair row of the world's tables, at the venue of the row's
    building: the marker that a tap opens the repair dialog with, and the two effects of the
    repair show.  The points of a venue stand in a row along its north side; a building takes
    its rows in the order of the points' names."""
    venues = {bid: name for name, (bid, _, _, _) in world.layout["venues"].items() if bid}
    per_building = {}
    for row in world.tables["repairTable"]["repairPoints"]:
        per_building.setdefault(row["buildingId"], []).append(row)
    points = []
    for bid in sorted(per_building):
        v = Venue(world, venues[bid])
        count = len(per_building[bid])
        for n in range(1, count + 1):
            name = "%s_RepairPoint_%d" % (v.name, n)
            path = "RepairPoints/" + name
            x, z = v.inside(n / (count + 1), 0.9)
            points.append(obj(name, [{
                "type": "RestorePoint", "buildingType": bid, "showPoint": path + "/Marker",
                "startRepairFx": path + "/StartRepairFx", "endRepairFx": path + "/EndRepairFx",
            }], [
                obj("Marker", [renderer("RepairMarker"), box((1.5, 1.5, 1.5), True)],
                    position=vec(0, 2, 0), tag="repairPoint", layer=ADS_LAYER),
                obj("StartRepairFx", [renderer("RepairFxStart")]),
                obj("EndRepairFx", [renderer("RepairFxEnd")]),
            ], position=vec(x, 0, z)))
    return obj("RepairPoints", children=points)


def play_canvas(world):
    """The screen-space interface: the HUD's canvas with the world's dialogs (tools/ui_trees/
    play_canvas.py), and over it the trees its children list."""
    # The trees shown over the HUD, each included as a child of the play canvas.
    children = [ui_trees.included(name)
                for name in ["ShopPanel", "ChestPanel", "ReturnGameUI", "Toast"]]
    return ui_trees.included("PlayCanvas", children=children)


def ground(world):
    gx, gz, gw, gd = world.layout["ground"]
    return obj("Ground", [renderer("Grass")], position=vec(gx, 0, gz), scale=vec(gw, 1, gd))


def segment_object(name, material, width, a, b):
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    yaw = math.degrees(math.atan2(bx - ax, bz - az))
    return obj(name, [renderer(material)], position=vec((ax + bx) / 2, 0.01, (az + bz) / 2),
               rotation=vec(0, yaw, 0), scale=vec(width, 1, length))


def ways(world):
    def group(title, lines, material):
        return obj(title, children=[
            obj(name, children=[segment_object("Segment_%d" % i, material, width, a, b)
                                for i, (a, b) in enumerate(zip(points, points[1:]))])
            for name, width, points in lines])

    return obj("Ways", children=[group("Roads", world.layout["roads"], "Road"),
                                 group("Footpaths", world.layout["footpaths"], "Footpath")])


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------


def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    ap.add_argument("--svg", nargs=2, metavar=("WORLD", "FILE"), help="draw a world's map")
    args = ap.parse_args()

    outputs, faults = {}, []
    for number, path in SCENE_FILES.items():
        world = World(number)
        outputs[path] = dump(generated_files.marked("tools/gen_world_scenes.py",
                                                    world.content()))
        faults += ["world %d: %s" % (number, f) for f in world_map.check_routes(world)]
        if args.svg and int(args.svg[0]) == number:
            with open(args.svg[1], "w", encoding="utf-8") as f:
                f.write(world_map.svg(world))
            print("wrote the map of world %d to %s" % (number, args.svg[1]))
    if faults:
        print("the routes do not hold:\n  " + "\n  ".join(faults))
        return 1
    if args.svg:
        return 0
    stale = generated_files.sync(RESOURCES, outputs, args.check)
    return generated_files.report(stale, len(outputs), args.check, "world scenes",
                                  "tools/gen_world_scenes.py")


if __name__ == "__main__":
    sys.exit(main())
