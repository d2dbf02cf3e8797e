/*
 * Feeds the staff lounge its seats, rest time, walk speed and fee from the level tables. Init sets
 * all four at once, while a purchase that passes the level-up step changes only the one its unit
 * stands for. The base init step comes last and runs even when the scene has no lounge.
 */
#include "venues/classes/staff_building.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/classes/building_class_steps.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kFirstSeats = 15011, kFirstRestTime = 15021, kFirstWalkSpeed = 15031,
              kFeeItem = 15041;

StaffLounge* Venue() {
    return Steps::Venue(&GameSceneManager::staffLounge, "StaffBuilding");
}

void UpdateStaffProfit(StaffLounge& lounge) {
    // The fee item earns nothing until its level is above 0, whatever charge the table gives for
    // it.
    lounge.charge = Level::GetLevelByDataID(kFeeItem) > 0 ? Level::GetChargeByDataID(kFeeItem) : 0;
}

}  // namespace

void StaffBuilding::InitShowUnitBuilding() {
    if (StaffLounge* lounge = Venue()) {
        // The first listed item supplies the seat row; a missing table or an empty list falls back
        // to the fixed seat item.
        const int first = buildingDataTable && !buildingDataTable->unitDataIDList.empty()
                              ? buildingDataTable->unitDataIDList.front()
                              : kFirstSeats;
        lounge->InitStaffLounge(Steps::Origin().staffLoungeCount +
                                Steps::CountRow(first).curLevelCount);
        lounge->SetBlackMenIdleTime(Level::GetTimeByDataID(kFirstRestTime));
        UpdateStaffProfit(*lounge);
        lounge->SetBlackMenWalkSpeed(Level::GetSpeedByDataID(kFirstWalkSpeed));
        lounge->UpgradeScene(Level::GetLevelByID(GameDataID::Staff, 1), true);
    }
    BuildingBase::InitShowUnitBuilding();
}

void StaffBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    StaffLounge* lounge = Venue();
    if (!lounge) return;
    switch (Level::GetUnitIDByDataID(id)) {
        case GameDataID::StaffCount:
            // One purchase can bring several seats: a row count of 2 adds two, with a sound for
            // each, and a count of 0 adds none.
            for (int i = 0; i < Steps::CountRow(id).count; ++i) {
                lounge->AddLoungeSeat();
                Steps::PlayUnlockSound();
            }
            break;
        case GameDataID::StaffIdleTime:
            lounge->SetBlackMenIdleTime(Level::GetTimeByDataID(id));
            break;
        case GameDataID::StaffSpeed:
            lounge->SetBlackMenWalkSpeed(Level::GetSpeedByDataID(id));
            break;
        case GameDataID::StaffProfit:
            UpdateStaffProfit(*lounge);
            break;
        default:
            break;
    }
}

void StaffBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Staff, "Staff");
}
