/*
 * Sets the church's seats and charge from the level tables. Both the start and a pew upgrade go
 * through OpenPews, which hands over the seat total and the current charge together. An upgrade of
 * the charge item alone updates the charge and leaves the seats as they are.
 */
#include "venues/classes/farewell_building.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "venues/arrival/church.hpp"
#include "venues/classes/building_class_steps.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kChargeItem = 12021;

Church* Venue() {
    return Steps::Venue(&GameSceneManager::church, "FarewellBuilding");
}

// dataID picks the pew item, but the charge comes from the fixed charge item, since the pews do
// not carry the price.
void OpenPews(Church& church, int dataID) {
    church.SetChurchSeat(Steps::GrownCount(Steps::Origin().churchSeatCount, dataID),
                         Level::GetChargeByDataID(kChargeItem));
}

}  // namespace

void FarewellBuilding::InitShowUnitBuilding() {
    if (Church* church = Venue()) {
        church->UpgradeScene(Level::GetLevelByID(GameDataID::Farewell, 1), true);
        // Each call passes a full seat count, so the last bought item in the list sets the final
        // one.
        for (int dataID : Steps::BoughtItems(*this, GameDataID::ChurchTable))
            OpenPews(*church, dataID);
    }
    BuildingBase::InitShowUnitBuilding();
}

void FarewellBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Church* church = Venue();
    if (!church) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == GameDataID::ChurchTable) {
        OpenPews(*church, id);
        Steps::PlayUnlockSound();
    } else if (unit == GameDataID::ChurchChargeTable) {
        // Here id is itself the charge item, so its new charge can be read directly.
        church->UpdateCharge(Level::GetChargeByDataID(id));
    }
}

void FarewellBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Farewell, "Farewell");
}
