// No dead end in the shipped tables: playing greedily (every unit to its cap, every building
// level-up the stars allow, every area once its stars are reached) reaches all five stars of
// each world and the last level of every building. Progress points follow the building model's
// count.

#include <limits>
#include <set>

#include "data_test_support.hpp"

namespace {

using data_test::DataTest;

float UnitReward(const GameData& gd, const UnitData& d, int level) {
    auto pick = [level](const auto& rows) -> float {
        if (rows.empty()) return 0;
        std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(level), rows.size()) - 1;
        return rows[i].unitReward;
    };
    switch (static_cast<DataType>(d.dataType)) {
        case DataType::Charage:
            return pick(gd.idChargeTableDict.at(d.upgradeDataID).chargeTables);
        case DataType::Time:
            return pick(gd.idTimeTableDict.at(d.upgradeDataID).timeTables);
        case DataType::Speed:
            return pick(gd.idSpeedTableDict.at(d.upgradeDataID).speedTables);
        case DataType::UnlckCount:
            return pick(gd.idUnlockCountTableDict.at(d.upgradeDataID).unlockCountTableMsgs);
        case DataType::Function:
            return 0;
    }
    return 0;
}

// The most progress points reachable at the given building levels; a unit under a manager cap
// stops at the cap that holds before the manager is hired.
double Progress(const GameData& gd, const std::map<int, int>& levels) {
    double total = 0;
    for (const auto& [building, level] : levels) {
        const auto& rows = *gd.BuildingTable(building);
        for (int l = 1; l < level; ++l)
            total += rows[l - 1].upgradeValue;
        const BuildingDataTable& row = rows[level - 1];
        for (std::size_t i = 0; i < row.unitDataIDList.size(); ++i) {
            const UnitData& d = gd.idUnitDict.at(row.unitDataIDList[i]);
            int cap = row.maxLevel[i];
            const UnitModle& modle = gd.idUnitModleDict.at(d.unitID);
            if (modle.upgradelimitId > 0) {
                const UnitUpgradeLimit& limit = gd.idUnitUpgradeLimitDict.at(modle.upgradelimitId);
                if (!limit.limitLv.empty()) cap = std::min(cap, limit.limitLv.front());
            }
            if (cap <= 0) continue;
            if (d.unlockValue > 0.0001f) total += d.unlockValue;
            for (int l = 1; l < cap; ++l)
                total += UnitReward(gd, d, l);
        }
    }
    return total;
}

std::map<int, std::vector<int>> AreaGroups(int world) {
    if (world == 3) return {{1, {23}}, {2, {24, 25, 26, 27}}};
    return {{1, {17, 18, 19, 20, 21}}};
}

class Balance : public DataTest, public ::testing::WithParamInterface<int> {};

TEST_P(Balance, EveryStarBuildingLevelAndAreaIsReachable) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    ASSERT_TRUE(dc().Load(world));
    const GameData& gd = *dc().gd;
    const float kstar = gd.worldMessageDic.at(world).Kstar;
    std::map<int, int> levels;
    for (int b : {10, 11, 12, 13, 14, 15, 16})
        levels[b] = 1;
    std::set<int> openAreas;
    int stars = 0;
    for (bool changed = true; changed;) {
        changed = false;
        const double progress = Progress(gd, levels) * kstar;
        // The first five rows hold the thresholds of stars 1 to 5 (the last row is star 5's).
        int s = 0;
        for (std::size_t i = 0; i < std::min<std::size_t>(5, gd.starLevelRelationConfig.size());
             ++i)
            s += progress >= gd.starLevelRelationConfig[i].LevelUpgradeRange;
        if (s > stars) {
            stars = s;
            changed = true;
        }
        for (const auto& [id, group] : AreaGroups(world)) {
            const SceneModuleUnlockData& area = gd.sceneModuleUnlockDatasDict.at(id);
            if (area.needStar <= stars && !openAreas.count(id)) {
                openAreas.insert(id);
                for (int b : group)
                    levels[b] = 1;
                changed = true;
            }
        }
        for (auto& [building, level] : levels) {
            const auto& rows = *gd.BuildingTable(building);
            if (level < static_cast<int>(rows.size()) && rows[level - 1].unlockStar <= stars) {
                ++level;
                changed = true;
            }
        }
    }
    EXPECT_EQ(stars, 5);
    EXPECT_EQ(openAreas.size(), AreaGroups(world).size());
    for (const auto& [building, level] : levels)
        EXPECT_EQ(level, static_cast<int>(gd.BuildingTable(building)->size())) << building;
    // Costs grow faster than incomes, level by level, on every charge table.
    for (const auto& [id, table] : gd.idChargeTableDict) {
        const auto& rows = table.chargeTables;
        ASSERT_GE(rows.size(), 3u);
        const double costGrowth = double(rows[rows.size() - 2].upgradeCost) / rows[0].upgradeCost;
        const double chargeGrowth = double(rows.back().charge) / rows[0].charge;
        EXPECT_GT(costGrowth, chargeGrowth) << "charge table " << id;
    }
}

// The rewards of the mission table, read apart from the mission system (a layer above).
struct RewardRow {
    int id = 0;
    std::vector<int> missionIds;
    std::string rewardTypeStr;
    int rewardValue = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("missionIds", missionIds);
        v("rewardTypeStr", rewardTypeStr);
        v("rewardValue", rewardValue);
    }
};
struct RewardGroup {
    std::vector<RewardRow> batchMissions;
    template <class V>
    void Fields(V& v) {
        v("batchMissions", batchMissions);
    }
};
struct WorldRewards {
    int id = 0;
    int municipalMissionId = 0;
    std::vector<int> batchMissionIds;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("municipalMissionId", municipalMissionId);
        v("batchMissionIds", batchMissionIds);
    }
};
struct Track {
    int id = 0;
    std::vector<RewardRow> missions;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("missions", missions);
    }
};
struct MissionRewards {
    std::vector<WorldRewards> worldMissions;
    RewardGroup batchMissionGroup;
    std::vector<RewardRow> missions;
    std::vector<Track> municipalMissionGroup;
    template <class V>
    void Fields(V& v) {
        v("worldMissions", worldMissions);
        v("batchMissionGroup", batchMissionGroup);
        v("missions", missions);
        v("municipalMissionGroup", municipalMissionGroup);
    }
};

// What the missions of a world pay in all, by reward type. The table is read as a plain record,
// not through the loader, which would report every member that is not a reward as unread.
std::map<std::string, int> MissionPay(int world) {
    std::optional<MissionRewards> table;
    if (auto text = engine::Resources::LoadText("GameData/MissionData")) {
        EXPECT_TRUE(engine::json::Read(*text, table.emplace()).ok());
    }
    EXPECT_TRUE(table);
    std::map<std::string, int> pay;
    if (!table) return pay;
    std::map<int, const RewardRow*> missions, batches;
    for (const auto& m : table->missions)
        missions[m.id] = &m;
    for (const auto& b : table->batchMissionGroup.batchMissions)
        batches[b.id] = &b;
    for (const auto& w : table->worldMissions) {
        if (w.id != world) continue;
        for (int id : w.batchMissionIds) {
            const RewardRow& batch = *batches.at(id);
            pay[batch.rewardTypeStr] += batch.rewardValue;
            for (int m : batch.missionIds)
                pay[missions.at(m)->rewardTypeStr] += missions.at(m)->rewardValue;
        }
        for (const auto& track : table->municipalMissionGroup)
            if (track.id == w.municipalMissionId)
                for (const auto& step : track.missions)
                    pay[step.rewardTypeStr] += step.rewardValue;
    }
    return pay;
}

int TimeAt(const GameData& gd, int dataId, int level) {
    const auto& rows = gd.idTimeTableDict.at(dataId).timeTables;
    return static_cast<int>(rows[std::min<std::size_t>(level, rows.size()) - 1].time);
}

// Customers per minute the spawner sends at a star level with the passenger-flow time of a
// level of its billboard: one spawn per (flow time - the row's draw), at least 1 s apart.
double ArrivalsPerMinute(const GameData& gd, int star, int flowLevel) {
    const std::vector<int>& draw = gd.starLevelRelationConfigDict.at(star).SpawnTime;
    const int flow = TimeAt(gd, 11031, flowLevel);
    double seconds = 0;
    for (int d = draw.front(); d < std::max(draw.front() + 1, draw.back()); ++d)
        seconds += std::max(1, flow - d >= 2 ? flow - d : 1);
    return 60.0 * std::max(1, draw.back() - draw.front()) / seconds;
}

// The highest level of the billboard (data id 11031) that the hall's levels open at a star level.
int FlowLevelAt(const GameData& gd, int star) {
    const auto& hall = *gd.BuildingTable(11);
    std::size_t reach = 0;
    while (reach + 1 < hall.size() && hall[reach].unlockStar <= star)
        ++reach;
    const BuildingDataTable& row = hall[reach];
    for (std::size_t i = 0; i < row.unitDataIDList.size(); ++i)
        if (row.unitDataIDList[i] == 11031) return row.maxLevel[i];
    return 1;
}

// A player who watches no ads never runs out of coins: the coins of every building level are
// covered by the coins and diamonds (at the world's coin price) of star rewards, repairs and
// missions, without the daily login, chests or ads.
TEST_P(Balance, CoinsOfEveryBuildingLevelHaveSourcesWithoutAds) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    ASSERT_TRUE(dc().Load(world));
    const GameData& gd = *dc().gd;
    int need = 0;
    for (const auto& b : gd.buildingModle)
        for (const auto& row : *gd.BuildingTable(b.buildingID))
            need += row.upgradeCost;
    std::map<std::string, int> pay = MissionPay(world);
    for (const auto& star : gd.starRewards)
        for (const auto& r : star.starRewards)
            pay[r.resourceTypeStr] += r.rewardValue;
    for (const auto& e : gd.repairEventTable.repairEvents)
        for (const auto& r : e.repairRewards)
            pay[r.resourceTypeStr] += r.rewardValue;
    const int diamonds = pay["Diamond"] + gd.originBuildData.origindiamond;
    ASSERT_GT(gd.diamondsValue.coin, 0);
    EXPECT_GE(pay["Coin"] + diamonds / gd.diamondsValue.coin, need)
        << "coins " << pay["Coin"] << ", diamonds " << diamonds;
}

// What one customer pays at the first charges of the main path.
int FirstCharges(const GameData& gd) {
    int perCustomer = 0;
    for (int d : {10011, 11011, 12021, 13011, 14031})
        perCustomer += gd.idChargeTableDict.at(d).chargeTables.front().charge;
    return perCustomer;
}

// Coming back after 8 h pays the burials that the star level counts for the time away, more at
// each star level, and the payout's money cap is no lower than those burials at the first
// charges. (Offline pay is a come-back reward, not the main income: the balance model, which
// knows what the services let through, holds it to at least half an hour of active income.)
TEST_P(Balance, EightHoursAwayPayMoreAtEachStarWithinTheCap) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    ASSERT_TRUE(dc().Load(world));
    const GameData& gd = *dc().gd;
    const int counted = std::min(8 * 3600, gd.offlineConfig.offlineMaxSeconds);
    int burialsBefore = 0;
    for (int star = 0; star <= 5; ++star) {
        SCOPED_TRACE(star);
        const int burials = counted / gd.starLevelRelationConfigDict.at(star).OfflineBurialTime;
        EXPECT_GT(burials, burialsBefore);
        EXPECT_GE(gd.offlineConfig.offlineProfitMax, float(burials) * FirstCharges(gd));
        burialsBefore = burials;
    }
}

// The first purchase is within a minute of the start, and every level of the passenger-flow
// billboard and every star row changes how often customers come: at every star level, even with
// the billboard at the highest level the star opens, no draw takes the spawn interval down to its
// one-second floor, where those purchases would add nothing.
TEST_P(Balance, FirstUpgradeIsQuickAndNoSpawnDrawReachesTheOneSecondFloor) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    ASSERT_TRUE(dc().Load(world));
    const GameData& gd = *dc().gd;
    const double firstMinute =
        gd.originBuildData.originMoney + ArrivalsPerMinute(gd, 0, 1) * FirstCharges(gd);
    int cheapest = std::numeric_limits<int>::max();
    for (int d : {10011, 11011, 12021, 13011, 14031})
        cheapest = std::min(cheapest, gd.idChargeTableDict.at(d).chargeTables.front().upgradeCost);
    EXPECT_LE(cheapest, firstMinute);
    for (int star = 0; star <= 5; ++star) {
        const std::vector<int>& draw = gd.starLevelRelationConfigDict.at(star).SpawnTime;
        const int largestDraw = std::max(draw.front(), draw.back() - 1);
        EXPECT_GE(TimeAt(gd, 11031, FlowLevelAt(gd, star)) - largestDraw, 2) << "star " << star;
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, Balance, ::testing::Values(1, 2, 3));

// The first upgrades are affordable within a couple of minutes of play: the first level-ups of
// the first items cost at most what a handful of customers pay.
TEST_F(DataTest, EarlyUpgradesAreAffordable) {
    ASSERT_TRUE(dc().Load(1));
    const GameData& gd = *dc().gd;
    int perCustomer = 0;
    for (int d : {10011, 11011, 12021, 13011, 14031}) {
        perCustomer += gd.idChargeTableDict.at(d).chargeTables[0].charge;
    }
    for (int d : {10011, 11011, 12021, 13011, 14031, 11021, 13021}) {
        const UnitData& u = gd.idUnitDict.at(d);
        int cost = 0;
        if (u.dataType == static_cast<int>(DataType::Charage))
            cost = gd.idChargeTableDict.at(d).chargeTables[0].upgradeCost;
        else
            cost = gd.idTimeTableDict.at(d).timeTables[0].upgradeCost;
        EXPECT_LE(cost, 3 * perCustomer) << d;
    }
    EXPECT_LE(gd.idUnitDict.at(11012).unlockCost, 6 * perCustomer);
}

}  // namespace

namespace {

// Each world takes longer than the one before: all its upgrades together cost more, measured in
// what its customers pay at the start.
TEST_F(DataTest, EachWorldTakesLongerThanTheOneBefore) {
    double previousRatio = 0;
    for (int world = 1; world <= 3; ++world) {
        SCOPED_TRACE(world);
        data_test::ResetProcessState();
        prefs().SetInt("World", world);
        ASSERT_TRUE(dc().Load(world));
        const GameData& gd = *dc().gd;
        double costs = 0, firstCharges = 0;
        auto addCosts = [&costs](const auto& rows) {
            for (const auto& row : rows)
                costs += row.upgradeCost;
        };
        for (const auto& [id, table] : gd.idChargeTableDict) {
            firstCharges += table.chargeTables.front().charge;
            addCosts(table.chargeTables);
        }
        for (const auto& [id, table] : gd.idTimeTableDict)
            addCosts(table.timeTables);
        for (const auto& [id, table] : gd.idSpeedTableDict)
            addCosts(table.speedTables);
        for (const auto& [id, table] : gd.idUnlockCountTableDict)
            addCosts(table.unlockCountTableMsgs);
        for (const UnitData& d : gd.unitData)
            costs += d.unlockCost;
        const double ratio = costs / firstCharges;
        EXPECT_GT(ratio, 1.2 * previousRatio);
        previousRatio = ratio;
    }
}

}  // namespace
