#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/enums.hpp"
#include "data/world_records.hpp"
#include "framework/process_static.hpp"

// The saved levels of the current world's buildings and data ids, and the value lookups at a
// level. The only writer of those levels: every change is saved at once under
// w + "_" + building id and w + "_" + unit id + "_" + data id. Static members only.
//
// Lookups against a configuration that lacks the row or table asked for log the miss and give a
// default (0 for costs, charges and rewards, 1 for times, speeds and counts).
class BuildingLevelData {
  public:
    static inline ProcessStatic<std::map<int, int>> idLevelDict;      // building id → level
    static inline ProcessStatic<std::map<int, int>> dataIDLevelDict;  // data id → level
    static inline ProcessStatic<std::map<int, std::vector<int>>>
        idUnitDataIDDict;                              // unit id → its data ids
    static inline ProcessStatic<std::string> HeadStr;  // world number + "_"

    // Loads the levels of world `mapID`: buildings default to 1, data ids to 0.
    static void InitUnitLevel(int mapID);
    // The new-player reset of world `mapID`: deletes the saved level of every building and data
    // id of that world and stamps the first login. The maps stay; InitUnitLevel reloads them.
    static void ClearLevelData(int mapID);
    // How many levels of world `mapID` (buildings and data ids) the store holds.
    static int CountSavedLevels(int mapID);

    // Level of building `id`, or of the count-th (from 1) data id of unit `id`; -1 on failure.
    static int GetLevelByID(int id, int count);
    static int ChurchLevel() { return GetLevelByID(static_cast<int>(BuildingType::Farewell), 1); }
    static int MorgueLevel() { return GetLevelByID(static_cast<int>(BuildingType::Embalming), 1); }
    // Level of a data id; -1 when it is not listed under its unit.
    static int GetLevelByDataID(int dataID);
    // The unit of a data id; 0 (logged) for a data id the configuration lacks.
    static int GetUnitIDByDataID(int dataID);
    // The count-th (from 1) data id of a unit; -1 on failure.
    static int GetDataIDByUnitID(int id, int count);
    static int GetIdUnitDataIDDictCount(int id);
    // The unit's data id with the highest level, the earliest on ties; 0 when it has none.
    static int GetMaxLvDataIdInUnit(int unitID);
    static int GetPreDataIDByDataID(int dataID);
    static float GetUnlockValueByDataID(int dataID);
    // The data id may be bought: it has no predecessor, or the predecessor reached its level.
    static bool PredecessorEnable(int dataid);

    // Level + 1, saved; false (logged) when the data id is not listed under its unit.
    static bool AddLevelByDataID(int dataID);
    // Building level + 1, or the count-th data id of a unit + 1, saved; false on failure.
    static bool AddLevelByID(int id, int count);

    // Row `curLevel` of an upgrade table; a level past the table gives the last row and sets
    // isMaxlevel. Nothing when the table is missing.
    static std::optional<ChargeTableMsg> GetChargeTable(int tableid, int curLevel,
                                                        bool& isMaxlevel);
    static std::optional<TimeTableMsg> GetTimeTable(int tableid, int curLevel, bool& isMaxlevel);
    static std::optional<SpeedTableMsg> GetSpeedTable(int tableid, int curLevel, bool& isMaxlevel);
    // The unlock-count row of a level: at the row count it sets isMaxlevel; past the table it is
    // a new row after the last one, its running count raised by the last count.
    static std::optional<UnlockCountTableMsg> GetUnlockCountTable(int tableid, int curLevel,
                                                                  bool& isMaxlevel);

    // The values at a level; a level below 1 reads row 1.
    static int GetCharge(int tableId, int level);
    static float GetTime(int tableId, int level);
    static float GetSpeed(int tableId, int level);
    static int GetUnlcokCount(int tableId, int level);
    // The same at the data id's saved level.
    static int GetChargeByDataID(int dataID);
    static float GetTimeByDataID(int dataID);
    static float GetSpeedByDataID(int dataID);
    static int GetUnlockCountByDataID(int dataID);
    static float OffLineMaxTime();

    // `upgradeCost` (money) and `unitReward` (progress points) of the level row of that kind.
    static int GetItemCost(DataType type, int tableId, int level);
    static float GetUnitReward(DataType type, int tableid, int curLevel);

    // The configuration's row of the building's current level, or nothing.
    static const BuildingDataTable* GetBuildingData(int buildingID, bool& isMaxLevel);
    // Progress points earned by the building's past level-ups.
    static float GetBuildingNowSum(int buildingID);

    // Credits the reward of the level a data id leaves (nothing for level 0).
    static void SumRewardBydataID(int dataID, int level);
    static void Sum_RewardBylevel(int dataID, int level);

    // The configuration row of a data id, or nothing (logged).
    static const UnitData* FindUnitData(int dataID);

  private:
    static bool IsListed(int unitID, int dataID);
};
