/*
 * Drives the venues of buildings 21 and 27, which work alike: one unit sets how many cars there
 * are, the other what a ride costs. At load the car total is rebuilt from the start count and the
 * count row, and the cars are added one by one. A later level-up of the car unit adds to the cars
 * already there, while a fare level-up replaces the charge.
 */
#include "buildings/classes/car_buildings.hpp"

#include "buildings/building_level_data.hpp"
#include "buildings/classes/building_class_steps.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/carriage.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kWhiteCar = 21, kCarriage = 27;
constexpr int kCars = 2101, kCarFare = 2102, kCarriages = 2701, kCarriageFare = 2702;

WhiteCar* Shuttle() {
    return Steps::Venue(&GameSceneManager::whiteCar, "WhiteCarBuilding");
}

Carriage* Carriages() {
    return Steps::Venue(&GameSceneManager::carriage, "CarriageBuilding");
}

// The cars a unit opened at the start: none while it is not bought.
int StartCars(int base, int unitID) {
    // The unit's first data id decides: at level 0 the result is 0, even when the base is above 0.
    // Once bought, a base of 1 and a curLevelCount of 2 give 3 cars.
    const int first = Steps::First(unitID);
    if (Level::GetLevelByDataID(first) <= 0) return 0;
    return base + Steps::CountRow(first).curLevelCount;
}

}  // namespace

void WhiteCarBuilding::InitShowUnitBuilding() {
    if (WhiteCar* shuttle = Shuttle()) {
        shuttle->UpgradeScene(Level::GetLevelByID(kWhiteCar, 1), true);
        for (int i = StartCars(Steps::Origin().whiteCar, kCars); i > 0; --i)
            shuttle->InitWhiteCar(1);
        // 21021 is row 1 of unit 2102 (2102 × 10 + 1). At level 0 the charge lookup reads row 1,
        // so an unbought fare unit still yields a charge.
        shuttle->whiteCarCharge = Level::GetChargeByDataID(21021);
    }
    BuildingBase::InitShowUnitBuilding();
}

void WhiteCarBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    WhiteCar* shuttle = Shuttle();
    if (!shuttle) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == kCars) {
        // Makes one call per level-up without reading the count row; the total is worked out again
        // by StartCars at the next load.
        shuttle->InitWhiteCar(1);
        Steps::PlayUnlockSound();
    } else if (unit == kCarFare) {
        shuttle->whiteCarCharge = Level::GetChargeByDataID(id);
    }
}

void WhiteCarBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kWhiteCar, nullptr);
}

void CarriageBuilding::InitShowUnitBuilding() {
    // The base step stands before the venue test, so it runs even when there is no carriage venue
    // and the function returns early.
    BuildingBase::InitShowUnitBuilding();
    Carriage* carriage = Carriages();
    if (!carriage) return;
    // True marks cars restored at load; a car gained by a level-up is added with false.
    for (int i = StartCars(Steps::Origin().portCarCount, kCarriages); i > 0; --i)
        carriage->AddCar(true);
    carriage->SetCharge(Level::GetChargeByDataID(Steps::First(kCarriageFare)));
    carriage->UpgradeScene(Level::GetLevelByID(kCarriage, 1), true);
}

void CarriageBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Carriage* carriage = Carriages();
    if (!carriage) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == kCarriages)
        carriage->AddCar(false);
    else if (unit == kCarriageFare)
        carriage->SetCharge(Level::GetChargeByDataID(id));
    // Asked for both units, after the change is applied; the venue decides by data id whether
    // there is a spot, and without one no effect is shown.
    engine::Vector3 position;
    if (carriage->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(kCarriage, unit, position);
}

void CarriageBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kCarriage, "Carriage");
}
