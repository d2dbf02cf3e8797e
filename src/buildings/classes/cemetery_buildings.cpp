/*
 * Connects the saved levels of buildings 14 and 23 to their two grave fields. Loading hands each
 * venue its full state in one call: rows, columns, charge and times, with bus values for the main
 * field alone. A unit level-up then changes one of these through its own venue method. In both
 * fields the unlock icon follows whether the column unit can still grow, so it is set at load and
 * again after each row or column level-up.
 */
#include "buildings/classes/cemetery_buildings.hpp"

#include "buildings/building_level_data.hpp"
#include "buildings/classes/building_class_steps.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kCemetery = 14;
constexpr int kSubsidiary = 23;
// Fixed for all levels, unlike the other arguments of InitCemetery, which come from start counts
// and saved levels.
constexpr int kResetCost = 100;

Cemetery* Main() {
    return Steps::Venue(&GameSceneManager::cemetery, "CemeteryBuilding");
}

SubsidiaryCemetery* Second() {
    return Steps::Venue(&GameSceneManager::subsidiaryCemetery, "SubsidiaryCemeteryBuilding");
}

void UpdateCemeteryBusCharage(Cemetery& cemetery, int dataID) {
    ElectricVehicle* bus = cemetery.electricVehicle.get();
    if (!bus) {
        Log::Warn("CemeteryBuilding: the cemetery has no bus line");
        return;
    }
    // The level test is needed because the charge lookup reads row 1 for level 0: without it an
    // unbought unit would already earn the first row's charge.
    bus->profit = Level::GetLevelByDataID(dataID) > 0 ? Level::GetChargeByDataID(dataID) : 0;
}

}  // namespace

void CemeteryBuilding::InitShowUnitBuilding() {
    using Steps::First;
    if (Cemetery* cemetery = Main()) {
        // Both counts are totals that combine the start count with the growth of the unit's first
        // data id.
        const int rows = Steps::GrownCount(Steps::Origin().cemeteryRowCount, First(1401));
        const int columns = Steps::GrownCount(Steps::Origin().cemeteryColumnCount, First(1402));
        // For 1405 the level itself is passed as the bus count, so level 0 means 0 and level 3
        // means 3. The other units pass a looked-up charge or time, which at level 0 is that of
        // row 1. The order of the arguments matters: 1404 is the reset time, 1407 the digging time
        // and 1408 the burying time.
        cemetery->InitCemetery(
            rows, columns, Level::GetChargeByDataID(First(1403)),
            Level::GetTimeByDataID(First(1404)), Level::GetLevelByDataID(First(1405)),
            Level::GetTimeByDataID(First(1407)), Level::GetTimeByDataID(First(1408)), kResetCost);
        UpdateCemeteryBusCharage(*cemetery, First(1406));
        cemetery->UpgradeScene(Level::GetLevelByID(kCemetery, 1), true);
        cemetery->SetUnlockIcon(Steps::BelowMaxLevel(*this, First(1402)));
    }
    BuildingBase::InitShowUnitBuilding();
}

void CemeteryBuilding::UpgardeUnit(int id, CostStatus status) {
    // Must come before the switch, whose cases read values at the data id's saved level; on false
    // nothing in the field changes.
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Cemetery* cemetery = Main();
    if (!cemetery) return;
    switch (Level::GetUnitIDByDataID(id)) {
        case 1401:
            // Uses count, the amount this row adds, not the running curLevelCount: a count of 2
            // adds two rows and plays the sound twice.
            for (int i = 0; i < Steps::CountRow(id).count; ++i) {
                cemetery->AddCemetery(false, -1, false);
                Steps::PlayUnlockSound();
            }
            cemetery->SetUnlockIcon(Steps::BelowMaxLevel(*this, Steps::First(1402)));
            break;
        case 1402:
            // Columns are set to the new total, whereas rows above are added one at a time.
            cemetery->CemeteryColumnUpgrade(
                Steps::GrownCount(Steps::Origin().cemeteryColumnCount, id));
            cemetery->SetUnlockIcon(Steps::BelowMaxLevel(*this, Steps::First(1402)));
            Steps::PlayUnlockSound();
            break;
        case 1403:
            cemetery->CemetertChargeUpgrade(Level::GetChargeByDataID(id));
            break;
        case 1404:
            cemetery->CemetertResetTimeUpgrade(Level::GetTimeByDataID(id));
            break;
        case 1405:
            // Here too the level is the bus count, matching what is passed at load.
            cemetery->CemetertBusCountUpgrade(Level::GetLevelByDataID(id));
            Steps::PlayUnlockSound();
            break;
        case 1406:
            UpdateCemeteryBusCharage(*cemetery, id);
            break;
        case 1407:
            cemetery->CemeteryDiggingTime(Level::GetTimeByDataID(id));
            break;
        case 1408:
            cemetery->CemeteryBuryTime(Level::GetTimeByDataID(id));
            break;
        default:
            break;
    }
}

void CemeteryBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kCemetery, "Cemetery");
}

void SubsidiaryCemeteryBuilding::InitShowUnitBuilding() {
    using Steps::First;
    if (SubsidiaryCemetery* cemetery = Second()) {
        // Same scheme as the main field, but with start counts of its own, so the two fields grow
        // independently.
        const int rows = Steps::GrownCount(Steps::Origin().subsidiaryCemeteryRowCount, First(2301));
        const int columns =
            Steps::GrownCount(Steps::Origin().subsidiaryCemeteryColumnCount, First(2302));
        // The three times are, in order, reset (2304), digging (2305) and burying (2306), the same
        // pairing as in the cases of UpgardeUnit. There is no bus unit and no reset cost here.
        cemetery->InitSubsidiaryCemeteryData(rows, columns, Level::GetChargeByDataID(First(2303)),
                                             Level::GetTimeByDataID(First(2304)),
                                             Level::GetTimeByDataID(First(2305)),
                                             Level::GetTimeByDataID(First(2306)));
        cemetery->UpgradeScene(Level::GetLevelByID(kSubsidiary, 1), true);
        cemetery->SetUnlockIcon(Steps::BelowMaxLevel(*this, First(2302)));
    }
    BuildingBase::InitShowUnitBuilding();
}

void SubsidiaryCemeteryBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    SubsidiaryCemetery* cemetery = Second();
    if (!cemetery) return;
    switch (Level::GetUnitIDByDataID(id)) {
        case 2301:
            // One call for each row the level adds; a count of 0 adds none but the icon is still
            // refreshed.
            for (int i = 0; i < Steps::CountRow(id).count; ++i) {
                cemetery->AddCemetery(false);
                Steps::PlayUnlockSound();
            }
            cemetery->SetUnlockIcon(Steps::BelowMaxLevel(*this, Steps::First(2302)));
            break;
        case 2302:
            // Takes the full column count, start columns included, not the number gained.
            cemetery->CemeteryColumnUpgrade(
                Steps::GrownCount(Steps::Origin().subsidiaryCemeteryColumnCount, id));
            cemetery->SetUnlockIcon(Steps::BelowMaxLevel(*this, Steps::First(2302)));
            Steps::PlayUnlockSound();
            break;
        case 2303:
            cemetery->CemetertChargeUpgrade(Level::GetChargeByDataID(id));
            break;
        case 2304:
            cemetery->CemetertResetTimeUpgrade(Level::GetTimeByDataID(id));
            break;
        case 2305:
            cemetery->CemeteryDiggingTime(Level::GetTimeByDataID(id));
            break;
        case 2306:
            cemetery->CemeteryBuryTime(Level::GetTimeByDataID(id));
            break;
        default:
            break;
    }
}

void SubsidiaryCemeteryBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kSubsidiary, "SubsidiaryCemetery");
}
