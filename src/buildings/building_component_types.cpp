/*
 * Calls the static RegisterType of ten component classes one after the other and keeps no state or
 * result of its own. A new building component joins by adding its include and its call here.
 */
#include "buildings/building_component_types.hpp"

#include "buildings/build_unlock.hpp"
#include "buildings/building_tag.hpp"
#include "buildings/lock/lock_ui.hpp"
#include "buildings/lock/unlock_plane.hpp"
#include "buildings/restore_point.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/seat_show_with_level.hpp"
#include "buildings/upgrade_btn.hpp"
#include "buildings/upgrade_tips.hpp"

void RegisterBuildingComponentTypes() {
    LockUI::RegisterType();
    UnlockPlane::RegisterType();
    SceneBuildBase::RegisterType();
    BuildUnlock::RegisterType();
    BuildingTag::RegisterType();
    SeatShowWithLevel::RegisterType();
    UpgradeBtn::RegisterType();
    UpgradeTipItem::RegisterType();
    UpgradeTips::RegisterType();
    RestorePoint::RegisterType();
}
