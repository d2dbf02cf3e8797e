"""The layout of each world on the ground plane, read by tools/gen_world_scenes.py.

Coordinates are metres on the ground: x to the east, z to the north, y up.  A footprint is
(centre x, centre z, width along x, depth along z).  A door is the point just outside a
footprint where walkers and cars go in and out; the venues' inner routes start or end there.
A "building" footprint is solid: no route of another venue may cross it.  A "ground"
footprint (parking lot, cemetery, stands) is open land that routes may cross.

Walks are the outdoor legs between venues, as lists of points; each is appended to the venue
route named beside it, so a route runs from one venue's door to the next one's.  Roads and
footpaths are drawn along polylines of the given width.  "spawns" are the spawner's points for
visitors with their cars and for bodies with their hearses.

Worlds 1 and 2 share one layout: they have the same venues and differ in their tables.
"""

# The venues of a visit's first half and the base of the business, the same in every world:
# name: (building id, kind, footprint, {door name: point})
BASE_VENUES = {
    "HighWay": (None, "ground", (0, -50, 220, 8), {}),
    "ParkingLot": (10, "ground", (-70, -30, 30, 20), {"entry": (-80, -41), "exit": (-57, -41)}),
    "Reception": (11, "building", (-35, -30, 16, 12),
                  {"in": (-44, -30), "out": (-35, -23)}),
    "Church": (12, "building", (-5, -30, 18, 14), {"in": (-5, -22)}),
    "Morgue": (13, "building", (25, -30, 16, 12),
               {"in": (25, -23), "hearse": (25, -37)}),
    "Cemetery": (14, "ground", (30, 20, 40, 24), {"in": (40, 7)}),
    "ElectricVehicle": (None, "building", (4, 20, 6, 8), {"depot": (4, 15)}),
    "StaffLounge": (15, "building", (50, -30, 12, 10), {"in": (50, -24)}),
    "Vault": (16, "building", (-35, -5, 6, 6), {"in": (-35, -9)}),
}

# ---------------------------------------------------------------------------
# Worlds 1 and 2: the crematorium area lies to the west, north of the parking lot.
# ---------------------------------------------------------------------------

CREMATORIUM_WORLD = {
    "ground": (0, 0, 240, 150),
    "venues": {
        **BASE_VENUES,
        "Crematorium": (None, "ground", (-70, 22, 56, 50), {}),
        "Memorial": (17, "building", (-55, 10, 16, 10),
                     {"in": (-55, 4), "out": (-55, 16), "coffin": (-64, 10)}),
        "Cremation": (18, "building", (-80, 10, 14, 10), {"in": (-72, 10)}),
        "CremationIdle": (19, "building", (-80, 30, 14, 10), {"in": (-80, 24)}),
        "BoneAsh": (20, "building", (-55, 35, 14, 10), {"in": (-55, 29)}),
        "WhiteCar": (21, "building", (-90, 42, 8, 6), {"spot": (-90, 37)}),
    },
    "roads": [
        # (name, width, points)
        ("ArrivalRoad", 4, [(-110, -50), (110, -50)]),
        ("HearseRoad", 3, [(-70, -54), (25, -54), (25, -37)]),  # south of the car lane
        ("ParkingExit", 3, [(-57, -22), (-57, -44), (110, -46)]),
        ("ShuttleRoad", 3, [(-90, 37), (-95, 30), (-95, -20), (-84, -22)]),
    ],
    "footpaths": [
        ("MainPath", 2, [(-60, -18), (40, -18)]),
        ("ServicePath", 2, [(-60, -14), (58, -14)]),
        ("CemeteryPath", 2, [(40, -14), (40, 7)]),
        ("CrematoriumPath", 2, [(-55, -14), (-55, 4)]),
        ("AshPath", 2, [(-80, 20), (-55, 20), (-55, 29)]),
    ],
    "walks": {
        # parking lot -> reception door
        "parking_to_reception": [(-54, -30), (-44, -30)],
        # reception north door -> church door
        "reception_to_church": [(-35, -18), (-5, -18), (-5, -22)],
        # church door -> gathering point by the morgue
        "church_to_gathering": [(-5, -18), (20, -18)],
        # gathering point -> procession start
        "gathering_to_procession": [(20, -18), (40, -14)],
        # procession start -> cemetery gate
        "procession_to_cemetery": [(40, -14), (40, 7)],
        # procession start -> farewell rooms
        "procession_to_memorial": [(40, -14), (-55, -14), (-55, 4)],
        # cemetery gate -> the arrival road, the VIP family's way out
        "vip_to_road": [(40, 7), (40, -14), (58, -14), (58, -48)],
        # the worshipper's drive from the road to the VIP graves
        "worship_drive_in": [(58, -48), (58, -14), (58, 5), (52, 6)],
        # cemetery gate -> parking lot, on foot
        "cemetery_to_parking": [(40, 7), (40, -14), (-60, -14), (-60, -21)],
        # bus depot -> parking lot
        "depot_to_parking": [(4, 15), (4, -14), (-60, -14), (-60, -21)],
        # farewell rooms -> furnaces, the family following its coffin
        "memorial_to_furnaces": [(-55, 16), (-55, 18), (-70, 18), (-70, 10), (-72, 10)],
        # furnaces -> waiting lounge
        "furnaces_to_lounge": [(-72, 10), (-70, 10), (-70, 20), (-80, 20), (-80, 24)],
        # waiting lounge -> columbarium
        "lounge_to_columbarium": [(-80, 24), (-80, 20), (-55, 20), (-55, 29)],
        # columbarium -> shuttle spot
        "columbarium_to_shuttle": [(-55, 29), (-55, 20), (-90, 20), (-90, 37)],
        # the shuttle's drive to the parking lot
        "shuttle_to_parking": [(-90, 37), (-95, 30), (-95, -20), (-84, -22)],
        # staff lounge -> pallbearers' pick-up point at the morgue
        "lounge_to_pickup": [(50, -24), (50, -20), (30, -20), (25, -23)],
        # pallbearers home from the cemetery
        "cemetery_to_lounge": [(40, 7), (40, -14), (50, -14), (50, -24)],
        # pallbearers home from the farewell rooms
        "memorial_to_staff": [(-55, 4), (-55, -14), (50, -14), (50, -24)],
        # the hearse's way out of the business
        "hearse_out": [(25, -37), (25, -46), (110, -46)],
    },
    "spawns": {"visitor": (-105, -50), "corpse": (-105, -53)},
}

# ---------------------------------------------------------------------------
# World 3: a second cemetery in the west and the port area in the east.
# ---------------------------------------------------------------------------

PORT_WORLD = {
    "ground": (0, 0, 240, 150),
    "venues": {
        **BASE_VENUES,
        "SubsidiaryCemetery": (23, "ground", (-70, 20, 30, 20), {"in": (-70, 9)}),
        "Port": (None, "building", (85, 10, 12, 8), {"in": (78, 10)}),
        "Shipyard": (24, "building", (100, 30, 12, 12), {"in": (93, 30)}),
        "SaluteStand": (25, "ground", (80, 40, 16, 8), {"in": (76, 35)}),
        "Bartizan": (26, "building", (65, 50, 6, 6), {"in": (65, 46)}),
        "Carriage": (27, "building", (70, 25, 8, 6), {"in": (75, 25)}),
    },
    "roads": [
        ("ArrivalRoad", 4, [(-110, -50), (110, -50)]),
        ("HearseRoad", 3, [(-70, -54), (25, -54), (25, -37)]),  # south of the car lane
        ("ParkingExit", 3, [(-57, -22), (-57, -44), (110, -46)]),
        ("CarriageRoad", 3, [(65, 25), (58, 2), (58, -14)]),
    ],
    "footpaths": [
        ("MainPath", 2, [(-60, -18), (40, -18)]),
        ("ServicePath", 2, [(-70, -14), (75, -14)]),
        ("CemeteryPath", 2, [(40, -14), (40, 7)]),
        ("SecondCemeteryPath", 2, [(-70, -14), (-70, 9)]),
        ("QuayPath", 2, [(75, -14), (75, 10), (78, 10)]),
        ("StandPath", 2, [(78, 10), (76, 18), (76, 35)]),
    ],
    "walks": {
        "parking_to_reception": [(-54, -30), (-44, -30)],
        "reception_to_church": [(-35, -18), (-5, -18), (-5, -22)],
        "church_to_gathering": [(-5, -18), (20, -18)],
        "gathering_to_procession": [(20, -18), (40, -14)],
        "procession_to_cemetery": [(40, -14), (40, 7)],
        "procession_to_second_cemetery": [(40, -14), (-70, -14), (-70, 9)],
        "procession_to_port": [(40, -14), (75, -14), (75, 10), (78, 10)],
        "cemetery_to_parking": [(40, 7), (40, -14), (-60, -14), (-60, -21)],
        "vip_to_road": [(40, 7), (40, -14), (58, -14), (58, -48)],
        "worship_drive_in": [(58, -48), (58, -14), (58, 5), (52, 6)],
        "second_cemetery_to_parking": [(-70, 9), (-70, -14), (-60, -14), (-60, -21)],
        "depot_to_parking": [(4, 15), (4, -14), (-60, -14), (-60, -21)],
        # port entrance -> salute stand
        "port_to_stand": [(78, 10), (76, 18), (76, 35)],
        # salute stand -> carriage
        "stand_to_carriage": [(76, 35), (76, 25), (75, 25)],
        # the carriage's drive to the parking lot
        "carriage_drive": [(75, 25), (65, 25), (58, 2), (58, -14), (-60, -14), (-60, -21)],
        # salute stand -> parking lot on foot
        "stand_to_parking": [(76, 35), (76, 18), (78, 10), (75, 10), (75, -14), (-60, -14),
                             (-60, -21)],
        # the ships' way from the dock to the quay of the salute stand
        "dock_to_quay": [(88, 30), (88, 38)],
        "lounge_to_pickup": [(50, -24), (50, -20), (30, -20), (25, -23)],
        "cemetery_to_lounge": [(40, 7), (40, -14), (50, -14), (50, -24)],
        "port_to_lounge": [(78, 10), (75, 10), (75, -14), (50, -14), (50, -24)],
        "hearse_out": [(25, -37), (25, -46), (110, -46)],
    },
    "spawns": {"visitor": (-105, -50), "corpse": (-105, -53)},
}

WORLDS = {1: CREMATORIUM_WORLD, 2: CREMATORIUM_WORLD, 3: PORT_WORLD}

# Legs that end short of where the next one starts, on purpose, in metres: the family waits this
# far from the gathering point, where the coffin and its bearers stand (a mourner walking onto
# them would give way to them for good).
WAITING_GAPS = {("Church/OutPath/Path_0", "Morgue/OutPath/Path_4"): 3.0}

# The customer's way through each world, leg by leg: every route of a chain must start where
# the one before it ends, but for the waiting gaps above.  Route names are the venue's object path of the group.
VISIT_CHAINS = {
    "burial": [
        "HighWay/Path/Path_0", "ParkingLot/InPath/Lane_0", "ParkingLot/WalkPath/Path_0",
        "Reception/InPath/Lane_0", "Reception/OutPath/Path_0", "Church/InPath/Path_0",
        "Church/OutPath/Path_0", "Morgue/OutPath/Path_4", "Church/OutPath/Path_1",
        "Cemetery/InPath/Path_0", "Cemetery/OutPath/Path_0",
    ],
    "burial by the waiting line": ["Morgue/OutPath/Path_4", "Cemetery/Path/Path_7",
                                   "Cemetery/Path/Path_6", "Cemetery/OutPath/Path_0"],
    "bus line": ["ElectricVehicle/BusStations/BusStation_1/GotoBusStationPath",
                 "ElectricVehicle/BusInPath", "ElectricVehicle/ActorOutPath"],
    "bus out": ["ElectricVehicle/BusOutPath"],
    "VIP family": ["Cemetery/Path/Path_0"],
    "VIP pallbearers": ["Cemetery/Path/Path_1", "StaffLounge/Path/Path_0"],
    "worship": ["Cemetery/Path/Path_2", "Cemetery/Path/Path_4", "Cemetery/Path/Path_5",
                "Cemetery/Path/Path_3"],
    "pallbearers home": ["Cemetery/OutPath/Path_1", "StaffLounge/Path/Path_0"],
    "hearse": ["HighWay/Path/Path_1", "Morgue/InPath/Path_0", "Morgue/OutPath/Path_2"],
    "car out": ["ParkingLot/OutPath/Lane_1", "ParkingLot/FinalOutPath"],
    "pallbearers": ["StaffLounge/BlackMenOutPath/Path_0", "Morgue/OutPath/Path_1",
                    "Morgue/OutPath/Path_3"],
}
CHAINS_BY_WORLD = {
    "crematorium": {
        "cremation": [
            "Church/OutPath/Path_0", "Morgue/OutPath/Path_4", "Morgue/Path/Path_1",
            "Memorial/Path/Path_0", "Memorial/Path/Path_1", "Cremation/Path/Path_1",
            "BoneAsh/BoneAshRoom/Room_1/Path/Path_0", "BoneAsh/BoneAshRoom/Room_1/Path/Path_1",
            "WhiteCar/Path/Path_0",
        ],
        "coffin to the furnaces": ["Memorial/Path/Path_3", "Cremation/Path/Path_0"],
        "coffin porter": ["Cremation/BurnRoom/Room_1/Path/Path_0",
                          "Cremation/BurnRoom/Room_1/Path/Path_1"],
        "ash porter": ["Cremation/BurnRoom/Room_1/Path/Path_2"],
        "pallbearers from the farewell rooms": ["Memorial/Path/Path_2"],
    },
    "port": {
        "second cemetery": ["Morgue/OutPath/Path_4", "SubsidiaryCemetery/Path/Path_0",
                            "SubsidiaryCemetery/Path/Path_1", "SubsidiaryCemetery/Path/Path_2",
                            "SubsidiaryCemetery/Path/Path_3"],
        "sea burial": ["Morgue/OutPath/Path_4", "Port/Path/Path_0", "Port/SeatInPath/Seat_0",
                       "Port/Path/Path_3", "Carriage/Path/Path_1"],
        "sea burial on foot": ["Port/SeatInPath/Seat_0", "Port/Path/Path_2"],
        "ship": ["Shipyard/CreateSeat/Path", "SaluteStand/Path/Path_0"],
        "pallbearers from the port": ["Port/Path/Path_1"],
    },
}
WORLD_KIND = {1: "crematorium", 2: "crematorium", 3: "port"}

# Chains that bring the customer home: they end in the parking lot.  The bus line's riders are
# sent on to their cars from the end of the depot's walk out.
HOMEWARD = {"burial", "burial by the waiting line", "cremation", "second cemetery", "sea burial",
            "sea burial on foot"}
