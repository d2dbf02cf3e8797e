/*
 * Opens and upgrades parking spaces, where one bought item can stand for several spaces. The start
 * replays the bought items, and later purchases take the same path through UnlockUnit, which adds
 * the spaces, may allow the review prompt and reports mission progress. Higher levels of an item
 * refresh the records of its spaces instead.
 */
#include "venues/classes/parking_building.hpp"

#include "buildings/building_level_data.hpp"
#include "buildings/building_type.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/classes/building_class_steps.hpp"

namespace Steps = BuildingClassSteps;

namespace {

ParkingLot* Lot() {
    return Steps::Venue(&GameSceneManager::parkingLot, "ParkingBuilding");
}

// The row whose purchase may bring up the store-review prompt, by the A/B group.
bool OpensReviewPrompt(int dataID) {
    // Group value 1 waits for item 10013, and any other value waits for 10014, so exactly one item
    // counts per player group.
    const bool rate = AbData::Get(AbData::rate) == 1;
    return (rate && dataID == 10013) || (!rate && dataID == 10014);
}

}  // namespace

void ParkingBuilding::InitShowUnitBuilding() {
    if (ParkingLot* lot = Lot()) {
        lot->UpgradeScene(BuildingLevelData::GetLevelByID(GameDataID::Parking, 1), true);
        for (int dataID : Steps::BoughtItems(*this, GameDataID::ParkingSpace))
            UnlockUnit(*lot, dataID, true);
    }
    BuildingBase::InitShowUnitBuilding();
}

void ParkingBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    // Items of other units have had their level step by now and need no change in the scene.
    if (BuildingLevelData::GetUnitIDByDataID(id) != GameDataID::ParkingSpace) return;
    ParkingLot* lot = Lot();
    if (!lot) return;
    if (Steps::JustBought(id))
        UnlockUnit(*lot, id, false);
    else
        UpdateParkingSpaceData(*lot, id);
    engine::Vector3 position;
    // Looked up with the item's id, not a space's id, so an item with several spaces shows one
    // effect.
    if (lot->TryGetBuildsPosition(id, position))
        Steps::ShowUpgradeFx(GameDataID::Parking, GameDataID::ParkingSpace, position);
}

void ParkingBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Parking, "Parking");
}

void ParkingBuilding::UnlockUnit(ParkingLot& lot, int dataID, bool isInit) {
    // Counts items, not spaces: an item that covers two spaces still raises the mission progress
    // by 1.
    ++parkingLotCount;
    SeatActor record = Steps::Seat(dataID);
    for (int spaceID : BuildingIds::ParkingSpaceIds(GameDataID::ParkingSpace, dataID)) {
        // The spaces share the item's record and differ just in their id, so one record is reused
        // and its id replaced before each call.
        record.unitId = spaceID;
        lot.AddParking(record, isInit);
    }
    // This sets a permission flag and shows nothing itself. It also runs for items replayed at the
    // start, so the flag is set again in a later session for as long as the stored value is 0.
    if (OpensReviewPrompt(dataID) &&
        engine::PreferenceStore::Current().GetInt(PrefKeys::Evaluate, 0) == 0)
        if (World* game = Game()) game->context().canShowEvaluate = true;
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockParkingLot,
                                                 parkingLotCount);
}

void ParkingBuilding::UpdateParkingSpaceData(ParkingLot& lot, int dataID) {
    SeatActor record = Steps::Seat(dataID);
    // Must walk the same ids as UnlockUnit, or some of the item's spaces would keep their old
    // values.
    for (int spaceID : BuildingIds::ParkingSpaceIds(GameDataID::ParkingSpace, dataID)) {
        record.unitId = spaceID;
        lot.ParkingUpgrade(record);
    }
}
