/*
 * Carries the saved levels of building 20 into its BoneAsh venue. At load the scene level, the
 * bought rooms, the cool time and the size are pushed together; afterwards a unit level-up pushes
 * just the value of its own unit. Load and purchase open rooms through the same helper, which also
 * feeds the mission count.
 */
#include "buildings/classes/bone_ash_building.hpp"

#include "buildings/building_level_data.hpp"
#include "buildings/classes/building_class_steps.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/disposal/bone_ash.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kBuilding = 20;
constexpr int kRooms = 2001, kSize = 2002, kResetTime = 2003;

BoneAsh* Venue() {
    return Steps::Venue(&GameSceneManager::boneAsh, "BoneAshBuilding");
}

// Passes the whole size, not the increase: a start size of 10 with curLevelCount 3 gives 10 + 3 *
// 2 = 16.
void UpdateSize(BoneAsh& boneAsh, int dataID, bool isInit) {
    boneAsh.InitBoneAshRoomSize(
        Steps::Origin().boneAshSize + Steps::CountRow(dataID).curLevelCount * 2, isInit);
}

}  // namespace

void BoneAshBuilding::InitShowUnitBuilding() {
    if (BoneAsh* boneAsh = Venue()) {
        boneAsh->UpgradeScene(Level::GetLevelByID(kBuilding, 1), true);
        for (int dataID : Steps::BoughtItems(*this, kRooms))
            UnlockUnit(*boneAsh, dataID, true);
        boneAsh->InitBoneAshRoomCoolTime(Level::GetTimeByDataID(Steps::First(kResetTime)));
        UpdateSize(*boneAsh, Steps::First(kSize), true);
    }
    BuildingBase::InitShowUnitBuilding();
}

void BoneAshBuilding::UpgardeUnit(int id, CostStatus status) {
    // Goes first because the charge and time below are read at the data id's saved level; on false
    // the venue stays untouched.
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    BoneAsh* boneAsh = Venue();
    if (!boneAsh) return;
    switch (Level::GetUnitIDByDataID(id)) {
        // A purchase opens the room and counts it; any other status only renews the room's charge,
        // so the mission count stays as it is.
        case kRooms: {
            if (status == CostStatus::Buy || status == CostStatus::BuyFree)
                UnlockUnit(*boneAsh, id, false);
            else
                boneAsh->InitBoneAshRoom(id, Level::GetChargeByDataID(id));
            engine::Vector3 position;
            if (boneAsh->TryGetUpgradeFxPosition(id, position))
                Steps::ShowUpgradeFx(kBuilding, kRooms, position);
            break;
        }
        case kSize:
            UpdateSize(*boneAsh, id, false);
            break;
        case kResetTime:
            boneAsh->InitBoneAshRoomCoolTime(Level::GetTimeByDataID(id));
            break;
        default:
            break;
    }
}

void BoneAshBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(kBuilding, "Cinerarium");
}

void BoneAshBuilding::UnlockUnit(BoneAsh& boneAsh, int dataID, bool isInit) {
    boneAsh.AddBoneAshRoom(dataID, Level::GetChargeByDataID(dataID), isInit);
    // Missions get the running total, not a step of 1: after two rooms the third reports 3. A
    // second call for the same data id would count it twice.
    ++m_iRoomCount;
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockBoneAshRoom,
                                                 m_iRoomCount);
}
