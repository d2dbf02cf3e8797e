#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "data/progress_records.hpp"
#include "data/world_records.hpp"
#include "framework/process_static.hpp"

class GameData;

// The unlock track: one unlocked flag per row of the configuration's unlock order, and the
// player's progress towards the next row. Rows of kind "type1" unlock a collected customer and
// rows of kind "type2" a relic, the entry of that collection table whose id is the row's typeId.
class UnlockManager {
  public:
    static constexpr const char* UNLOCK_TYPE_1 = "type1";
    static constexpr const char* UNLOCK_TYPE_2 = "type2";
    static constexpr const char* UNLOCK_ = "unlock_";

    static inline ProcessStatic<bool> isInit = false;
    static inline ProcessStatic<std::map<int, bool>> unlockDataDict;  // row id → unlocked

    // Once per process: a row is unlocked when its order is 0 or its stored flag is "true".
    static void InitUnlockInformation(const GameData& data);
    // Flags the row unlocked and stores it.
    static void SetUnlockData(int id);
    // True when `level` has reached the level of the last row of the track, or there is none.
    static bool IsAllUnlock(int level);
    // The first row of the track whose level is above `level`; nothing past the last row.
    static std::optional<UnlockData> GetUnlockDataFromLevel(int level);
    // The fill fractions {from, to} of one level's step towards the next row; {0, 1.01} for an
    // empty track, nothing (logged) at or past the last row or towards a row needing no level.
    static std::optional<std::pair<float, float>> GetCurLevelUnlockProgress(int level);

    // The collection entry a row unlocks; nothing (logged) for an unknown kind or id.
    static std::optional<Collectionmsg> GetUnlockData(const UnlockData& row);
    // The icon of the entry a row unlocks; empty when there is none.
    static std::string GetUnlockDataIconName(const UnlockData& row);
    // The model, icon and name text key of the entry the next row above `level` unlocks; empty
    // when there is none.
    static std::string GetReadyUnlockModelName(int level);
    static std::string GetReadyUnlockDataIconName(int level);
    static std::string GetReadyUnlockDataName(int level);

    // Logs every row id with its flag between two lines of stars.
    static void PrintUnlockData();

    // Forgets the flags, so the next configuration load fills them again (tests).
    static void Reset();
};
