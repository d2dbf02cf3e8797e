/*
 * Opens the morgue's dressing rooms and sets the makeup time they share. The start walks the
 * building's item list, opens the rooms with a level above 0, and may then give the first room
 * away during the guide. Upgrades split by unit: the time item goes to UpdateTime, while a room
 * item either opens a room or refreshes its record. Opened rooms are counted in m_iRoomCount,
 * which drives a mission.
 */
#include "venues/classes/embalming_building.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/classes/building_class_steps.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kFirstRoom = 13011, kFirstMakeupTime = 13021;

Morgue* Venue() {
    return Steps::Venue(&GameSceneManager::morgue, "EmbalmingBuilding");
}

}  // namespace

void EmbalmingBuilding::InitShowUnitBuilding() {
    if (Morgue* morgue = Venue()) {
        morgue->UpgradeScene(Level::GetLevelByID(GameDataID::Embalming, 1), true);
        // Without a data table no room is opened, but the makeup time below is still set.
        if (buildingDataTable)
            for (int dataID : buildingDataTable->unitDataIDList) {
                const int unit = Level::GetUnitIDByDataID(dataID);
                if (unit == GameDataID::DressingRoom && Level::GetLevelByDataID(dataID) > 0)
                    UnlockUnit(*morgue, dataID, true);
                else if (unit == GameDataID::UsedRoomTime)
                    m_iChargeDataID = dataID;
            }
        // Outside world 1 the guide gets its first room free through the normal upgrade path. This
        // has to follow the loop: done earlier, the room would already have a level when the loop
        // reached it and would be opened and counted twice.
        if (WorldContext::GuideRunning() && WorldContext::CurrentWorld() != 1)
            UpgardeUnit(kFirstRoom, CostStatus::BuyFree);
        UpdateTime(kFirstMakeupTime);
    }
    BuildingBase::InitShowUnitBuilding();
}

void EmbalmingBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    const int unit = Level::GetUnitIDByDataID(id);
    // Handled before the morgue lookup because UpdateTime does its own lookup and null test.
    if (unit == GameDataID::UsedRoomTime) {
        UpdateTime(id);
        return;
    }
    if (unit != GameDataID::DressingRoom) return;
    Morgue* morgue = Venue();
    if (!morgue) return;
    // A new room is added and counted; a room that is already open just receives its new record.
    if (Steps::JustBought(id))
        UnlockUnit(*morgue, id, false);
    else
        morgue->MorgueRoomUpgrade(Steps::Seat(id));
    engine::Vector3 position;
    if (morgue->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(GameDataID::Embalming, GameDataID::DressingRoom, position);
}

void EmbalmingBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Embalming, "Embalming");
}

void EmbalmingBuilding::UpdateTime(int dataID) {
    // Despite the name of the morgue's method, the value handed over is a time.
    if (Morgue* morgue = Venue()) morgue->MorgueRoomUpdataCharge(Level::GetTimeByDataID(dataID));
}

// The count is raised before it is reported, so the first room reports 1.
void EmbalmingBuilding::UnlockUnit(Morgue& morgue, int dataID, bool isInit) {
    ++m_iRoomCount;
    morgue.AddMorgueRoom(Steps::Seat(dataID), isInit);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockDressingRoom,
                                                 m_iRoomCount);
}
