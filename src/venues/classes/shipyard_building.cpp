/*
 * Carries the shipyard's slot count and ship-making time from the level tables to the scene
 * object, in full at init and one item at a time after each successful purchase. Without a
 * shipyard in the scene, both paths stop after the base or level-up step. A level-up of the whole
 * building shows the new level only when its step succeeds.
 */
#include "venues/classes/shipyard_building.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "venues/classes/building_class_steps.hpp"
#include "venues/disposal/shipyard.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

Shipyard* Venue() {
    return Steps::Venue(&GameSceneManager::shipyard, "ShipyardBuilding");
}

}  // namespace

void ShipyardBuilding::InitShowUnitBuilding() {
    BuildingBase::InitShowUnitBuilding();
    Shipyard* shipyard = Venue();
    if (!shipyard) return;
    // The slots are the starting count plus what the bought levels have added: a start of 1 and a
    // current level count of 2 give 3.
    shipyard->InitShipyard(
        Level::GetTimeByDataID(Steps::First(GameDataID::PortShipMakeSpeed)),
        Steps::Origin().portShipCount +
            Steps::CountRow(Steps::First(GameDataID::PortShipCount)).curLevelCount);
    shipyard->UpgradeScene(Level::GetLevelByID(GameDataID::Shipyard, 1), true);
}

void ShipyardBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Shipyard* shipyard = Venue();
    if (!shipyard) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == GameDataID::PortShipCount)
        shipyard->AddShipSeat(false);
    else if (unit == GameDataID::PortShipMakeSpeed)
        shipyard->SetShipMakeTime(Level::GetTimeByDataID(id));
    engine::Vector3 position;
    if (shipyard->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(GameDataID::Shipyard, unit, position);
}

void ShipyardBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Shipyard, "Shipyar");
}
