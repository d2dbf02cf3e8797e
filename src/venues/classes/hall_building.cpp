/*
 * Runs the reception: desks with their service times, two parking billboards and a flower stand. A
 * desk and its time are separate items, joined by receptionistTimeDic, which must be filled before
 * any desk record is built. The start replays the bought items, adds the guide's desk if needed
 * and then sets up the billboards and flowers. Upgrades pass UnitLevelUp first, then either unlock
 * the item or refresh its values, and show an effect at its position.
 */
#include "venues/classes/hall_building.hpp"

#include <string>

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/classes/building_class_steps.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kBillboardItem = 11031, kBillboard2Item = 11041, kFlowersItem = 11051;
// Used in two places: for a desk with no time item and for the guide's desk when the configuration
// has no time table.
constexpr float kMissingDeskTime = 20;
constexpr const char* kNoDeskTime = "接待员不存在唯一匹配的时间数据，请检查数据表!";

Reception* Desk() {
    return Steps::Venue(&GameSceneManager::reception, "HallBuilding");
}

// An item at level 0 or below is ignored, so the start can call this for both billboards without
// checking whether they were bought.
void UnlockParkingBillboard(Reception& reception, int dataID, bool init) {
    if (Level::GetLevelByDataID(dataID) <= 0) return;
    if (dataID == kBillboard2Item)
        reception.AddParkingBillboard2();
    else if (dataID == kBillboardItem)
        reception.AddParkingBillboard(init);
}

void UpdateParkingBillboard(Reception& reception, int dataID) {
    if (dataID == kBillboard2Item)
        reception.UpgreateParkingBillboard2(Level::GetTimeByDataID(dataID));
    else if (dataID == kBillboardItem)
        reception.UpgreateParkingBillboard(Level::GetTimeByDataID(dataID));
}

// The level test lets the start call this unconditionally; an unbought stand adds nobody.
void UnlockFlowers(Reception& reception, int dataID, bool init) {
    if (Level::GetLevelByDataID(dataID) > 0) reception.AddFlowersNpc(init);
}

void UpdateFlowers(Reception& reception, int dataID) {
    if (Level::GetLevelByDataID(dataID) > 0)
        reception.flowerCharge = Level::GetChargeByDataID(dataID);
}

// fxUnit picks the effect, while unitID and dataID find the place. They are separate because a
// time upgrade shows the desk effect but looks its position up under the time unit.
void ShowFx(Reception& reception, int fxUnit, int unitID, int dataID) {
    engine::Vector3 position;
    if (reception.TryGetUpgradeFxPosition(unitID, dataID, position))
        Steps::ShowUpgradeFx(GameDataID::Hall, fxUnit, position);
}

// The time of the first row of the configuration's first time table.
float FirstTableTime() {
    const GameData* data = DataCenter::Instance().gd.get();
    // The outer list must be tested before its first table is looked into, as front() on an empty
    // vector is undefined.
    if (!data || data->upgradeTimeTables.empty() ||
        data->upgradeTimeTables.front().timeTables.empty()) {
        Log::Error("HallBuilding: no time table for the guide's receptionist");
        return kMissingDeskTime;
    }
    return data->upgradeTimeTables.front().timeTables.front().time;
}

}  // namespace

void HallBuilding::InitShowUnitBuilding() {
    // Has to come first: UnlockUnit looks each desk up in the map, and with an empty map every
    // desk would be logged as an error and given 20 s.
    UpdateTimeDic();
    if (Reception* reception = Desk()) {
        reception->UpgradeScene(Level::GetLevelByID(GameDataID::Hall, 1), true);
        for (int dataID : Steps::BoughtItems(*this, GameDataID::Receptionist))
            UnlockUnit(*reception, dataID);
        // Comes after the bought desks are replayed. Outside world 1 it buys a desk, which the
        // loop would otherwise find as bought and open a second time.
        if (WorldContext::GuideRunning()) StartGuideReceptionist(*reception);
        UnlockParkingBillboard(*reception, kBillboardItem, true);
        UnlockParkingBillboard(*reception, kBillboard2Item, true);
        UpdateParkingBillboard(*reception, kBillboardItem);
        UpdateParkingBillboard(*reception, kBillboard2Item);
        UnlockFlowers(*reception, kFlowersItem, true);
        UpdateFlowers(*reception, kFlowersItem);
    }
    BuildingBase::InitShowUnitBuilding();
}

// The guide's first desk: in world 1 it is registered with its objects hidden and not bought;
// elsewhere it is bought for free.
void HallBuilding::StartGuideReceptionist(Reception& reception) {
    if (!buildingDataTable || buildingDataTable->unitDataIDList.empty()) return;
    const int dataID = buildingDataTable->unitDataIDList.front();
    if (WorldContext::CurrentWorld() != 1) {
        UpgardeUnit(dataID, CostStatus::BuyFree);
        return;
    }
    // Filled by hand because the desk is not bought yet: it is given level 1 and the first table
    // time. It bypasses UnlockUnit, so neither receptionistCount nor the mission moves until the
    // real purchase.
    SeatActor record;
    record.unitId = dataID;
    record.level = 1;
    record.charge = Level::GetChargeByDataID(dataID);
    record.waitTime = FirstTableTime();
    reception.AddReceptionistCount(record, false);
}

void HallBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Reception* reception = Desk();
    if (!reception) return;
    switch (Level::GetUnitIDByDataID(id)) {
        case GameDataID::Receptionist:
            if (Steps::JustBought(id))
                UnlockUnit(*reception, id);
            else
                reception->ReceptionistUpgrade(GetReceptionistData(id));
            ShowFx(*reception, GameDataID::Receptionist, GameDataID::Receptionist, id);
            break;
        // The item is a time, but what changes is the desk it belongs to; the effect is therefore
        // looked up with the desk's data id.
        case GameDataID::ReceptionTime:
            UpdateTime(*reception, id);
            ShowFx(*reception, GameDataID::Receptionist, GameDataID::ReceptionTime,
                   Level::GetPreDataIDByDataID(id));
            break;
        // Both billboards share this branch and the effect of the first unit; their own data id
        // tells them apart.
        case GameDataID::PassengerFlowTime:
        case GameDataID::NewCustomerCD:
            if (Steps::JustBought(id))
                UnlockParkingBillboard(*reception, id, false);
            else
                UpdateParkingBillboard(*reception, id);
            ShowFx(*reception, GameDataID::PassengerFlowTime, GameDataID::PassengerFlowTime, id);
            break;
        case GameDataID::Flowers:
            if (Steps::JustBought(id))
                UnlockFlowers(*reception, id, false);
            else
                UpdateFlowers(*reception, id);
            ShowFx(*reception, GameDataID::Flowers, GameDataID::Flowers, id);
            break;
        default:
            break;
    }
}

void HallBuilding::Upgarde() {
    if (!Steps::BuildingLevelUp(*this)) return;
    // The desk and time pairs are collected again after the building level has changed, so that
    // items listed from then on get an entry.
    UpdateTimeDic();
    Steps::ShowNewLevel(GameDataID::Hall, "Hall");
}

void HallBuilding::UpdateTimeDic() {
    // try_emplace keeps an existing entry, so repeated calls are harmless and the first time item
    // listed for a desk wins.
    for (int timeID : Steps::Items(*this, GameDataID::ReceptionTime))
        receptionistTimeDic.try_emplace(Level::GetPreDataIDByDataID(timeID), timeID);
}

SeatActor HallBuilding::GetReceptionistData(int dataID) const {
    SeatActor record = Steps::Seat(dataID);
    auto time = receptionistTimeDic.find(dataID);
    if (time == receptionistTimeDic.end()) {
        // A missing time item is a data error, but the desk still opens with the fallback time
        // instead of stopping the start.
        Log::Error("HallBuilding: receptionist " + std::to_string(dataID) + ": " + kNoDeskTime);
        record.waitTime = kMissingDeskTime;
    } else {
        record.waitTime = Level::GetTimeByDataID(time->second);
    }
    return record;
}

// Reports the running total: two desks replayed at the start report 1 and 2, and the next purchase
// reports 3.
void HallBuilding::UnlockUnit(Reception& reception, int dataID) {
    ++receptionistCount;
    reception.AddReceptionistCount(GetReceptionistData(dataID), true);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockReceptionist,
                                                 receptionistCount);
}

void HallBuilding::UpdateTime(Reception& reception, int timeDataID) const {
    const int desk = Level::GetPreDataIDByDataID(timeDataID);
    // A time item that names no desk has nothing to update, so it is logged and dropped.
    if (desk <= 0) {
        Log::Error("HallBuilding: time " + std::to_string(timeDataID) + ": " + kNoDeskTime);
        return;
    }
    // Starts from the desk's full record and replaces the time alone, so the update keeps the
    // desk's other values. The time is read from the given item directly, without the map.
    SeatActor record = Steps::Seat(desk);
    record.waitTime = Level::GetTimeByDataID(timeDataID);
    reception.ReceptionistUpgrade(record);
}
