/*
 * Opens the crematorium's furnace rooms and sets up its waiting lounge from the level tables. At
 * the start each bought item is replayed into the scene, then times or charges are set; later
 * upgrades go through UnitLevelUp and push just the changed value. Furnace rooms are added one by
 * one and counted for a mission, while lounge seats are handed over as a total. Both classes fetch
 * their scene object anew on each call and skip the scene work if there is none.
 */
#include "venues/classes/cremation_buildings.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/classes/building_class_steps.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/disposal/cremation_idle.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

Cremation* Furnaces() {
    return Steps::Venue(&GameSceneManager::cremation, "CremationBuilding");
}

CremationIdle* Lounge() {
    return Steps::Venue(&GameSceneManager::cremationIdle, "CremationIdleBuilding");
}

// Passes a total, not an increment: with 4 starting seats and a current level count of 6, the
// lounge is told 10. The starting seats must be added here because the row's count does not
// include them.
void UnlockIdleSeats(CremationIdle& lounge, int dataID) {
    lounge.InitCrematoriumIdleRoom(Steps::CountRow(dataID).curLevelCount +
                                   Steps::Origin().cremationIdleSeat);
}

}  // namespace

void CremationBuilding::InitShowUnitBuilding() {
    if (Cremation* cremation = Furnaces()) {
        cremation->UpgradeScene(Level::GetLevelByID(GameDataID::Cremation, 1), true);
        // Replays the rooms already bought with the init flag set, so the scene can tell them from
        // a purchase made during play.
        for (int dataID : Steps::BoughtItems(*this, GameDataID::CremationStove))
            UnlockUnit(*cremation, dataID, true);
        // The three times belong to the building as a whole, not to a room, so each is read from
        // one fixed item.
        cremation->InitCremationRoomWaitTime(Level::GetTimeByDataID(18021));
        cremation->InitCremationRoomTidyCorpseTime(Level::GetTimeByDataID(18031));
        cremation->InitCremationRoomCoolTime(Level::GetTimeByDataID(18041));
    }
    BuildingBase::InitShowUnitBuilding();
}

void CremationBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Cremation* cremation = Furnaces();
    if (!cremation) return;
    switch (Level::GetUnitIDByDataID(id)) {
        case GameDataID::CremationStove: {
            // A first purchase adds the room together with its charge; any later level leaves the
            // room in place and changes just its charge.
            if (Steps::JustBought(id))
                UnlockUnit(*cremation, id, false);
            else
                cremation->InitCremationCharge(id, Level::GetChargeByDataID(id));
            engine::Vector3 position;
            // The effect is skipped when the scene has no position for this item. The lookup comes
            // after the unlock so that a room added just now can be found.
            if (cremation->TryGetUpgradeFxPosition(id, position))
                Steps::ShowUpgradeFx(GameDataID::Cremation, GameDataID::CremationStove, position);
            break;
        }
        case GameDataID::CremationTime:
            cremation->InitCremationRoomWaitTime(Level::GetTimeByDataID(id));
            break;
        case GameDataID::PickupAshes:
            cremation->InitCremationRoomTidyCorpseTime(Level::GetTimeByDataID(id));
            break;
        case GameDataID::CremationCD:
            cremation->InitCremationRoomCoolTime(Level::GetTimeByDataID(id));
            break;
        default:
            break;
    }
}

void CremationBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Cremation, "Cremator");
}

// The mission gets the running count, not a step of one: with three bought rooms the start reports
// 1, 2 and 3, and the next purchase reports 4.
void CremationBuilding::UnlockUnit(Cremation& cremation, int dataID, bool isInit) {
    cremation.AddCremationRoom(dataID, Level::GetChargeByDataID(dataID), isInit);
    ++m_iRoomCount;
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockCremationStove,
                                                 m_iRoomCount);
}

void CremationIdleBuilding::InitShowUnitBuilding() {
    if (CremationIdle* lounge = Lounge()) {
        lounge->UpgradeScene(Level::GetLevelByID(GameDataID::CremationIdle, 1), true);
        // Each bought item sets the seat total again, so the last one in the list decides the
        // final number.
        for (int dataID : Steps::BoughtItems(*this, GameDataID::CremationIdleSeat))
            UnlockIdleSeats(*lounge, dataID);
        lounge->InitCrematoriumIdleRoomCharge(Level::GetChargeByDataID(19021));
    }
    BuildingBase::InitShowUnitBuilding();
}

void CremationIdleBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    CremationIdle* lounge = Lounge();
    if (!lounge) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == GameDataID::CremationIdleSeat) {
        UnlockIdleSeats(*lounge, id);
        Steps::PlayUnlockSound();
    } else if (unit == GameDataID::IdleSeatIncome) {
        lounge->InitCrematoriumIdleRoomCharge(Level::GetChargeByDataID(id));
    }
}

void CremationIdleBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::CremationIdle, "Lounge");
}
