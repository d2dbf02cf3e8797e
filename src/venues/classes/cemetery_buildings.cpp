/*
 * Feeds the level tables of two cemeteries into their scene objects, once at the start and again
 * after each successful unit upgrade. At the start the whole state is gathered into one init call,
 * followed by the scene level and the unlock icon, and the base class start runs last. An upgrade
 * first has to pass UnitLevelUp; then the unit of the data id picks the one setting to push.
 * Neither class keeps state of its own, so the tables are read again each time. The two differ in
 * that the first cemetery also has a bus line and a reset cost.
 */
#include "venues/classes/cemetery_buildings.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "venues/classes/building_class_steps.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

// Handed over once by InitCemetery; no upgrade case changes it, and the second cemetery's init
// takes no such value.
constexpr int kResetCost = 100;

// Looks the cemetery up on every call rather than keeping a pointer, so each caller has to test
// the result for null before using it.
Cemetery* Main() {
    return Steps::Venue(&GameSceneManager::cemetery, "CemeteryBuilding");
}

SubsidiaryCemetery* Second() {
    return Steps::Venue(&GameSceneManager::subsidiaryCemetery, "SubsidiaryCemeteryBuilding");
}

// Shared by the start and the BuryCarProfit upgrade, so both follow the same rule for an item that
// has not been bought.
void UpdateCemeteryBusCharage(Cemetery& cemetery, int dataID) {
    ElectricVehicle* bus = cemetery.electricVehicle.get();
    if (!bus) {
        Log::Warn("CemeteryBuilding: the cemetery has no bus line");
        return;
    }
    // The level decides first: at level 0 the profit is 0 whatever charge the table holds for the
    // item, and from level 1 on it is the table's charge.
    bus->profit = Level::GetLevelByDataID(dataID) > 0 ? Level::GetChargeByDataID(dataID) : 0;
}

}  // namespace

void CemeteryBuilding::InitShowUnitBuilding() {
    using Steps::First;
    if (Cemetery* cemetery = Main()) {
        // Rows and columns are passed as totals that include the starting layout, not as the
        // number bought.
        const int rows =
            Steps::GrownCount(Steps::Origin().cemeteryRowCount, First(GameDataID::BuryRow));
        const int columns =
            Steps::GrownCount(Steps::Origin().cemeteryColumnCount, First(GameDataID::BuryColumn));
        // The arguments are positional and mostly plain numbers, so a swap would compile
        // unnoticed. The car count is the item's level itself: level 3 means 3 cars, and level 0
        // means none.
        cemetery->InitCemetery(rows, columns,
                               Level::GetChargeByDataID(First(GameDataID::BuryProfit)),
                               Level::GetTimeByDataID(First(GameDataID::BuryResetTime)),
                               Level::GetLevelByDataID(First(GameDataID::BuryCarCount)),
                               Level::GetTimeByDataID(First(GameDataID::BuryDiggingTime)),
                               Level::GetTimeByDataID(First(GameDataID::BuryBuryTime)), kResetCost);
        // The profit sits on the bus line object and is not among the InitCemetery arguments, so
        // it is written separately.
        UpdateCemeteryBusCharage(*cemetery, First(GameDataID::BuryCarProfit));
        cemetery->UpgradeScene(Level::GetLevelByID(GameDataID::Cemetery, 1), true);
        // The icon depends on the column item alone: it is on as long as graves per row can still
        // be upgraded.
        cemetery->SetUnlockIcon(Steps::BelowMaxLevel(*this, First(GameDataID::BuryColumn)));
    }
    // Runs even when the cemetery was not found, so the base class start does not depend on the
    // scene object.
    BuildingBase::InitShowUnitBuilding();
}

void CemeteryBuilding::UpgardeUnit(int id, CostStatus status) {
    // Must stay first: a refused upgrade returns here before the scene is touched, and the table
    // reads below should see the state after the step.
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Cemetery* cemetery = Main();
    if (!cemetery) return;
    switch (Level::GetUnitIDByDataID(id)) {
        case GameDataID::BuryRow:
            // AddRows receives the rows this item adds, not a total, and its result sets how often
            // the sound plays: 2 gives two sounds, 0 gives none. Calling it twice for one upgrade
            // would ask for the rows twice.
            for (int i = cemetery->AddRows(Steps::CountRow(id).count, false); i > 0; --i)
                Steps::PlayUnlockSound();
            cemetery->SetUnlockIcon(
                Steps::BelowMaxLevel(*this, Steps::First(GameDataID::BuryColumn)));
            break;
        case GameDataID::BuryColumn:
            // Unlike the rows, columns go over as a new total worked out from the starting count.
            cemetery->CemeteryColumnUpgrade(
                Steps::GrownCount(Steps::Origin().cemeteryColumnCount, id));
            // Refreshed after the level step, so the icon goes off with the upgrade that brings
            // the column item to its top level.
            cemetery->SetUnlockIcon(
                Steps::BelowMaxLevel(*this, Steps::First(GameDataID::BuryColumn)));
            Steps::PlayUnlockSound();
            break;
        case GameDataID::BuryProfit:
            cemetery->CemetertChargeUpgrade(Level::GetChargeByDataID(id));
            break;
        case GameDataID::BuryResetTime:
            cemetery->CemetertResetTimeUpgrade(Level::GetTimeByDataID(id));
            break;
        case GameDataID::BuryCarCount:
            cemetery->CemetertBusCountUpgrade(Level::GetLevelByDataID(id));
            Steps::PlayUnlockSound();
            break;
        case GameDataID::BuryCarProfit:
            UpdateCemeteryBusCharage(*cemetery, id);
            break;
        case GameDataID::BuryDiggingTime:
            cemetery->CemeteryDiggingTime(Level::GetTimeByDataID(id));
            break;
        case GameDataID::BuryBuryTime:
            cemetery->CemeteryBuryTime(Level::GetTimeByDataID(id));
            break;
        default:
            break;
    }
}

void CemeteryBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Cemetery, "Cemetery");
}

void SubsidiaryCemeteryBuilding::InitShowUnitBuilding() {
    using Steps::First;
    if (SubsidiaryCemetery* cemetery = Second()) {
        const int rows = Steps::GrownCount(Steps::Origin().subsidiaryCemeteryRowCount,
                                           First(GameDataID::SubsidiaryBuryRow));
        const int columns = Steps::GrownCount(Steps::Origin().subsidiaryCemeteryColumnCount,
                                              First(GameDataID::SubsidiaryBuryColumn));
        // Takes no car count and no reset cost, so the order of arguments differs from
        // InitCemetery and the two calls cannot be copied from one another.
        cemetery->InitSubsidiaryCemeteryData(
            rows, columns, Level::GetChargeByDataID(First(GameDataID::SubsidiaryBuryCharge)),
            Level::GetTimeByDataID(First(GameDataID::SubsidiaryBuryResetTime)),
            Level::GetTimeByDataID(First(GameDataID::SubsidiaryBuryDiggingTime)),
            Level::GetTimeByDataID(First(GameDataID::SubsidiaryBuryBuryTime)));
        cemetery->UpgradeScene(Level::GetLevelByID(GameDataID::SubsidiaryCemetery, 1), true);
        cemetery->SetUnlockIcon(
            Steps::BelowMaxLevel(*this, First(GameDataID::SubsidiaryBuryColumn)));
    }
    BuildingBase::InitShowUnitBuilding();
}

void SubsidiaryCemeteryBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    SubsidiaryCemetery* cemetery = Second();
    if (!cemetery) return;
    switch (Level::GetUnitIDByDataID(id)) {
        case GameDataID::SubsidiaryBuryRow:
            // Same rule as in the first cemetery: an increment goes in, and one sound plays per
            // unit of the returned count.
            for (int i = cemetery->AddRows(Steps::CountRow(id).count, false); i > 0; --i)
                Steps::PlayUnlockSound();
            cemetery->SetUnlockIcon(
                Steps::BelowMaxLevel(*this, Steps::First(GameDataID::SubsidiaryBuryColumn)));
            break;
        case GameDataID::SubsidiaryBuryColumn:
            // A total again, based on the second cemetery's own starting column count.
            cemetery->CemeteryColumnUpgrade(
                Steps::GrownCount(Steps::Origin().subsidiaryCemeteryColumnCount, id));
            cemetery->SetUnlockIcon(
                Steps::BelowMaxLevel(*this, Steps::First(GameDataID::SubsidiaryBuryColumn)));
            Steps::PlayUnlockSound();
            break;
        case GameDataID::SubsidiaryBuryCharge:
            cemetery->CemetertChargeUpgrade(Level::GetChargeByDataID(id));
            break;
        case GameDataID::SubsidiaryBuryResetTime:
            cemetery->CemetertResetTimeUpgrade(Level::GetTimeByDataID(id));
            break;
        case GameDataID::SubsidiaryBuryDiggingTime:
            cemetery->CemeteryDiggingTime(Level::GetTimeByDataID(id));
            break;
        case GameDataID::SubsidiaryBuryBuryTime:
            cemetery->CemeteryBuryTime(Level::GetTimeByDataID(id));
            break;
        default:
            break;
    }
}

void SubsidiaryCemeteryBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this))
        Steps::ShowNewLevel(GameDataID::SubsidiaryCemetery, "SubsidiaryCemetery");
}
