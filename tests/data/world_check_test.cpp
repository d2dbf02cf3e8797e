// The numbers that leave a world unplayable, on a small world record.
#include "data/world_check.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "data/game_data.hpp"

namespace {

// Two service times, both wait times and two count tables, one of which gives room.
GameData PlayableWorld() {
    // The wait times stay at their defaults, so the unchanged case passes only if those defaults
    // are playable themselves.
    GameData world;
    UpgradeTimeTable times;
    times.id = 11021;
    for (int level = 1; level <= 2; ++level) {
        TimeTableMsg row;
        row.level = level;
        row.time = 2.5f;
        times.timeTables.push_back(row);
    }
    world.upgradeTimeTables = {times};
    for (int id : {12011, 14011}) {
        UpgradeUnlockCountTable counts;
        counts.id = id;
        UnlockCountTableMsg row;
        row.level = 1;
        // Both rows of a table are the same, so 12011 has a count of 2 in each row and 14011 has
        // none; the world gets its room from the first table alone.
        row.count = id == 12011 ? 2 : 0;
        counts.unlockCountTableMsgs = {row, row};
        world.upgradeUnlockCountTables.push_back(counts);
    }
    return world;
}

TEST(WorldCheck, RefusesOnlyWhatLeavesTheWorldUnplayableAndNamesTheRow) {
    // NaN compares false with every number, so a plain test for a time at or below 0 would let it
    // through.
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(GameData&)> change;
        const char* fault;  // a part of the fault; "" for a playable world
    };
    const Case cases[] = {
        {"as configured", [](GameData&) {}, ""},
        {"a count of 0 in one table",
         [](GameData& w) { w.upgradeUnlockCountTables[1].unlockCountTableMsgs[0].count = 0; }, ""},
        {"no count tables", [](GameData& w) { w.upgradeUnlockCountTables.clear(); }, ""},
        {"a service time of 0", [](GameData& w) { w.upgradeTimeTables[0].timeTables[1].time = 0; },
         "upgradeTimeTables id 11021 level 2: time 0"},
        {"a negative service time",
         [](GameData& w) { w.upgradeTimeTables[0].timeTables[0].time = -1.5f; },
         "upgradeTimeTables id 11021 level 1: time -1.5"},
        {"a service time that is no number",
         [&](GameData& w) { w.upgradeTimeTables[0].timeTables[0].time = notANumber; },
         "upgradeTimeTables id 11021 level 1"},
        {"cars that never wait", [](GameData& w) { w.timeSettingData.carWaitTime = 0; },
         "timeSettingData carWaitTime 0"},
        {"customers that never wait", [](GameData& w) { w.timeSettingData.receptionWaitTime = -3; },
         "timeSettingData receptionWaitTime -3"},
        {"no venue with room",
         [](GameData& w) {
             // Both rows of 12011 lose their room, one with 0 and one with a negative count; 14011
             // is already at 0, so no row in the world is left with a positive count.
             w.upgradeUnlockCountTables[0].unlockCountTableMsgs[0].count = 0;
             w.upgradeUnlockCountTables[0].unlockCountTableMsgs[1].count = -2;
         },
         "upgradeUnlockCountTables"},
    };
    for (const Case& c : cases) {
        // Each case changes a new world of its own, so a change can't leak into the next case.
        GameData world = PlayableWorld();
        c.change(world);
        const std::string fault = UnplayableWorldFault(world);
        // The playable cases need their own branch: searching for an empty string succeeds at
        // position 0 of whatever text comes back, so the find check would pass even with a fault
        // reported.
        if (std::string(c.fault).empty())
            EXPECT_EQ(fault, "") << c.name;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
    }
}

}  // namespace
