/*
 * Keeps the columbarium venue in step with the saved levels of its building. At the start it opens
 * the rooms already bought and sets their reset time and size; later a level-up passes on just the
 * value it changed. The shared steps do the level-up first, and the venue is touched only if the
 * saved level rose. Both ways open rooms through UnlockUnit, which keeps the room count for the
 * missions.
 */
#include "venues/classes/bone_ash_building.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/classes/building_class_steps.hpp"
#include "venues/disposal/bone_ash.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

BoneAsh* Venue() {
    return Steps::Venue(&GameSceneManager::boneAsh, "BoneAshBuilding");
}

void UpdateSize(BoneAsh& boneAsh, int dataID, bool isInit) {
    // Each step of the row's count adds two to the starting size: a start of 10 and a count of 3
    // give 16.
    boneAsh.InitBoneAshRoomSize(
        Steps::Origin().boneAshSize + Steps::CountRow(dataID).curLevelCount * 2, isInit);
}

}  // namespace

void BoneAshBuilding::InitShowUnitBuilding() {
    if (BoneAsh* boneAsh = Venue()) {
        boneAsh->UpgradeScene(Level::GetLevelByID(GameDataID::BoneAsh, 1), true);
        for (int dataID : Steps::BoughtItems(*this, GameDataID::BoneAshRoom))
            UnlockUnit(*boneAsh, dataID, true);
        boneAsh->InitBoneAshRoomCoolTime(
            Level::GetTimeByDataID(Steps::First(GameDataID::BoneAshRoomCD)));
        UpdateSize(*boneAsh, Steps::First(GameDataID::BoneAshRoomCapacity), true);
    }
    // Runs even when the world has no columbarium venue.
    BuildingBase::InitShowUnitBuilding();
}

void BoneAshBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    BoneAsh* boneAsh = Venue();
    if (!boneAsh) return;
    switch (Level::GetUnitIDByDataID(id)) {
        case GameDataID::BoneAshRoom: {
            // Only the purchase opens the room; a later level just renews its charge. Opening it
            // again would also count it twice for the mission.
            if (Steps::JustBought(id))
                UnlockUnit(*boneAsh, id, false);
            else
                boneAsh->InitBoneAshRoom(id, Level::GetChargeByDataID(id));
            engine::Vector3 position;
            if (boneAsh->TryGetUpgradeFxPosition(id, position))
                Steps::ShowUpgradeFx(GameDataID::BoneAsh, GameDataID::BoneAshRoom, position);
            break;
        }
        case GameDataID::BoneAshRoomCapacity:
            UpdateSize(*boneAsh, id, false);
            break;
        case GameDataID::BoneAshRoomCD:
            boneAsh->InitBoneAshRoomCoolTime(Level::GetTimeByDataID(id));
            break;
        default:
            break;
    }
}

void BoneAshBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::BoneAsh, "Cinerarium");
}

void BoneAshBuilding::UnlockUnit(BoneAsh& boneAsh, int dataID, bool isInit) {
    boneAsh.AddBoneAshRoom(dataID, Level::GetChargeByDataID(dataID), isInit);
    // Rooms opened at the start count too, so the mission gets the total: three bought rooms
    // report 1, 2 and 3, and the next purchase reports 4.
    ++m_iRoomCount;
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockBoneAshRoom,
                                                 m_iRoomCount);
}
