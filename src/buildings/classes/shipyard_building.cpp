/*
 * Drives the shipyard venue from the building's levels. Loading hands it the make time and ship
 * count in one call, then the scene level; later unit level-ups add a ship seat or replace the
 * make time, followed by an effect where the venue gives a position.
 */
#include "buildings/classes/shipyard_building.hpp"

#include "buildings/building_level_data.hpp"
#include "buildings/classes/building_class_steps.hpp"
#include "venues/disposal/shipyard.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kBuilding = 24;
constexpr int kShips = 2401, kMakeTime = 2402;

Shipyard* Venue() {
    return Steps::Venue(&GameSceneManager::shipyard, "ShipyardBuilding");
}

}  // namespace

void ShipyardBuilding::InitShowUnitBuilding() {
    BuildingBase::InitShowUnitBuilding();
    Shipyard* shipyard = Venue();
    if (!shipyard) return;
    // The ship count is the origin's port ships plus the current level count of the ship unit: 1
    // and 3 give 4.
    shipyard->InitShipyard(
        Level::GetTimeByDataID(Steps::First(kMakeTime)),
        Steps::Origin().portShipCount + Steps::CountRow(Steps::First(kShips)).curLevelCount);
    shipyard->UpgradeScene(Level::GetLevelByID(kBuilding, 1), true);
}

void ShipyardBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Shipyard* shipyard = Venue();
    if (!shipyard) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == kShips)
        shipyard->AddShipSeat(false);
    else if (unit == kMakeTime)
        shipyard->SetShipMakeTime(Level::GetTimeByDataID(id));
    // Filled in by the venue; used only when the call returns true.
    engine::Vector3 position;
    if (shipyard->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(kBuilding, unit, position);
}

void ShipyardBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kBuilding, "Shipyar");
}
