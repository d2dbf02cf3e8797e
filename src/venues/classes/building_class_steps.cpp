/*
 * Gives the building classes one way to level up through the base class, learn whether it worked,
 * and read the resulting figures from the level tables. A class first calls UnitLevelUp or
 * BuildingLevelUp and goes on only if the result is true. The lookups read the saved level at the
 * moment of the call, so they must come after the level-up to see its new values. Missing units,
 * rows or game data lead to empty or default results.
 */
#include "venues/classes/building_class_steps.hpp"

#include "buildings/bounded_count.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/upgrade_tips.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/timer.hpp"
#include "venues/hand_book.hpp"
#include "venues/scene_registry.hpp"

namespace BuildingClassSteps {

namespace {

constexpr float kSceneSwitchDelay = 0.7f;

// `level` of the data id, at most the last level of its unlock-count table.
int TableLevel(int dataID, int level) {
    const UnitData* unit = BuildingLevelData::FindUnitData(dataID);
    const GameData* data = DataCenter::Instance().gd.get();
    // With no unit, game data or table there is no last level to hold to, so the level passes
    // through unchanged.
    if (!unit || !data) return level;
    const auto table = data->idUnlockCountTableDict.find(unit->upgradeDataID);
    if (table == data->idUnlockCountTableDict.end()) return level;
    return BoundedCount(level, static_cast<int>(table->second.unlockCountTableMsgs.size()),
                        "Building classes: the level of data id " + std::to_string(dataID));
}

}  // namespace

bool UnitLevelUp(BuildingBase& model, int dataID, CostStatus status) {
    const int before = BuildingLevelData::GetLevelByDataID(dataID);
    // The qualified name calls the base version directly. A plain virtual call would land in the
    // class's own override, which calls this function, and recurse without end.
    model.BuildingBase::UpgardeUnit(dataID, status);
    return BuildingLevelData::GetLevelByDataID(dataID) > before;
}

// Tests for level 1 exactly, so it means a purchase only right after a successful UnitLevelUp. At
// any other time it is also true for a unit that has simply stayed at level 1.
bool JustBought(int dataID) {
    return BuildingLevelData::GetLevelByDataID(dataID) == 1;
}

bool BuildingLevelUp(BuildingBase& model) {
    const int id = model.GetBuildingID();
    const int before = BuildingLevelData::GetLevelByID(id, 1);
    // Qualified for the same reason as in UnitLevelUp: the overrides of Upgarde call this
    // function.
    model.BuildingBase::Upgarde();
    return BuildingLevelData::GetLevelByID(id, 1) > before;
}

void ShowNewLevel(int buildingId, const char* handBookName) {
    // The timer keeps the building id, not the venue, and looks up both venue and level when it
    // fires. Two level-ups within the delay thus both show the newer level, and a venue that has
    // gone is only logged.
    Timer::DelayTimer(
        kSceneSwitchDelay, CallBack<>([buildingId] {
            SceneBuildBase* venue =
                SceneRegistry::VenueByBuildingId(GameSceneManager::Instance(), buildingId);
            if (!venue) {
                Log::Warn("Building " + std::to_string(buildingId) +
                          ": no venue to show its level");
                return;
            }
            venue->UpgradeScene(BuildingLevelData::GetLevelByID(buildingId, 1), false);
        }),
        Timer::TimerMode::Once, true);
    // The book is told at once, without waiting for the scene switch.
    if (HandBook* book = HandBook::Current(); book && handBookName)
        book->TestConditions(std::to_string(G::GetBuilingId(handBookName)),
                             BuildingLevelData::GetLevelByID(buildingId, 1));
}

std::vector<int> Items(const BuildingBase& model, int unitID) {
    std::vector<int> items;
    // Without a level row the building has no items, so callers loop over nothing.
    if (!model.buildingDataTable) return items;
    for (int dataID : model.buildingDataTable->unitDataIDList)
        if (BuildingLevelData::GetUnitIDByDataID(dataID) == unitID) items.push_back(dataID);
    return items;
}

std::vector<int> BoughtItems(const BuildingBase& model, int unitID) {
    std::vector<int> bought;
    for (int dataID : Items(model, unitID))
        if (BuildingLevelData::GetLevelByDataID(dataID) > 0) bought.push_back(dataID);
    return bought;
}

int First(int unitID) {
    return BuildingLevelData::GetDataIDByUnitID(unitID, 1);
}

SeatActor Seat(int dataID) {
    SeatActor record;
    record.unitId = dataID;
    record.level = BuildingLevelData::GetLevelByDataID(dataID);
    record.charge = BuildingLevelData::GetChargeByDataID(dataID);
    return record;
}

UnlockCountTableMsg CountRow(int dataID) {
    const UnitData* unit = BuildingLevelData::FindUnitData(dataID);
    if (!unit) return {};
    bool isMax = false;
    auto row = BuildingLevelData::GetUnlockCountTable(
        unit->upgradeDataID, BuildingLevelData::GetLevelByDataID(dataID), isMax);
    if (!row) {
        Log::Warn("Building classes: no unlock-count row for data id " + std::to_string(dataID));
        return {};
    }
    return *row;
}

int GrownCount(int base, int dataID) {
    const int level = BuildingLevelData::GetLevelByDataID(dataID);
    if (level < 2) return base;
    // Level 1 is the base itself, so growth counts from level 2: base 4 and a row count of 2 give
    // 4 + 2 × (3 - 1) = 8 at level 3.
    return base + CountRow(dataID).count * (TableLevel(dataID, level) - 1);
}

bool BelowMaxLevel(const BuildingBase& model, int dataID) {
    auto max = model.unitDataIDMaxLevelDic.find(dataID);
    // An id without an entry has maximum 0, so the answer is false while it is unbought and true
    // once it has a level.
    const int top = max == model.unitDataIDMaxLevelDic.end() ? 0 : max->second;
    return BuildingLevelData::GetLevelByDataID(dataID) != top;
}

const OriginBuildData& Origin() {
    // The result is a reference, so the fallback must outlive the call; a static record provides
    // that while no game data is loaded.
    static const OriginBuildData defaults;
    const GameData* data = DataCenter::Instance().gd.get();
    return data ? data->originBuildData : defaults;
}

void PlayUnlockSound() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Unlock();
}

void ShowUpgradeFx(int buildingId, int unitID, engine::Vector3 position) {
    UpgradeTips::ShowUpgradeFx(static_cast<BuildingType>(buildingId), unitID, position);
}

}  // namespace BuildingClassSteps
