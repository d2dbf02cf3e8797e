#!/usr/bin/env python3
"""Generator of the game's configuration tables (resources/GameData/).

The tables are regular (one upgrade table per unit item, level rows that follow
a growth rule), so they are produced from the small design tables below rather
than written by hand.  Tune the numbers here and run

    python3 tools/gen_game_data.py            # write resources/GameData/
    python3 tools/gen_game_data.py --check    # fail when the files are stale

The output uses exactly the JSON member names of the records.  Standard library only.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance_model  # noqa: E402
import game_texts  # noqa: E402
import generated_files  # noqa: E402
import world_layouts as layouts  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources", "GameData")

# DataType values
CHARGE, TIME, FUNCTION, SPEED, COUNT = 0, 1, 2, 3, 4
INT_MAX = 2**31 - 1

# ---------------------------------------------------------------------------
# Design tables
# ---------------------------------------------------------------------------

# Building id -> (table member, internal name, text key)
BUILDINGS = {
    10: ("parkingTable", "Parking", "Building_Parking"),
    11: ("hallTable", "Hall", "Building_Hall"),
    12: ("farewellTable", "Farewell", "Building_Farewell"),
    13: ("embalmingTable", "Embalming", "Building_Embalming"),
    14: ("cemeteryTable", "Cemetery", "Building_Cemetery"),
    15: ("staffTable", "Staff", "Building_Staff"),
    16: ("vaultTable", "Vault", "Building_Vault"),
    17: ("memorialTable", "Memorial", "Building_Memorial"),
    18: ("cremationTable", "Cremator", "Building_Cremation"),
    19: ("cremationIdleTable", "Lounge", "Building_CremationIdle"),
    20: ("boneAshTable", "Cinerarium", "Building_BoneAsh"),
    21: ("whiteCarTable", "WhiteCar", "Building_WhiteCar"),
    23: ("subsidiaryCemeteryTable", "SubsidiaryCemetery", "Building_SubsidiaryCemetery"),
    24: ("ShipyardTable", "Shipyar", "Building_Shipyard"),
    25: ("SaluteStandTable", "SaluteStand", "Building_SaluteStand"),
    26: ("BartizanTable", "Bartian", "Building_Bartizan"),
    27: ("CarriageTable", "Carriage", "Building_Carriage"),
}
TABLE_ORDER = [10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27]

BASE_BUILDINGS = [10, 11, 12, 13, 14, 15, 16]
CREMATORIUM_GROUP = [17, 18, 19, 20, 21]
SUBSIDIARY_GROUP = [23]
PORT_GROUP = [24, 25, 26, 27]

# Units (GameDataID).  Fields of one unit:
#   unit id, constant name, kind, items, and the kind's parameters:
#   items: list of (intro building level, unlock cost in base money or 0 for auto)
#   CHARGE: charge = base charge of the first item (+ step per later item)
#   TIME:   t0 -> t1 seconds over the unit's levels
#   SPEED:  s0 -> s1 over the unit's levels
#   COUNT:  count per level and the cap per building level (list)
#   cost:   base money cost of the first level-up; grow: growth per level
# Predecessors: a later item of a unit needs the previous one at level 1;
# "pred" names an explicit predecessor unit (its item of the same number).
UNITS = [
    # Parking lot: six parking rows of three spaces each.
    dict(unit=1001, const="ParkingSpace", kind=CHARGE, charge=2, charge_step=1,
         items=[(1, 0), (1, 25), (1, 80), (2, 250), (2, 800), (3, 2500)],
         cost=10, grow=1.12),
    # Reception hall.
    dict(unit=1101, const="Receptionist", kind=CHARGE, charge=3, charge_step=1,
         items=[(1, 20), (1, 80), (2, 400), (3, 1500)], cost=14, grow=1.12),
    dict(unit=1102, const="ReceptionTime", kind=TIME, t=(8.0, 2.5),
         items=[(1, 0), (1, 0), (2, 0), (3, 0)], pred=1101, cost=12, grow=1.12),
    dict(unit=1103, const="PassengerFlowTime", kind=TIME, t=(75.0, 25.0),
         items=[(1, 0)], cost=18, grow=1.12),
    dict(unit=1104, const="NewCustomerCD", kind=TIME, t=(150.0, 50.0),
         items=[(2, 250)], cost=30, grow=1.12),
    dict(unit=1105, const="Flowers", kind=CHARGE, charge=2,
         items=[(3, 800)], cost=60, grow=1.12),
    # Church.
    dict(unit=1201, const="ChurchTable", kind=COUNT, count=2, caps=[2, 4, 6, 8, 10, 12],
         items=[(1, 0)], cost=45, grow=1.45, reward=3),
    dict(unit=1202, const="ChurchChargeTable", kind=CHARGE, charge=3,
         items=[(1, 0)], cost=16, grow=1.12),
    # Morgue.
    dict(unit=1301, const="DressingRoom", kind=CHARGE, charge=5, charge_step=2,
         items=[(1, 30), (1, 120), (2, 600), (4, 3000)], cost=20, grow=1.12),
    dict(unit=1302, const="UsedRoomTime", kind=TIME, t=(10.0, 3.0),
         items=[(1, 0)], cost=18, grow=1.12),
    # Cemetery.
    dict(unit=1401, const="BuryRow", kind=COUNT, count=1, caps=[1, 2, 3, 4, 4, 4],
         items=[(1, 0)], cost=150, grow=2.6, reward=3),
    dict(unit=1402, const="BuryColumn", kind=COUNT, count=1, caps=[1, 2, 3, 4, 5, 6],
         items=[(1, 0)], cost=90, grow=2.2, reward=3),
    dict(unit=1403, const="BuryProfit", kind=CHARGE, charge=6,
         items=[(1, 0)], cost=22, grow=1.12),
    dict(unit=1404, const="BuryResetTime", kind=TIME, t=(30.0, 8.0),
         items=[(1, 0)], cost=20, grow=1.12),
    dict(unit=1405, const="BuryCarCount", kind=COUNT, count=1, caps=[1, 2, 3, 3, 3],
         items=[(2, 300)], cost=400, grow=2.5, reward=3),
    dict(unit=1406, const="BuryCarProfit", kind=CHARGE, charge=3,
         items=[(2, 0)], pred=1405, cost=25, grow=1.12),
    dict(unit=1407, const="BuryDiggingTime", kind=TIME, t=(6.0, 2.0),
         items=[(1, 0)], cost=18, grow=1.12),
    dict(unit=1408, const="BuryBuryTime", kind=TIME, t=(8.0, 3.0),
         items=[(1, 0)], cost=18, grow=1.12),
    # Staff lounge.
    dict(unit=1501, const="StaffCount", kind=COUNT, count=1, caps=[1, 2, 3, 4, 5, 6],
         items=[(1, 0)], cost=120, grow=2.3, reward=3),
    dict(unit=1502, const="StaffIdleTime", kind=TIME, t=(20.0, 6.0),
         items=[(1, 0)], cost=16, grow=1.12),
    dict(unit=1503, const="StaffSpeed", kind=SPEED, s=(2.0, 5.0),
         items=[(1, 0)], cost=16, grow=1.12),
    dict(unit=1504, const="StaffProfit", kind=CHARGE, charge=2,
         items=[(1, 100)], cost=18, grow=1.12),
    # Tip vault.
    dict(unit=1601, const="VaultMoney", kind=COUNT, count=250, caps=None,
         items=[(1, 0)], cost=25, grow=1.12, reward=1),
    dict(unit=1602, const="VaultOfflineEarn", kind=TIME, t=(3600.0, 28800.0),
         items=[(1, 0)], cost=30, grow=1.12),
    # Farewell rooms (crematorium group).
    dict(unit=1701, const="MemorialRoom", kind=CHARGE, charge=12, charge_step=3,
         items=[(1, 0), (1, 2500), (2, 8000), (3, 20000)], cost=90, grow=1.12),
    dict(unit=1702, const="Memorialefficiency", kind=TIME, t=(12.0, 4.0),
         items=[(1, 0)], cost=70, grow=1.12),
    # Furnaces.
    dict(unit=1801, const="CremationStove", kind=CHARGE, charge=15, charge_step=4,
         items=[(1, 0), (2, 9000), (3, 24000)], cost=110, grow=1.12),
    dict(unit=1802, const="CremationTime", kind=TIME, t=(10.0, 3.0),
         items=[(1, 0)], cost=70, grow=1.12),
    dict(unit=1803, const="PickupAshes", kind=TIME, t=(6.0, 2.0),
         items=[(1, 0)], cost=70, grow=1.12),
    dict(unit=1804, const="CremationCD", kind=TIME, t=(20.0, 5.0),
         items=[(1, 0)], cost=70, grow=1.12),
    # Crematorium waiting lounge.
    dict(unit=1901, const="CremationIdleSeat", kind=COUNT, count=1, caps=[2, 4, 6, 8, 10],
         items=[(1, 0)], cost=600, grow=1.5, reward=3),
    dict(unit=1902, const="IdleSeatIncome", kind=CHARGE, charge=4,
         items=[(1, 0)], cost=60, grow=1.12),
    # Columbarium.
    dict(unit=2001, const="BoneAshRoom", kind=CHARGE, charge=10, charge_step=3,
         items=[(1, 0), (2, 10000), (3, 26000)], cost=90, grow=1.12),
    dict(unit=2002, const="BoneAshRoomCapacity", kind=COUNT, count=1, caps=[1, 2, 3, 3, 3],
         items=[(1, 0)], cost=900, grow=2.0, reward=3),
    dict(unit=2003, const="BoneAshRoomCD", kind=TIME, t=(40.0, 10.0),
         items=[(1, 0)], cost=70, grow=1.12),
    # Shuttle cars.
    dict(unit=2101, const="WhiteCarCount", kind=COUNT, count=1, caps=[1, 2, 3, 4, 4],
         items=[(1, 1500)], cost=2500, grow=2.2, reward=3),
    dict(unit=2102, const="WhiteCarIncome", kind=CHARGE, charge=6,
         items=[(1, 0)], cost=80, grow=1.12),
    # Second cemetery (world 3).
    dict(unit=2301, const="SubsidiaryBuryRow", kind=COUNT, count=1, caps=[1, 2, 3, 3, 3],
         items=[(1, 0)], cost=700, grow=2.4, reward=3),
    dict(unit=2302, const="SubsidiaryBuryColumn", kind=COUNT, count=1, caps=[1, 2, 3, 4, 5],
         items=[(1, 0)], cost=500, grow=2.1, reward=3),
    dict(unit=2303, const="SubsidiaryBuryCharge", kind=CHARGE, charge=10,
         items=[(1, 0)], cost=80, grow=1.12),
    dict(unit=2304, const="SubsidiaryBuryResetTime", kind=TIME, t=(30.0, 8.0),
         items=[(1, 0)], cost=70, grow=1.12),
    dict(unit=2305, const="SubsidiaryBuryDiggingTime", kind=TIME, t=(6.0, 2.0),
         items=[(1, 0)], cost=70, grow=1.12),
    dict(unit=2306, const="SubsidiaryBuryBuryTime", kind=TIME, t=(8.0, 3.0),
         items=[(1, 0)], cost=70, grow=1.12),
    # Port: shipyard, salute stand, archer tower, carriages (world 3).
    dict(unit=2401, const="PortShipCount", kind=COUNT, count=1, caps=[1, 2, 3, 4, 5],
         items=[(1, 0)], cost=1500, grow=2.0, reward=3),
    dict(unit=2402, const="PortShipMakeSpeed", kind=TIME, t=(30.0, 8.0),
         items=[(1, 0)], cost=90, grow=1.12),
    dict(unit=2501, const="PortSaluteStandCount", kind=CHARGE, charge=14, charge_step=4,
         items=[(1, 0), (1, 4000), (2, 12000), (3, 30000)], cost=110, grow=1.12),
    dict(unit=2502, const="PortSaluteStandTime", kind=TIME, t=(15.0, 5.0),
         items=[(1, 0)], cost=90, grow=1.12),
    dict(unit=2601, const="PortBartizanCount", kind=CHARGE, charge=16, charge_step=4,
         items=[(1, 0), (2, 14000), (3, 34000)], cost=120, grow=1.12),
    dict(unit=2602, const="PortBartizanSpeed", kind=TIME, t=(6.0, 2.0),
         items=[(1, 0)], cost=90, grow=1.12),
    dict(unit=2701, const="PortCarriageCount", kind=COUNT, count=1, caps=[1, 2, 3, 4, 4],
         items=[(1, 3000)], cost=3000, grow=2.1, reward=3),
    dict(unit=2702, const="PortCarriageCharge", kind=CHARGE, charge=8,
         items=[(1, 0)], cost=90, grow=1.12),
]
UNIT_BY_ID = {u["unit"]: u for u in UNITS}

# The units whose several items are numbered in the panel.
NOT_SINGLE = {1001, 1101, 1102, 1301, 2501, 2601}

# Per world:
#   buildings:          the world's buildings
#   base_levels:        building levels of a base building; area_levels: of an area building
#   step:               unit levels each building level adds
#   charge_mul:         income multiplier (charges, money rewards, money targets)
#   cost_mul:           money-cost multiplier of unit levels and items
#   late_cost_mul:      extra multiplier of a unit's level-up costs, rising linearly from 1 at
#                       its first level to this at its last (keeps the first steps cheap)
#   coin_mul:           coin multiplier (building levels, coin rewards)
#   vault:              tips the vault holds at the start (money)
#   start_money:        money at the world's start; start_diamonds: diamonds given at its start
#   camera_max:         largest camera size (world units)
WORLDS = {
    1: dict(buildings=BASE_BUILDINGS + CREMATORIUM_GROUP, base_levels=5, area_levels=4,
            step=10, charge_mul=1, cost_mul=1, late_cost_mul=1.1, coin_mul=1, vault=500,
            start_money=50, start_diamonds=20, camera_max=32.0),
    2: dict(buildings=BASE_BUILDINGS + CREMATORIUM_GROUP, base_levels=6, area_levels=5,
            step=10, charge_mul=6, cost_mul=10, late_cost_mul=1, coin_mul=1.5, vault=3000,
            start_money=2000, start_diamonds=0, camera_max=34.0),
    3: dict(buildings=BASE_BUILDINGS + SUBSIDIARY_GROUP + PORT_GROUP, base_levels=6,
            area_levels=5, step=10, charge_mul=36, cost_mul=75, late_cost_mul=1, coin_mul=2,
            vault=15000, start_money=20000, start_diamonds=0, camera_max=38.0),
}

# Curves of the upgrade tables, by unit level lv (1 = the first row) and item number k
# (1 = the unit's first item):
#   charge (money per customer) = base charge x (1 + CHARGE_LINEAR (lv - 1))
#                                 x CHARGE_GROWTH^(lv - 1)
#   level-up cost (money)       = unit cost x (1 + ITEM_COST_STEP (k - 1)) x grow^(lv - 1)
#   time (seconds) and speed    = linear from the first level's value to the last level's
CHARGE_LINEAR = 0.25      # share of the base charge added per level
CHARGE_GROWTH = 1.02      # compound growth of the charge per level
ITEM_COST_STEP = 0.6      # share of the first item's cost added per later item


def along(first, last, lv, max_level):
    """Linear interpolation from the first level's value to the last level's."""
    f = 0 if max_level == 1 else (lv - 1) / (max_level - 1)
    return first + (last - first) * f


# Area modules (sceneModuleUnlockDatas) per world: id, group, stars needed, cost (money) and
# time (seconds of the timed unlock, which also runs while the player is away).
AREAS = {
    1: [dict(id=1, group=CREMATORIUM_GROUP, name="Area_Crematorium", star=2, cost=6000,
             time=1200, explain="Area_Crematorium_Explain", bg="unlock_bg_crematorium")],
    2: [dict(id=1, group=CREMATORIUM_GROUP, name="Area_Crematorium", star=2, cost=60000,
             time=1800, explain="Area_Crematorium_Explain", bg="unlock_bg_crematorium")],
    3: [dict(id=1, group=SUBSIDIARY_GROUP, name="Area_SubsidiaryCemetery", star=1,
             cost=120000, time=1500, explain="Area_SubsidiaryCemetery_Explain",
             bg="unlock_bg_cemetery2"),
        dict(id=2, group=PORT_GROUP, name="Area_Port", star=3, cost=900000, time=1800,
             explain="Area_Port_Explain", bg="unlock_bg_port")],
}

# The talks of the newbie guide: (what the script does while it shows, ends by itself). World 1
# follows the first customer; worlds 2 and 3 have two talks.
GUIDE_TALKS_W1 = [
    ("welcome", False), ("first customer arrives", True), ("car parks, hearse drives on", False),
    ("hire a receptionist", False), ("first reception paid", True),
    ("open a dressing room", False), ("body in its coffin", False),
    ("tap the coffin", False), ("burial starts", True), ("burial ends", True),
    ("new-customer button", False), ("first mission claimed", True), ("farewell", False),
]
GUIDE_TALKS_OTHER = [("new world", False), ("go ahead", False)]


# Star-level thresholds as shares of the world's total progress points.
STAR_SHARES = {1: [0.05, 0.16, 0.34, 0.58, 0.9],
               2: [0.05, 0.15, 0.32, 0.56, 0.9],
               3: [0.05, 0.15, 0.32, 0.56, 0.92]}

# Per star level (0 = no star yet, 5 = the top): what the star-level table gives.
#   spawn_draw:       seconds drawn (first to last, the last excluded) and taken off the
#                     passenger-flow time between two spawns: the arrival rate rises with stars
#   pickup_diamonds:  diamonds of one diamond pickup or diamond ad
#   pickup_coins:     coins of one coin pickup or coin ad (plus the world number)
#   triple_diamonds:  diamonds that triple an offline payout
#   offline_burial_s: offline seconds per counted burial (the offline payout counts burials)
#   offline_vault_s:  offline seconds per counted tip of the tip vault
#   jewels:           relics on the floor at once
STAR_LEVEL_VALUES = [dict(zip(
    ("spawn_draw", "pickup_diamonds", "pickup_coins", "triple_diamonds", "offline_burial_s",
     "offline_vault_s", "jewels"), row)) for row in [
        ((1, 2), 5, 2, 20, 360, 30, 1),
        ((2, 4), 10, 4, 30, 240, 24, 2),
        ((4, 7), 15, 6, 40, 150, 18, 2),
        ((6, 10), 20, 8, 50, 80, 12, 3),
        ((8, 13), 25, 10, 60, 62, 9, 3),
        ((10, 16), 30, 12, 70, 42, 6, 4),
    ]]

# Coins of a building level-up, by the level it leaves (1 -> 2 first), in base coins: a world's
# coin multiplier scales them, and an area building costs AREA_COIN_FACTOR times more.
BUILDING_COIN_STEPS = [5, 9, 15, 25, 40]
AREA_COIN_FACTOR = 1.2

# Camera sizes (world units) of every world; the largest size is per world (WORLDS).
CAMERA = dict(min_size=15.0, start_size=20.0)
# The camera's rig in the world scenes: the camera looks down at 45 degrees from 20 m above and
# 20 m south of its root, which stands 20 m up, so it looks at the ground 20 m north of the root;
# a camera size of s shows s * aspect metres either side and s * sqrt(2) metres north and south
# of that point on the reference screen (750 x 1334).
CAMERA_LOOK_NORTH = 20.0
SCREEN_ASPECT = 750 / 1334
# Where the camera first looks: the first venue of a visit, the reception.
CAMERA_START_LOOK = (-33.0, -24.0)


def camera_limits(venues, size):
    """The camera root's range (xLow, xHigh, zLow, zHigh) at a camera size that keeps the view on
    the venues; a range narrower than the view is its middle."""
    x0 = min(cx - w / 2 for _, _, (cx, cz, w, d), _ in venues.values())
    x1 = max(cx + w / 2 for _, _, (cx, cz, w, d), _ in venues.values())
    z0 = min(cz - d / 2 for _, _, (cx, cz, w, d), _ in venues.values())
    z1 = max(cz + d / 2 for _, _, (cx, cz, w, d), _ in venues.values())
    half_x, half_z = size * SCREEN_ASPECT, size * math.sqrt(2)
    xs = (x0 + half_x, x1 - half_x) if x1 - x0 > 2 * half_x else ((x0 + x1) / 2,) * 2
    zs = (z0 + half_z, z1 - half_z) if z1 - z0 > 2 * half_z else ((z0 + z1) / 2,) * 2
    return [round(v, 1) for v in (xs[0], xs[1], zs[0] - CAMERA_LOOK_NORTH,
                                  zs[1] - CAMERA_LOOK_NORTH)]


def camera_boundary(world, w):
    """The camera table: the root's range at the largest size (minBoundary) and at the smallest
    (maxBoundary), and its start looking at the first venues, within the range at the start
    size."""
    venues = {name: v for name, v in layouts.WORLDS[world]["venues"].items()
              if name != "HighWay"}  # the road runs on past the business
    wide = camera_limits(venues, w["camera_max"])
    close = camera_limits(venues, CAMERA["min_size"])
    start = camera_limits(venues, CAMERA["start_size"])
    x = min(max(CAMERA_START_LOOK[0], start[0]), start[1])
    z = min(max(CAMERA_START_LOOK[1] - CAMERA_LOOK_NORTH, start[2]), start[3])
    vec4 = lambda v: dict(x=v[0], y=v[1], z=v[2], w=v[3])  # noqa: E731
    return dict(minSize=CAMERA["min_size"], maxSize=w["camera_max"],
                startSize=CAMERA["start_size"], minBoundary=vec4(wide),
                maxBoundary=vec4(close), CameraStartPosition=dict(x=x, y=z))

# Scene pickups, the same in every world (propmsg): seconds, counts, and chances as fractions
# (0.05 = 5 %) by church level (notes) and morgue level (relics).
PROPS = dict(PianoNoteRenewTime=8.0, PianoNoteIntervalTime=4.0, PianoNoteMaxNumber=3,
             PianoNotesratio=[0.1, 0.15, 0.2, 0.25, 0.3, 0.35],
             JewelRenewTime=20.0, JewelIntervalTime=15.0, JewelMaxNumber=3,
             Jewelsratio=[0.05, 0.08, 0.1, 0.12, 0.15, 0.18])

# The ad offers' figures (Adsratiomsg).  Money sums of the money ad, in base money (scaled by
# the world's income multiplier): KMoney_A/B/C are the coefficients of its sum, KMoney_Max its cap.
AD_RATIOS_MONEY = dict(KMoney_A=0.6, KMoney_B=40.0, KMoney_C=100.0, KMoney_Max=250000.0)
# The others, the same in every world: diamonds of the double-income and VIP offers, seconds
# (DoubleUpperTimeLimit, DoubleGetDiamondsUnlockTime, upgradeAdsDelay, SpecialEvenCreateSecond),
# factors added to 1 (Speedsatio, Flowssatio), the walking speed factor of the walking boost
# (MoveSpeedAdd), the VIP money factors by star level, the cost share left by the discount
# (ReduceCostssatio), customers of a bus (BusPeopleNumber) and of a rush by star level
# (SpecialEvenCarCount).
AD_RATIOS = dict(
    DoubleDiamonds=10.0, DoubleUpperTimeLimit=14400.0, DoubleGetDiamondsUnlockTime=300.0,
    VIPDiamonds=10.0, multipleVIPmoney=[3.0, 4.0, 5.0, 6.0, 8.0, 10.0], Speedsatio=1.0,
    Flowssatio=1.0, ReduceCostssatio=0.5, upgradeAdsDelay=30.0, BusPeopleNumber=3,
    MoveSpeedAdd=1.5, SpecialEvenCarCount=[5, 8, 10, 15, 20, 20],
    SpecialEvenCreateSecond=1.0)

# Offline earnings: the shortest and longest absence counted (seconds) and the diamonds field
# (not read); the money cap of one payout is set by offline_cap().
OFFLINE = dict(max_seconds=4 * 3600, min_seconds=300, diamonds=30)

# What reaching each star pays (star 1 first); coins in base coins, scaled by the world's coin
# multiplier.
STAR_REWARDS = [
    [("Diamond", 20), ("Coin", 10)],
    [("FreeChest", 1), ("Diamond", 30), ("Coin", 20)],
    [("Coin", 30), ("Ticket", 1)],
    [("RareChest", 1), ("Diamond", 50), ("Coin", 40)],
    [("EpicChest", 1), ("Coin", 60), ("Diamond", 80)],
]

# Repairs: two broken props per venue, each fixed twice.  Every event is due at a progress sum
# (a share of the world's total progress points, spread evenly from the first event of the
# world to the last): a point's first fix waits on the star level of that sum, its second on
# the sum itself, so each shows in its turn as the player progresses.
REPAIR_VENUES = {1: [10, 11, 12, 13, 14, 15, 17, 18], 2: [10, 11, 12, 13, 14, 15, 17, 18],
                 3: [10, 11, 12, 13, 14, 15, 23, 24]}
REPAIR_FIXES_PER_POINT = 2
REPAIR_PROGRESS_SHARES = (0.02, 0.88)   # progress share of the world's first and last event
REPAIR_MONEY = (300, 6000)               # base money of the first and the last repair
REPAIR_COINS = (2, 6)                    # base coins of the first and the last repair
REPAIR_DIAMONDS = (5, 15)                # diamonds of the first and the last repair

# Shop prices.  Diamond exchanges (productType 2) cost diamonds; store products cost dollars.
SHOP_DIAMONDS = dict(chest_rare=150, chest_epic=400)      # diamonds per chest
SHOP_TICKET_PACKS = [(5, 1.99), (15, 4.99)]                # (ad tickets, dollars)
SHOP_COIN_PACKS = [(10, 10), (50, 45), (120, 100)]         # (coins, diamonds)
SHOP_TIME_MACHINES = [(1, 30), (4, 100), (12, 260)]        # (hours of income, diamonds)
OFFLINE_MANAGER_HOURS = [(1, 1.99, 300), (2, 2.99, 500), (4, 4.99, 800), (8, 7.99, 1200)]
#                        (hours added to the offline cap, dollars, diamonds)

BUILDING_UPGRADE_VALUE = 10   # progress points of a building level-up
PURCHASE_VALUE = 2            # progress points of buying a unit item


def rnd(x, nd=2):
    return round(float(x), nd)


# ---------------------------------------------------------------------------
# Buildings, units and upgrade tables of one world
# ---------------------------------------------------------------------------

def item_caps(unit, n_levels, step, intro):
    """Max level of one item at each building level (index 0 = level 1)."""
    caps = []
    for b in range(1, n_levels + 1):
        if b < intro:
            caps.append(None)
        elif unit["kind"] == COUNT and unit.get("caps"):
            lst = unit["caps"]
            caps.append(lst[min(b - intro, len(lst) - 1)])
        else:
            caps.append(step * (b - intro + 1))
    return caps


def building_levels(world, bid):
    w = WORLDS[world]
    return w["base_levels"] if bid in BASE_BUILDINGS else w["area_levels"]


def make_world_units(world):
    """unitData rows, upgrade tables and building tables of a world."""
    w = WORLDS[world]
    unit_data, unit_modle = [], []
    charge_tables, time_tables, speed_tables, count_tables = [], [], [], []
    building_tables = {}
    items_by_building = {}
    item_caps_by_data = {}
    for u in UNITS:
        bid = u["unit"] // 100
        if bid not in w["buildings"]:
            continue
        n_levels = building_levels(world, bid)
        unit_modle.append(dict(
            unitID=u["unit"],
            upgradelimitId=LIMITS.get(world, {}).get(u["unit"], {}).get("id", 0),
            name=u["const"],
            LanguageId="Unit_" + u["const"],
            icon="unit_" + str(u["unit"]),
            lockIcon="unit_" + str(u["unit"]) + "_lock",
            describe="Unit_" + u["const"] + "_Desc",
            buyDescribe=("Unit_" + u["const"] + "_Buy") if any(c > 0 for _, c in u["items"])
            else "",
        ))
        for k, (intro, unlock_cost) in enumerate(u["items"], start=1):
            did = u["unit"] * 10 + k
            caps = item_caps(u, n_levels, w["step"], intro)
            max_level = max(c for c in caps if c is not None)
            item_caps_by_data[did] = caps
            items_by_building.setdefault(bid, []).append(did)
            pred, pred_level = 0, 0
            if "pred" in u:
                pred, pred_level = u["pred"] * 10 + k, 1
            elif k > 1:
                pred, pred_level = did - 1, 1
            cost_scale = w["cost_mul"]
            unit_data.append(dict(
                id=did, unitID=u["unit"],
                unlockCost=int(unlock_cost * cost_scale),
                unlockValue=float(PURCHASE_VALUE if unlock_cost > 0 else 0),
                dataType=u["kind"], upgradeDataID=did,
                predecessorDataID=pred, predecessorLevel=pred_level,
            ))
            # upgrade table: rows 1..max_level
            rows = []
            item_cost = u["cost"] * (1 + ITEM_COST_STEP * (k - 1))
            for lv in range(1, max_level + 1):
                last = lv == max_level
                late = along(1.0, w["late_cost_mul"], lv, max_level)
                cost = 0 if last else int(round(item_cost * cost_scale * late
                                                * u["grow"] ** (lv - 1)))
                reward = 0.0 if last else float(u.get("reward", 1))
                row = dict(level=lv, upgradeCost=cost, unitReward=reward)
                if u["kind"] == CHARGE:
                    base = (u["charge"] + u.get("charge_step", 0) * (k - 1)) * w["charge_mul"]
                    row["charge"] = int(round(base * (1 + CHARGE_LINEAR * (lv - 1))
                                              * CHARGE_GROWTH ** (lv - 1)))
                elif u["kind"] == TIME:
                    row["time"] = rnd(along(*u["t"], lv, max_level), 2)
                elif u["kind"] == SPEED:
                    row["speed"] = rnd(along(*u["s"], lv, max_level), 2)
                else:
                    count = u["count"]
                    if u["unit"] == 1601:
                        count = u["count"] * w["charge_mul"]
                    row["count"] = count
                rows.append(row)
            if u["kind"] == CHARGE:
                charge_tables.append(dict(id=did, chargeTables=rows))
            elif u["kind"] == TIME:
                time_tables.append(dict(id=did, timeTables=rows))
            elif u["kind"] == SPEED:
                speed_tables.append(dict(id=did, speedTables=rows))
            else:
                count_tables.append(dict(id=did, unlockCountTableMsgs=rows))

    for bid in w["buildings"]:
        n_levels = building_levels(world, bid)
        is_base = bid in BASE_BUILDINGS
        rows = []
        for b in range(1, n_levels + 1):
            ids, mins, maxs = [], [], []
            for did in items_by_building[bid]:
                caps = item_caps_by_data[did]
                if caps[b - 1] is None:
                    continue
                ids.append(did)
                prev = caps[b - 2] if b >= 2 else None
                mins.append(prev if prev is not None else 0)
                maxs.append(caps[b - 1])
            last = b == n_levels
            if is_base:
                star_need = min(4, max(0, b - 1))
            else:
                area_star = min(a["star"] for a in AREAS[world] if bid in a["group"])
                star_need = min(4, area_star + b - 1)
            rows.append(dict(
                level=b,
                upgradeCost=0 if last else int(BUILDING_COIN_STEPS[b - 1] * w["coin_mul"] * (
                    1 if is_base else AREA_COIN_FACTOR)),
                upgradeValue=0.0 if last else float(BUILDING_UPGRADE_VALUE),
                unlockStar=0 if last else star_need,
                unitDataIDList=ids, minLevel=mins, maxLevel=maxs,
                curModle="level_" + str(b),
            ))
        building_tables[bid] = rows
    return dict(unit_data=unit_data, unit_modle=unit_modle, charge=charge_tables,
                time=time_tables, speed=speed_tables, count=count_tables,
                building_tables=building_tables)


# Manager caps on unit levels (unitUpgradeLimits): only above the levels that
# the star track needs, so that no star level waits on a manager card.
LIMITS = {
    1: {1301: dict(id=1, manager=4, managerLv=[1, 3], limitLv=[45, 48])},
    2: {1301: dict(id=1, manager=4, managerLv=[1, 3], limitLv=[55, 58]),
        1801: dict(id=2, manager=9, managerLv=[1], limitLv=[45])},
    3: {1301: dict(id=1, manager=4, managerLv=[1, 3], limitLv=[55, 58]),
        2501: dict(id=2, manager=15, managerLv=[1], limitLv=[45])},
}


def make_limits(world):
    out = []
    for unit, lim in sorted(LIMITS[world].items(), key=lambda kv: kv[1]["id"]):
        out.append(dict(id=lim["id"], managerId=lim["manager"], managerLv=lim["managerLv"],
                        limitLv=lim["limitLv"]))
    return out


# ---------------------------------------------------------------------------
# Progress, stars and the reachability check
# ---------------------------------------------------------------------------

def unit_progress(tables, did, level):
    """Progress points of an item at a level, the rule of GetSum."""
    ud = tables["ud"][did]
    if level <= 0:
        return 0.0
    total = ud["unlockValue"] if ud["unlockValue"] > 0.0001 else 0.0
    rows = tables["rows"][did]
    for lv in range(1, level):
        total += rows[min(lv, len(rows)) - 1]["unitReward"]
    return total


def capped_max(world, did, cap):
    unit = did // 10
    lim = LIMITS[world].get(unit)
    if lim is None:
        return cap
    return min(cap, lim["limitLv"][0])


def progress_at(world, wu, tables, levels):
    """Most progress points reachable with the given building levels."""
    total = 0.0
    for bid, b in levels.items():
        rows = wu["building_tables"][bid]
        for lv in range(1, b):
            total += rows[lv - 1]["upgradeValue"]
        row = rows[b - 1]
        for did, mx in zip(row["unitDataIDList"], row["maxLevel"]):
            total += unit_progress(tables, did, capped_max(world, did, mx))
    return total


def total_progress(world, wu, tables):
    levels = {bid: len(rows) for bid, rows in wu["building_tables"].items()}
    return progress_at(world, wu, tables, levels)


def simulate(world, wu, tables, thresholds):
    """Plays the star track greedily; returns (stars, levels, areas open)."""
    open_set = set(BASE_BUILDINGS)
    levels = {bid: 1 for bid in open_set}
    stars = 0
    while True:
        changed = False
        p = progress_at(world, wu, tables, levels)
        s = sum(1 for t in thresholds if p >= t)
        if s > stars:
            stars, changed = s, True
        for area in AREAS[world]:
            if area["star"] <= stars and not set(area["group"]) <= open_set:
                for bid in area["group"]:
                    open_set.add(bid)
                    levels[bid] = 1
                changed = True
        for bid in list(levels):
            rows = wu["building_tables"][bid]
            b = levels[bid]
            if b < len(rows) and rows[b - 1]["unlockStar"] <= stars:
                levels[bid] = b + 1
                changed = True
        if not changed:
            break
    return stars, levels, open_set


def star_configs(world, wu):
    tables = dict(
        ud={r["id"]: r for r in wu["unit_data"]},
        rows={},
    )
    for fam, member in (("charge", "chargeTables"), ("time", "timeTables"),
                        ("speed", "speedTables"), ("count", "unlockCountTableMsgs")):
        for t in wu[fam]:
            tables["rows"][t["id"]] = t[member]
    total = total_progress(world, wu, tables)
    thresholds = [int(total * f) for f in STAR_SHARES[world]]
    stars, levels, open_set = simulate(world, wu, tables, thresholds)
    problems = []
    if stars != 5:
        problems.append("world %d: only %d stars reachable" % (world, stars))
    for bid, rows in wu["building_tables"].items():
        if bid not in open_set:
            problems.append("world %d: building %d never opens" % (world, bid))
        elif levels[bid] != len(rows):
            problems.append("world %d: building %d stops at level %d" % (world, bid, levels[bid]))
    if problems:
        raise SystemExit("balance check failed:\n  " + "\n  ".join(problems))
    rows = []
    # Row i holds the values of star level i and the progress that reaches star i + 1; the
    # row of the top star level closes the bar at the world's total.
    for i, t in enumerate(thresholds + [int(total)]):
        star = STAR_LEVEL_VALUES[i]
        rows.append(dict(
            StartLevel=i, LevelUpgradeRange=t,
            OneSumDiamonds=star["pickup_diamonds"],
            OneSumCoins=star["pickup_coins"] + world,
            SpawnTime=list(star["spawn_draw"]),
            OfflineTripleDiamonds=star["triple_diamonds"],
            OfflineBurialTime=star["offline_burial_s"],
            OfflineVaultTime=star["offline_vault_s"],
            JewelMaxNumber=star["jewels"],
        ))
    return rows


# ---------------------------------------------------------------------------
# Per-world settings
# ---------------------------------------------------------------------------

AD_KINDS = [  # position, AdsType, first, ret, noads, effective, reading, add, collisions
    (1, "ASumOfMoney", 90, 180, 120, 0, 12.0, 30.0, [2, 8]),
    (2, "ASumOfDiamonds", 240, 600, 420, 0, 12.0, 60.0, [1, 8]),
    (3, "SpeedFast", 120, 300, 200, 120, 10.0, 30.0, [5, 9]),
    (4, "Double", 60, 600, 400, 600, 10.0, 0.0, []),
    (5, "CustomerFlows", 150, 300, 200, 120, 10.0, 30.0, [3, 9]),
    (6, "VIP", 200, 420, 300, 0, 15.0, 45.0, []),
    (7, "ReduceCosts", 180, 360, 240, 120, 10.0, 30.0, []),
    (8, "ASumOfCoin", 300, 600, 420, 0, 12.0, 60.0, [1, 2]),
    (9, "MoveSpeed", 160, 300, 200, 120, 10.0, 30.0, [3, 5]),
    (10, "SpecialEven", 400, 900, 600, 60, 12.0, 60.0, [11]),
    (11, "SpecialEven2", 500, 900, 600, 30, 12.0, 60.0, [10]),
]


def make_adsmessage(world):
    out = []
    for pos, typ, first, ret, noads, eff, reading, add, coll in AD_KINDS:
        out.append(dict(AdsID=pos, AdsType=typ, FirstResurrectionTime=first,
                        ResurrectionTime=ret + 60 * (world - 1),
                        noAdsResurrectionTime=noads + 40 * (world - 1),
                        EffectiveTime=eff, ReadingTime=reading, ResurrectionTimeAdd=add,
                        CollisionList=coll, openAds=True))
    return out


def make_origin(world):
    w = WORLDS[world]
    return dict(parkingCount=1, ReceptionCount=1, EmbalmingCount=1, staffLoungeCount=2,
                churchSeatCount=8, cemeteryRowCount=2, cemeteryColumnCount=3,
                cemetertBusCount=1, originMoney=w["start_money"],
                origindiamond=w["start_diamonds"], vaultMoney=w["vault"], boneAshSize=3,
                whiteCar=1, cremationIdleSeat=1, subsidiaryCemeteryRowCount=2,
                subsidiaryCemeteryColumnCount=3, portSeatCount=1, portShipCount=1,
                portBartizanCount=1, portCarCount=1)


def make_talls(world):
    talks = GUIDE_TALKS_W1 if world == 1 else GUIDE_TALKS_OTHER
    return [dict(id=i, desc=desc, value="Guide_W%d_%02d" % (world, i), isAutoStip=auto,
                 duration=3.0) for i, (desc, auto) in enumerate(talks, 1)]


def make_star_rewards(world):
    coins = WORLDS[world]["coin_mul"]
    rewards = [[(kind, int(amount * coins) if kind == "Coin" else amount) for kind, amount in row]
               for row in STAR_REWARDS]
    return [dict(starCount=i + 1,
                 starRewards=[dict(resourceTypeStr=t, rewardValue=v) for t, v in r])
            for i, r in enumerate(rewards)]


def repair_point_names(bid):
    """Names the repair dialog shows: the building's units, then the building itself."""
    units = [u["const"] for u in UNITS if u["unit"] // 100 == bid]
    return (units + [BUILDINGS[bid][1]])[:2]


def make_repairs(world, star_rows):
    w = WORLDS[world]
    slots = [(bid, n) for bid in REPAIR_VENUES[world] for n in range(2)]
    count = len(slots) * REPAIR_FIXES_PER_POINT
    points, events = [], []

    def between(pair, f, cast=int):
        return cast(pair[0] + (pair[1] - pair[0]) * f)

    # Events are ordered round the venues, so every venue has a repair early and one late.
    order = [(fix, slot) for fix in range(REPAIR_FIXES_PER_POINT) for slot in range(len(slots))]
    event_id = {key: k + 1 for k, key in enumerate(order)}
    total_progress = star_rows[-1]["LevelUpgradeRange"]
    for k, (fix, slot) in enumerate(order):
        f = k / max(1, count - 1)
        points_due = int(total_progress * between(REPAIR_PROGRESS_SHARES, f, float))
        # A point's first fix waits on the star level of that progress, the second on the sum.
        if fix == 0:
            limit = ("Star", sum(1 for r in star_rows[:5] if r["LevelUpgradeRange"] <= points_due))
        else:
            limit = ("UpgradeValue", points_due)
        events.append(dict(
            id=k + 1,
            repairUsed=dict(resourceTypeStr="Money",
                            useValue=int(between(REPAIR_MONEY, f) * w["charge_mul"])),
            repairRewards=[
                dict(resourceTypeStr="Coin",
                     rewardValue=int(between(REPAIR_COINS, f) * w["coin_mul"])),
                dict(resourceTypeStr="Diamond", rewardValue=between(REPAIR_DIAMONDS, f))],
            limitType=limit[0], limitValue=limit[1]))
    for slot, (bid, n) in enumerate(slots):
        points.append(dict(id=slot + 1, name=repair_point_names(bid)[n], buildingId=bid,
                           des="broken prop %d of building %d" % (n + 1, bid),
                           repairEventsId=[event_id[(fix, slot)]
                                           for fix in range(REPAIR_FIXES_PER_POINT)]))
    events.sort(key=lambda e: e["id"])
    return dict(repairPoints=points), dict(repairEvents=events)


# HUD feature gates: each opens when the world's mission of that number (its place in the
# world's batches, 1 = first) is claimed, or when the progress sum reaches the value.
MISSION_GATES = [  # (MissionUnlockSetting member, SumValueUnlockSetting member, number, sum)
    ("showX2ButtonProgressMissionId", "showX2ButtonProgressSumValue", 4, 30),
    ("vipButtonProgressMissionId", "vipButtonProgressSumValue", 6, 45),
    ("resetTimeMissonId", "resetTimeSumValue", 5, -1),
    ("upgradeNoMoneyMissonId", "upgradeNoMoneySumValue", 3, 20),
    ("shopMissonId", "shopSumValue", 7, 50),
    ("directorMissonId", "directorSumValue", 9, 70),
    ("CollectionMissonId", "CollectionSumValue", 10, 80),
    ("municipalUnlockMissionId", "municipalUnlockSumValue", 12, 100),
    ("insertAdId", "insertAdSumValue", 8, 60),
    ("RouletteId", "RouletteAdSumValue", 11, 90),
    ("MoveSpeedAdId", "MoveSpeedAdSumValue", 13, 110),
    ("SpecialEvenAdId", "SpecialEvenAdSumValue", 14, 130),
    ("battlePassId", "battlePassSumValue", 15, 150),
    ("SpecialEven2AdId", "SpecialEven2AdSumValue", 16, 170),
]


def world_directors(world):
    if world == 3:
        return [1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16, 17]
    return list(range(1, 13))


def offline_cap(wu, star_rows):
    """Money of the longest counted absence at the top star level and the top charges of the
    main path, rounded up to two significant digits."""
    top = {t["id"]: t["chargeTables"][-1]["charge"] for t in wu["charge"]}
    per_customer = sum(top[u * 10 + 1] for u in INCOME_PATH)
    money = OFFLINE["max_seconds"] // star_rows[-1]["OfflineBurialTime"] * per_customer
    scale = 10 ** max(0, len(str(money)) - 2)
    return -(-money // scale) * scale


def make_world_file(world):
    w = WORLDS[world]
    wu = make_world_units(world)
    star_rows = star_configs(world, wu)
    cm = w["charge_mul"]
    repair_table, repair_events = make_repairs(world, star_rows)
    data = {}
    data["offlineConfig"] = dict(offlineMaxSeconds=OFFLINE["max_seconds"],
                                 offlineMinSeconds=OFFLINE["min_seconds"],
                                 offlineProfitMax=float(offline_cap(wu, star_rows)),
                                 Diamonds=OFFLINE["diamonds"])
    data["speedSettingData"] = dict(guestWalkSpeed=2.0, guestDriveSpeed=10.0,
                                    guestClickSpeed=5.0, npcWalkSpeed=2.0, npcRunSpeed=5.0,
                                    busSpeed=10.0)
    data["timeSettingData"] = dict(carWaitTime=30.0, receptionWaitTime=30.0,
                                   addGuestBtnCDTime=45.0, busWaitTime=3.0,
                                   worshipMoney=10 * cm)
    data["costSettingData"] = dict(cemeteryResetDiamondCost=10, staffLoungeIdleDiamondCost=5,
                                   furnaceResetDiamondCost=8, boneAshResetDiamondCost=8,
                                   crematoriumDiamondCost=120, subsidiaryCrematoriumDiamondCost=150,
                                   PortDiamondCost=200)
    data["propmsg"] = dict(PROPS)
    data["guideTalls"] = dict(worldId=world, talls=make_talls(world))
    data["buildingModle"] = [dict(buildingID=bid, name=BUILDINGS[bid][1],
                                  LanguageId=BUILDINGS[bid][2]) for bid in w["buildings"]]
    data["unitModle"] = wu["unit_modle"]
    data["unitData"] = wu["unit_data"]
    data["unitUpgradeLimits"] = make_limits(world)
    for bid in TABLE_ORDER:
        member = BUILDINGS[bid][0]
        data[member] = wu["building_tables"].get(bid, [])
    data["upgradeChargeTables"] = wu["charge"]
    data["upgradeTimeTables"] = wu["time"]
    data["upgradeSpeedTables"] = wu["speed"]
    data["upgradeUnlockCountTables"] = wu["count"]
    data["repairTable"] = repair_table
    data["repairEventTable"] = repair_events
    data["starRewards"] = make_star_rewards(world)
    data["starLevelRelationConfig"] = star_rows
    data["adsmessage"] = make_adsmessage(world)
    data["originBuildData"] = make_origin(world)
    data["Adsratiomsg"] = dict({k: v * cm for k, v in AD_RATIOS_MONEY.items()}, **AD_RATIOS)
    data["userControl"] = dict(money=[100 * cm, 500 * cm, 2000 * cm],
                               gratuityCoefficientA=0.4 * cm, gratuityCoefficientB=2.0 * cm)
    data["missionUnlockSetting"] = {m: mission_id(world, n) for m, _, n, _ in MISSION_GATES}
    data["sceneModuleUnlockDatas"] = [
        dict(id=a["id"], NameLangId=a["name"], needStar=a["star"], costType="Money",
             cost=a["cost"], time=a["time"], ratio=[0.0, 0.2, 0.3, 0.4, 0.5, 0.6],
             explainText=a["explain"], bgImageName=a["bg"], adSkipTime=600, adSkipCount=3)
        for a in AREAS[world]]
    data["sumValueUnlockSetting"] = {s: (v if v < 0 else int(v * (1 + 0.5 * (world - 1))))
                                     for _, s, _, v in MISSION_GATES}
    data["cameraBoundary"] = camera_boundary(world, w)
    data["sceneSetting"] = dict(directorIds=world_directors(world))
    return data


# ---------------------------------------------------------------------------
# Missions
# ---------------------------------------------------------------------------

def mission_id(world, number):
    """Id of the world's mission of that number (1 = the first of its first batch)."""
    return 1000 * world + number


def batch_id(world, number):
    return 100 * world + number


def municipal_step_id(world, step):
    return 1000 * world + 900 + step


# MissionConditionType members, by value (0 to 92), with what each counts:
#   ("unlock", unit)   number of items of the unit opened (max rule)
#   ("area", building) the area holding the building is open: value 1 (max rule)
#   ("unit", unit)     level of the unit (max rule)
#   ("building", id)   level of the building (max rule)
#   ("count", what)    a running count of player actions (sum rule, but UpgradeManager: max)
#   None               counts nothing
_UNIT_KINDS = [
    ("UpgradeParkingLotSpace", 1001), ("UpgradeReceptionist", 1101),
    ("UpgradeReceptionTime", 1102), ("UpgradeFlowers", 1105),
    ("UpgradePassengerFlowTime", 1103), ("UpgradeNewCustomerCD", 1104),
    ("UpgradeDressingRoom", 1301), ("UpgradeUsedRoomTime", 1302),
    ("UpgradeChurchTable", 1201), ("UpgradeChurchChargeTable", 1202),
    ("UpgradeBuryRow", 1401), ("UpgradeBuryColumn", 1402), ("UpgradeBuryProfit", 1403),
    ("UpgradeBuryResetTime", 1404), ("UpgradeBuryCarCount", 1405),
    ("UpgradeBuryCarProfit", 1406), ("UpgradeBuryDiggingTime", 1407),
    ("UpgradeBuryBuryTime", 1408), ("UpgradeStaffCount", 1501), ("UpgradeStaffIdleTime", 1502),
    ("UpgradeStaffSpeed", 1503), ("UpgradeStaffProfit", 1504), ("UpgradeVaultMoney", 1601),
    ("UpgradeVaultOfflineEarn", 1602), ("UpgradeMemorialRoom", 1701),
    ("UpgradeMemorialefficiency", 1702), ("UpgradeCremationStove", 1801),
    ("UpgradeCremationTime", 1802), ("UpgradePickupAshes", 1803), ("UpgradeCremationCD", 1804),
    ("UpgradeCremationIdleSeat", 1901), ("UpgradeIdleSeatIncome", 1902),
    ("UpgradeBoneAshRoom", 2001), ("UpgradeBoneAshRoomCapacity", 2002),
    ("UpgradeBoneAshRoomCD", 2003), ("UpgradeWhiteCarCount", 2101),
    ("UpgradeWhiteCarIncome", 2102), ("UpgradeSBuryRow", 2301), ("UpgradeSBuryColumn", 2302),
    ("UpgradeSBuryProfit", 2303), ("UpgradeSBuryResetTime", 2304),
    ("UpgradeSBuryDiggingTime", 2305), ("UpgradeSBuryBuryTime", 2306),
    ("UpgradePortShipCount", 2401), ("UpgradePortShipMakeSpeed", 2402),
    ("UpgradePortSaluteStandCount", 2501), ("UpgradePortSaluteStandTime", 2502),
    ("UpgradePortBartizanCount", 2601), ("UpgradePortBartizanSpeed", 2602),
    ("UpgradePortCarriageCount", 2701), ("UpgradePortCarriageCharge", 2702),
]
_BUILDING_KINDS = [
    ("UpgradeParking", 10), ("UpgradeHall", 11), ("UpgradeFarewell", 12),
    ("UpgradeEmbalming", 13), ("UpgradeCemetery", 14), ("UpgradeStaff", 15),
    ("UpgradeVault", 16), ("UpgradeMemorial", 17), ("UpgradeCremation", 18),
    ("UpgradeCremationIdle", 19), ("UpgradeBoneAsh", 20), ("UpgradeWhiteCar", 21),
    ("UpgradeSubsidiaryCemetery", 23), ("UpgradeShipyard", 24), ("UpgradeSaluteStand", 25),
    ("UpgradeBartizan", 26), ("UpgradeCarriage", 27),
]
MISSION_KINDS = (
    [("MissionComplete", None),
     ("UnlockParkingLot", ("unlock", 1001)), ("UnlockReceptionist", ("unlock", 1101)),
     ("UnlockDressingRoom", ("unlock", 1301)), ("UnlockMemorialRoom", ("unlock", 1701)),
     ("UnlockCremationStove", ("unlock", 1801)), ("UnlockBoneAshRoom", ("unlock", 2001)),
     ("UnlockCremation", ("area", 17)), ("UnlockSubsidiaryCemetery", ("area", 23)),
     ("UnlockSeaBurial", ("area", 24)),
     ("UnlockWatchStand", ("unlock", 2501)), ("UnLockBartizan", ("unlock", 2601))]
    + [(name, ("unit", unit)) for name, unit in _UNIT_KINDS]
    + [(name, ("building", bid)) for name, bid in _BUILDING_KINDS]
    + [(name, ("count", name)) for name in (
        "UpgradeAny", "ClickNewCustomer", "ClickGetTips", "UseMoney", "EarnMoney",
        "ClickAddSpeed", "CompletedBury", "UnlockManager", "UpgradeManager",
        "UpgradeManagerCount", "GetManagerCard", "RenovateCount")]
    + [("NULL", None)])
KIND_SUBJECT = dict(MISSION_KINDS)
MANAGER_KINDS = {"UnlockManager", "UpgradeManager", "UpgradeManagerCount", "GetManagerCard"}
REWARD_TYPES = ["None", "Money", "Diamond", "Coin", "Ticket", "Income", "Jewel", "PianoPlayer",
                "FreeChest", "RareChest", "EpicChest", "RareCard", "EpicCard", "Star",
                "OfflineTime"]
CARD_REWARDS = {"RareCard", "EpicCard"}

# The missions of each world, batch by batch in the order they become active.  A batch:
#   minutes: the play time the batch should take at most (the pacing check below holds the
#            estimate to it);
#   reward:  (reward type, amount) paid once every mission of the batch is claimed;
#   missions: (condition kind, target, reward type, amount[, manager id of a card reward]).
# Money amounts, in rewards and in the targets of EarnMoney and UseMoney, are in base money: the
# world's income multiplier scales them, so that a sum means the same minutes of play in every
# world.  Coin rewards are in base coins, scaled like the coin price of building levels.  Levels are unit or building levels, counts are items or actions.
MISSION_PLAN = {
    # World 1: the guide's first steps, then every venue of the base in turn, the managers, the
    # crematorium and its venues.
    1: [
        dict(minutes=4, reward=("Diamond", 20), missions=[
            ("UnlockReceptionist", 1, "Money", 30),
            ("UnlockDressingRoom", 1, "Money", 40),
            ("ClickNewCustomer", 1, "Diamond", 10)]),
        dict(minutes=6, reward=("Coin", 10), missions=[
            ("UpgradeReceptionist", 5, "Money", 60),
            ("UpgradeBuryProfit", 5, "Money", 60),
            ("UpgradeParkingLotSpace", 5, "Coin", 5),
            ("EarnMoney", 200, "Diamond", 10)]),
        dict(minutes=8, reward=("Diamond", 30), missions=[
            ("UpgradeHall", 2, "Money", 100),
            ("UpgradeDressingRoom", 8, "RareCard", 5, 1),
            ("ClickGetTips", 1, "Diamond", 10),
            ("UnlockParkingLot", 2, "Coin", 10)]),
        dict(minutes=10, reward=("Coin", 15), missions=[
            ("UpgradeParking", 2, "Money", 150),
            ("UnlockManager", 1, "Diamond", 20),
            ("UpgradeFarewell", 2, "Money", 150),
            ("UpgradeChurchTable", 4, "Coin", 10),
            ("CompletedBury", 15, "Diamond", 10)]),
        dict(minutes=12, reward=("FreeChest", 1), missions=[
            ("UpgradeEmbalming", 2, "Money", 200),
            ("UnlockReceptionist", 2, "Ticket", 1),
            ("UpgradeStaff", 2, "Money", 200),
            ("UpgradeStaffCount", 2, "Coin", 10),
            ("ClickAddSpeed", 10, "Diamond", 10)]),
        dict(minutes=15, reward=("Coin", 20), missions=[
            ("UpgradeCemetery", 2, "Money", 300),
            ("UpgradeBuryRow", 2, "Money", 300),
            ("UpgradeBuryColumn", 2, "Diamond", 15),
            ("UpgradeVault", 2, "Money", 300),
            ("UpgradeVaultMoney", 15, "Coin", 10),
            ("RenovateCount", 1, "Diamond", 15)]),
        dict(minutes=20, reward=("Diamond", 40), missions=[
            ("UpgradeHall", 3, "Money", 400),
            ("UpgradeReceptionTime", 15, "Money", 400),
            ("UpgradePassengerFlowTime", 10, "Coin", 10),
            ("UseMoney", 2500, "RareCard", 5, 3),
            ("GetManagerCard", 10, "RareCard", 5, 1)]),
        dict(minutes=25, reward=("Coin", 30), missions=[
            ("UpgradeParking", 3, "Money", 500),
            ("UpgradeFarewell", 3, "Money", 500),
            ("UpgradeEmbalming", 3, "Coin", 15),
            ("UpgradeStaff", 3, "Money", 500),
            ("UpgradeDressingRoom", 25, "Diamond", 20),
            ("EarnMoney", 3000, "Ticket", 1)]),
        dict(minutes=55, reward=("RareChest", 1), missions=[
            ("UnlockCremation", 1, "Coin", 20),
            ("UpgradeCemetery", 3, "Money", 600),
            ("UnlockDressingRoom", 2, "Money", 600),
            ("UpgradeManager", 2, "Diamond", 20)]),
        dict(minutes=30, reward=("Coin", 25), missions=[
            ("UpgradeMemorialRoom", 10, "Money", 800),
            ("UpgradeCremationStove", 10, "Money", 800),
            ("UpgradeBoneAshRoom", 10, "Coin", 10),
            ("UpgradeCremationIdleSeat", 2, "Diamond", 20),
            ("EarnMoney", 8000, "Ticket", 1)]),
        dict(minutes=25, reward=("Diamond", 50), missions=[
            ("UpgradeMemorial", 2, "Money", 1000),
            ("UnlockMemorialRoom", 2, "Money", 1000),
            ("UpgradeCremation", 2, "Coin", 15),
            ("UpgradeBoneAshRoomCD", 10, "Diamond", 20),
            ("UnlockManager", 2, "Coin", 15)]),
        dict(minutes=70, reward=("Coin", 30), missions=[
            ("UnlockCremationStove", 2, "Money", 1500),
            ("UpgradeBoneAsh", 2, "Money", 1500),
            ("UpgradeCremationCD", 10, "Diamond", 25),
            ("UpgradeCremationTime", 15, "Coin", 15),
            ("CompletedBury", 150, "Ticket", 2)]),
        dict(minutes=40, reward=("EpicChest", 1), missions=[
            ("UpgradeHall", 4, "Money", 2500),
            ("UnlockBoneAshRoom", 2, "Money", 2500),
            ("UnlockDressingRoom", 3, "Coin", 20),
            ("UpgradeAny", 100, "Diamond", 30),
            ("RenovateCount", 4, "Diamond", 30)]),
    ],
    # World 2: the same venues with dearer levels; the guide is short, so the first batches go
    # faster, and the crematorium is a longer build.
    2: [
        dict(minutes=5, reward=("Diamond", 20), missions=[
            ("UnlockReceptionist", 1, "Money", 50),
            ("UnlockDressingRoom", 1, "Money", 50),
            ("UpgradeReceptionist", 5, "Diamond", 10),
            ("ClickNewCustomer", 2, "Coin", 10)]),
        dict(minutes=9, reward=("Coin", 15), missions=[
            ("UpgradeBuryProfit", 8, "Money", 100),
            ("UpgradeParkingLotSpace", 8, "Money", 100),
            ("UnlockParkingLot", 2, "Coin", 10),
            ("EarnMoney", 400, "Diamond", 10)]),
        dict(minutes=12, reward=("Diamond", 30), missions=[
            ("UpgradeHall", 2, "Money", 150),
            ("UpgradeDressingRoom", 10, "RareCard", 5, 2),
            ("ClickGetTips", 2, "Diamond", 10),
            ("UpgradeChurchChargeTable", 10, "Coin", 10)]),
        dict(minutes=12, reward=("Coin", 25), missions=[
            ("UpgradeParking", 2, "Money", 200),
            ("UnlockManager", 1, "Diamond", 20),
            ("UpgradeFarewell", 2, "Money", 200),
            ("UpgradeChurchTable", 4, "Coin", 15),
            ("CompletedBury", 25, "Diamond", 10)]),
        dict(minutes=15, reward=("FreeChest", 1), missions=[
            ("UpgradeEmbalming", 2, "Money", 300),
            ("UnlockReceptionist", 2, "Ticket", 1),
            ("UpgradeStaff", 2, "Money", 300),
            ("UpgradeStaffCount", 2, "Coin", 15),
            ("ClickAddSpeed", 15, "Diamond", 15)]),
        dict(minutes=18, reward=("Coin", 30), missions=[
            ("UpgradeCemetery", 2, "Money", 400),
            ("UpgradeBuryRow", 2, "Money", 400),
            ("UpgradeBuryResetTime", 15, "Diamond", 15),
            ("UpgradeStaffIdleTime", 15, "Coin", 15),
            ("RenovateCount", 2, "Diamond", 20)]),
        dict(minutes=20, reward=("Diamond", 40), missions=[
            ("UpgradeHall", 3, "Money", 500),
            ("UpgradeReceptionTime", 20, "Money", 500),
            ("UpgradeNewCustomerCD", 5, "Coin", 15),
            ("UseMoney", 3000, "RareCard", 5, 3),
            ("GetManagerCard", 10, "RareCard", 5, 2)]),
        dict(minutes=35, reward=("Coin", 40), missions=[
            ("UpgradeParking", 3, "Money", 600),
            ("UpgradeFarewell", 3, "Money", 600),
            ("UpgradeEmbalming", 3, "Coin", 20),
            ("UpgradeStaff", 3, "Money", 600),
            ("UpgradeCemetery", 3, "Money", 600),
            ("UpgradeVault", 2, "Coin", 20),
            ("UpgradeDressingRoom", 25, "Diamond", 25),
            ("EarnMoney", 3000, "Ticket", 1)]),
        dict(minutes=125, reward=("RareChest", 1), missions=[
            ("UnlockCremation", 1, "Coin", 30),
            ("UpgradeBuryProfit", 25, "Money", 800),
            ("UnlockDressingRoom", 2, "Money", 800),
            ("UpgradeManager", 2, "Diamond", 25)]),
        dict(minutes=35, reward=("Coin", 40), missions=[
            ("UpgradeMemorialRoom", 10, "Money", 1000),
            ("UpgradeCremationStove", 10, "Money", 1000),
            ("UpgradeBoneAshRoom", 10, "Coin", 15),
            ("UpgradeIdleSeatIncome", 10, "Diamond", 25),
            ("EarnMoney", 8000, "Ticket", 1)]),
        dict(minutes=30, reward=("Diamond", 60), missions=[
            ("UpgradeMemorial", 2, "Money", 1500),
            ("UnlockMemorialRoom", 2, "Money", 1500),
            ("UpgradeCremation", 2, "Coin", 20),
            ("UpgradeWhiteCarIncome", 10, "Diamond", 25),
            ("UnlockManager", 2, "Coin", 20)]),
        dict(minutes=130, reward=("Coin", 50), missions=[
            ("UnlockCremationStove", 2, "Money", 2000),
            ("UpgradeBoneAsh", 2, "Money", 2000),
            ("UpgradePickupAshes", 15, "Diamond", 30),
            ("UpgradeMemorialefficiency", 15, "Coin", 20),
            ("CompletedBury", 250, "RareCard", 10, 2)]),
        dict(minutes=60, reward=("EpicChest", 1), missions=[
            ("UpgradeHall", 4, "Money", 3000),
            ("UnlockBoneAshRoom", 2, "Money", 3000),
            ("UpgradeWhiteCar", 2, "Coin", 30),
            ("UpgradeAny", 150, "RareCard", 15, 3),
            ("UpgradeManagerCount", 3, "Diamond", 40),
            ("RenovateCount", 5, "Diamond", 40)]),
    ],
    # World 3: the base again, then the second cemetery, then the port and its four venues.
    3: [
        dict(minutes=5, reward=("Diamond", 20), missions=[
            ("UnlockReceptionist", 1, "Money", 50),
            ("UnlockDressingRoom", 1, "Money", 50),
            ("UpgradeReceptionist", 5, "Diamond", 10),
            ("ClickNewCustomer", 2, "Coin", 10)]),
        dict(minutes=8, reward=("Coin", 20), missions=[
            ("UpgradeBuryProfit", 8, "Money", 100),
            ("UpgradeParkingLotSpace", 8, "Money", 100),
            ("UnlockParkingLot", 2, "Coin", 15),
            ("EarnMoney", 600, "Diamond", 10)]),
        dict(minutes=15, reward=("Diamond", 30), missions=[
            ("UpgradeHall", 2, "Money", 150),
            ("UpgradeDressingRoom", 10, "RareCard", 5, 2),
            ("ClickGetTips", 2, "Diamond", 10),
            ("UpgradeUsedRoomTime", 10, "Coin", 15)]),
        dict(minutes=12, reward=("Coin", 30), missions=[
            ("UpgradeParking", 2, "Money", 200),
            ("UnlockManager", 1, "Diamond", 20),
            ("UpgradeFarewell", 2, "Money", 200),
            ("UpgradeChurchTable", 4, "Coin", 20),
            ("CompletedBury", 25, "Diamond", 10)]),
        dict(minutes=15, reward=("FreeChest", 1), missions=[
            ("UpgradeEmbalming", 2, "Money", 300),
            ("UnlockReceptionist", 2, "Ticket", 1),
            ("UpgradeStaff", 2, "Money", 300),
            ("UpgradeStaffSpeed", 10, "Coin", 20),
            ("ClickAddSpeed", 15, "Diamond", 15)]),
        dict(minutes=95, reward=("Coin", 40), missions=[
            ("UnlockSubsidiaryCemetery", 1, "Money", 500),
            ("UpgradeCemetery", 2, "Money", 500),
            ("UpgradeBuryColumn", 2, "Diamond", 20),
            ("RenovateCount", 2, "Diamond", 20)]),
        dict(minutes=25, reward=("Diamond", 40), missions=[
            ("UpgradeSubsidiaryCemetery", 2, "Money", 600),
            ("UpgradeSBuryColumn", 2, "Money", 600),
            ("UpgradeSBuryProfit", 10, "Coin", 20),
            ("UpgradeSBuryDiggingTime", 10, "Diamond", 20),
            ("UseMoney", 3000, "RareCard", 5, 3),
            ("GetManagerCard", 10, "RareCard", 5, 2)]),
        dict(minutes=30, reward=("RareChest", 1), missions=[
            ("UpgradeHall", 3, "Money", 800),
            ("UpgradeReceptionTime", 20, "Money", 800),
            ("UpgradeSBuryResetTime", 10, "Coin", 25),
            ("UpgradeVaultOfflineEarn", 10, "Diamond", 25),
            ("UpgradeManager", 2, "Diamond", 25)]),
        dict(minutes=30, reward=("Coin", 50), missions=[
            ("UpgradeParking", 3, "Money", 800),
            ("UpgradeFarewell", 3, "Money", 800),
            ("UpgradeEmbalming", 3, "Coin", 25),
            ("UpgradeStaff", 3, "Money", 800),
            ("UpgradeDressingRoom", 25, "Diamond", 25),
            ("EarnMoney", 3000, "Ticket", 1)]),
        dict(minutes=40, reward=("Diamond", 50), missions=[
            ("UpgradeCemetery", 3, "Money", 1000),
            ("UpgradeVault", 2, "Money", 1000),
            ("UpgradeSubsidiaryCemetery", 3, "Coin", 30),
            ("UpgradeHall", 4, "Money", 1000),
            ("UpgradeBuryProfit", 30, "Diamond", 30),
            ("RenovateCount", 3, "Coin", 30)]),
        dict(minutes=60, reward=("RareChest", 1), missions=[
            ("UpgradeParking", 4, "Money", 1200),
            ("UpgradeFarewell", 4, "Money", 1200),
            ("UpgradeEmbalming", 4, "Coin", 30),
            ("UpgradeStaff", 4, "Money", 1200),
            ("UpgradeCemetery", 4, "Coin", 30),
            ("UpgradeReceptionist", 35, "Diamond", 30),
            ("EarnMoney", 20000, "Coin", 30)]),
        dict(minutes=90, reward=("Diamond", 60), missions=[
            ("UpgradeDressingRoom", 30, "Money", 1500),
            ("UpgradeChurchChargeTable", 30, "Money", 1500),
            ("UpgradeBuryResetTime", 30, "Coin", 30),
            ("UpgradeParkingLotSpace", 30, "Diamond", 30),
            ("CompletedBury", 150, "Coin", 30)]),
        dict(minutes=300, reward=("Coin", 60), missions=[
            ("UnlockSeaBurial", 1, "Money", 1500),
            ("UpgradePortShipMakeSpeed", 10, "Money", 1500),
            ("UpgradePortSaluteStandCount", 10, "Coin", 25),
            ("UnlockWatchStand", 2, "Diamond", 30),
            ("EarnMoney", 10000, "Ticket", 1)]),
        dict(minutes=40, reward=("Diamond", 60), missions=[
            ("UpgradeBartizan", 2, "Money", 2000),
            ("UnLockBartizan", 2, "Money", 2000),
            ("UpgradePortBartizanSpeed", 10, "Coin", 25),
            ("UpgradePortCarriageCharge", 10, "Diamond", 30),
            ("UnlockManager", 2, "Coin", 25)]),
        dict(minutes=110, reward=("Coin", 60), missions=[
            ("UpgradeShipyard", 2, "Money", 3000),
            ("UpgradePortShipCount", 2, "Money", 3000),
            ("UpgradeSaluteStand", 2, "Coin", 30),
            ("UnlockWatchStand", 3, "Diamond", 35),
            ("CompletedBury", 250, "RareCard", 10, 2)]),
        dict(minutes=60, reward=("EpicChest", 1), missions=[
            ("UpgradeCarriage", 2, "Money", 4000),
            ("UpgradePortCarriageCount", 2, "Money", 4000),
            ("UpgradePortSaluteStandTime", 15, "Coin", 30),
            ("UpgradeAny", 150, "RareCard", 15, 3),
            ("UpgradeManagerCount", 3, "Diamond", 40),
            ("RenovateCount", 5, "Diamond", 40)]),
    ],
}


# The play time of a world's batches is their planned minutes times this factor: the worlds'
# costs are tuned as a whole (the balance model), the plan keeps the batches' proportions.
MISSION_MINUTES_SCALE = {1: 2.4, 2: 2.9, 3: 5.0}


def planned_minutes(world, design):
    return int(round(design["minutes"] * MISSION_MINUTES_SCALE[world]))


def _kind_problem(kind, target, wd):
    """Why a mission of that kind and target cannot be done in the world, or None."""
    if kind not in KIND_SUBJECT:
        return "unknown condition kind " + kind
    subject = KIND_SUBJECT[kind]
    if subject is None:
        return "kind %s counts nothing" % kind
    what, ref = subject
    buildings = {b["buildingID"] for b in wd["buildingModle"]}
    if what in ("unlock", "unit") and ref not in {u["unitID"] for u in wd["unitModle"]}:
        return "world has no unit %d" % ref
    if what in ("area", "building") and ref not in buildings:
        return "world has no building %d" % ref
    if target <= 0:
        return "target %d is not positive" % target
    if what == "area" and target != 1:
        return "an area opens once (target 1)"
    return None


def make_missions(worlds):
    """The mission table "GameData/MissionData" from MISSION_PLAN."""
    world_missions, batches, missions, tracks = [], [], [], []
    for world in sorted(MISSION_PLAN):
        number = 0
        batch_ids = []
        for b, batch in enumerate(MISSION_PLAN[world], start=1):
            ids = []
            for m in batch["missions"]:
                number += 1
                kind, target, rtype, amount = m[:4]
                mid = mission_id(world, number)
                ids.append(mid)
                missions.append(dict(
                    id=mid, desc="Task_%d" % mid, conditionTypeStr=kind,
                    conditionValue=_scaled_target(world, kind, target), rewardTypeStr=rtype,
                    rewardValue=_scaled_reward(world, rtype, amount),
                    rewardId=m[4] if len(m) > 4 else 0))
            rtype, amount = batch["reward"]
            bid = batch_id(world, b)
            batch_ids.append(bid)
            batches.append(dict(id=bid, desc="", tips="", missionIds=ids, rewardTypeStr=rtype,
                                rewardValue=_scaled_reward(world, rtype, amount)))
        steps = []
        for k, (burials, rtype, amount) in enumerate(MUNICIPAL_TRACK, start=1):
            sid = municipal_step_id(world, k)
            steps.append(dict(id=sid, desc="Task_%d" % sid, conditionTypeStr="CompletedBury",
                              conditionValue=burials, rewardTypeStr=rtype,
                              rewardValue=_scaled_reward(world, rtype, amount), rewardId=0))
        tracks.append(dict(id=world, missions=steps))
        world_missions.append(dict(id=world, municipalMissionId=world, batchMissionIds=batch_ids))
    return dict(worldMissions=world_missions,
                batchMissionGroup=dict(desc="Task_Batch_Desc", tips="Task_Batch_Tips",
                                       batchMissions=batches),
                missions=missions, municipalMissionGroup=tracks)


# The municipal reward track, the same steps in every world: (burials, reward, amount).
MUNICIPAL_TRACK = [
    (10, "Money", 100), (25, "Diamond", 10), (50, "Coin", 5), (80, "Money", 300),
    (120, "FreeChest", 1), (170, "Diamond", 20), (230, "Coin", 10), (300, "Money", 800),
    (380, "RareChest", 1), (470, "Diamond", 30), (570, "Coin", 15), (700, "EpicChest", 1),
]


def _scaled_target(world, kind, target):
    if kind in ("EarnMoney", "UseMoney"):
        return int(target * WORLDS[world]["charge_mul"])
    return target


def _scaled_reward(world, rtype, amount):
    if rtype == "Money":
        return int(amount * WORLDS[world]["charge_mul"])
    if rtype == "Coin":
        return int(amount * WORLDS[world]["coin_mul"])
    return amount


# ---------------------------------------------------------------------------
# Mission checks: the build fails when a table is wrong
# ---------------------------------------------------------------------------

def check_missions(table, worlds, managers, report=False):
    """Every id the tables name exists, every batch can be finished in its world, in order and
    within the minutes it is given; failures end the run with the list of problems.  With
    report, prints the estimated minutes of every batch."""
    problems = table_id_problems(table, worlds)
    if not problems:
        by_id = {m["id"]: m for m in mission_steps(table)}
        batches = {b["id"]: b for b in table["batchMissionGroup"]["batchMissions"]}
        tracks = {t["id"]: t for t in table["municipalMissionGroup"]}
        for wm in table["worldMissions"]:
            world = wm["id"]
            plan = [[by_id[mid] for mid in batches[bid]["missionIds"]]
                    for bid in wm["batchMissionIds"]]
            rewards = [batches[bid] for bid in wm["batchMissionIds"]]
            problems += check_world_missions(world, worlds[world], plan, rewards, managers,
                                             report)
            own = {m["id"] for batch in plan for m in batch}
            own.update(s["id"] for s in tracks[wm["municipalMissionId"]]["missions"])
            problems += check_named_missions(world, worlds[world], own)
    if problems:
        raise SystemExit("mission check failed:\n  " + "\n  ".join(problems))


def table_id_problems(table, worlds):
    """Ids used twice, ids named but missing, and batches or missions that no world reaches."""
    problems = []
    by_id = {}
    for m in mission_steps(table):
        if m["id"] in by_id or m["id"] <= 0:
            problems.append("mission id %d is used twice or not positive" % m["id"])
        by_id[m["id"]] = m
        if m["rewardTypeStr"] not in REWARD_TYPES or m["rewardTypeStr"] == "None":
            problems.append("mission %d: reward type %s" % (m["id"], m["rewardTypeStr"]))
        if m["rewardValue"] <= 0:
            problems.append("mission %d: reward %d" % (m["id"], m["rewardValue"]))
    for name, rows in (("world", table["worldMissions"]),
                       ("batch", table["batchMissionGroup"]["batchMissions"]),
                       ("municipal track", table["municipalMissionGroup"])):
        ids = [r["id"] for r in rows]
        twice = sorted({i for i in ids if ids.count(i) > 1})
        if twice:
            problems.append("%s ids used twice: %s" % (name, twice))
    missing = sorted(set(worlds) - {wm["id"] for wm in table["worldMissions"]})
    if missing:
        problems.append("worlds without missions: %s" % missing)
    batches = {b["id"]: b for b in table["batchMissionGroup"]["batchMissions"]}
    tracks = {t["id"]: t for t in table["municipalMissionGroup"]}
    used_batches, used_missions = [], []
    for wm in table["worldMissions"]:
        world = wm["id"]
        if world not in worlds:
            problems.append("worldMissions names world %d" % world)
            continue
        if wm["municipalMissionId"] not in tracks:
            problems.append("world %d: no municipal track %d" % (world, wm["municipalMissionId"]))
        else:
            last = 0
            for s in tracks[wm["municipalMissionId"]]["missions"]:
                used_missions.append(s["id"])
                if s["conditionTypeStr"] != "CompletedBury" or s["conditionValue"] <= last:
                    problems.append("municipal step %d does not count more burials than the "
                                    "step before" % s["id"])
                last = s["conditionValue"]
        for bid in wm["batchMissionIds"]:
            used_batches.append(bid)
            if bid not in batches:
                problems.append("world %d: no batch %d" % (world, bid))
                continue
            b = batches[bid]
            if not b["missionIds"]:
                problems.append("batch %d has no mission" % bid)
            if b["rewardTypeStr"] not in REWARD_TYPES or b["rewardValue"] <= 0:
                problems.append("batch %d: reward %s %d" % (bid, b["rewardTypeStr"],
                                                             b["rewardValue"]))
            for mid in b["missionIds"]:
                used_missions.append(mid)
                if mid not in by_id:
                    problems.append("batch %d: no mission %d" % (bid, mid))
    for name, ids in (("batch", used_batches), ("mission", used_missions)):
        twice = sorted({i for i in ids if ids.count(i) > 1})
        if twice:
            problems.append("%s ids used in more than one place: %s" % (name, twice))
    unused = sorted(set(batches) - set(used_batches)) + sorted(set(by_id) - set(used_missions))
    if unused:
        problems.append("batches or missions no world reaches: %s" % unused)
    return problems


def check_named_missions(world, wd, ids):
    """The mission ids that the world's gates and repairs name are missions of that world."""
    problems = []
    for member, mid in wd["missionUnlockSetting"].items():
        if mid != 0 and mid not in ids:
            problems.append("world %d: %s names no mission (%d)" % (world, member, mid))
    for e in wd["repairEventTable"]["repairEvents"]:
        if e["limitType"] == "Mission" and e["limitValue"] not in ids:
            problems.append("world %d: repair %d waits on no mission (%d)"
                            % (world, e["id"], e["limitValue"]))
    return problems


# Pacing model of the mission check.  A customer pays each open service on the main path once;
# customers arrive at the advertising interval, at most as fast as the receptions and dressing
# rooms serve them.  Income from the area venues, tips, managers and ads is left out, so the
# estimate errs on the slow side.
INCOME_PATH = [1001, 1101, 1202, 1301, 1403]   # units whose first item charges each customer
TIP_BOX_MINUTES = 2.0                          # minutes until the tip box has tips to collect
# Order in which the missions of one batch are played: areas and building levels first, then
# the items they allow, then levels, then counts.
PLAY_ORDER = {"area": 0, "building": 1, "unlock": 2, "unit": 3, "count": 4}
STAR_WAIT_LIMIT = 480                          # minutes a mission may wait for its stars
PACING_REPORT = False                          # --pacing: print each batch's estimate
BALANCE_REPORT = False                         # --balance: print the balance model's report


class WorldState:
    """What a player has when the batches so far are done: open buildings and their levels, and
    the level of every item (data id; 0 while it is not bought)."""

    def __init__(self, world, wd):
        self.world, self.wd = world, wd
        self.rows = {}
        for member, field in (("upgradeChargeTables", "chargeTables"),
                              ("upgradeTimeTables", "timeTables"),
                              ("upgradeSpeedTables", "speedTables"),
                              ("upgradeUnlockCountTables", "unlockCountTableMsgs")):
            for t in wd[member]:
                self.rows[t["id"]] = t[field]
        self.unit_data = {d["id"]: d for d in wd["unitData"]}
        self.building_level, self.level = {}, {}
        for b in BASE_BUILDINGS:
            self.set_building_level(b, 1)

    def table(self, bid):
        return self.wd[BUILDINGS[bid][0]]

    def caps(self, bid):
        row = self.table(bid)[self.building_level[bid] - 1]
        return dict(zip(row["unitDataIDList"], row["maxLevel"]))

    def set_building_level(self, bid, level):
        """Sets the level and opens the free items it lists."""
        self.building_level[bid] = level
        for did in self.caps(bid):
            self.level.setdefault(did, 0)
            if self.level[did] == 0 and self.unit_data[did]["unlockCost"] == 0 and self.buyable(did):
                self.level[did] = 1

    def buyable(self, did):
        pred = self.unit_data[did]["predecessorDataID"]
        return did in self.caps(did // 1000) and (pred == 0 or self.level.get(pred, 0) > 0)

    def open_item(self, did):
        """Buys the item when it is not open yet; gives what that cost."""
        if self.level.get(did, 0) > 0:
            return 0
        self.level[did] = 1
        for other in self.caps(did // 1000):     # items that waited on this one
            if self.level.get(other, 0) == 0 and self.unit_data[other]["unlockCost"] == 0 \
                    and self.buyable(other):
                self.level[other] = 1
        return self.unit_data[did]["unlockCost"]

    def opened(self, unit):
        return sum(1 for did, lv in self.level.items() if did // 10 == unit and lv > 0)

    def upgrade_cost(self, did, target):
        rows = self.rows[did]
        return sum(rows[lv - 1]["upgradeCost"] for lv in range(max(1, self.level[did]), target))

    def value(self, unit, field):
        did = unit * 10 + 1
        if self.level.get(did, 0) <= 0:
            return 0
        return self.rows[did][min(self.level[did], len(self.rows[did])) - 1][field]

    def reinvest(self, money):
        """Spends the money on the cheapest next step of any item (a level, or buying one), as a
        greedy player does between missions; gives what is left."""
        while True:
            best = None
            for did, lv in self.level.items():
                if lv == 0:
                    cost = self.unit_data[did]["unlockCost"] if self.buyable(did) else None
                elif lv < self.caps(did // 1000).get(did, 0):
                    cost = self.upgrade_cost(did, lv + 1)
                else:
                    cost = None
                if cost is not None and (best is None or cost < best[0]):
                    best = (cost, did)
            if best is None or best[0] > money:
                return money
            money -= best[0]
            if self.level[best[1]] == 0:
                self.open_item(best[1])
            else:
                self.level[best[1]] += 1

    def stars(self):
        """Stars of the progress points reached so far."""
        return sum(1 for r in self.wd["starLevelRelationConfig"]
                   if self.points() >= r["LevelUpgradeRange"])

    def points(self):
        """Progress points, as the star track counts them."""
        points = 0.0
        for bid, b in self.building_level.items():
            points += sum(r["upgradeValue"] for r in self.table(bid)[:b - 1])
        for did, lv in self.level.items():
            if lv > 0:
                points += self.unit_data[did]["unlockValue"]
                points += sum(r["unitReward"] for r in self.rows[did][:lv - 1])
        return points

    def seconds(self, unit):
        """The time of a unit's first item, at level 1 while it is not bought."""
        rows = self.rows[unit * 10 + 1]
        return rows[min(max(1, self.level.get(unit * 10 + 1, 0)), len(rows)) - 1]["time"]

    def customers_per_minute(self):
        """As the balance model counts them: arrivals, the first venues' service times, the
        parking spaces over a visit's length and the pallbearer teams' trips."""
        rooms = max(1, self.opened(1301))
        desks = max(1, self.opened(1101))
        teams = self.wd["originBuildData"]["staffLoungeCount"] + \
            max(0, self.level.get(15011, 0) - 1) * self.value(1501, "count")
        star = self.wd["starLevelRelationConfig"][min(self.stars(), 5)]["SpawnTime"]
        return min(balance_model.arrivals_limit(self.seconds(1103), star, self.seconds(1104)),
                   60.0 * desks / self.seconds(1102),
                   60.0 * rooms / self.seconds(1302),
                   balance_model.parking_limit(
                       self.opened(balance_model.PARKING_UNIT),
                       sum(self.seconds(u) for u in balance_model.VISIT_SERVICE_UNITS)),
                   balance_model.team_limit(teams, self.seconds(1502),
                                            self.seconds(1407) + self.seconds(1408)))

    def income_per_minute(self):
        return sum(self.value(u, "charge") for u in INCOME_PATH) * self.customers_per_minute()


class ManagerState:
    """The managers a player can hire and train with the cards the missions give (cards from
    chests are random, so they are not counted)."""

    def __init__(self, managers):
        self.directors = {d["id"]: d for d in managers["directorDatas"]}
        self.cards, self.level = {}, {}
        self.given = 0

    def give(self, manager, cards):
        self.cards[manager] = self.cards.get(manager, 0) + cards
        self.given += cards

    def employable(self, d, state):
        if d["employType"] != "level":
            return True
        return state.building_level.get(d["actOn"], 0) >= d["employCondition"]

    def train(self):
        """One level-up of the hired manager that has the cards for it: its coin cost, or
        None when none has."""
        for mid, lv in sorted(self.level.items()):
            rows = self.directors[mid]["directorUpgradeData"]
            if lv < len(rows) and self.cards[mid] >= rows[lv - 1]["needExp"]:
                self.cards[mid] -= rows[lv - 1]["needExp"]
                self.level[mid] = lv + 1
                return rows[lv - 1]["needCoin"]
        return None

    def play(self, kind, target, state):
        """Does what a manager mission asks: (problem or None, coins spent)."""
        coins, stars_paid = 0, 0
        if kind == "UnlockManager":
            while len(self.level) < target:
                ready = [mid for mid, d in sorted(self.directors.items())
                         if mid not in self.level and self.cards.get(mid, 0) >= d["unlockCount"]
                         and self.employable(d, state)]
                if not ready:
                    return "the card rewards so far hire %d managers" % len(self.level), coins
                self.cards[ready[0]] -= self.directors[ready[0]]["unlockCount"]
                self.level[ready[0]] = 1
        elif kind == "UpgradeManager":
            while max(self.level.values(), default=0) < target:
                cost = self.train()
                if cost is None:
                    return "no hired manager has the cards for level %d" % target, coins
                coins += cost
        elif kind == "UpgradeManagerCount":
            for _ in range(target):
                cost = self.train()
                if cost is None:
                    return "the card rewards so far pay fewer level-ups", coins
                coins += cost
        elif target > self.given:
            return "the rewards so far give %d cards" % self.given, coins
        return None, coins


class Playthrough:
    """One world's batches played in order on the pacing model: each mission must be possible
    with what the batches before it (and the areas and levels of its own batch) give, and each
    batch must fit in its planned minutes."""

    def __init__(self, world, wd, plan, managers):
        self.world, self.wd = world, wd
        self.state = WorldState(world, wd)
        self.staff = ManagerState(managers)
        self.gates = wd["missionUnlockSetting"]
        self.repairs = reachable_repairs(wd, {m["id"] for batch in plan for m in batch})
        self.claimed = set()        # missions of the batches before the current one
        self.asked = {}             # (what, ref) -> the highest target asked so far
        self.coins, self.stars_paid = 0, 0
        self.money_left = wd["originBuildData"]["originMoney"]
        self.problems = []

    def star_wait(self, need, at):
        """Minutes the player plays on (earning and levelling) until the stars are reached."""
        minutes = 0
        while self.state.stars() < need:
            if minutes >= STAR_WAIT_LIMIT:
                self.problems.append(at + ": needs %d stars, more than %d minutes of play away"
                                     % (need, STAR_WAIT_LIMIT))
                break
            self.money_left = self.state.reinvest(self.money_left
                                                  + self.state.income_per_minute())
            minutes += 1
        return minutes

    def play_batch(self, batch, batch_row, design, report):
        where = "world %d batch %d" % (self.world, batch_row["id"])
        rate = self.state.income_per_minute()
        self.cost = dict(money=0.0, earn=0.0, coins=0, wait=0.0, build=0.0, grind=0)
        card_rewards = [m for m in batch if m["rewardTypeStr"] in CARD_REWARDS]
        for m in card_rewards:
            if m["rewardId"] not in self.wd["sceneSetting"]["directorIds"]:
                self.problems.append("%s: mission %d gives cards of manager %d, not of this "
                                     "world" % (where, m["id"], m["rewardId"]))
            if m["conditionTypeStr"] != "GetManagerCard":   # its own cards come after it
                self.staff.give(m["rewardId"], m["rewardValue"])
        for m in sorted(batch, key=_play_rank):
            at = "%s mission %d (%s %d)" % (where, m["id"], m["conditionTypeStr"],
                                            m["conditionValue"])
            problem = self.play_mission(m["conditionTypeStr"], m["conditionValue"], at)
            if problem:
                self.problems.append(at + ": " + problem)
        c = self.cost
        if c["coins"] > self.coins:
            self.problems.append("%s: building levels cost %d coins, the rewards before gave %d"
                                 % (where, c["coins"], self.coins))
        self.coins = max(0, self.coins - c["coins"])
        minutes = (max(c["money"] - self.money_left, c["earn"], 0.0) / rate
                   + max(c["wait"], c["build"]) + c["grind"])
        # The player plays the batch's planned minutes and spends what is left over.
        planned = planned_minutes(self.world, design)
        self.money_left += rate * max(minutes, planned) - c["money"]
        if report:
            print("%s: %.1f of %d minutes, income %.0f/min, %d points, %d stars"
                  % (where, minutes, planned, rate, self.state.points(),
                     self.state.stars()))
        if minutes > planned:
            self.problems.append("%s: takes about %.1f minutes, %d planned"
                                 % (where, minutes, planned))
        for r in batch + [batch_row]:
            if r["rewardTypeStr"] == "Coin":
                self.coins += r["rewardValue"]
            elif r["rewardTypeStr"] == "Money":
                self.money_left += r["rewardValue"]
        for m in card_rewards:
            if m["conditionTypeStr"] == "GetManagerCard":
                self.staff.give(m["rewardId"], m["rewardValue"])
        self.claimed.update(m["id"] for m in batch)
        self.money_left = self.state.reinvest(self.money_left)
        stars = self.state.stars()
        self.coins += sum(r["rewardValue"] for row in self.wd["starRewards"][self.stars_paid:stars]
                          for r in row["starRewards"] if r["resourceTypeStr"] == "Coin")
        self.stars_paid = max(self.stars_paid, stars)

    def play_mission(self, kind, target, at):
        """Adds what the mission costs to the batch; gives why it cannot be done, or None."""
        problem = _kind_problem(kind, target, self.wd)
        if problem:
            return problem
        state, cost = self.state, self.cost
        what, ref = KIND_SUBJECT[kind]
        bid = ref // 100 if what in ("unit", "unlock") else ref
        if what != "count":
            if target <= self.asked.get((what, ref), _start_value(what, ref)):
                return "done already by the batches before"
            self.asked[(what, ref)] = target
            if what != "area" and bid not in state.building_level:
                return "its area is not open yet"
        if what == "area":
            area = next(a for a in AREAS[self.world] if ref in a["group"])
            cost["grind"] += self.star_wait(area["star"], at)
            cost["money"] += area["cost"]
            cost["build"] = max(cost["build"], area["time"] / 60.0)
            for b in area["group"]:
                state.set_building_level(b, 1)
        elif what == "building":
            rows = state.table(ref)
            if target > len(rows):
                return "the building has %d levels" % len(rows)
            lv = state.building_level[ref]
            cost["grind"] += self.star_wait(max(rows[i - 1]["unlockStar"]
                                                for i in range(lv, target)), at)
            cost["coins"] += sum(rows[i - 1]["upgradeCost"] for i in range(lv, target))
            state.set_building_level(ref, target)
        elif what == "unlock":
            items = sorted(did for did in state.caps(bid) if did // 10 == ref)
            if target > len(items):
                return "building level %d has %d of them" % (state.building_level[bid],
                                                             len(items))
            for did in items[:target]:
                cost["money"] += state.open_item(did)
        elif what == "unit":
            first = ref * 10 + 1
            cap = state.caps(bid).get(first, 0)
            if target > cap:
                return "building level %d allows level %d" % (state.building_level[bid], cap)
            cost["money"] += state.open_item(first)     # bought on the way when needed
            cost["money"] += state.upgrade_cost(first, target)
            state.level[first] = max(state.level[first], target)
        elif kind in MANAGER_KINDS:
            if self.gates["directorMissonId"] not in self.claimed:
                return "the managers open only with mission %d" % self.gates["directorMissonId"]
            problem, coins = self.staff.play(kind, target, state)
            cost["coins"] += coins
            return problem
        elif kind in ("EarnMoney", "UseMoney"):
            cost["earn"] = max(cost["earn"], float(target))
        elif kind == "ClickNewCustomer":
            cd = self.wd["timeSettingData"]["addGuestBtnCDTime"] / 60.0
            cost["wait"] = max(cost["wait"], (target - 1) * cd)
        elif kind == "ClickGetTips":
            cost["wait"] = max(cost["wait"], target * TIP_BOX_MINUTES)
        elif kind == "CompletedBury":
            cost["wait"] = max(cost["wait"], target / state.customers_per_minute())
        elif kind == "RenovateCount":
            if target > len(self.repairs):
                return "only %d repairs can be reached" % len(self.repairs)
            cost["money"] += sum(sorted(self.repairs)[:target])
        return None


def check_world_missions(world, wd, plan, batches, managers, report):
    """Problems of the world's batches, played in order (Playthrough)."""
    play = Playthrough(world, wd, plan, managers)
    for index, (batch, batch_row) in enumerate(zip(plan, batches)):
        play.play_batch(batch, batch_row, MISSION_PLAN[world][index], report)
    return play.problems


def _play_rank(mission):
    subject = KIND_SUBJECT.get(mission["conditionTypeStr"])
    return PLAY_ORDER[subject[0]] if subject else 0


def _start_value(what, ref):
    """A kind's value at the world's start, before any mission."""
    if what == "building":
        return 1 if ref in BASE_BUILDINGS else 0
    if what == "unit":
        return 1 if UNIT_BY_ID[ref]["items"][0][1] == 0 else 0
    if what == "unlock":
        return sum(1 for intro, cost in UNIT_BY_ID[ref]["items"] if cost == 0 and intro == 1)
    return 0


def reachable_repairs(wd, mission_ids):
    """Money costs of the repairs a player can reach: each point's chain up to its first event
    that never shows (no condition, or a mission the world lacks)."""
    events = {e["id"]: e for e in wd["repairEventTable"]["repairEvents"]}
    costs = []
    for point in wd["repairTable"]["repairPoints"]:
        for eid in point["repairEventsId"]:
            e = events[eid]
            if not e["limitType"] or (e["limitType"] == "Mission"
                                       and e["limitValue"] not in mission_ids):
                break
            costs.append(e["repairUsed"]["useValue"])
    return costs


# ---------------------------------------------------------------------------
# Mission variants and texts
# ---------------------------------------------------------------------------

# A/B folder BTest ("taskcoin" 1, and "mission_collection" 1): every batch pays coins instead,
# this many base coins per batch number.
TASKCOIN_BATCH_COINS = 5
# No-purchase market: a ticket reward becomes diamonds, as the daily login does.
T3_DIAMONDS_PER_TICKET = 20


def missions_taskcoin_variant(table):
    out = json.loads(json.dumps(table))
    for wm in out["worldMissions"]:
        for n, bid in enumerate(wm["batchMissionIds"], start=1):
            for b in out["batchMissionGroup"]["batchMissions"]:
                if b["id"] == bid:
                    b["rewardTypeStr"] = "Coin"
                    b["rewardValue"] = _scaled_reward(wm["id"], "Coin", TASKCOIN_BATCH_COINS * n)
    return out


def missions_t3_variant(table):
    """Only the missions the variant replaces; the loader puts them into the lookup by id."""
    replaced = [dict(m, rewardTypeStr="Diamond", rewardValue=m["rewardValue"]
                     * T3_DIAMONDS_PER_TICKET)
                for m in table["missions"] if m["rewardTypeStr"] == "Ticket"]
    return dict(worldMissions=[], batchMissionGroup=dict(desc="", tips="", batchMissions=[]),
                missions=replaced, municipalMissionGroup=[])


def with_replaced_missions(table, variant):
    by_id = {m["id"]: m for m in variant["missions"]}
    return dict(table, missions=[by_id.get(m["id"], m) for m in table["missions"]])


def mission_steps(table):
    return table["missions"] + [s for t in table["municipalMissionGroup"] for s in t["missions"]]


def mission_text_keys(table):
    group = table["batchMissionGroup"]
    return {m["desc"] for m in mission_steps(table)} | {group["desc"], group["tips"]}


def mission_texts(table):
    """Text key -> (English, Chinese) of every mission of the table whose kind has a text."""
    texts = {}
    for m in mission_steps(table):
        kind = m["conditionTypeStr"]
        what, ref = KIND_SUBJECT[kind]
        building, unit = None, None
        if what == "unit":
            unit = game_texts.unit_name(UNIT_BY_ID[ref]["const"])
            building = game_texts.BUILDING_TEXTS[BUILDINGS[ref // 100][2]]
        elif what == "building":
            building = game_texts.BUILDING_TEXTS[BUILDINGS[ref][2]]
        elif kind not in game_texts.MISSION_TEXTS:
            continue            # reported with the other keys that have no text
        texts[m["desc"]] = game_texts.mission_text(kind, m["conditionValue"], building, unit)
    seen = {}
    for m in table["missions"]:     # the rows of one world's missions panel read apart
        text = texts.get(m["desc"], ("",))[0]
        other = seen.setdefault((m["id"] // 1000, text), m["id"])
        if text and other != m["id"]:
            raise SystemExit("missions %d and %d read the same: %s" % (other, m["id"], text))
    return texts


def make_mission_files(worlds, managers):
    """MissionData and its variants, each checked as the game would play it."""
    table = make_missions(worlds)
    taskcoin = missions_taskcoin_variant(table)
    t3 = missions_t3_variant(table)
    check_missions(table, worlds, managers, report=PACING_REPORT)
    for playable in (taskcoin, with_replaced_missions(table, t3)):
        check_missions(playable, worlds, managers)
    return {"MissionData": table, "BTest/MissionData": taskcoin, "T3Test/MissionData": t3}


# ---------------------------------------------------------------------------
# Global file
# ---------------------------------------------------------------------------

def make_global():
    g = {}
    g["levels"] = [dict(id=i, mapId=1 + (i - 1) // 10, showAd=1 if i % 3 == 0 else 0)
                   for i in range(1, 31)]
    g["worldConfigs"] = [
        dict(id=1, icon="world_card_1", unlockStar=0, Kstar=1.0,
             NameLanguageType="World_1_Name", DescLanguageType="World_1_Desc"),
        dict(id=2, icon="world_card_2", unlockStar=4, Kstar=1.0,
             NameLanguageType="World_2_Name", DescLanguageType="World_2_Desc"),
        dict(id=3, icon="world_card_3", unlockStar=9, Kstar=1.0,
             NameLanguageType="World_3_Name", DescLanguageType="World_3_Desc"),
    ]
    g["adsConfig"] = dict(masterSwitch=1, retryAdSeq=[5, 10, 20], retryAdPeriod=30,
                          noNextLevelAdsDays=1, nextLevelSafeDuration=120, InterstitialTime=90,
                          dayAdsPackPanel=3, loginAdsPackPanel=1)
    g["loadingConfig"] = dict(MinLoadtime=3.0, RefreshTime=2.5,
                              LoadingTipTextId=["Loading_Tip_%d" % i for i in range(1, 7)],
                              LoadingWorld_1NameText="World_1_Name",
                              LoadingWorld_2NameText="World_2_Name",
                              LoadingWorld_3NameText="World_3_Name")
    # typeId: the collected customer ("type1") or relic ("type2") the row opens.
    g["unlockDatas"] = [
        dict(id=1, typeName="type1", typeId=1, order=0, needLevel=0, ad=0, level=1,
             ticketText="Unlock_Ticket", ticketBoughtText="Unlock_TicketBought"),
        dict(id=2, typeName="type1", typeId=3, order=1, needLevel=2, ad=0, level=0,
             ticketText="Unlock_Ticket", ticketBoughtText="Unlock_TicketBought"),
        dict(id=3, typeName="type2", typeId=3, order=2, needLevel=3, ad=1, level=0,
             ticketText="Unlock_Ticket", ticketBoughtText="Unlock_TicketBought"),
        dict(id=4, typeName="type1", typeId=4, order=3, needLevel=3, ad=0, level=0,
             ticketText="Unlock_Ticket", ticketBoughtText="Unlock_TicketBought"),
        dict(id=5, typeName="type2", typeId=5, order=4, needLevel=4, ad=1, level=0,
             ticketText="Unlock_Ticket", ticketBoughtText="Unlock_TicketBought"),
        dict(id=6, typeName="type1", typeId=6, order=5, needLevel=5, ad=0, level=0,
             ticketText="Unlock_Ticket", ticketBoughtText="Unlock_TicketBought"),
        dict(id=7, typeName="type2", typeId=7, order=6, needLevel=5, ad=1, level=0,
             ticketText="Unlock_Ticket", ticketBoughtText="Unlock_TicketBought"),
        dict(id=8, typeName="type1", typeId=7, order=7, needLevel=6, ad=0, level=0,
             ticketText="Unlock_Ticket", ticketBoughtText="Unlock_TicketBought"),
    ]
    g["mayors"] = [dict(id=1, nameid="Mayor_Name", talls=[
        dict(id=i, desc="mayor line %d" % i, value="Mayor_Talk_%d" % i, isAutoStip=True,
             duration=3.0) for i in range(1, 5)])]
    g["collectionCustomer"] = [
        dict(Id=i + 1, icon="customer_%02d" % (i + 1), model="Customer_%02d" % (i + 1),
             Name="Collection_Customer_%02d" % (i + 1), UnlockType=ut, UnlockLevel=ul,
             Order=i + 1, Explain="Collection_Customer_%02d_Explain" % (i + 1))
        for i, (ut, ul) in enumerate([("Init", 0), ("Init", 0), ("10", 2), ("11", 2),
                                      ("Star", 1), ("12", 3), ("13", 3), ("Star", 2),
                                      ("14", 3), ("Star", 3), ("17", 2), ("Star", 5)])]
    g["collectionRelics"] = [
        dict(Id=i + 1, icon="relic_%02d" % (i + 1), model="Relic_%02d" % (i + 1),
             Name="Collection_Relic_%02d" % (i + 1), UnlockType=ut, UnlockLevel=ul,
             Order=i + 1, Explain="Collection_Relic_%02d_Explain" % (i + 1))
        for i, (ut, ul) in enumerate([("Init", 0), ("Init", 0), ("13", 2), ("Star", 1),
                                      ("13", 3), ("Star", 2), ("16", 3), ("Star", 3),
                                      ("18", 2), ("Star", 4)])]
    # A card reward names the manager whose cards it gives (directorId).
    g["collectionRelicsRewards"] = [
        dict(RewardId=i + 1, conditionValue=c, rewardTypeStr=t, rewardValue=v, **more)
        for i, (c, t, v, more) in enumerate([(2, "Diamond", 20, {}), (4, "Coin", 10, {}),
                                             (6, "FreeChest", 1, {}),
                                             (8, "EpicCard", 1, {"directorId": 4}),
                                             (10, "RareChest", 1, {})])]
    g["collectionCustomerRewards"] = [
        dict(RewardId=i + 1, conditionValue=c, rewardTypeStr=t, rewardValue=v)
        for i, (c, t, v) in enumerate([(2, "Diamond", 20), (4, "Coin", 10), (6, "FreeChest", 1),
                                       (8, "Diamond", 50), (10, "RareChest", 1),
                                       (12, "EpicChest", 1)])]
    g["dailyLoginData"] = [make_daily_login(with_tickets=True)]
    g["chests"] = make_chests(diamond_scale=1.0)
    g["chestItems"] = [
        dict(id=1, chestItemType="Money", name="Chest_Item_Money", minCount=20, maxCount=40,
             specifiedCardId=0),
        dict(id=2, chestItemType="Coin", name="Chest_Item_Coin", minCount=2, maxCount=6,
             specifiedCardId=0),
        dict(id=3, chestItemType="RareCard", name="Chest_Item_RareCard", minCount=1, maxCount=3,
             specifiedCardId=0),
        dict(id=4, chestItemType="RareCard", name="Chest_Item_RareCard", minCount=1, maxCount=3,
             specifiedCardId=0),
        dict(id=5, chestItemType="EpicCard", name="Chest_Item_EpicCard", minCount=1, maxCount=2,
             specifiedCardId=0),
        dict(id=6, chestItemType="Money", name="Chest_Item_Money", minCount=60, maxCount=120,
             specifiedCardId=0),
        dict(id=7, chestItemType="Coin", name="Chest_Item_Coin", minCount=8, maxCount=16,
             specifiedCardId=0),
        dict(id=8, chestItemType="SpecifiedCard", name="Chest_Item_SpecifiedCard", minCount=1,
             maxCount=2, specifiedCardId=1),
        dict(id=9, chestItemType="Money", name="Chest_Item_Money", minCount=150, maxCount=300,
             specifiedCardId=0),
        dict(id=10, chestItemType="Coin", name="Chest_Item_Coin", minCount=20, maxCount=40,
             specifiedCardId=0),
    ]
    g["chestBlacklists"] = [dict(chestTypeStr="Free", lstCard=[12, 17]),
                            dict(chestTypeStr="Almost", lstCard=[])]
    g["diamondsValue"] = dict(coin=1, rareCard=15, epicCard=25)
    g["cdTimeData"] = dict(cemeteryResetTimeCd=30.0, loungeResetTimeCd=20.0)
    return g


# ---------------------------------------------------------------------------
# The roulette ("GameData/RouletteData")
# ---------------------------------------------------------------------------
# A wheel of 8 slots, each won once, offers 8 spins a day-wheel: the first free, then free
# after a wait (which an ad skips), an ad, and at last diamonds. Two resets a day (an ad, then
# diamonds) draw a new wheel. A wheel is filled from a recipe of the world's star level: coins
# and diamonds on every wheel, a manager card (rare or epic, one of the two at random), and the
# rest worth a number of customers' pay ("Income"), so that the money prize keeps pace with the
# venues. Worlds 2 and 3 have no recipes of their own: they draw world 1's recipe of their star
# level. Prize amounts grow with the star level in two tiers (stars 0-2, 3-5).
ROULETTE_SLOTS = 8
# cost row id -> (kind, price; for WaitToFree the seconds of the wait)
ROULETTE_COSTS = {1: ("Free", 0), 2: ("WaitToFree", 600), 3: ("ADS", 0), 4: ("WaitToFree", 1800),
                  5: ("ADS", 0), 6: ("Diamond", 10), 7: ("Diamond", 20), 8: ("Diamond", 30),
                  9: ("Diamond", 40)}
ROULETTE_SPIN_COSTS = [1, 2, 3, 4, 5, 6, 7, 8]
ROULETTE_RESET_COSTS = [3, 9]
# Prizes by tier: (type, amounts, in-roulette weight, slot weight). The slot weight makes the big
# prizes land less often.
ROULETTE_TIERS = {
    0: dict(Coin=[5, 10, 15], Diamond=[5, 10], Income=[10, 20, 30, 40], Cards=1),
    1: dict(Coin=[15, 30, 45], Diamond=[10, 20], Income=[30, 60, 90, 120], Cards=2),
}
ROULETTE_SLOT_WEIGHT = [40, 25, 15, 10]    # by the amount's rank in its list
ROULETTE_RARE_MANAGERS = [1, 2, 3, 5, 6]
ROULETTE_EPIC_MANAGERS = [4, 7, 9]
# Recipe entries: (pool kind, priority, least slots, slot bound); the last priority takes the
# slots left.
ROULETTE_RECIPE = [("Coin", 1, 2, 4), ("Diamond", 2, 1, 3), ("RareDirector", 3, 1, 2),
                   ("EpicDirector", 3, 1, 2), ("Income", 4, 1, 1)]
ROULETTE_STAR_LEVELS = range(0, 6)
# The icon of each prize kind: the registry's currency and card pictures.
ROULETTE_ICONS = dict(Money="Money", Coin="Coin", Diamond="Diamond", Income="Money",
                      RareDirector="RareCard", EpicDirector="EpicCard")


def make_roulette():
    """The roulette table from the design above."""
    things, arrays, contents = [], [], []
    for tier, design in sorted(ROULETTE_TIERS.items()):
        pools = {}
        for kind in ("Coin", "Diamond", "Income"):
            ids = []
            for rank, amount in enumerate(design[kind]):
                tid = 1001 + len(things)
                things.append(dict(Id=tid, ThingTypeName=kind, Number=amount,
                                   RouletteWeight=ROULETTE_SLOT_WEIGHT[rank],
                                   InRouletteWeight=10))
                ids.append(tid)
            pools[kind] = ids
        for kind, managers in (("RareDirector", ROULETTE_RARE_MANAGERS),
                               ("EpicDirector", ROULETTE_EPIC_MANAGERS)):
            ids = []
            for manager in managers:
                tid = 1001 + len(things)
                things.append(dict(Id=tid, ThingTypeName="Director_%d" % manager,
                                   Number=design["Cards"], RouletteWeight=10,
                                   InRouletteWeight=10))
                ids.append(tid)
            pools[kind] = ids
        pool_ids = {}
        for kind, ids in pools.items():
            pool_ids[kind] = 10 * (tier + 1) + len(pool_ids) + 1
            arrays.append(dict(Id=pool_ids[kind], RouletteDescribe=kind, ThingIdList=ids))
        for star in ROULETTE_STAR_LEVELS:
            if (star >= 3) != (tier == 1):
                continue
            contents.append(dict(WorldID=1, StartNumber=star, RouletteList=[
                dict(Arrayid=pool_ids[kind], Priority=pr, MinNumber=lo, MaxNumber=hi)
                for kind, pr, lo, hi in ROULETTE_RECIPE]))
    table = dict(
        rouletteOriginData=dict(MaxNumber=ROULETTE_SLOTS, CostIds=ROULETTE_SPIN_COSTS,
                                ResetCostId=ROULETTE_RESET_COSTS),
        rouletteExtractCost=[dict(id=i, CostType=k, CostNumber=n)
                             for i, (k, n) in sorted(ROULETTE_COSTS.items())],
        rouletteArrays=arrays, rouletteThings=things, rouletteContents=contents,
        thingIcons=[dict(ThingTypeName=k, IconName=v) for k, v in ROULETTE_ICONS.items()])
    problems = roulette_problems(table)
    if problems:
        raise SystemExit("roulette table:\n  " + "\n  ".join(problems))
    return table


def roulette_problems(table):
    """What the roulette's rules need of its table: unique keys, every cost row named, a spin
    price per slot, and pools large enough for the slots their entries can fill."""
    out = []
    origin = table["rouletteOriginData"]
    slots = origin["MaxNumber"]
    for member, key in (("rouletteExtractCost", "id"), ("rouletteArrays", "Id"),
                        ("rouletteThings", "Id")):
        keys = [r[key] for r in table[member]]
        if len(keys) != len(set(keys)):
            out.append("%s: a key stands twice" % member)
    recipes = [(c["StartNumber"], c["WorldID"]) for c in table["rouletteContents"]]
    if len(recipes) != len(set(recipes)):
        out.append("rouletteContents: a (star level, world) pair stands twice")
    costs = {r["id"] for r in table["rouletteExtractCost"]}
    for cid in origin["CostIds"] + origin["ResetCostId"]:
        if cid not in costs:
            out.append("cost row %d is missing" % cid)
    if len(origin["CostIds"]) < slots:
        out.append("CostIds is shorter than MaxNumber")
    pools = {a["Id"]: a for a in table["rouletteArrays"]}
    things = {t["Id"] for t in table["rouletteThings"]}
    for content in table["rouletteContents"]:
        entries = content["RouletteList"]
        # One entry of each priority makes the wheel: the slots it needs at least and at most.
        by_priority = {}
        for e in entries:
            by_priority.setdefault(e["Priority"], []).append(e["MinNumber"])
        least = sum(min(v) for v in by_priority.values())
        most_needed = sum(max(v) for v in by_priority.values())
        for e in entries:
            pool = pools.get(e["Arrayid"])
            if pool is None:
                out.append("recipe (%d, %d) names pool %d" % (content["StartNumber"],
                                                               content["WorldID"], e["Arrayid"]))
                continue
            last = e["Priority"] == max(x["Priority"] for x in entries)
            most = slots - least + e["MinNumber"] if last else \
                e["MinNumber"] + max(0, e["MaxNumber"] - e["MinNumber"] - 1)
            if len(pool["ThingIdList"]) < most:
                out.append("pool %d holds %d prizes for up to %d slots" % (
                    pool["Id"], len(pool["ThingIdList"]), most))
            for tid in pool["ThingIdList"]:
                if tid not in things:
                    out.append("pool %d names prize %d" % (pool["Id"], tid))
        if most_needed > slots:
            out.append("recipe (%d, %d) needs more slots than the wheel has" % (
                content["StartNumber"], content["WorldID"]))
    return out


# ---------------------------------------------------------------------------
# The battle pass ("GameData/battle_pass_data")
# ---------------------------------------------------------------------------
# One season (module 1) of 14 days on the wall clock, opened once per installation by the HUD's
# feature gate and shared by the three worlds. A burial earns one point of pass experience.
# Levels run from 0 (where the season starts, nothing to earn) to 29; reaching level L from L - 1
# takes 30 + 10 x L points, about 5,200 burials in all, so a player who buries some 150 customers
# an hour of play reaches the top level only late in the season. A level can be bought with
# diamonds: the full step from level L costs 10 + 2 x L, less the share of it already earned.
# Every level, the starting one included, pays a normal reward and a premium one (the premium
# track is the store's premium-pass product): coins and diamonds by turns on the normal track,
# with a free chest every fifth level and a rare chest at 15 and 25; on the premium track more
# diamonds and coins, a manager card every fifth level (a named rare manager, an epic one at 10
# and 20) and an epic chest at the top. A card reward names its manager in `specialId`.
BP_SEASON_HOURS = 14 * 24
BP_LEVELS = 30


def bp_level_ex(level):
    return 0 if level == 0 else 30 + 10 * level


def bp_normal_reward(level):
    if level in (15, 25):
        return ("RareChest", 1, 0)
    if level > 0 and level % 5 == 0:
        return ("FreeChest", 1, 0)
    if level % 2 == 0:
        return ("Coin", 3 + level // 6, 0)
    return ("Diamond", 10 + level // 3, 0)


def bp_premium_reward(level):
    if level == BP_LEVELS - 1:
        return ("EpicChest", 1, 0)
    if level in (10, 20):
        return ("EpicCard", 1, ROULETTE_EPIC_MANAGERS[level // 10 - 1])
    if level > 0 and level % 5 == 0:
        return ("RareCard", 2, ROULETTE_RARE_MANAGERS[(level // 5) % len(ROULETTE_RARE_MANAGERS)])
    if level % 2 == 0:
        return ("Diamond", 20 + level, 0)
    return ("Coin", 8 + level // 4, 0)


def make_battle_pass():
    """The battle-pass table from the design above."""
    levels, rewards = [], []
    for lv in range(BP_LEVELS):
        row = dict(level=lv, lvEx=bp_level_ex(lv), skipLvCost=10 + 2 * lv)
        for track, make, base in (("normalRewards", bp_normal_reward, 1000),
                                  ("premiumRewards", bp_premium_reward, 2000)):
            kind, count, special = make(lv)
            rewards.append(dict(id=base + lv, rewardType=kind, rewardCount=count,
                                specialId=special))
            row[track] = [base + lv]
        levels.append(row)
    table = dict(dataModules=[dict(id=1, hours=float(BP_SEASON_HOURS), bPLevels=levels,
                                   rewardItems=rewards)])
    problems = battle_pass_problems(table)
    if problems:
        raise SystemExit("battle pass table:\n  " + "\n  ".join(problems))
    return table


BP_REWARD_TYPES = {"Money", "Diamond", "Coin", "Ticket", "FreeChest", "RareChest", "EpicChest",
                   "RareCard", "EpicCard"}


def battle_pass_problems(table):
    """What the pass's rules need of its table: module 1, level rows numbered by their index
    from a start of 0 experience, a positive requirement on every later row, reward rows of a
    payable type for every id a level names, and card rewards that name a manager of their
    quality."""
    out = []
    modules = {m["id"]: m for m in table["dataModules"]}
    if 1 not in modules:
        return ["no module 1"]
    module = modules[1]
    if module["hours"] <= 0:
        out.append("the season has no hours")
    levels = module["bPLevels"]
    rewards = {r["id"]: r for r in module["rewardItems"]}
    if len(rewards) != len(module["rewardItems"]):
        out.append("a reward id stands twice")
    for i, row in enumerate(levels):
        if row["level"] != i:
            out.append("row %d holds level %d" % (i, row["level"]))
        if (row["lvEx"] != 0) if i == 0 else (row["lvEx"] <= 0):
            out.append("level %d needs %d experience" % (i, row["lvEx"]))
        for track in ("normalRewards", "premiumRewards"):
            if not row[track] or row[track][0] not in rewards:
                out.append("level %d: %s names no reward" % (i, track))
    cards = {"RareCard": ROULETTE_RARE_MANAGERS, "EpicCard": ROULETTE_EPIC_MANAGERS}
    for r in module["rewardItems"]:
        if r["rewardType"] not in BP_REWARD_TYPES or r["rewardCount"] <= 0:
            out.append("reward %d: %d of %s" % (r["id"], r["rewardCount"], r["rewardType"]))
        if r["rewardType"] in cards and r["specialId"] not in cards[r["rewardType"]]:
            out.append("reward %d names no %s manager" % (r["id"], r["rewardType"]))
    return out


def make_daily_login(with_tickets):
    days = [("Diamond", 20, 0), ("Coin", 5, 0), ("Ticket", 1, 20), ("FreeChest", 1, 0),
            ("Diamond", 40, 0), ("Ticket", 2, 20), ("RareChest", 1, 0)]
    if not with_tickets:
        days = [(("Diamond", n * dr, 0) if name == "Ticket" else (name, n, 0))
                for name, n, dr in days]
    return dict(id=1, dailyReward=[dict(name=n, reward=r, diamondsReplace=d) for n, r, d in days])


def make_chests(diamond_scale):
    return [
        dict(id=1, chestTypeStr="Free", name="Chest_Free", icon="chest_free", modle="Chest_Free",
             rareCardCount=2, epicCardCount=0,
             openCost=dict(resourceTypeStr="Diamond", useValue=0), itemIdList=[1, 2, 3]),
        dict(id=2, chestTypeStr="Rare", name="Chest_Rare", icon="chest_rare", modle="Chest_Rare",
             rareCardCount=6, epicCardCount=1,
             openCost=dict(resourceTypeStr="Diamond", useValue=int(150 * diamond_scale)),
             itemIdList=[6, 7, 3, 4, 5]),
        dict(id=3, chestTypeStr="Epic", name="Chest_Epic", icon="chest_epic", modle="Chest_Epic",
             rareCardCount=12, epicCardCount=4,
             openCost=dict(resourceTypeStr="Diamond", useValue=int(400 * diamond_scale)),
             itemIdList=[9, 10, 8, 3, 4, 5]),
    ]


# ---------------------------------------------------------------------------
# Other files
# ---------------------------------------------------------------------------

def make_profit():
    return dict(incomeRatio=[1.0, 1.2, 1.5, 2.0], moneyRatio=[1.0, 1.5, 2.0, 3.0],
                diamondRatio=[1.0, 1.5, 2.0], coinRatio=[1.0, 1.5, 2.0],
                timemachineRatio=[1.0, 1.5, 2.0], income=1.0, money=1.0, diamond=1.0,
                coin=1.0, timemachine=1.0)


def product(pid, name, reward, cost, label="", ptype=0, loc=1, **extra):
    d = dict(productId=pid, productName=name, reward=reward, cost=cost, label=label,
             productType=ptype, isLocalization=loc)
    d.update(extra)
    return d


def gift(pid, name, cost, money=0, diamonds=0, coin=0, ticket=0, chest_type=0, chest_n=0,
         noads=0, off=100.0, res=0.0, ptype=1):
    return product(pid, name, 0, cost, ptype=ptype, addResurrectionTime=res, rewardMoney=money,
                   rewardDiamonds=diamonds, rewardCoin=coin, rewardTicket=ticket,
                   rewardChestType=chest_type, rewardChestNumber=chest_n,
                   noAdsDurationTime=noads, Off_Number=off)


def manager_product(pid, name, reward, cost, lang, diamond_cost, ads=10, ptype=1):
    return product(pid, name, reward, cost, ptype=ptype, langueageId_Name=lang + "_Name",
                   langueageId_Content=lang + "_Content", diamondCost=diamond_cost,
                   AdNumber=ads)


def time_machine_customers(figures):
    """A time machine pays its reward times one customer's charge: its reward is the hours it
    stands for times the customers the balance model serves in an hour of play, over the worlds'
    playthroughs."""
    return round(sum(f["customersPerHour"] for f in figures.values()) / len(figures))


def make_shop(customers_per_hour):
    s = {}
    s["adChestReward"] = product("ad_chest", "Free chest", 1, 0.0, loc=0, adReward=1,
                                 adCount=3, adCD=600)
    s["chestReward"] = [product("chest_rare", "Rare chest", 1, SHOP_DIAMONDS["chest_rare"],
                                ptype=2, loc=0),
                        product("chest_epic", "Epic chest", 1, SHOP_DIAMONDS["chest_epic"],
                                label="MostPopular", ptype=2, loc=0)]
    s["adDiamondsReward"] = product("ad_diamonds", "Free diamonds", 10, 0.0, loc=0, adReward=10,
                                    adCount=5, adCD=300)
    s["diamondsDatas"] = [
        product("diamonds_1", "Handful of diamonds", 80, 0.99, label="BasePrices"),
        product("diamonds_2", "Pouch of diamonds", 500, 4.99),
        product("diamonds_3", "Bag of diamonds", 1200, 9.99, label="MostPopular"),
        product("diamonds_4", "Chest of diamonds", 2600, 19.99),
        product("diamonds_5", "Vault of diamonds", 7000, 49.99),
        product("diamonds_6", "Mountain of diamonds", 15000, 99.99)]
    s["ticketsDatas"] = [product("tickets_%d" % (k + 1), "%d ad tickets" % n, n, price)
                         for k, (n, price) in enumerate(SHOP_TICKET_PACKS)]
    s["timeMachine"] = [
        product("timemachine_%d" % (k + 1), "%d hour%s of income" % (h, "" if h == 1 else "s"),
                h * customers_per_hour, diamonds, ptype=2, loc=0)
        for k, (h, diamonds) in enumerate(SHOP_TIME_MACHINES)]
    s["coinDatas"] = [product("coin_%d" % (k + 1), "%d coins" % n, n, diamonds, ptype=2, loc=0)
                      for k, (n, diamonds) in enumerate(SHOP_COIN_PACKS)]
    s["giftBagData"] = gift("new_giftbag", "New player gift bag", 1.99, money=5000,
                            diamonds=200, coin=20, chest_type=2, chest_n=1, off=20.0)
    s["noAds"] = gift("no_ads", "No ads", 4.99, diamonds=100, noads=0, off=100.0)
    s["premiumPass"] = gift("premium_pass", "Premium pass", 9.99, off=100.0)
    s["experienceTicketsData"] = product("experience_tickets", "Ad ticket trial", 3, 0.99)
    s["offlineDirector"] = [
        manager_product("offlinemanager_%dh" % h, "Offline manager %dh" % h, h, dollars,
                        "Shop_OfflineDirector%d" % h, diamonds)
        for h, dollars, diamonds in OFFLINE_MANAGER_HOURS]
    s["salesDirector"] = [
        manager_product("sales_director_1", "Sales manager", 500, 2.99, "Shop_SalesDirector1",
                        600),
        manager_product("sales_director_2", "Senior sales manager", 1000, 5.99,
                        "Shop_SalesDirector2", 1100, ads=20)]
    s["specialDirector"] = gift("special_director", "Special manager", 9.99, diamonds=300,
                                off=50.0)
    s["noadsAndOfflineDirector"] = gift("noads_and_offlineDirector", "No ads and offline manager",
                                        9.99, diamonds=300, off=60.0)
    s["ResourcePack"] = gift("resourcepack_1", "Resource pack", 4.99, money=20000, diamonds=300,
                             coin=40, chest_type=2, chest_n=2, off=40.0)
    s["NewbiePackList"] = [
        gift("newbiepack_1", "Beginner pack", 0.99, money=3000, diamonds=100, coin=10,
             chest_type=1, chest_n=1, off=20.0),
        gift("newbiepack_2", "Starter pack", 2.99, money=10000, diamonds=300, coin=30,
             chest_type=2, chest_n=1, off=30.0)]
    s["HalloweenPack"] = gift("halloween_pack", "Halloween pack", 3.99, diamonds=400, coin=40,
                              chest_type=3, chest_n=1, off=40.0)
    s["ValentinePack"] = gift("valentine_pack", "Valentine pack", 3.99, diamonds=400, coin=40,
                              chest_type=3, chest_n=1, off=40.0)
    s["EasterPack"] = gift("easter_pack", "Easter pack", 3.99, diamonds=400, coin=40,
                           chest_type=3, chest_n=1, off=40.0)
    s["adsDiamondsDatas"] = [product("ads_diamonds_1", "Diamonds for ads", 80, 0.0, loc=0,
                                     adCount=5),
                             product("ads_diamonds_2", "More diamonds for ads", 200, 0.0, loc=0,
                                     adCount=10)]
    return dict(shopData=s)


# Effect keys of each building's manager: own income key and an
# efficiency key.
MANAGER_BUILDINGS = [  # id, building, quality, employType, condition, income key, second key
    (1, 10, 1, "level", 2, "parking_income", "parking_all_income"),
    (2, 11, 1, "level", 2, "reception_income", "reception_new_customer"),
    (3, 12, 1, "level", 2, "church_income", "church_all_income"),
    (4, 13, 2, "star", 1, "morgue_income", "morgue_jewel_drop"),
    (5, 14, 1, "level", 3, "cemetery_income", "cemetery_efficiency"),
    (6, 15, 1, "level", 2, "stafflounge_income", "stafflounge_move_speed"),
    (7, 16, 2, "star", 2, "vault_income", "vault_all_income"),
    (8, 17, 1, "level", 2, "memorial_income", "memorial_efficiency"),
    (9, 18, 2, "level", 2, "cremator_income", "cremator_furnace_efficiency"),
    (10, 19, 1, "level", 2, "crematorIdle_income", "cremationIdle_all_income"),
    (11, 20, 1, "level", 2, "boneash_income", "boneAsh_all_income"),
    (12, 21, 2, "all_star", 8, "buggy_income", "whiteCar_all_income"),
    (13, 23, 1, "level", 2, "cemetery_all_income", "customer_walk_speed_addition"),
    (14, 24, 1, "level", 2, "createship_speed", "upgrade_cost_reduction"),
    (15, 25, 2, "level", 2, "salute_income", "salute_efficiency"),
    (16, 26, 1, "level", 2, "bartizan_income", "bartizan_efficiency"),
    (17, 27, 2, "event", 0, "carriage_income", "electric_vehicle_income"),
]
MANAGER_NAMES = {1: "Parker", 2: "Grace", 3: "Father Elias", 4: "Madame Rouge", 5: "Old Digger",
                 6: "Sergeant Bear", 7: "Mr. Penny", 8: "Sister Lily", 9: "Ember",
                 10: "Quiet Tom", 11: "Urna", 12: "Buggy Bill", 13: "Hollow Jack",
                 14: "Shipwright Ola", 15: "Admiral Salt", 16: "Archer Wren",
                 17: "Coachman Finn"}


def make_managers():
    datas = []
    for mid, bid, quality, etype, cond, key1, key2 in MANAGER_BUILDINGS:
        rows = []
        for lv in range(1, 6):
            effects = [key1] if lv < 3 else [key1, key2]
            values = [500 * lv] + ([250 * (lv - 2)] if lv >= 3 else [])
            rows.append(dict(level=lv, effect=effects,
                             effectExplain=["Effect_" + e for e in effects],
                             effectValues=values,
                             needBuildLevel=0 if lv == 1 else min(lv, 4),
                             needLevelType="level" if lv < 5 else "all_star",
                             needLevelCount=0 if lv < 5 else 6,
                             needCoin=0 if lv == 5 else 10 * lv * quality,
                             needExp=0 if lv == 5 else 5 * lv * quality,
                             needUpgradeType="card"))
        datas.append(dict(id=mid, name=MANAGER_NAMES[mid], NamdLanguageId="Director_%d_Name" % mid,
                          headIconName="director_%d" % mid, modelName="Director_%d" % mid,
                          holdType=0, quality=quality, isBuild=1, actOn=bid, employType=etype,
                          employCondition=cond, unlockCount=5 * quality,
                          decLanguageId="Director_%d_Desc" % mid, order=1,
                          directorUpgradeData=rows,
                          effectSpriteName="gain_" + BUILDINGS[bid][1].lower()))
    texts = [dict(buildId=bid, titleName="DirectorBlock_%d" % bid,
                  languageId=BUILDINGS[bid][2], iconName="block_%d" % bid)
             for bid in TABLE_ORDER]
    return dict(directorDatas=datas, directorTextData=texts)


# ---------------------------------------------------------------------------
# A/B variants (only those authored)
# ---------------------------------------------------------------------------

def ab_building_variant(world, base):
    """BTest: building levels that cost 30 % fewer coins; OneSum values raised."""
    out = {}
    for bid in TABLE_ORDER:
        member = BUILDINGS[bid][0]
        rows = base.get(member)
        if not rows:
            continue
        out[member] = [dict(r, upgradeCost=int(r["upgradeCost"] * 0.7)) for r in rows]
    out["starLevelRelationConfig"] = [
        dict(r, OneSumDiamonds=r["OneSumDiamonds"] + 5, OneSumCoins=r["OneSumCoins"] + 2)
        for r in base["starLevelRelationConfig"]]
    return out


def ab_global_variant():
    g = {}
    g["collectionRelicsRewards"] = [
        dict(RewardId=i + 1, conditionValue=c, rewardTypeStr=t, rewardValue=v)
        for i, (c, t, v) in enumerate([(2, "Diamond", 30), (4, "Coin", 15), (6, "RareChest", 1),
                                       (8, "Diamond", 80), (10, "EpicChest", 1)])]
    g["collectionCustomerRewards"] = [
        dict(RewardId=i + 1, conditionValue=c, rewardTypeStr=t, rewardValue=v)
        for i, (c, t, v) in enumerate([(2, "Diamond", 30), (4, "Coin", 15), (6, "RareChest", 1),
                                       (8, "Diamond", 80), (10, "EpicChest", 1),
                                       (12, "EpicChest", 2)])]
    g["chests"] = make_chests(diamond_scale=0.8)
    g["diamondsValue"] = dict(coin=2, rareCard=12, epicCard=20)
    return g


# ---------------------------------------------------------------------------
# Languages
# ---------------------------------------------------------------------------

def collect_record_keys(global_data, worlds, managers):
    keys = set()
    for wc in global_data["worldConfigs"]:
        keys.update([wc["NameLanguageType"], wc["DescLanguageType"]])
    keys.update(global_data["loadingConfig"]["LoadingTipTextId"])
    for m in global_data["mayors"]:
        keys.add(m["nameid"])
        keys.update(t["value"] for t in m["talls"])
    for table in ("collectionCustomer", "collectionRelics"):
        for row in global_data[table]:
            keys.update([row["Name"], row["Explain"]])
    for w in worlds.values():
        for b in w["buildingModle"]:
            keys.add(b["LanguageId"])
        for u in w["unitModle"]:
            keys.update(k for k in (u["LanguageId"], u["describe"], u["buyDescribe"]) if k)
        keys.update(t["value"] for t in w["guideTalls"]["talls"])
        for a in w["sceneModuleUnlockDatas"]:
            keys.update([a["NameLangId"], a["explainText"]])
    for d in managers["directorDatas"]:
        keys.update([d["NamdLanguageId"], d["decLanguageId"]])
        for r in d["directorUpgradeData"]:
            keys.update(r["effectExplain"])
    for t in managers["directorTextData"]:
        keys.add(t["languageId"])
    return keys


def make_language_files(record_keys, shop, extra_texts):
    text_data = game_texts.language_text_record()
    keys = set(record_keys)
    keys.update(game_texts.keys_of_language_text(text_data))
    keys.update(game_texts.CODE_TEXTS)
    for lst in ("offlineDirector", "salesDirector"):
        for p in shop["shopData"][lst]:
            keys.update([p["langueageId_Name"], p["langueageId_Content"]])
    en, zh = game_texts.texts_for(sorted(keys), extra_texts)
    return text_data, en, zh


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def dump(obj):
    """Compact JSON with one top-level member per line and one array row per line: small enough
    to load fast, and still a diff that shows which rows changed."""
    def compact(v):
        return json.dumps(v, ensure_ascii=False, separators=(",", ":"))
    if not isinstance(obj, dict):
        return compact(obj) + "\n"
    lines = []
    for key, value in obj.items():
        if isinstance(value, list) and value and isinstance(value[0], dict):
            rows = ",\n".join(compact(row) for row in value)
            lines.append(compact(key) + ":[\n" + rows + "\n]")
        else:
            lines.append(compact(key) + ":" + compact(value))
    return "{\n" + ",\n".join(lines) + "\n}\n"


def build_all():
    files = {}
    g = make_global()
    files["game_data"] = g
    worlds = {}
    for world in (1, 2, 3):
        data = make_world_file(world)
        worlds[world] = data
        files["game_scene_data_%d" % world] = data
    files["profitData"] = make_profit()
    t3 = {"dailyLoginData": [make_daily_login(with_tickets=False)]}
    files["T3Test/game_data"] = t3
    managers = make_managers()
    files["managerdata"] = managers
    roulette = make_roulette()
    files["RouletteData"] = roulette
    battle_pass = make_battle_pass()
    files["battle_pass_data"] = battle_pass
    # A/B folder BTest (value 1): building tables and star sums of every world,
    # collection rewards, chests and manager diamond prices.
    files["BTest/game_data"] = ab_global_variant()
    for world in (1, 2, 3):
        files["BTest/game_scene_data_%d" % world] = ab_building_variant(world, worlds[world])
    missions = make_mission_files(worlds, managers)
    files.update(missions)
    figures = check_balance(g, worlds, missions["MissionData"], roulette, managers, battle_pass)
    # What the game's playthrough test of world 1 compares with.
    files["BalanceFigures"] = dict(world1=figures[1])
    shop = make_shop(time_machine_customers(figures))
    files["ShopData"] = shop
    # Languages.
    record_keys = collect_record_keys(g, worlds, managers)
    record_keys.update(mission_text_keys(missions["MissionData"]))
    text_data, en, zh = make_language_files(record_keys, shop,
                                            mission_texts(missions["MissionData"]))
    files["Language_Text"] = text_data
    files["Language_data"] = dict(languageCorrespondings=[
        dict(Language="English", LanguageJson="GameData/Language/English",
             LanguageLogo="UI/Logo/logo_en", LanguageSpin="UI/Roulette/spin_en"),
        dict(Language="ChineseSimplified", LanguageJson="GameData/Language/ChineseSimplified",
             LanguageLogo="UI/Logo/logo_zh", LanguageSpin="UI/Roulette/spin_zh"),
    ])
    files["Language_Setting"] = dict(languageInformation=[
        dict(LanguageName="English", des="English"),
        dict(LanguageName="ChineseSimplified", des="简体中文"),
    ])
    files["Language/English"] = dict(datas=[dict(Type=k, Language=v) for k, v in en])
    files["Language/ChineseSimplified"] = dict(datas=[dict(Type=k, Language=v) for k, v in zh])
    check_ints(files)
    return {name + ".json": dump(generated_files.marked("tools/gen_game_data.py", obj))
            for name, obj in files.items()}


def mission_rewards(world, table):
    """(minute, coins, diamonds, money, manager cards by manager id) of each batch of the world:
    what its missions and the batch pay, due once the batches so far have had their planned
    minutes."""
    by_id = {m["id"]: m for m in table["missions"]}
    batches = {b["id"]: b for b in table["batchMissionGroup"]["batchMissions"]}
    wm = next(w for w in table["worldMissions"] if w["id"] == world)
    out, minute = [], 0
    for design, bid in zip(MISSION_PLAN[world], wm["batchMissionIds"]):
        minute += planned_minutes(world, design)
        rows = [by_id[mid] for mid in batches[bid]["missionIds"]] + [batches[bid]]
        paid = {k: sum(r["rewardValue"] for r in rows if r["rewardTypeStr"] == k)
                for k in ("Coin", "Diamond", "Money")}
        cards = {}
        for r in rows:
            if r["rewardTypeStr"] in CARD_REWARDS and r.get("rewardId"):
                cards[r["rewardId"]] = cards.get(r["rewardId"], 0) + r["rewardValue"]
        out.append((minute, paid["Coin"], paid["Diamond"], paid["Money"], cards))
    return out


def check_balance(global_data, worlds, missions, roulette, managers, battle_pass):
    """Plays every world on the balance model; fails the run on a rule it breaks.  Gives the
    continuous player's figures by world."""
    members = {bid: BUILDINGS[bid][0] for bid in BUILDINGS}
    # The pass's season opens in world 1; what is left of it after world 1 is not counted.
    played = []
    for world, wd in sorted(worlds.items()):
        groups = {a["id"]: a["group"] for a in AREAS[world]}
        played.append((world, balance_model.World(world, wd, global_data,
                                                  mission_rewards(world, missions), groups,
                                                  members, roulette, managers,
                                                  battle_pass if world == 1 else None)))
    lines, problems, figures = balance_model.run(played)
    if BALANCE_REPORT:
        print("\n".join(lines))
    if problems:
        raise SystemExit("balance check failed:\n  " + "\n  ".join(problems))
    return figures


def check_ints(obj, path="$"):
    if isinstance(obj, dict):
        for k, v in obj.items():
            check_ints(v, path + "." + k)
    elif isinstance(obj, list):
        for i, v in enumerate(obj):
            check_ints(v, "%s[%d]" % (path, i))
    elif isinstance(obj, int) and not isinstance(obj, bool):
        if not -2**31 <= obj <= INT_MAX:
            raise SystemExit("integer out of 32-bit range at " + path)
    elif isinstance(obj, float) and not math.isfinite(obj):
        raise SystemExit("non-finite number at " + path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    ap.add_argument("--out", default=OUT_DIR)
    ap.add_argument("--pacing", action="store_true",
                    help="print the estimated minutes of every mission batch")
    ap.add_argument("--balance", action="store_true",
                    help="print the balance model's report of every world")
    args = ap.parse_args()
    global PACING_REPORT, BALANCE_REPORT
    PACING_REPORT = args.pacing
    BALANCE_REPORT = args.balance
    outputs = build_all()
    stale = generated_files.sync(args.out, outputs, args.check)
    return generated_files.report(stale, len(outputs), args.check, "generated game data files",
                                  "tools/gen_game_data.py")


if __name__ == "__main__":
    sys.exit(main())
