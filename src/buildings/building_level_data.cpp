/*
 * Keeps the levels of buildings and of their units' items in memory, backed by the preference
 * store, and translates a level into the configured row with its cost, effect and reward.
 * InitUnitLevel has to run first: it sets the map prefix of the keys and fills the maps the other
 * calls search. Each level-up changes the map and writes the store at once. Lookups by data id go
 * from the configured unit row to the saved level and then to the upgrade table. Failed lookups
 * log an error and return a fallback value, and earned points go to the current world's wallet.
 */
#include "buildings/building_level_data.hpp"

#include <algorithm>
#include <climits>
#include <map>

#include "buildings/venue_table.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/saturating.hpp"
#include "framework/stored_number.hpp"
#include "game/time_manager.hpp"
#include "game/world.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// Returns null, with an error logged, while no configuration is loaded, so callers test the result
// before reading tables.
const GameData* Config() {
    const GameData* gd = DataCenter::Instance().gd.get();
    if (!gd) Log::Error("BuildingLevelData: no configuration loaded");
    return gd;
}

// Forms prefix, unit and data id: map 3, unit 101 and data id 1012 give "3_101_1012", while
// building 5 is stored as "3_5". Changing the format would orphan the saved levels. The head is a
// parameter so that CountSavedLevels can look at another map without touching HeadStr.
std::string UnitLevelKey(const std::string& head, int unitID, int dataID) {
    return head + std::to_string(unitID) + "_" + std::to_string(dataID);
}
std::string UnitLevelKey(int unitID, int dataID) {
    return UnitLevelKey(BuildingLevelData::HeadStr, unitID, dataID);
}

void LogMissingTable(const char* kind, int tableId) {
    Log::Error(std::string("BuildingLevelData: no ") + kind + " table " + std::to_string(tableId));
}

// Row `curLevel` of the table `tableid` of `dict`, the last row past the end.
template <class Row, class Dict, class Rows>
std::optional<Row> LevelRow(const char* kind, const Dict& dict, Rows member, int tableid,
                            int curLevel, bool& isMaxlevel) {
    // Cleared before any return, so a failed lookup never leaves the caller's old value in place.
    isMaxlevel = false;
    const GameData* gd = Config();
    if (!gd) return std::nullopt;
    // `dict` and `member` are pointers to members, which lets one function serve the charge, time
    // and speed tables. An absent table and an empty one are treated alike, so rows below has at
    // least one entry.
    auto it = (gd->*dict).find(tableid);
    if (it == (gd->*dict).end() || (it->second.*member).empty()) {
        LogMissingTable(kind, tableid);
        return std::nullopt;
    }
    const auto& rows = it->second.*member;
    const int n = static_cast<int>(rows.size());
    // The flag is raised only past the last row: with 10 rows, level 10 returns row 10 with the
    // flag false, and level 11 returns row 10 with it true.
    if (curLevel > n) {
        isMaxlevel = true;
        curLevel = n;
    }
    // Levels start at 1 and indexes at 0, so level 3 reads rows[2]. Level 0 (not bought) and -1
    // (lookup failed) both read the first row.
    return rows[std::max(curLevel, 1) - 1];
}

std::optional<ChargeTableMsg> ChargeRow(int tableId, int level, bool& isMax) {
    return LevelRow<ChargeTableMsg>("charge", &GameData::idChargeTableDict,
                                    &UpgradeChargeTable::chargeTables, tableId, level, isMax);
}
std::optional<TimeTableMsg> TimeRow(int tableId, int level, bool& isMax) {
    return LevelRow<TimeTableMsg>("time", &GameData::idTimeTableDict, &UpgradeTimeTable::timeTables,
                                  tableId, level, isMax);
}
std::optional<SpeedTableMsg> SpeedRow(int tableId, int level, bool& isMax) {
    return LevelRow<SpeedTableMsg>("speed", &GameData::idSpeedTableDict,
                                   &UpgradeSpeedTable::speedTables, tableId, level, isMax);
}

// The common part of a level row of any of the four kinds, or nothing.
std::optional<TableMsg> AnyRow(DataType type, int tableId, int level) {
    bool isMax = false;
    switch (type) {
        case DataType::Charage:
            if (auto row = ChargeRow(tableId, level, isMax)) return *row;
            break;
        case DataType::Time:
            if (auto row = TimeRow(tableId, level, isMax)) return *row;
            break;
        case DataType::Speed:
            if (auto row = SpeedRow(tableId, level, isMax)) return *row;
            break;
        case DataType::UnlckCount:
            if (auto row = BuildingLevelData::GetUnlockCountTable(tableId, level, isMax))
                return *row;
            break;
        // Any other kind, such as DataType::Function, has no row here; GetUnitReward then returns
        // 0 without logging.
        default:
            break;
    }
    return std::nullopt;
}

// Null means an id outside the venue table, no configuration, or no table for the building. A
// non-null result can still be empty, so callers must not index it unchecked.
const std::vector<BuildingDataTable>* BuildingRows(int buildingID) {
    if (!FindVenueRow(buildingID)) {
        Log::Error("BuildingLevelData::GetBuildingData -> 不存在数值类型 buidlingID" +
                   std::to_string(buildingID));
        return nullptr;
    }
    const GameData* gd = Config();
    return gd ? gd->BuildingTable(buildingID) : nullptr;
}

// A building's levels run from 1 to its row count (from 1 up without rows).
int TopBuildingLevel(const GameData* gd, int buildingID) {
    // The result is the upper bound for reading a saved level. INT_MAX stands for no known bound,
    // so absent rows do not limit what was saved.
    const std::vector<BuildingDataTable>* rows = gd ? gd->BuildingTable(buildingID) : nullptr;
    return rows && !rows->empty() ? static_cast<int>(rows->size()) : INT_MAX;
}

// The top level of each data id: the highest maxLevel any building row gives it.
std::map<int, int> TopUnitLevels(const GameData& gd) {
    std::map<int, int> top;
    for (const Venue& venue : Venues())
        if (const std::vector<BuildingDataTable>* rows = gd.BuildingTable(venue.id()))
            for (const BuildingDataTable& row : *rows)
                for (std::size_t i = 0; i < row.unitDataIDList.size() && i < row.maxLevel.size();
                     ++i) {
                    // A new id starts at 0 and keeps the highest value seen: 10 in one row and 25
                    // in a later one give 25. The loop ends at the shorter list, so an id without
                    // a paired maxLevel sets no bound.
                    int& level = top[row.unitDataIDList[i]];
                    level = std::max(level, row.maxLevel[i]);
                }
    return top;
}

void LogFewerDataIds(int id, int count) {
    Log::Warn("id " + std::to_string(id) + "不存在 " + std::to_string(count) +
              "个数据，请检查数据表个数!");
}

}  // namespace

// ---- loading and reset ----

void BuildingLevelData::InitUnitLevel(int mapID) {
    // The prefix must be set before the reads, because each key starts with it; map 3 gives "3_".
    // Later level-ups write under the same prefix.
    idLevelDict.clear();
    HeadStr = std::to_string(mapID) + "_";
    const GameData* gd = DataCenter::Instance().gd.get();
    for (const Venue& venue : Venues())
        idLevelDict[venue.id()] = StoredNumber::ReadInt(HeadStr + std::to_string(venue.id()), 1, 1,
                                                        TopBuildingLevel(gd, venue.id()));
    dataIDLevelDict.clear();
    idUnitDataIDDict.clear();
    // Without configuration the building levels are loaded but the item maps stay empty, so
    // IsListed refuses every data id. Once this test passes, gd is known to be non-null for the
    // lines below.
    if (!Config()) return;
    const std::map<int, int> topUnitLevels = TopUnitLevels(*gd);
    // Fills both item maps in one pass, so a data id listed for a unit has a level entry too. The
    // order of the configuration rows becomes the position that `count` selects elsewhere.
    for (const UnitData& row : gd->unitData) {
        const auto top = topUnitLevels.find(row.id);
        dataIDLevelDict[row.id] =
            StoredNumber::ReadInt(UnitLevelKey(row.unitID, row.id), 0, 0,
                                  top == topUnitLevels.end() ? INT_MAX : top->second);
        idUnitDataIDDict[row.unitID].push_back(row.id);
    }
}

// Deletes the stored keys only; the levels in memory remain until InitUnitLevel reads them again.
// HeadStr now names this map as well.
void BuildingLevelData::ClearLevelData(int mapID) {
    HeadStr = std::to_string(mapID) + "_";
    for (const Venue& venue : Venues())
        Prefs().DeleteKey(HeadStr + std::to_string(venue.id()));
    if (const GameData* gd = Config())
        for (const UnitData& row : gd->unitData)
            Prefs().DeleteKey(UnitLevelKey(row.unitID, row.id));
    TimeManager::StampFirstLogin();
}

// Counts stored keys, not levels: a building or item whose key was never written adds nothing.
// Without configuration only the buildings are counted.
int BuildingLevelData::CountSavedLevels(int mapID) {
    const std::string head = std::to_string(mapID) + "_";
    const engine::PreferenceStore& prefs = Prefs();
    int saved = 0;
    for (const Venue& venue : Venues())
        if (prefs.HasKey(head + std::to_string(venue.id()))) ++saved;
    if (const GameData* gd = Config())
        for (const UnitData& row : gd->unitData)
            if (prefs.HasKey(UnitLevelKey(head, row.unitID, row.id))) ++saved;
    return saved;
}

// ---- levels ----

bool BuildingLevelData::IsListed(int unitID, int dataID) {
    // Uses find so that a question about an unknown unit does not create an empty entry.
    auto it = idUnitDataIDDict.find(unitID);
    return it != idUnitDataIDDict.end() &&
           std::find(it->second.begin(), it->second.end(), dataID) != it->second.end();
}

// Accepts a building id or a unit id, and the building wins if both exist. For a unit, `count` is
// the position of the item starting at 1, so 2 means its second data id; for a building any count
// from 1 up gives the same level. Returns -1 when nothing matches.
int BuildingLevelData::GetLevelByID(int id, int count) {
    const std::string failed = "id " + std::to_string(id) + " 等级获取失败！";
    if (count >= 1) {
        if (auto b = idLevelDict.find(id); b != idLevelDict.end()) return b->second;
        if (auto u = idUnitDataIDDict.find(id); u != idUnitDataIDDict.end()) {
            if (static_cast<int>(u->second.size()) >= count)
                return dataIDLevelDict[u->second[count - 1]];
            LogFewerDataIds(id, count);
        }
    }
    Log::Error(failed);
    return -1;
}

// Distinguishes 0, an item not bought, from -1, an id without a configured row or not listed for
// its unit. The listing check comes first because operator[] would otherwise insert a level of 0.
int BuildingLevelData::GetLevelByDataID(int dataID) {
    const UnitData* row = FindUnitData(dataID);
    if (row && IsListed(row->unitID, dataID)) return dataIDLevelDict[dataID];
    Log::Error("id " + std::to_string(dataID) + " 等级获取失败！");
    return -1;
}

// Points into the loaded configuration, so the result must not be kept beyond it. Null is logged
// here, and callers only choose their fallback.
const UnitData* BuildingLevelData::FindUnitData(int dataID) {
    const GameData* gd = Config();
    if (!gd) return nullptr;
    auto it = gd->idUnitDict.find(dataID);
    if (it != gd->idUnitDict.end()) return &it->second;
    Log::Error("BuildingLevelData: no unit data row " + std::to_string(dataID));
    return nullptr;
}

int BuildingLevelData::GetUnitIDByDataID(int dataID) {
    const UnitData* row = FindUnitData(dataID);
    return row ? row->unitID : 0;
}

int BuildingLevelData::GetDataIDByUnitID(int id, int count) {
    auto it = idUnitDataIDDict.find(id);
    if (it != idUnitDataIDDict.end() && count >= 1 && static_cast<int>(it->second.size()) >= count)
        return it->second[count - 1];
    Log::Error("获取ID id " + std::to_string(id) + "失败！");
    return -1;
}

int BuildingLevelData::GetIdUnitDataIDDictCount(int id) {
    auto it = idUnitDataIDDict.find(id);
    return it == idUnitDataIDDict.end() ? 0 : static_cast<int>(it->second.size());
}

// Only a strictly higher level replaces the candidate, so the earlier item wins a tie: levels 2,
// 5, 5 return the second data id. A unit without items gives 0.
int BuildingLevelData::GetMaxLvDataIdInUnit(int unitID) {
    auto it = idUnitDataIDDict.find(unitID);
    if (it == idUnitDataIDDict.end() || it->second.empty()) return 0;
    int best = it->second.front();
    int bestLevel = dataIDLevelDict[best];
    for (int dataID : it->second) {
        const int level = dataIDLevelDict[dataID];
        if (level > bestLevel) {
            best = dataID;
            bestLevel = level;
        }
    }
    return best;
}

int BuildingLevelData::GetPreDataIDByDataID(int dataID) {
    const UnitData* row = FindUnitData(dataID);
    return row ? row->predecessorDataID : 0;
}

float BuildingLevelData::GetUnlockValueByDataID(int dataID) {
    const UnitData* row = FindUnitData(dataID);
    return row ? row->unlockValue : 0.0f;
}

// Items with no predecessor, or with one the configuration does not know, are open. Otherwise the
// saved level decides: with predecessorLevel 5, level 4 returns false and 5 returns true.
bool BuildingLevelData::PredecessorEnable(int dataid) {
    const UnitData* row = FindUnitData(dataid);
    if (!row || row->predecessorDataID <= 0) return true;
    const GameData* gd = Config();
    if (!gd || !gd->idUnitDict.count(row->predecessorDataID)) return true;
    return GetLevelByDataID(row->predecessorDataID) >= row->predecessorLevel;
}

// Raises the level in memory and in the store together. No maximum is checked here; UpgardeUnit
// compares with it before paying.
bool BuildingLevelData::AddLevelByDataID(int dataID) {
    const int unitID = GetUnitIDByDataID(dataID);
    if (!IsListed(unitID, dataID)) {
        Log::Error("id " + std::to_string(dataID) + " 等级添加失败！");
        return false;
    }
    int& level = dataIDLevelDict[dataID];
    level = SaturatingIncrement(level);
    Prefs().SetInt(UnitLevelKey(unitID, dataID), level);
    return true;
}

// Resolves the id in the same order as GetLevelByID, so reading and raising with equal arguments
// reach the same entry. A unit's item is stored under its data id, not under its position.
bool BuildingLevelData::AddLevelByID(int id, int count) {
    const std::string failed = "id " + std::to_string(id) + " 等级添加失败！";
    if (count >= 1) {
        if (auto b = idLevelDict.find(id); b != idLevelDict.end()) {
            b->second = SaturatingIncrement(b->second);
            Prefs().SetInt(HeadStr + std::to_string(id), b->second);
            return true;
        }
        if (auto u = idUnitDataIDDict.find(id); u != idUnitDataIDDict.end()) {
            if (static_cast<int>(u->second.size()) >= count) {
                const int dataID = u->second[count - 1];
                int& level = dataIDLevelDict[dataID];
                level = SaturatingIncrement(level);
                Prefs().SetInt(UnitLevelKey(id, dataID), level);
                return true;
            }
            LogFewerDataIds(id, count);
        }
    }
    Log::Error(failed);
    return false;
}

// ---- upgrade tables ----

std::optional<ChargeTableMsg> BuildingLevelData::GetChargeTable(int tableid, int curLevel,
                                                                bool& isMaxlevel) {
    return ChargeRow(tableid, curLevel, isMaxlevel);
}

std::optional<TimeTableMsg> BuildingLevelData::GetTimeTable(int tableid, int curLevel,
                                                            bool& isMaxlevel) {
    return TimeRow(tableid, curLevel, isMaxlevel);
}

std::optional<SpeedTableMsg> BuildingLevelData::GetSpeedTable(int tableid, int curLevel,
                                                              bool& isMaxlevel) {
    return SpeedRow(tableid, curLevel, isMaxlevel);
}

std::optional<UnlockCountTableMsg> BuildingLevelData::GetUnlockCountTable(int tableid, int curLevel,
                                                                          bool& isMaxlevel) {
    isMaxlevel = false;
    const GameData* gd = Config();
    if (!gd) return std::nullopt;
    auto it = gd->idUnlockCountTableDict.find(tableid);
    if (it == gd->idUnlockCountTableDict.end() || it->second.unlockCountTableMsgs.empty()) {
        LogMissingTable("unlock-count", tableid);
        return std::nullopt;
    }
    const auto& rows = it->second.unlockCountTableMsgs;
    const int n = static_cast<int>(rows.size());
    // Here the flag is raised on the last row itself, whereas LevelRow raises it only beyond that
    // row.
    if (curLevel == n) isMaxlevel = true;
    if (curLevel <= n) return rows[std::max(curLevel, 1) - 1];
    // Past the end the table is continued by one step instead of repeating its last row: a last
    // curLevelCount of 10 with count 2 becomes 12. The change is made on a copy, so the
    // configuration keeps its values.
    UnlockCountTableMsg next;
    next.Copy(rows.back());
    next.curLevelCount += rows.back().count;
    return next;
}

// The readers by table treat level 0 as level 1. A missing table gives a charge of 0, but a time,
// speed or count of 1.
int BuildingLevelData::GetCharge(int tableId, int level) {
    bool isMax = false;
    auto row = ChargeRow(tableId, std::max(level, 1), isMax);
    return row ? row->charge : 0;
}

float BuildingLevelData::GetTime(int tableId, int level) {
    bool isMax = false;
    auto row = TimeRow(tableId, std::max(level, 1), isMax);
    return row ? row->time : 1.0f;
}

float BuildingLevelData::GetSpeed(int tableId, int level) {
    bool isMax = false;
    auto row = SpeedRow(tableId, std::max(level, 1), isMax);
    return row ? row->speed : 1.0f;
}

int BuildingLevelData::GetUnlcokCount(int tableId, int level) {
    bool isMax = false;
    auto row = GetUnlockCountTable(tableId, std::max(level, 1), isMax);
    return row ? row->count : 1;
}

// The ByDataID readers do not look at dataType: the caller must ask for the kind of table that the
// item's upgradeDataID refers to. An item not bought yet is read at level 1.
int BuildingLevelData::GetChargeByDataID(int dataID) {
    const UnitData* row = FindUnitData(dataID);
    return row ? GetCharge(row->upgradeDataID, GetLevelByDataID(dataID)) : 0;
}

float BuildingLevelData::GetTimeByDataID(int dataID) {
    const UnitData* row = FindUnitData(dataID);
    return row ? GetTime(row->upgradeDataID, GetLevelByDataID(dataID)) : 1.0f;
}

float BuildingLevelData::GetSpeedByDataID(int dataID) {
    const UnitData* row = FindUnitData(dataID);
    return row ? GetSpeed(row->upgradeDataID, GetLevelByDataID(dataID)) : 1.0f;
}

int BuildingLevelData::GetUnlockCountByDataID(int dataID) {
    const UnitData* row = FindUnitData(dataID);
    if (!row) return 1;
    const int level = GetLevelByDataID(dataID);
    Log::Debug(std::to_string(dataID) + "_" + std::to_string(level));
    return GetUnlcokCount(row->upgradeDataID, level);
}

float BuildingLevelData::OffLineMaxTime() {
    // Bound to one fixed data id, so the result follows that item's saved level; without its row
    // in the configuration it is 1.
    return GetTimeByDataID(16021);
}

int BuildingLevelData::GetItemCost(DataType type, int tableId, int level) {
    // Rejects kinds without a level table, as well as numbers outside the enum that a cast from
    // configuration data may produce.
    if (type == DataType::Function || static_cast<int>(type) < 0 ||
        static_cast<int>(type) > static_cast<int>(DataType::UnlckCount)) {
        Log::Error(std::string("BuildingLevelData::GetItemCost -> 不存在数值类型 dataType") +
                   DataTypeName(type));
        return 0;
    }
    auto row = AnyRow(type, tableId, std::max(level, 1));
    return row ? row->upgradeCost : 0;
}

// Returns the reward of one level, not a running total. Past the end of the table, the three kinds
// read through LevelRow repeat the reward of their last row.
float BuildingLevelData::GetUnitReward(DataType type, int tableid, int curLevel) {
    auto row = AnyRow(type, tableid, std::max(curLevel, 1));
    return row ? row->unitReward : 0.0f;
}

// ---- building rows ----

const BuildingDataTable* BuildingLevelData::GetBuildingData(int buildingID, bool& isMaxLevel) {
    isMaxLevel = false;
    const int level = GetLevelByID(buildingID, 1);
    const std::vector<BuildingDataTable>* rows = BuildingRows(buildingID);
    if (!rows || rows->empty()) {
        if (rows)
            Log::Error("BuildingLevelData: no level rows of building " +
                       std::to_string(buildingID));
        return nullptr;
    }
    const int n = static_cast<int>(rows->size());
    // With 5 rows, level 5 returns row 5 and sets the flag; level 6 sets the flag too but returns
    // null. A failed level lookup (-1) returns null with the flag false, so the pointer must be
    // tested separately from the flag.
    isMaxLevel = level >= n;
    if (level < 1 || level > n) return nullptr;
    return &(*rows)[level - 1];
}

float BuildingLevelData::GetBuildingNowSum(int buildingID) {
    const std::vector<BuildingDataTable>* rows = BuildingRows(buildingID);
    if (!rows) return 0.0f;
    // Caps the level at one past the last row, which keeps the loop inside the table: with 5 rows,
    // level 9 becomes 6 and all 5 values are added. Level 4 adds rows 1 to 3, and level 1 or a
    // failed lookup adds nothing.
    const int level = std::min(GetLevelByID(buildingID, 1), static_cast<int>(rows->size()) + 1);
    float sum = 0;
    for (int i = 0; i < level - 1; ++i)
        sum += (*rows)[i].upgradeValue;
    return sum;
}

// ---- progress points ----

void BuildingLevelData::SumRewardBydataID(int dataID, int level) {
    // `level` is the level being left. At 0 there is no reward to pay, as the first purchase earns
    // the unlock value instead.
    if (level <= 0) return;
    const UnitData* row = FindUnitData(dataID);
    if (!row || !IsListed(row->unitID, dataID)) return;
    Sum_RewardBylevel(dataID, level);
}

// Credits the reward of this single level and does not add up the lower ones, which were credited
// when they were left.
void BuildingLevelData::Sum_RewardBylevel(int dataID, int level) {
    const UnitData* row = FindUnitData(dataID);
    if (!row) return;
    const auto levelRow = AnyRow(static_cast<DataType>(row->dataType), row->upgradeDataID, level);
    if (!levelRow) return;
    // The wallet belongs to the live world, so without one the reward is not credited and an error
    // is logged.
    World* world = World::Current();
    if (!world) {
        Log::Error("BuildingLevelData::Sum_RewardBylevel: no game controller");
        return;
    }
    world->wallet().AddSumOfAllUnits(levelRow->unitReward);
}
