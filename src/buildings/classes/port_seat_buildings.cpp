/*
 * Connects two buildings, the salute stand and the bartizan, to their venues in the scene. On load
 * each one restores its venue from the items already bought and the building's level; a unit
 * level-up then changes just the affected seat, tower or time, and a building level-up shows the
 * new level. Loading and buying both go through UnlockUnit, which keeps the running count reported
 * to the missions. Where the venue lookup gives null, the venue steps are skipped.
 */
#include "buildings/classes/port_seat_buildings.hpp"

#include "buildings/building_level_data.hpp"
#include "buildings/classes/building_class_steps.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/disposal/bartizan.hpp"
#include "venues/disposal/salute_stand.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kSaluteStand = 25, kBartizan = 26;
// Unit ids, matched against GetUnitIDByDataID. The ids passed to UpgardeUnit are data ids and must
// be converted before they are compared with these.
constexpr int kSeats = 2501, kMournTime = 2502, kTowers = 2601, kArrowTime = 2602;

SaluteStand* Stand() {
    return Steps::Venue(&GameSceneManager::saluteStand, "SaluteStandBuilding");
}

Bartizan* Towers() {
    return Steps::Venue(&GameSceneManager::bartizan, "BartizanBuilding");
}

}  // namespace

void SaluteStandBuilding::InitShowUnitBuilding() {
    BuildingBase::InitShowUnitBuilding();
    SaluteStand* stand = Stand();
    if (!stand) return;
    // Each seat is added before its charge is set, the same order a purchase follows in
    // UpgardeUnit.
    for (int dataID : Steps::BoughtItems(*this, kSeats)) {
        UnlockUnit(*stand, dataID, true);
        stand->SetCharge(dataID, Level::GetChargeByDataID(dataID));
    }
    stand->SetMournTime(Level::GetTimeByDataID(Steps::First(kMournTime)));
    stand->UpgradeScene(Level::GetLevelByID(kSaluteStand, 1), true);
}

void SaluteStandBuilding::UpgardeUnit(int id, CostStatus status) {
    // When the level-up fails the venue stays untouched. When it succeeds it has already been made
    // before the venue is looked up, so a null venue skips just the scene changes.
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    SaluteStand* stand = Stand();
    if (!stand) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == kSeats) {
        if (status == CostStatus::Buy) UnlockUnit(*stand, id, false);
        stand->SetCharge(id, Level::GetChargeByDataID(id));
    } else if (unit == kMournTime) {
        stand->SetMournTime(Level::GetTimeByDataID(Steps::First(kMournTime)));
    }
    engine::Vector3 position;
    if (stand->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(kSaluteStand, unit, position);
}

void SaluteStandBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kSaluteStand, "SaluteStand");
}

void SaluteStandBuilding::UnlockUnit(SaluteStand& stand, int dataID, bool isInit) {
    // Counted before the report, so the mission receives the total including this seat: with the
    // counter at 0, loading three seats reports 1, 2, 3 and the next purchase 4.
    ++m_iCacheSaluteStand;
    stand.AddPortSeat(dataID, isInit);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockWatchStand,
                                                 m_iCacheSaluteStand);
}

void BartizanBuilding::InitShowUnitBuilding() {
    BuildingBase::InitShowUnitBuilding();
    Bartizan* bartizan = Towers();
    if (!bartizan) return;
    bartizan->UpgradeScene(Level::GetLevelByID(kBartizan, 1), true);
    for (int dataID : Steps::BoughtItems(*this, kTowers)) {
        UnlockUnit(*bartizan, dataID, true);
        bartizan->SetCharge(dataID, Level::GetChargeByDataID(dataID));
    }
    bartizan->BartizanArrowTime(Level::GetTimeByDataID(Steps::First(kArrowTime)));
}

void BartizanBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Bartizan* bartizan = Towers();
    if (!bartizan) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == kTowers) {
        // Buy adds the tower; Upgrade goes straight to SetCharge, so a tower already standing is
        // not counted again.
        if (status == CostStatus::Buy) UnlockUnit(*bartizan, id, false);
        bartizan->SetCharge(id, Level::GetChargeByDataID(id));
    } else if (unit == kArrowTime) {
        bartizan->BartizanArrowTime(Level::GetTimeByDataID(id));
    }
    engine::Vector3 position;
    if (bartizan->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(kBartizan, unit, position);
}

void BartizanBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kBartizan, "Bartian");
}

void BartizanBuilding::UnlockUnit(Bartizan& bartizan, int dataID, bool isInit) {
    ++m_iCacheBartizanCount;
    bartizan.AddBartizan(dataID, isInit);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnLockBartizan,
                                                 m_iCacheBartizanCount);
}
