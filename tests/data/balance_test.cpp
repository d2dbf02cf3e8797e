// No dead end in the shipped tables: playing greedily (every unit to its cap, every building
// level-up the stars allow, every area once its stars are reached) reaches all five stars of
// each world and the last level of every building. Progress points follow Part 4.102's count.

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
        int s = 0;
        for (const auto& row : gd.starLevelRelationConfig)
            s += progress >= row.LevelUpgradeRange;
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
