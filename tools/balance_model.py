"""Balance model of the generated tables: a greedy player plays each world over money, coins,
diamonds and time, with no ads and with a modest number of ads.

The player reinvests at once: every building level the stars and coins allow, then the cheapest
money purchase (an item, an item level, an area, a repair), waiting for income when it is short.
Income is what the customers pay at the venues of their visit and the tip each leaves in the tip
vault, collected at once.  Play comes in sessions; between two the player is away and collects the
offline payout when coming back.  Coins come from star rewards, repairs, missions (each batch's
rewards once its planned minutes have been played), the daily login and, with ads, the coin ad;
when a building level lacks coins the player exchanges diamonds at the world's coin price.  Each
day the player also takes the roulette's spins that cost no diamonds (the ads player its ad
spins too) and is paid the wheel's average coins and diamonds per spin.  In world 1 the battle
pass opens when the progress points reach the gate's sum; each burial in the first cemetery then
earns a point of pass experience, and the coins and diamonds of the normal track are claimed as
each level is reached, while the season's hours (play and time away) last.  Chest contents, the
roulette's manager cards and its money prizes, the pass's chests and cards and its premium track
are random, bought or left out, so the model errs on the slow side.  The managers of the world
that the missions' card rewards allow are hired, and upgraded with the coins left once the
building levels the coins allow are bought, while the detail pop-up's gate allows it (as the
game's playthrough player does); a hired manager whose building is open writes his level's
effects into an effect table, which the income, the tips, the service times, the arrivals and the
unit prices read as the game's venues read it.  Each world starts with no manager hired.

The continuous player plays on without sessions, offline pay, daily logins or ads: its figures
(playthrough_figures()) are what the game's own playthrough test of world 1 compares with.

Used by gen_game_data.py: run() gives the report (`gen_game_data.py --balance` prints it), the
problems that fail the generation and the continuous player's figures; the mission pacing takes
parking_limit() and team_limit().  Standard library only.
"""

import math

# How the model player plays.
SESSION_MINUTES = 60          # active minutes of one session
AWAY_HOURS = 4                # hours away between two sessions
SESSIONS_PER_DAY = 3          # sessions of one day: a daily login each day
# The modest ad player: per hour of play, this many double-income ads (each doubles income for
# the ad's effective time) and coin ads (each pays the star level's coins); the offline payout is
# doubled by an ad.
ADS_PER_HOUR = dict(Double=2, ASumOfCoin=1)
# Share of the customers that the open area venues take after the morgue (the rest is buried in
# the first cemetery), by the area's first building.
AREA_SHARE = {17: 0.5, 23: 0.3, 24: 0.3}

# Rules the tables must keep (no-ads player unless said otherwise).
FIRST_UPGRADE_LIMIT_S = 60            # seconds until the first purchase, with ads or without
LONGEST_WAIT_LIMIT_MIN = 30           # minutes of active play between two purchases, the same
OFFLINE_8H_MIN_ACTIVE_MIN = 30        # 8 h away pay at least this many minutes of active income
WORLD_HOURS = {1: (6, 12), 2: (15, 30), 3: (25, 50)}   # hours to complete, no ads
ADS_SPEED_UP = (0.5, 0.95)            # with ads a world takes this share of the no-ads time

# The start income of the continuous player: money the customers pay (services and tips) in this
# window of minutes, per minute (from the third minute, once the first customers have passed
# every venue).
START_INCOME_MINUTES = (2, 7)

# Parking: a customer's car holds one parking space for the whole visit, so the open spaces over
# the visit's length bound the customers served.  One parking item opens a row of this many
# spaces; a visit lasts the service times of these units and this many seconds of driving,
# walking and queueing, as measured in the game's world-1 playthrough.
PARKING_UNIT = 1001
SPACES_PER_PARKING_ITEM = 3
VISIT_SERVICE_UNITS = [1102, 1302, 1407, 1408]
VISIT_TRAVEL_SECONDS = 240

# Pallbearers: a team carries one coffin at a time, from the morgue to the grave, and walks back to
# the staff lounge to rest there for the rest time of unit 1502.  Besides the burial itself
# (units 1407 and 1408) a trip takes this many seconds of walking and waiting, as measured in the
# game's world-1 playthrough; most of it is waiting for the body and the family, so the team speed
# (unit 1503) hardly shortens it and is left out.
TEAM_TRIP_SECONDS = 92

# A customer's waits: the service times of the stages of a visit, on the main path and at each
# open area's venues for the area's share of the customers (the cemetery's digging and burial
# for the share buried there).
MAIN_WAIT_UNITS = [1102, 1302]
BURIAL_WAIT_UNITS = [1407, 1408]
AREA_WAIT_UNITS = {17: [1702, 1802, 1803, 1804], 23: [2305, 2306], 24: [2402, 2502, 2602]}

# Units whose purchases the model cannot see pay, left out of the rule that every item bought
# changes the model's income or waits at some point of the playthrough. A stage's capacity (its
# places, and the grave rows' and urn rooms' resets) would shorten the waits only where
# customers queue for it, and the model has no queues at those stages: the church's pews, the
# graves, the crematorium's waiting seats, the urn rooms, the shuttle cars, the second
# cemetery's graves, the ships and the carriages.
CAPACITY_UNITS = {1201, 1401, 1402, 1404, 1901, 2002, 2003, 2101, 2301, 2302, 2304, 2401, 2701}
NOT_SEEN_TO_PAY = CAPACITY_UNITS | {
    # A pallbearer trip is measured as a whole, most of it waiting for the body and the family.
    1503,
    # The model collects every tip at once; the vault's size counts only for the tips paid on
    # coming back, which the model leaves out, and its offline time only lengthens the absence
    # that pays, which the continuous player never has.
    1601, 1602,
}


# The manager effects, as the game's readers apply them.  Income: a unit's charge c pays
# trunc((own + 1 + venue-wide + "all_module_income") x c).
INCOME_KEYS = {
    1001: ("parking_income", "parking_all_income"),
    1101: ("reception_income", "reception_all_income"),
    1105: ("reception_flower_income", "reception_all_income"),
    1202: ("church_income", "church_all_income"),
    1301: ("morgue_income", "morgue_all_income"),
    1504: ("stafflounge_income", "staffLounge_all_income"),
    1403: ("cemetery_income", "cemetery_all_income"),
    1406: ("electric_vehicle_income", None),
    1701: ("memorial_income", "memorial_all_income"),
    1801: ("cremator_income", "cremation_all_income"),
    1902: ("crematorIdle_income", "cremationIdle_all_income"),
    2001: ("boneash_income", "boneAsh_all_income"),
    2102: ("buggy_income", "whiteCar_all_income"),
    2303: ("cemetery_income", "cemetery_all_income"),
    2501: ("salute_income", None),
    2601: ("bartizan_income", None),
    2702: ("carriage_income", None),
}
VAULT_KEYS = ("vault_income", "vault_all_income")
ALL_INCOME = "all_module_income"
# Service timers that run (1 + value) times as fast, and durations shortened by (1 - value).
TIMER_KEYS = {1407: "cemetery_efficiency", 1408: "cemetery_efficiency",
              2305: "cemetery_efficiency", 2306: "cemetery_efficiency",
              1702: "memorial_efficiency", 1802: "cremator_furnace_efficiency",
              1803: "cremator_Ash_efficiency", 2402: "createship_speed",
              2502: "salute_efficiency", 2602: "bartizan_efficiency"}
SHORTENED_KEYS = {1404: "cemetery_efficiency", 1804: "cremator_cooling_efficiency"}
NEW_CUSTOMER = "reception_new_customer"    # share of spawns that bring one more customer
COST_REDUCTION = "upgrade_cost_reduction"  # a unit bought with money costs trunc((1 - v) x price)
# Effects the model has no measure for: walking and carrying speeds (the visit's travel and the
# pallbearers' trip are measured as wholes) and the relic drops it leaves out.
UNMODELLED_KEYS = {"stafflounge_move_speed", "customer_walk_speed_addition",
                   "morgue_jewel_drop", "morgue_jewel_income", "church_pianoplayer_income"}
MODELLED_KEYS = ({k for pair in INCOME_KEYS.values() for k in pair if k} | set(VAULT_KEYS) |
                 {ALL_INCOME, NEW_CUSTOMER, COST_REDUCTION} | set(TIMER_KEYS.values()) |
                 set(SHORTENED_KEYS.values()) | UNMODELLED_KEYS)


def effect_value(units):
    """A configured bonus (in 1/10000) as the game writes it: rounded to 4 decimals."""
    return round(units * 0.0001, 4)


VAULT_OFFLINE_ITEM = 16021  # the vault's offline unit: its time raises the offline cap

# Items every world opens for free at its start (in world 1 at the end or skip of the newbie
# guide): the first reception desk and the first dressing room.
FREE_START_ITEMS = [11011, 13011]



def parking_limit(parking_items, service_seconds):
    """Customers a minute that the open parking spaces allow, a visit taking the service
    seconds of VISIT_SERVICE_UNITS and VISIT_TRAVEL_SECONDS."""
    return 60.0 * SPACES_PER_PARKING_ITEM * parking_items / (VISIT_TRAVEL_SECONDS +
                                                             service_seconds)


def arrivals_limit(flow_seconds, spawn_draw, button_seconds):
    """Customers a minute that arrive: the spawn loop's (the passenger-flow time less a draw of
    the star level's range, at least a second apart) and the new-customer button's, tapped
    whenever its cool-down has passed."""
    lo, hi = spawn_draw
    flow = int(flow_seconds)
    draws = range(lo, max(lo + 1, hi))
    mean = sum(max(1, flow - d if flow - d >= 2 else 1) for d in draws) / len(draws)
    return 60.0 / mean + 60.0 / max(1.0, button_seconds)


def team_limit(teams, rest_seconds, burial_seconds):
    """Customers a minute that the pallbearer teams carry, each resting and burying its coffin
    besides its trip."""
    return 60.0 * teams / (rest_seconds + burial_seconds + TEAM_TRIP_SECONDS)


# The units on the main path whose items charge every customer, and where each area's
# customers pay instead of the first cemetery.
PATH_UNITS = [1001, 1101, 1105, 1202, 1301, 1504]
CEMETERY_UNITS = [1403, 1406]
AREA_UNITS = {17: [1701, 1801, 1902, 2001, 2102], 23: [2303], 24: [2501, 2601, 2702]}


class World:
    """The tables of one world, indexed."""

    def __init__(self, world, wd, global_data, mission_rewards, area_groups, building_member,
                 roulette=None, managers=None, battle_pass=None):
        self.world, self.wd = world, wd
        self.roulette = roulette
        listed = wd.get("sceneSetting", {}).get("directorIds", [])
        # The managers who work in this world, in table order (the order their posts write in).
        self.managers = [d for d in (managers or {}).get("directorDatas", [])
                         if d["id"] in listed and d["directorUpgradeData"]]
        self.pass_levels, self.pass_rewards, self.pass_hours = [], {}, 0.0
        if battle_pass:
            module = next(m for m in battle_pass["dataModules"] if m["id"] == 1)
            self.pass_levels = module["bPLevels"]
            self.pass_rewards = {r["id"]: r for r in module["rewardItems"]}
            self.pass_hours = module["hours"]
        self.pass_gate = wd["sumValueUnlockSetting"]["battlePassSumValue"]
        self.units = {d["id"]: d for d in wd["unitData"]}
        self.rows = {}
        for member, field in (("upgradeChargeTables", "chargeTables"),
                              ("upgradeTimeTables", "timeTables"),
                              ("upgradeSpeedTables", "speedTables"),
                              ("upgradeUnlockCountTables", "unlockCountTableMsgs")):
            for t in wd[member]:
                self.rows[t["id"]] = t[field]
        self.buildings = {b["buildingID"]: wd[building_member[b["buildingID"]]]
                          for b in wd["buildingModle"]}
        self.areas = [(a, area_groups[a["id"]]) for a in wd["sceneModuleUnlockDatas"]]
        self.stars = wd["starLevelRelationConfig"]
        self.coin_price = global_data["diamondsValue"]["coin"]
        self.login = global_data["dailyLoginData"][0]["dailyReward"]
        self.mission_rewards = mission_rewards      # [(minute, coins, diamonds, money, cards)]
        events = {e["id"]: e for e in wd["repairEventTable"]["repairEvents"]}
        self.repairs = [events[eid] for p in wd["repairTable"]["repairPoints"]
                        for eid in p["repairEventsId"]]
        self.repairs.sort(key=lambda e: e["id"])      # the generator orders them by when due


class Player:
    """One playthrough of a world."""

    def __init__(self, w, ads, sessions=True):
        self.w, self.ads, self.in_sessions = w, ads and sessions, sessions
        origin = w.wd["originBuildData"]
        self.money = float(origin["originMoney"])
        self.diamonds = origin["origindiamond"]
        self.coins = 0
        self.t = 0.0                       # seconds of active play
        self.level = {}                    # data id -> level (0: not bought)
        self.building = {}
        self.open_areas, self.building_areas = set(), {}   # area id -> seconds when it opens
        self.star = 0
        self.star_times, self.area_times = {}, {}
        self.last_purchase, self.longest_wait = 0.0, 0.0
        self.longest_wait_for = ""
        self.first_purchase = None
        self.next_reward = 0               # index into the mission rewards
        self.repairs_done = 0
        self.sessions = 0
        self.service_limited = 0.0         # seconds in which a service, not arrivals, limits
        self.offline_checks = []           # (star, pay 1 h, pay 8 h, income per minute)
        self.dead_end = None
        self.paid_off = {}                 # data id -> whether one of its purchases paid
        self.pts = 0.0                     # progress points, kept as purchases add them
        self.earned = 0.0                  # money the customers paid
        self.served = 0.0                  # customers served
        self.earned_at = {}                # minute of START_INCOME_MINUTES -> earned by then
        self.cards = {}                    # manager id -> cards held
        self.manager_level = {}            # manager id -> level (absent: not hired)
        self.effects = {}                  # the effect table of the hired managers at their posts
        self.pass_open_at = None           # seconds of play and away when the pass opened
        self.pass_ex, self.pass_level = 0.0, -1
        for bid in w.buildings:
            if not any(bid in group for _, group in w.areas):
                self.set_building(bid, 1)
        for did in FREE_START_ITEMS:
            self.level[did] = 1
            self.pts += w.units[did]["unlockValue"]
        self.open_free_items()

    # ---- tables ----

    def caps(self, bid):
        row = self.w.buildings[bid][self.building[bid] - 1]
        return dict(zip(row["unitDataIDList"], row["maxLevel"]))

    def set_building(self, bid, level):
        opened = bid not in self.building
        self.building[bid] = level
        if opened:
            self.update_effects()
        for did in self.caps(bid):
            self.level.setdefault(did, 0)
        self.open_free_items()

    def open_free_items(self):
        changed = True
        while changed:
            changed = False
            for did, lv in self.level.items():
                if lv == 0 and self.w.units[did]["unlockCost"] == 0 and self.buyable(did):
                    self.level[did], changed = 1, True
                    self.pts += self.w.units[did]["unlockValue"]

    def buyable(self, did):
        u = self.w.units[did]
        pred = u["predecessorDataID"]
        return did in self.caps(did // 1000) and (pred == 0 or self.level.get(pred, 0) > 0)

    def value(self, did, field):
        rows = self.w.rows[did]
        return rows[min(max(1, self.level.get(did, 0)), len(rows)) - 1][field]

    def opened(self, unit):
        return [did for did, lv in self.level.items() if did // 10 == unit and lv > 0]

    def mean_charge(self, unit):
        items = self.opened(unit)
        return sum(self.income(unit, self.value(d, "charge")) for d in items) / len(items) \
            if items else 0.0

    def seconds(self, unit):
        did = unit * 10 + 1
        return self.timed(unit, self.value(did, "time")) if did in self.w.rows else 0.0

    def count(self, unit, origin):
        did = unit * 10 + 1
        return origin + max(0, self.level.get(did, 0) - 1) * self.value(did, "count") \
            if did in self.w.rows else origin

    def points(self):
        return self.pts

    # ---- managers ----

    def update_effects(self):
        """The effect table as the posts write it: each hired manager whose building is open
        writes his level's row, later managers of the table over earlier ones."""
        table = {}
        for d in self.w.managers:
            lv = self.manager_level.get(d["id"], 0)
            if lv > 0 and d["actOn"] in self.building:
                row = d["directorUpgradeData"][lv - 1]
                for key, units in zip(row["effect"], row["effectValues"]):
                    table[key] = effect_value(units)
        self.effects = table

    def effect(self, key):
        return self.effects.get(key, 0.0)

    def upgrade_gate_open(self, d, lv):
        """The detail pop-up's gate of a manager at level lv: his building's level for the
        current and the next row, or the stars of an "all_star" row (this world's: the model
        plays each world on its own)."""
        rows = d["directorUpgradeData"]
        row, nxt = rows[lv - 1], rows[lv]      # asked only below full level
        if row["needBuildLevel"] != 0 or row["needLevelType"] == "level":
            b = self.building.get(d["actOn"], 0)
            return b >= row["needBuildLevel"] and b >= nxt["needBuildLevel"]
        if row["needLevelType"] == "all_star":
            return self.star >= row["needLevelCount"]
        return True

    def train_managers(self):
        """Hires every manager whose cards allow it; upgrades those whose cards and coins allow
        it while the gate is open."""
        changed = False
        for d in self.w.managers:
            mid, rows = d["id"], d["directorUpgradeData"]
            if mid not in self.manager_level and self.cards.get(mid, 0) > 0 and \
                    self.cards[mid] >= d["unlockCount"]:
                self.cards[mid] -= d["unlockCount"]
                self.manager_level[mid] = 1
                changed = True
            while 0 < self.manager_level.get(mid, 0) < len(rows):
                lv = self.manager_level[mid]
                row = rows[lv - 1]
                if self.cards.get(mid, 0) < row["needExp"] or self.coins < row["needCoin"] \
                        or not self.upgrade_gate_open(d, lv):
                    break
                self.cards[mid] -= row["needExp"]
                self.coins -= row["needCoin"]
                self.manager_level[mid] = lv + 1
                changed = True
        if changed:
            self.update_effects()

    def income(self, unit, charge):
        """What a charge of a unit pays with the manager effects."""
        keys = INCOME_KEYS.get(unit)
        if not keys:
            return charge
        own, wide = keys
        factor = self.effect(own) + 1.0 + (self.effect(wide) if wide else 0.0) + \
            self.effect(ALL_INCOME)
        return math.trunc(factor * charge)

    def timed(self, unit, seconds):
        """A service time with the manager effects on its timer."""
        if unit in TIMER_KEYS:
            return seconds / (1.0 + self.effect(TIMER_KEYS[unit]))
        if unit in SHORTENED_KEYS:
            return seconds * (1.0 - self.effect(SHORTENED_KEYS[unit]))
        return seconds

    def price(self, cost):
        """A unit bought with money, with the manager's cost reduction."""
        return max(0, math.trunc((1.0 - self.effect(COST_REDUCTION)) * cost))

    # ---- rates ----

    def arrivals_per_minute(self):
        extra = math.ceil(10 * self.effect(NEW_CUSTOMER) - 1e-9) / 10.0
        return arrivals_limit(self.seconds(1103), self.w.stars[self.star]["SpawnTime"],
                              self.seconds(1104)) * (1.0 + min(1.0, extra))

    def desks_per_minute(self):
        """Customers a minute the open reception desks serve, each at its own service time."""
        times = [self.timed(1102, self.value(d, "time")) for d in self.opened(1102)] or \
            [self.seconds(1102)]
        return sum(60.0 / t for t in times)

    def services_per_minute(self):
        origin = self.w.wd["originBuildData"]
        rooms = max(1, len(self.opened(1301)))
        graves = self.count(1401, origin["cemeteryRowCount"]) * \
            self.count(1402, origin["cemeteryColumnCount"])
        staff = self.count(1501, origin["staffLoungeCount"])
        grave_cycle = self.seconds(1407) + self.seconds(1408) + self.seconds(1404) / max(
            1, self.count(1402, origin["cemeteryColumnCount"]))
        # Buried share: the others go to the area venues, which are not the limit here.
        buried = 1.0 - sum(AREA_SHARE[g[0]] for a, g in self.w.areas if a["id"] in self.open_areas)
        return min(self.parking_per_minute(),
                   self.desks_per_minute(), 60.0 * rooms / self.seconds(1302),
                   team_limit(staff, self.seconds(1502), self.seconds(1407) + self.seconds(1408)),
                   60.0 * graves / grave_cycle / max(0.1, buried))

    def parking_per_minute(self):
        return parking_limit(len(self.opened(PARKING_UNIT)),
                             sum(self.service_seconds(u) for u in VISIT_SERVICE_UNITS))

    def service_seconds(self, unit):
        """A customer's service time at a unit: the mean of its open items' times (a customer
        takes whichever desk is free), its first item's while none is open."""
        times = [self.timed(unit, self.value(d, "time")) for d in self.opened(unit)]
        return sum(times) / len(times) if times else self.seconds(unit)

    def customers_per_minute(self):
        return min(self.arrivals_per_minute(), self.services_per_minute())

    def over_a_visit(self, measure, main, by_area, burial):
        """A customer's mean of `measure` over the units of a visit: those of the main path, each
        open area's for the share of the customers it takes, and the burial's for the share
        buried in the first cemetery."""
        total = sum(measure(u) for u in main)
        buried = 1.0
        for a, group in self.w.areas:
            if a["id"] in self.open_areas:
                share = AREA_SHARE[group[0]]
                buried -= share
                total += share * sum(measure(u) for u in by_area[group[0]])
        return total + buried * sum(measure(u) for u in burial)

    def per_customer(self):
        return self.over_a_visit(self.mean_charge, PATH_UNITS, AREA_UNITS, CEMETERY_UNITS)

    def tip(self):
        """The tip a customer leaves in the tip vault on leaving, which the player collects
        whenever it holds something: it grows with the square root of the progress points."""
        control = self.w.wd["userControl"]
        own, wide = VAULT_KEYS
        factor = self.effect(own) + 1.0 + self.effect(wide) + self.effect(ALL_INCOME)
        return (control["gratuityCoefficientA"] * math.sqrt(self.points()) +
                control["gratuityCoefficientB"]) * factor

    def income_per_second(self, with_ads=None):
        ads = self.ads if with_ads is None else with_ads
        boost = 1.0
        if ads:
            effective = next(a["EffectiveTime"] for a in self.w.wd["adsmessage"]
                             if a["AdsType"] == "Double")
            boost += min(1.0, ADS_PER_HOUR["Double"] * effective / 3600.0)
        return self.customers_per_minute() * (self.per_customer() + self.tip()) * boost / 60.0

    def offline_cap(self):
        """The longest absence that pays: the base cap and the vault's offline unit's time."""
        vault = self.value(VAULT_OFFLINE_ITEM, "time") if self.level.get(VAULT_OFFLINE_ITEM) else 0
        return self.w.wd["offlineConfig"]["offlineMaxSeconds"] + int(vault)

    def offline_pay(self, seconds):
        """The money of the x1 claim of an absence, as the offline offer pays it."""
        cfg = self.w.wd["offlineConfig"]
        if seconds < cfg["offlineMinSeconds"]:
            return 0
        counted = min(seconds, self.offline_cap())
        burials = int(counted / self.w.stars[self.star]["OfflineBurialTime"])
        # One visitor's price as the game counts it: the services of the visit and the tip.
        base_charge = sum(self.mean_charge(u) for u in PATH_UNITS + CEMETERY_UNITS[:1]) + \
            int(self.tip())
        return min(cfg["offlineProfitMax"], math.floor(base_charge * burials))

    # ---- purchases ----

    def money_options(self):
        """(cost, kind, ref) of everything money buys now."""
        out = []
        for did, lv in self.level.items():
            if lv == 0:
                if self.buyable(did):
                    out.append((self.price(self.w.units[did]["unlockCost"]), "item", did))
            elif lv < self.caps(did // 1000).get(did, 0):
                out.append((self.price(self.w.rows[did][lv - 1]["upgradeCost"]), "level", did))
        for a, group in self.w.areas:
            if a["id"] not in self.open_areas and a["id"] not in self.building_areas \
                    and self.star >= a["needStar"]:
                out.append((a["cost"], "area", a["id"]))
        if self.repairs_done < len(self.w.repairs):
            e = self.w.repairs[self.repairs_done]
            if self.repair_due(e):
                out.append((e["repairUsed"]["useValue"], "repair", e))
        return out

    def repair_due(self, event):
        if event["limitType"] == "Star":
            return self.star >= event["limitValue"]
        if event["limitType"] == "UpgradeValue":
            return self.points() >= event["limitValue"]
        return False          # a mission's repair: the missions are not played here

    def building_option(self):
        """The cheapest building level the stars allow: (coins, building) or None.  As in the
        upgrade panel, a building levels up only once every item of its level is bought and at
        that level's cap."""
        best = None
        for bid, b in self.building.items():
            rows = self.w.buildings[bid]
            full = all(self.level.get(did, 0) >= cap for did, cap in self.caps(bid).items())
            if b < len(rows) and rows[b - 1]["unlockStar"] <= self.star and full:
                cost = rows[b - 1]["upgradeCost"]
                if best is None or cost < best[0]:
                    best = (cost, bid)
        return best

    def bought(self, what):
        if self.first_purchase is None:
            self.first_purchase = self.t
        if self.t - self.last_purchase > self.longest_wait:
            self.longest_wait = self.t - self.last_purchase
            self.longest_wait_for = "%s at %.1f h" % (what, hours(self.t))
        self.last_purchase = self.t

    def buy_buildings(self):
        while True:
            option = self.building_option()
            if option is None:
                return
            cost, bid = option
            short = max(0, cost - self.coins)
            if short * self.w.coin_price > self.diamonds:
                return
            self.diamonds -= short * self.w.coin_price
            self.coins += short - cost
            self.pts += self.w.buildings[bid][self.building[bid] - 1]["upgradeValue"]
            self.set_building(bid, self.building[bid] + 1)
            self.bought("a level of building %d (coins)" % bid)
            self.update_stars()

    def buy(self, option):
        cost, kind, ref = option
        counted = kind in ("item", "level")
        if counted:
            points, star, before = self.pts, self.star, self.yield_of_items()
        self.apply(option)
        if counted:
            # The points and stars the purchase adds are set aside: they raise the tips and the
            # spawn rate whatever is bought.
            after_points, after_star = self.pts, self.star
            self.pts, self.star = points, star
            paid = self.yield_of_items() != before
            self.pts, self.star = after_points, after_star
            self.paid_off[ref] = self.paid_off.get(ref, False) or paid

    def yield_of_items(self):
        """What the items bought so far yield: the income a second, what a time away pays and
        how long a customer waits to be served."""
        return (round(self.income_per_second(), 9), self.offline_pay(AWAY_HOURS * 3600),
                round(self.waits(), 9))

    def waits(self):
        """The seconds of service a customer waits through on a visit, on average."""
        return self.over_a_visit(self.service_seconds, MAIN_WAIT_UNITS, AREA_WAIT_UNITS,
                                 BURIAL_WAIT_UNITS)

    def apply(self, option):
        cost, kind, ref = option
        self.money -= cost
        if kind == "item":
            self.level[ref] = 1
            self.pts += self.w.units[ref]["unlockValue"]
            self.open_free_items()
        elif kind == "level":
            self.pts += self.w.rows[ref][self.level[ref] - 1]["unitReward"]
            self.level[ref] += 1
        elif kind == "area":
            area = next(a for a, _ in self.w.areas if a["id"] == ref)
            self.building_areas[ref] = self.t + area["time"]
        else:
            self.repairs_done += 1
            for r in ref["repairRewards"]:
                self.credit(r["resourceTypeStr"], r["rewardValue"])
        self.bought("%s (money)" % kind)
        self.update_stars()

    def credit(self, kind, amount):
        if kind == "Coin":
            self.coins += amount
        elif kind == "Diamond":
            self.diamonds += amount
        elif kind == "Money":
            self.money += amount

    def update_stars(self):
        points = self.points()
        while self.star < 5 and points >= self.w.stars[self.star]["LevelUpgradeRange"]:
            self.star += 1
            self.star_times[self.star] = self.t
            # The star pop-up offers each level reached in turn; the player claims it at once, x1
            # (its chests' contents are left out, as all chests are).
            for r in self.w.wd["starRewards"][self.star - 1]["starRewards"]:
                self.credit(r["resourceTypeStr"], r["rewardValue"])
            income = self.income_per_second(with_ads=False) * 60
            self.offline_checks.append((self.star, self.offline_pay(3600),
                                        self.offline_pay(8 * 3600), income))

    def complete(self):
        if len(self.open_areas) < len(self.w.areas):
            return False
        if any(b < len(self.w.buildings[bid]) for bid, b in self.building.items()):
            return False
        return all(lv >= self.caps(did // 1000).get(did, 0) for did, lv in self.level.items())

    # ---- time ----

    def advance(self, seconds):
        """Plays on for the seconds, with the timed sources that fall due on the way."""
        end = self.t + seconds
        while self.t < end - 1e-6:
            step = min(end - self.t, self.next_event() - self.t)
            rate = self.income_per_second()
            if self.services_per_minute() < self.arrivals_per_minute():
                self.service_limited += step
            self.money += rate * step
            self.earned += rate * step
            self.served += self.customers_per_minute() * step / 60.0
            if self.pass_running():
                self.pass_ex += self.buried_share() * self.customers_per_minute() * step / 60.0
            self.t += step
            self.timed_sources()

    def next_event(self):
        times = [(self.sessions + 1) * SESSION_MINUTES * 60.0] if self.in_sessions else []
        times += [m * 60.0 for m in START_INCOME_MINUTES if m * 60.0 > self.t + 1e-9]
        times += list(self.building_areas.values())
        if self.next_reward < len(self.w.mission_rewards):
            times.append(self.w.mission_rewards[self.next_reward][0] * 60.0)
        return max(self.t + 1e-6, min(times)) if times else math.inf

    # ---- the battle pass (session player only) ----

    def wall_seconds(self):
        return self.t + self.sessions * AWAY_HOURS * 3600.0

    def pass_running(self):
        return self.pass_open_at is not None and \
            self.wall_seconds() - self.pass_open_at < self.w.pass_hours * 3600.0

    def buried_share(self):
        """The share of the customers buried in the first cemetery."""
        return 1.0 - sum(AREA_SHARE[group[0]] for a, group in self.w.areas
                         if a["id"] in self.open_areas)

    def pass_claims(self):
        """Opens the season at the gate's sum, then claims the normal rewards of the levels the
        experience has reached."""
        if not self.in_sessions or not self.w.pass_levels:
            return
        if self.pass_open_at is None:
            if self.w.pass_gate < 0 or self.points() < self.w.pass_gate:
                return
            self.pass_open_at = self.wall_seconds()
        need = sum(row["lvEx"] for row in self.w.pass_levels[:self.pass_level + 1])
        while self.pass_level + 1 < len(self.w.pass_levels):
            row = self.w.pass_levels[self.pass_level + 1]
            if self.pass_level >= 0 and need + row["lvEx"] > self.pass_ex:
                break
            need += row["lvEx"]
            self.pass_level += 1
            reward = self.w.pass_rewards.get(row["normalRewards"][0])
            if reward and row.get("useReward", 1) == 1:
                self.credit(reward["rewardType"], reward["rewardCount"])

    def timed_sources(self):
        self.pass_claims()
        for m in START_INCOME_MINUTES:
            if m not in self.earned_at and self.t + 1e-9 >= m * 60.0:
                self.earned_at[m] = self.earned
        while self.next_reward < len(self.w.mission_rewards) and \
                self.w.mission_rewards[self.next_reward][0] * 60.0 <= self.t + 1e-9:
            _, coins, diamonds, money, cards = self.w.mission_rewards[self.next_reward]
            self.coins += coins
            self.diamonds += diamonds
            self.money += money
            for mid, count in cards.items():
                self.cards[mid] = self.cards.get(mid, 0) + count
            self.next_reward += 1
        for aid, at in list(self.building_areas.items()):
            if at <= self.t + 1e-9:
                del self.building_areas[aid]
                self.open_areas.add(aid)
                self.area_times[aid] = self.t
                group = next(g for a, g in self.w.areas if a["id"] == aid)
                for bid in group:
                    self.set_building(bid, 1)
        session_end = (self.sessions + 1) * SESSION_MINUTES * 60.0
        if self.in_sessions and self.t + 1e-9 >= session_end:
            self.sessions += 1
            for aid in self.building_areas:         # a timed unlock runs on while away
                self.building_areas[aid] = max(self.t, self.building_areas[aid] - AWAY_HOURS * 3600)
            pay = self.offline_pay(AWAY_HOURS * 3600)
            self.money += pay * (2 if self.ads else 1)
            if self.sessions % SESSIONS_PER_DAY == 0:
                day = self.w.login[(self.sessions // SESSIONS_PER_DAY) % len(self.w.login)]
                self.credit(day["name"], day["reward"])
                coins, diamonds = roulette_day(self.w.roulette, self.w.world, self.star, self.ads)
                self.coins += coins
                self.diamonds += diamonds
            if self.ads:
                coins = self.w.stars[self.star]["OneSumCoins"]
                self.coins += ADS_PER_HOUR["ASumOfCoin"] * coins * SESSION_MINUTES // 60

    def play(self, limit_hours=200):
        self.update_stars()
        while not self.complete():
            if self.t > limit_hours * 3600:
                self.dead_end = "not complete after %d h" % limit_hours
                return self
            self.buy_buildings()
            self.train_managers()
            options = self.money_options()
            if not options:
                if self.building_areas or self.next_reward < len(self.w.mission_rewards) \
                        or self.building_option():
                    self.advance(max(1.0, min(self.next_event(), self.t + 3600) - self.t))
                    continue
                self.dead_end = "nothing to buy at %d stars" % self.star
                return self
            best = min(options, key=lambda o: o[0])
            rate = self.income_per_second()
            if best[0] > self.money:
                if rate <= 0:
                    self.dead_end = "no income"
                    return self
                self.advance(max(0.01, (best[0] - self.money) / rate))
                continue
            self.buy(best)
        return self


def roulette_day(table, world, star, ads):
    """(coins, diamonds) that one day's spins of the roulette pay on average at a star level: the
    spins that cost no diamonds (ad spins only for the ads player), each worth the average prize
    of a slot of the recipe's least coin and diamond slots."""
    if not table:
        return 0, 0
    recipes = {(c["StartNumber"], c["WorldID"]): c for c in table["rouletteContents"]}
    v = world
    while v > 0 and (star, v) not in recipes:
        v -= 1
    if v == 0:
        return 0, 0
    costs = {c["id"]: c["CostType"] for c in table["rouletteExtractCost"]}
    paid_by = ("Free", "WaitToFree", "ADS") if ads else ("Free", "WaitToFree")
    spins = sum(1 for cid in table["rouletteOriginData"]["CostIds"] if costs[cid] in paid_by)
    slots = table["rouletteOriginData"]["MaxNumber"]
    pools = {a["Id"]: a for a in table["rouletteArrays"]}
    things = {t["Id"]: t for t in table["rouletteThings"]}
    per_spin = {"Coin": 0.0, "Diamond": 0.0}
    for entry in recipes[(star, v)]["RouletteList"]:
        pool = pools[entry["Arrayid"]]
        if pool["RouletteDescribe"] not in per_spin:
            continue
        amounts = [things[t]["Number"] for t in pool["ThingIdList"]]
        per_spin[pool["RouletteDescribe"]] += entry["MinNumber"] * sum(amounts) / len(amounts) / slots
    return int(spins * per_spin["Coin"]), int(spins * per_spin["Diamond"])


def play_world(w):
    return Player(w, ads=False).play(), Player(w, ads=True).play()


def playthrough_figures(w):
    """What the continuous player shows of a world: the start income per minute (see
    START_INCOME_MINUTES), the seconds of play to each star and the customers served in an hour
    of its play."""
    p = Player(w, ads=False, sessions=False).play()
    first, last = START_INCOME_MINUTES
    income = (p.earned_at.get(last, 0.0) - p.earned_at.get(first, 0.0)) / (last - first)
    start = Player(w, ads=False, sessions=False)
    return dict(offlinePay8hAtStart=start.offline_pay(8 * 3600),
                startItems=sorted(did for did, lv in start.level.items() if lv > 0),
                startIncomeMinutes=list(START_INCOME_MINUTES),
                startIncomePerMinute=round(income, 1),
                starSeconds=[round(t) for _, t in sorted(p.star_times.items())],
                customersPerHour=round(3600.0 * p.served / p.t, 1))


def hours(seconds):
    return seconds / 3600.0


def report_lines(world, plain, ads):
    lines = ["world %d" % world]
    for name, p in (("no ads", plain), ("ads", ads)):
        if p.dead_end:
            lines.append("  %-6s dead end: %s (at %.1f h)" % (name, p.dead_end, hours(p.t)))
            continue
        stars = " ".join("%d*:%.1fh" % (s, hours(t)) for s, t in sorted(p.star_times.items()))
        areas = " ".join("area %d:%.1fh" % (a, hours(t)) for a, t in sorted(p.area_times.items()))
        lines.append("  %-6s complete %.1f h; first upgrade %.0f s; longest wait %.1f min for %s; "
                     "service-limited %.0f %%" % (name, hours(p.t), p.first_purchase or 0,
                                                  p.longest_wait / 60, p.longest_wait_for,
                                                  100 * p.service_limited / max(1, p.t)))
        lines.append("         %s; %s" % (stars, areas))
    for star, pay1, pay8, income in plain.offline_checks:
        lines.append("  offline at %d*: 1 h away %d, 8 h away %d = %.0f min of active income"
                     % (star, pay1, pay8, pay8 / income if income else 0))
    return lines


def world_problems(world, plain, ads, previous_hours):
    problems = []
    where = "world %d" % world
    for name, p in (("no-ads", plain), ("ads", ads)):
        if p.dead_end:
            problems.append("%s: dead end for the %s player: %s" % (where, name, p.dead_end))
    if plain.dead_end or ads.dead_end:
        return problems
    for name, p in (("no-ads", plain), ("ads", ads)):
        if p.first_purchase is None or p.first_purchase > FIRST_UPGRADE_LIMIT_S:
            problems.append("%s: first upgrade of the %s player after %.0f s"
                            % (where, name, p.first_purchase or -1))
        if p.longest_wait > LONGEST_WAIT_LIMIT_MIN * 60:
            problems.append("%s: the %s player waits %.1f min between purchases (%s)"
                            % (where, name, p.longest_wait / 60, p.longest_wait_for))
    unknown = sorted({k for d in plain.w.managers for row in d["directorUpgradeData"]
                      for k in row["effect"]} - MODELLED_KEYS)
    if unknown:
        problems.append("%s: manager effects the model does not know: %s"
                        % (where, " ".join(unknown)))
    lo, hi = WORLD_HOURS[world]
    if not lo <= hours(plain.t) <= hi:
        problems.append("%s: completes in %.1f h, %d-%d h wanted" % (where, hours(plain.t), lo,
                                                                    hi))
    if previous_hours is not None:
        for name, p, before in (("no-ads", plain, previous_hours[0]),
                                ("ads", ads, previous_hours[1])):
            if hours(p.t) <= before:
                problems.append("%s: %.1f h for the %s player, not longer than the world "
                                "before (%.1f h)" % (where, hours(p.t), name, before))
    share = ads.t / plain.t
    if not ADS_SPEED_UP[0] <= share <= ADS_SPEED_UP[1]:
        problems.append("%s: with ads the world takes %.0f %% of the no-ads time" % (where,
                                                                                  100 * share))
    for star, _, pay8, income in plain.offline_checks:
        if pay8 < OFFLINE_8H_MIN_ACTIVE_MIN * income:
            problems.append("%s: 8 h away at %d stars pay %d, below %d min of income (%.0f)"
                            % (where, star, pay8, OFFLINE_8H_MIN_ACTIVE_MIN,
                               OFFLINE_8H_MIN_ACTIVE_MIN * income))
    dead = sorted(did for did, paid in plain.paid_off.items()
                  if not paid and did // 10 not in NOT_SEEN_TO_PAY)
    if dead:
        problems.append("%s: bought items that never pay in the no-ads playthrough: %s"
                        % (where, " ".join(map(str, dead))))
    if plain.service_limited <= 0:
        problems.append("%s: arrivals limit income all the time; service upgrades earn nothing"
                        % where)
    return problems


def run(worlds):
    """worlds: [(world number, World)].  Gives (report lines, problems, the continuous player's
    figures by world)."""
    lines, problems, figures, previous = [], [], {}, None
    for world, w in worlds:
        plain, ads = play_world(w)
        lines += report_lines(world, plain, ads)
        figures[world] = f = playthrough_figures(w)
        lines.append("  continuous play: start income %.0f/min (minutes %d-%d); %s" % (
            f["startIncomePerMinute"], f["startIncomeMinutes"][0], f["startIncomeMinutes"][1],
            " ".join("%d*:%.1fh" % (i + 1, hours(t)) for i, t in enumerate(f["starSeconds"]))))
        problems += world_problems(world, plain, ads, previous)
        previous = None if plain.dead_end or ads.dead_end else (hours(plain.t), hours(ads.t))
    return lines, problems, figures
