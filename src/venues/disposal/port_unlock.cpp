/*
 * Supplies the port area with its saved keys, its price and ad placement, and the steps that open
 * it. Unlock saves the flag first, then updates the scene, and ends with the markers and upgrade
 * models. The steps that need the scene manager are skipped when none is found, while both saved
 * values are written either way.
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
#include "venues/disposal/port.hpp"
#include "venues/listener_building_status.hpp"
#include "venues/scene_registry.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

std::string Port::UnlockKey() const {
    return PrefKeys::PortUnlock;
}

std::string Port::UnlockTimeKey() const {
    return PrefKeys::PortUnlockTime;
}

timed_area::WidgetBinding Port::Binding() {
    return {G::dc.gd->costSettingData.PortDiamondCost, kPlacement,
            PrefKeys::AdSkipCount(kPlacement)};
}

void Port::ReportOpen() {
    // Opening the port reports four buildings at once, under the one mission condition for sea
    // burial.
    timed_area::ReportOpen(
        {GameDataID::Shipyard, GameDataID::SaluteStand, GameDataID::Bartizan, GameDataID::Carriage},
        MissionConditionType::UnlockSeaBurial);
}

void Port::Unlock() {
    Prefs().SetInt(PrefKeys::PortUnlock, 1);
    UpdataSceneState(UnlockState::Unlock);
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry) SceneRegistry::InitPortBuild(*registry, false);
    Prefs().SetInt(PrefKeys::PortUnlockTime, 0);
    if (registry)
        if (ListenerBuildingStatus* markers = registry->listenerBuildingStatus.get())
            markers->SetPortProp(true);
    if (UpgradeCtrl* models = UpgradeCtrl::Current()) models->UpdateBuildingMessage();
}
