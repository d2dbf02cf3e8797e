/*
 * Turns the bought levels of two buildings into seats, archers, charges and times on their scene
 * objects. The init methods replay each bought item through UnlockUnit, which raises a counter,
 * adds the seat or archer and reports the running total to the missions. Later purchases go
 * through UpgardeUnit, which carries on only when the level-up step succeeds and then changes just
 * what the item's unit covers. When the scene object is missing, both paths stop after the base or
 * level-up step.
 */
#include "venues/classes/port_seat_buildings.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/classes/building_class_steps.hpp"
#include "venues/disposal/bartizan.hpp"
#include "venues/disposal/salute_stand.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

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
    for (int dataID : Steps::BoughtItems(*this, GameDataID::PortSaluteStandCount)) {
        UnlockUnit(*stand, dataID, true);
        stand->SetCharge(dataID, Level::GetChargeByDataID(dataID));
    }
    stand->SetMournTime(Level::GetTimeByDataID(Steps::First(GameDataID::PortSaluteStandTime)));
    stand->UpgradeScene(Level::GetLevelByID(GameDataID::SaluteStand, 1), true);
}

void SaluteStandBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    SaluteStand* stand = Stand();
    if (!stand) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == GameDataID::PortSaluteStandCount) {
        // A first purchase opens the seat and counts it for the missions. A further level of an
        // owned seat only changes its charge, so the mission total stays put.
        if (Steps::JustBought(id)) UnlockUnit(*stand, id, false);
        stand->SetCharge(id, Level::GetChargeByDataID(id));
    } else if (unit == GameDataID::PortSaluteStandTime) {
        stand->SetMournTime(Level::GetTimeByDataID(Steps::First(GameDataID::PortSaluteStandTime)));
    }
    engine::Vector3 position;
    if (stand->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(GameDataID::SaluteStand, unit, position);
}

void SaluteStandBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::SaluteStand, "SaluteStand");
}

void SaluteStandBuilding::UnlockUnit(SaluteStand& stand, int dataID, bool isInit) {
    // Raised before the report, so the mission gets the total including this seat: on a new model,
    // three bought seats report 1, 2 and 3, and the next purchase reports 4.
    ++m_iCacheSaluteStand;
    stand.AddPortSeat(dataID, isInit);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockWatchStand,
                                                 m_iCacheSaluteStand);
}

void BartizanBuilding::InitShowUnitBuilding() {
    BuildingBase::InitShowUnitBuilding();
    Bartizan* bartizan = Towers();
    if (!bartizan) return;
    // The level comes before the archers: with the init flag set, UpgradeScene rebuilds no
    // platforms, and AddBartizan picks each platform model by the scene level at that moment.
    bartizan->UpgradeScene(Level::GetLevelByID(GameDataID::Bartizan, 1), true);
    for (int dataID : Steps::BoughtItems(*this, GameDataID::PortBartizanCount)) {
        UnlockUnit(*bartizan, dataID, true);
        bartizan->SetCharge(dataID, Level::GetChargeByDataID(dataID));
    }
    bartizan->BartizanArrowTime(
        Level::GetTimeByDataID(Steps::First(GameDataID::PortBartizanSpeed)));
}

void BartizanBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Bartizan* bartizan = Towers();
    if (!bartizan) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == GameDataID::PortBartizanCount) {
        if (Steps::JustBought(id)) UnlockUnit(*bartizan, id, false);
        // SetCharge looks the archer up by id and logs an error when there is none, so a new
        // archer has to be added first.
        bartizan->SetCharge(id, Level::GetChargeByDataID(id));
    } else if (unit == GameDataID::PortBartizanSpeed) {
        bartizan->BartizanArrowTime(Level::GetTimeByDataID(id));
    }
    engine::Vector3 position;
    if (bartizan->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(GameDataID::Bartizan, unit, position);
}

void BartizanBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Bartizan, "Bartian");
}

void BartizanBuilding::UnlockUnit(Bartizan& bartizan, int dataID, bool isInit) {
    ++m_iCacheBartizanCount;
    bartizan.AddBartizan(dataID, isInit);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnLockBartizan,
                                                 m_iCacheBartizanCount);
}
