/*
 * Tests the static BuildingLevelData interface against the tables of world 1 and an in-memory
 * preference store. The fixture loads both before each test, so most expected values are read from
 * the loaded rows rather than written out as numbers. A level change goes to the store as well as
 * to maps in static state, and InitUnitLevel fills those maps again from the store, which is how a
 * test tells a saved level from one merely held in memory. Later tests point an item at an absent
 * table or drop the configuration, then check the fallback values and the log.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "building_world_fixture.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/building_type.hpp"
#include "buildings/venue_table.hpp"
#include "engine/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/process_state.hpp"

namespace {

using L = BuildingLevelData;

class LevelData : public BuildingWorld {
  protected:
    // The reference points into the loaded configuration, so it must not be used after DataCenter
    // is reset. An unknown id throws from at() instead of adding an empty table that later lookups
    // would find.
    const std::vector<ChargeTableMsg>& ChargeRows(int id) {
        return Config().idChargeTableDict.at(id).chargeTables;
    }
    const std::vector<TimeTableMsg>& TimeRows(int id) {
        return Config().idTimeTableDict.at(id).timeTables;
    }
};

TEST_F(LevelData, LevelsClampToTheTable) {
    const auto& charge = ChargeRows(10011);
    const auto& time = TimeRows(11021);
    // Starts true so that the EXPECT_FALSE after the first lookup shows that the call really wrote
    // false.
    bool isMax = true;
    EXPECT_EQ(L::GetCharge(10011, 0), charge.front().charge) << "level 0 reads row 1";
    EXPECT_EQ(L::GetItemCost(DataType::Charage, 10011, 0), charge.front().upgradeCost);
    EXPECT_FLOAT_EQ(L::GetTime(11021, 0), time.front().time);
    EXPECT_FLOAT_EQ(L::GetTime(11021, 1), time.front().time);

    // Levels count from 1, so size() names the last row. Seven levels further the same last row
    // comes back, and isMax is what tells the two results apart.
    auto row = L::GetChargeTable(10011, static_cast<int>(charge.size()), isMax);
    ASSERT_TRUE(row);
    EXPECT_FALSE(isMax) << "the last row itself is not past the end";
    row = L::GetChargeTable(10011, static_cast<int>(charge.size()) + 7, isMax);
    ASSERT_TRUE(row);
    EXPECT_TRUE(isMax);
    EXPECT_EQ(row->level, charge.back().level);
    auto timeRow = L::GetTimeTable(11021, 1000, isMax);
    ASSERT_TRUE(timeRow);
    EXPECT_TRUE(isMax);
    EXPECT_FLOAT_EQ(timeRow->time, time.back().time);
}

TEST_F(LevelData, UnlockCountPastTheTableIsANewRowAfterTheLast) {
    const auto& rows = Config().idUnlockCountTableDict.at(12011).unlockCountTableMsgs;
    const int n = static_cast<int>(rows.size());
    // A copy, not a reference: the checks on rows.back() below could not notice a change to the
    // table if this changed with it.
    const UnlockCountTableMsg last = rows.back();
    bool isMax = false;

    // Here the last row itself already sets isMax, unlike the charge table, where the flag waits
    // until the level is past the end.
    auto atEnd = L::GetUnlockCountTable(12011, n, isMax);
    ASSERT_TRUE(atEnd);
    EXPECT_TRUE(isMax);
    EXPECT_EQ(atEnd->level, last.level);

    // One step further a row is computed and the flag is cleared again. With a last row of count 2
    // and curLevelCount 10, the new row would have count 2 and curLevelCount 12.
    auto past = L::GetUnlockCountTable(12011, n + 1, isMax);
    ASSERT_TRUE(past);
    EXPECT_FALSE(isMax);
    EXPECT_EQ(past->level, last.level + 1);
    EXPECT_EQ(past->count, last.count);
    EXPECT_EQ(past->curLevelCount, last.curLevelCount + last.count);
    EXPECT_EQ(static_cast<int>(rows.size()), n) << "the table is unchanged";
    EXPECT_EQ(rows.back().curLevelCount, last.curLevelCount);

    auto unbought = L::GetUnlockCountTable(12011, 0, isMax);
    ASSERT_TRUE(unbought);
    EXPECT_EQ(unbought->level, rows.front().level);
}

TEST_F(LevelData, ParkingRowsOwnThreeSpaces) {
    // Row r of a unit owns the numbers 3(r-1)+1 to 3r, written behind the unit id. Data id 10014
    // is row 4 of unit 1001, so its numbers are 10, 11 and 12 and the first id is 100110; row 3
    // has 7, 8 and 9 and starts at 10017.
    EXPECT_EQ(BuildingIds::ParkingSpaceIds(1001, 10014),
              (std::array<int, 3>{100110, 100111, 100112}));
    EXPECT_EQ(BuildingIds::ParkingSpaceIds(1001, 10013), (std::array<int, 3>{10017, 10018, 10019}));
    EXPECT_EQ(BuildingIds::ParkingSpaceIds(1001, 10010), (std::array<int, 3>{})) << "no row 0";
    // Row 9 would start at number 25, and 9999999925 does not fit an int, so the result is zero
    // instead of a wrapped id.
    EXPECT_EQ(BuildingIds::ParkingSpaceIds(99999999, 999999999)[0], 0) << "past 32 bits";
}

TEST_F(LevelData, LevelChangesAreSavedUnderTheWorldKeys) {
    // With nothing stored a building stands at level 1 but an item at level 0. Data id 10012 and
    // item 2 of unit 1001 are the same item, so the two calls below raise it to 2 together.
    EXPECT_EQ(L::GetLevelByID(10, 1), 1);
    EXPECT_EQ(L::GetLevelByDataID(10012), 0);
    ASSERT_TRUE(L::AddLevelByDataID(10012));
    ASSERT_TRUE(L::AddLevelByID(1001, 2));
    ASSERT_TRUE(L::AddLevelByID(10, 1));
    EXPECT_EQ(Prefs().GetInt(PrefKeys::UnitLevel(1, 1001, 10012)), 2);
    EXPECT_EQ(Prefs().GetInt(PrefKeys::BuildingLevel(1, 10)), 2);

    // Loading again from the store separates levels that were saved from levels that only changed
    // in the maps.
    L::InitUnitLevel(1);
    EXPECT_EQ(L::GetLevelByDataID(10012), 2);
    EXPECT_EQ(L::GetLevelByID(1001, 2), 2);
    EXPECT_EQ(L::GetLevelByID(10, 1), 2);
    L::InitUnitLevel(2);
    EXPECT_EQ(L::GetLevelByDataID(10012), 0) << "another world keeps its own levels";

    // One past the unit's last item: reads give -1 with a warning, and an attempt to add a level
    // is refused.
    const int units = L::GetIdUnitDataIDDictCount(1102);
    EXPECT_EQ(L::GetLevelByID(1102, units + 1), -1);
    EXPECT_TRUE(engine::Logger::ConsoleContains("请检查数据表个数", engine::LogLevel::Warning));
    EXPECT_FALSE(L::AddLevelByID(1102, units + 1));
    EXPECT_FALSE(L::AddLevelByID(10, 0));
    EXPECT_EQ(L::GetDataIDByUnitID(1102, units + 1), -1);
}

TEST_F(LevelData, NewPlayerResetClearsEveryBuildingOfTheWorldOnly) {
    for (int id : {10, 16, 17, 21})
        Prefs().SetInt(PrefKeys::BuildingLevel(1, id), 3);
    Prefs().SetInt(PrefKeys::UnitLevel(1, 1701, 17011), 4);
    // A level of world 2 that the reset of world 1 must leave alone.
    Prefs().SetInt(PrefKeys::BuildingLevel(2, 17), 5);

    L::ClearLevelData(1);
    L::InitUnitLevel(1);
    for (const Venue& venue : Venues())
        EXPECT_EQ(L::GetLevelByID(venue.id(), 1), 1) << venue.name;
    for (const UnitData& row : Config().unitData)
        EXPECT_EQ(L::GetLevelByDataID(row.id), 0);
    EXPECT_EQ(Prefs().GetInt(PrefKeys::BuildingLevel(2, 17)), 5);
    EXPECT_TRUE(TimeManager::isFirstLogin);
}

TEST_F(LevelData, NewPlayerResetKeepsTheDailyRefreshGoing) {
    // Stamping first and then moving the clock five days makes the stored login day agree with the
    // day index at the moment of the reset. A reset that restarted one of these and kept the other
    // would leave them out of step on the following day.
    TimeManager::StampFirstLogin();
    clock.Advance(5 * 86'400'000LL);
    Prefs().SetInt(PrefKeys::GameLoginDay, 5);  // refreshed today, day 5
    L::ClearLevelData(1);

    clock.Advance(86'400'000LL);
    // The flag lives in shared process state. It is cleared first so that a true can only come
    // from BeforeDawn, and again at the end so that later tests do not inherit it.
    ProcessState::Current().isDailyRefresh = false;
    engine::GameObject::Create("Clock").AddComponent<TimeManager>().BeforeDawn();
    EXPECT_TRUE(ProcessState::Current().isDailyRefresh) << "the next day still refreshes";
    ProcessState::Current().isDailyRefresh = false;
}

TEST_F(LevelData, MissingRowsGiveLoggedDefaults) {
    Config().idUnitDict.at(10012).upgradeDataID = 777;  // a table the world does not have
    const struct {
        const char* name;
        // Returning float lets the int and float getters share one list. The fallbacks differ by
        // meaning: amounts give 0, time, speed and count give 1, and a level gives -1.
        std::function<float()> read;
        float expected;
    } cases[] = {
        {"unit of an unknown data id", [] { return L::GetUnitIDByDataID(99999); }, 0},
        {"level of an unknown data id", [] { return L::GetLevelByDataID(99999); }, -1},
        {"charge of an unknown data id", [] { return L::GetChargeByDataID(99999); }, 0},
        {"time of an unknown data id", [] { return L::GetTimeByDataID(99999); }, 1},
        {"charge of a missing table", [] { return L::GetChargeByDataID(10012); }, 0},
        {"speed of a missing table", [] { return L::GetSpeed(777, 3); }, 1},
        {"count of a missing table", [] { return L::GetUnlcokCount(777, 3); }, 1},
        {"cost of a missing table", [] { return L::GetItemCost(DataType::Charage, 777, 1); }, 0},
        {"cost of a kind without table",
         [] { return L::GetItemCost(DataType::Function, 10011, 1); }, 0},
        {"reward of a missing table", [] { return L::GetUnitReward(DataType::Time, 777, 1); }, 0},
        {"building 22", [] { return L::GetBuildingNowSum(22); }, 0},
    };
    for (const auto& c : cases) {
        // Emptied for each case, since an error left by the previous case would satisfy the check
        // below.
        engine::Logger::ClearConsole();
        EXPECT_FLOAT_EQ(c.read(), c.expected) << c.name;
        EXPECT_TRUE(engine::Logger::ConsoleContains("", engine::LogLevel::Error)) << c.name;
    }

    L::AddLevelByDataID(10012);
    // Level 1 is passed because level 0 credits nothing even when the table exists, which would
    // hide the case under test.
    L::SumRewardBydataID(10012, 1);
    EXPECT_FLOAT_EQ(game.wallet().points(), 0) << "a missing table credits nothing";
    bool isMax = true;
    EXPECT_EQ(L::GetBuildingData(22, isMax), nullptr);
    EXPECT_FALSE(isMax);

    DataCenter::Instance().Reset();
    L::InitUnitLevel(1);
    EXPECT_EQ(L::GetLevelByID(10, 1), 1) << "levels of buildings load without tables";
    EXPECT_EQ(L::GetChargeByDataID(10011), 0);
    EXPECT_EQ(L::GetBuildingData(10, isMax), nullptr);
}

TEST_F(LevelData, ProgressPointsCreditTheLevelLeft) {
    const auto& parking = Config().parkingTable;
    EXPECT_FLOAT_EQ(L::GetBuildingNowSum(10), 0);
    L::AddLevelByID(10, 1);
    L::AddLevelByID(10, 1);
    // Building 10 starts at level 1, so two upgrades leave levels 1 and 2, which are rows 0 and 1.
    // The row of level 3, just reached, is not counted yet.
    EXPECT_FLOAT_EQ(L::GetBuildingNowSum(10), parking[0].upgradeValue + parking[1].upgradeValue);

    L::AddLevelByDataID(10011);
    L::SumRewardBydataID(10011, 0);
    EXPECT_FLOAT_EQ(game.wallet().points(), 0) << "level 0 credits nothing";
    L::SumRewardBydataID(10011, 2);
    EXPECT_FLOAT_EQ(game.wallet().points(), ChargeRows(10011)[1].unitReward);
}

TEST_F(LevelData, PurchaseOrderAndHighestItem) {
    EXPECT_TRUE(L::PredecessorEnable(10011));
    EXPECT_FALSE(L::PredecessorEnable(10012)) << "10011 is not bought yet";
    L::AddLevelByDataID(10011);
    EXPECT_TRUE(L::PredecessorEnable(10012));

    EXPECT_EQ(L::GetMaxLvDataIdInUnit(1001), 10011);
    L::AddLevelByDataID(10012);
    L::AddLevelByDataID(10012);
    L::AddLevelByDataID(10012);
    L::AddLevelByDataID(10013);
    L::AddLevelByDataID(10013);
    L::AddLevelByDataID(10013);
    L::AddLevelByDataID(10011);
    // 10011 was bought once near the top and once more just above, 10012 and 10013 three times
    // each. On a tie the item listed first is kept, so the comparison has to be a strict one.
    EXPECT_EQ(L::GetMaxLvDataIdInUnit(1001), 10012) << "levels [2, 3, 3]: the earlier wins";
    EXPECT_EQ(L::GetMaxLvDataIdInUnit(9999), 0);
}

}  // namespace
