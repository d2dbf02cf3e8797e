/*
 * Supplies what the second cemetery adds to the shared countdown area: its store keys, widget
 * binding, open report and opening steps. Start runs the shared Init, which calls back into the
 * overrides here. A countdown that ends, or is paid off with diamonds, leads to Unlock, which
 * stores the open flag, switches the look, has the place built and then refreshes the markers and
 * building models.
 */
#include <string>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/listener_building_status.hpp"
#include "venues/scene_registry.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

engine::Vector3 SubsidiaryCemetery::UnlockLookPoint() const {
    const engine::Transform* point = unlockCameraPoint.get();
    return point ? point->position() : TimedArea::UnlockLookPoint();
}

void SubsidiaryCemetery::Start() {
    Init();
}

std::string SubsidiaryCemetery::UnlockKey() const {
    return PrefKeys::SubsidiaryCemeteryUnlock;
}

std::string SubsidiaryCemetery::UnlockTimeKey() const {
    return PrefKeys::SubsidiaryCemeteryUnlockTime;
}

timed_area::WidgetBinding SubsidiaryCemetery::Binding() {
    // The tables must be loaded here. Init keeps to that by calling FindRow first, which fails
    // when there are none.
    return {G::dc.gd->costSettingData.subsidiaryCrematoriumDiamondCost, kPlacement,
            PrefKeys::AdSkipCount(kPlacement)};
}

void SubsidiaryCemetery::ReportOpen() {
    timed_area::ReportOpen({GameDataID::SubsidiaryCemetery},
                           MissionConditionType::UnlockSubsidiaryCemetery);
}

void SubsidiaryCemetery::Unlock() {
    // The flag is written first, so whatever the steps below set off already finds the area open
    // in the store.
    Prefs().SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
    UpdataSceneState(UnlockState::Unlock);
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry) SceneRegistry::InitSubsidiaryCemeteryBuild(*registry, false);
    if (registry)
        if (ListenerBuildingStatus* markers = registry->listenerBuildingStatus.get())
            markers->SetSubsidiaryCemeteryProp(true);
    if (UpgradeCtrl* models = UpgradeCtrl::Current()) models->UpdateBuildingMessage();
}
