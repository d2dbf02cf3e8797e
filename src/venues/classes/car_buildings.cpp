/*
 * Carries the saved levels of the shuttle and the port carriage over to their venues: the number
 * of cars in service and the fare. At the start each model opens all the cars its levels grant;
 * afterwards each level-up of the count unit adds one more, and the income or charge unit replaces
 * the fare. The carriage model works through a Carriage venue, which holds a WhiteCar of its own.
 * A refused level-up leaves the venues unchanged.
 */
#include "venues/classes/car_buildings.hpp"

#include <string>

#include "buildings/bounded_count.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/classes/building_class_steps.hpp"
#include "venues/disposal/carriage.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

WhiteCar* Shuttle() {
    return Steps::Venue(&GameSceneManager::whiteCar, "WhiteCarBuilding");
}

Carriage* Carriages() {
    return Steps::Venue(&GameSceneManager::carriage, "CarriageBuilding");
}

// The cars a unit opened at the start: none while it is not bought.
int StartCars(int base, int unitID) {
    const int first = Steps::First(unitID);
    // An unbought unit gives no cars at all, not even the base. Once bought, a base of 1 and a row
    // count of 2 give 3.
    if (Level::GetLevelByDataID(first) <= 0) return 0;
    return base + Steps::CountRow(first).curLevelCount;
}

// StartCars, at most the cars of `shuttle` still locked (logged once beyond them).
int StartCars(const WhiteCar& shuttle, int base, int unitID, const char* who) {
    // More cars than the venue has locked could not come into service: 5 granted with 4 locked
    // gives 4.
    return BoundedCount(StartCars(base, unitID), shuttle.LockedCars(),
                        std::string(who) + ": cars at the start");
}

}  // namespace

void WhiteCarBuilding::InitShowUnitBuilding() {
    if (WhiteCar* shuttle = Shuttle()) {
        shuttle->UpgradeScene(Level::GetLevelByID(GameDataID::WhiteCar, 1), true);
        shuttle->InitWhiteCar(StartCars(*shuttle, Steps::Origin().whiteCar,
                                        GameDataID::WhiteCarCount, "WhiteCarBuilding"));
        shuttle->whiteCarCharge = Level::GetChargeByDataID(21021);
    }
    BuildingBase::InitShowUnitBuilding();
}

void WhiteCarBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    WhiteCar* shuttle = Shuttle();
    if (!shuttle) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == GameDataID::WhiteCarCount) {
        // The call adds to the cars in service and does not set a total, so one level-up passes 1.
        shuttle->InitWhiteCar(1);
        Steps::PlayUnlockSound();
    } else if (unit == GameDataID::WhiteCarIncome) {
        shuttle->whiteCarCharge = Level::GetChargeByDataID(id);
    }
}

void WhiteCarBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::WhiteCar, nullptr);
}

void CarriageBuilding::InitShowUnitBuilding() {
    // The base step runs first here, so it also takes place when the early return below finds no
    // venue.
    BuildingBase::InitShowUnitBuilding();
    Carriage* carriage = Carriages();
    if (!carriage) return;
    if (const WhiteCar* shuttle = carriage->whiteCar.get())
        for (int i = StartCars(*shuttle, Steps::Origin().portCarCount,
                               GameDataID::PortCarriageCount, "CarriageBuilding");
             i > 0; --i)
            carriage->AddCar(true);
    carriage->SetCharge(Level::GetChargeByDataID(Steps::First(GameDataID::PortCarriageCharge)));
    carriage->UpgradeScene(Level::GetLevelByID(GameDataID::Carriage, 1), true);
}

void CarriageBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Carriage* carriage = Carriages();
    if (!carriage) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == GameDataID::PortCarriageCount)
        carriage->AddCar(false);
    else if (unit == GameDataID::PortCarriageCharge)
        carriage->SetCharge(Level::GetChargeByDataID(id));
    engine::Vector3 position;
    // The effect depends only on the venue having a place for the item, so it can follow a new car
    // as well as a raised charge.
    if (carriage->TryGetUpgradeFxPosition(id, position))
        Steps::ShowUpgradeFx(GameDataID::Carriage, unit, position);
}

void CarriageBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Carriage, "Carriage");
}
