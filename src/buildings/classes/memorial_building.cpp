/*
 * Applies the levels of building 17 to the Memorial venue, whose two units are the rooms and the
 * rite time. Rooms each have their own data id and charge, while one rite time is set for the
 * venue as a whole. Loading replays the bought rooms through the helper that a purchase uses, so
 * the mission count is rebuilt from them.
 */
#include "buildings/classes/memorial_building.hpp"

#include "buildings/building_level_data.hpp"
#include "buildings/classes/building_class_steps.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/memorial.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kBuilding = 17;
constexpr int kRooms = 1701, kRiteTime = 1702;
// Row 1 of unit 1702: 1702 × 10 + 1.
constexpr int kFirstRiteTime = 17021;

Memorial* Venue() {
    return Steps::Venue(&GameSceneManager::memorial, "MemorialBuilding");
}

}  // namespace

void MemorialBuilding::InitShowUnitBuilding() {
    if (Memorial* memorial = Venue()) {
        memorial->UpgradeScene(Level::GetLevelByID(kBuilding, 1), true);
        for (int dataID : Steps::BoughtItems(*this, kRooms))
            UnlockUnit(*memorial, dataID, true);
        memorial->InitMemorialRoomTime(Level::GetTimeByDataID(kFirstRiteTime));
    }
    // Outside the venue test, so the base step runs even without a Memorial.
    BuildingBase::InitShowUnitBuilding();
}

void MemorialBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Memorial* memorial = Venue();
    if (!memorial) return;
    const int unit = Level::GetUnitIDByDataID(id);
    // Returns here because a time change belongs to no single room, so no upgrade effect is
    // placed.
    if (unit == kRiteTime) {
        memorial->InitMemorialRoomTime(Level::GetTimeByDataID(id));
        return;
    }
    if (unit != kRooms) return;
    // Opening the room again for a plain level-up would raise the room count, so that path only
    // sets the charge.
    if (status == CostStatus::Buy || status == CostStatus::BuyFree)
        UnlockUnit(*memorial, id, false);
    else
        memorial->InitMemorialRoomCharge(id, Level::GetChargeByDataID(id));
    engine::Vector3 position;
    if (memorial->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(kBuilding, kRooms, position);
}

void MemorialBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kBuilding, "Memorial");
}

void MemorialBuilding::UnlockUnit(Memorial& memorial, int dataID, bool isInit) {
    memorial.AddMemorialRoom(dataID, Level::GetChargeByDataID(dataID), isInit);
    // Raised before the report, so the mission sees the room just opened: with 2 rooms counted,
    // this call sends 3.
    ++m_iRoomCount;
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockMemorialRoom,
                                                 m_iRoomCount);
}
