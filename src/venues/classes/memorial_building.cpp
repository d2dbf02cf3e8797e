/*
 * Opens the farewell rooms and sets the rite time they share. The start replays each bought room
 * and then sets the time from a fixed item. An upgrade that passes UnitLevelUp changes the common
 * time, opens a room or raises one room's charge. Rooms pass through UnlockUnit, which also keeps
 * the count that a mission follows.
 */
#include "venues/classes/memorial_building.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/classes/building_class_steps.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kFirstRiteTime = 17021;

Memorial* Venue() {
    return Steps::Venue(&GameSceneManager::memorial, "MemorialBuilding");
}

}  // namespace

void MemorialBuilding::InitShowUnitBuilding() {
    if (Memorial* memorial = Venue()) {
        memorial->UpgradeScene(Level::GetLevelByID(GameDataID::Memorial, 1), true);
        // The init flag marks these as rooms restored at the start, not bought just now.
        for (int dataID : Steps::BoughtItems(*this, GameDataID::MemorialRoom))
            UnlockUnit(*memorial, dataID, true);
        memorial->InitMemorialRoomTime(Level::GetTimeByDataID(kFirstRiteTime));
    }
    BuildingBase::InitShowUnitBuilding();
}

void MemorialBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Memorial* memorial = Venue();
    if (!memorial) return;
    const int unit = Level::GetUnitIDByDataID(id);
    // The time holds for the building as a whole, so this branch returns before the room handling
    // and shows no effect.
    if (unit == GameDataID::Memorialefficiency) {
        memorial->InitMemorialRoomTime(Level::GetTimeByDataID(id));
        return;
    }
    if (unit != GameDataID::MemorialRoom) return;
    // The first level adds the room with its charge; later levels address the existing room by its
    // data id.
    if (Steps::JustBought(id))
        UnlockUnit(*memorial, id, false);
    else
        memorial->InitMemorialRoomCharge(id, Level::GetChargeByDataID(id));
    engine::Vector3 position;
    if (memorial->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(GameDataID::Memorial, GameDataID::MemorialRoom, position);
}

void MemorialBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Memorial, "Memorial");
}

void MemorialBuilding::UnlockUnit(Memorial& memorial, int dataID, bool isInit) {
    memorial.AddMemorialRoom(dataID, Level::GetChargeByDataID(dataID), isInit);
    // Raised before the report, so the mission sees the number of rooms including this one: the
    // second room reports 2.
    ++m_iRoomCount;
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockMemorialRoom,
                                                 m_iRoomCount);
}
