/*
 * Looks for configuration values that stop a world from working and describes the first one met.
 * Time tables are checked first, then the two waiting times, then the count tables.
 */
#include "data/world_check.hpp"

#include "data/game_data.hpp"

namespace {

std::string Number(float value) {
    std::string text = std::to_string(value);
    // The six decimals of to_string are cut back: 30 becomes "30.000000", then "30.", then "30".
    // The point stops the search, so zeros of the whole part stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string UnplayableWorldFault(const GameData& world) {
    // Written as "not above 0" so that a time that is no number is refused too.
    for (const UpgradeTimeTable& table : world.upgradeTimeTables)
        for (const TimeTableMsg& row : table.timeTables)
            if (!(row.time > 0))
                return "upgradeTimeTables id " + std::to_string(table.id) + " level " +
                       std::to_string(row.level) + ": time " + Number(row.time) +
                       " (a service time must be above 0)";
    const TimeSettingData& waits = world.timeSettingData;
    if (!(waits.carWaitTime > 0))
        return "timeSettingData carWaitTime " + Number(waits.carWaitTime) +
               " (cars must be willing to wait)";
    if (!(waits.receptionWaitTime > 0))
        return "timeSettingData receptionWaitTime " + Number(waits.receptionWaitTime) +
               " (customers must be willing to wait)";
    // Having no count tables at all passes; tables that exist need at least one row above 0
    // between them.
    if (world.upgradeUnlockCountTables.empty()) return {};
    for (const UpgradeUnlockCountTable& table : world.upgradeUnlockCountTables)
        for (const UnlockCountTableMsg& row : table.unlockCountTableMsgs)
            if (row.count > 0) return {};
    return "upgradeUnlockCountTables: no row of any table counts above 0 (no venue has room for "
           "anyone at any level)";
}
