/*
 * Keeps the open state of a timed area in the preference store under keys of the running world and
 * starts the area's venues once it opens. BeforeInit copies the flag and time of earlier saves to
 * world 1, where UnlockKey and UnlockTimeKey then find them. Unlock stores the flag that IsUnlock
 * reads back, then informs the markers, the building messages and the tap hook before it starts
 * the venues.
 */
#include "venues/disposal/crematorium.hpp"

#include <string>

#include "buildings/build_unlock.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "venues/disposal/timed_area.hpp"
#include "venues/listener_building_status.hpp"
#include "venues/scene_registry.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

void Crematorium::RegisterType() {
    engine::ComponentRegistry::Register<Crematorium>("Crematorium");
}

std::string Crematorium::UnlockKey() const {
    return PrefKeys::CrematoriumUnlock(WorldContext::CurrentWorld());
}

std::string Crematorium::UnlockTimeKey() const {
    return PrefKeys::CrematoriumUnlockTime(WorldContext::CurrentWorld());
}

void Crematorium::BeforeInit() {
    if (!lockModel || !unlockingModel || !unlockModel) FindLooks();
    if (!World::Current()) return;
    engine::PreferenceStore& prefs = Prefs();
    if (StoredNumber::ReadInt(PrefKeys::LegacyCrematoriumUnlock, 0, 0, 1) == 1)
        prefs.SetInt(PrefKeys::CrematoriumUnlock(1), 1);
    const int legacyTime = prefs.GetInt(PrefKeys::LegacyCrematoriumUnlockTime);
    if (legacyTime > 0) prefs.SetInt(PrefKeys::CrematoriumUnlockTime(1), legacyTime);
}

timed_area::WidgetBinding Crematorium::Binding() {
    const int world = WorldContext::CurrentWorld();
    engine::PreferenceStore& prefs = Prefs();
    const std::string skipKey =
        PrefKeys::AdSkipCount(std::string(kPlacement) + "_" + std::to_string(world));
    // World 1 takes over the shared count while its own key is absent, so a count already kept per
    // world is not overwritten. The default of -1 tells a count that was not stored from a stored
    // 0, which is carried over.
    if (world == 1 && !prefs.HasKey(skipKey)) {
        const int shared = prefs.GetInt(PrefKeys::AdSkipCount(kPlacement), -1);
        if (shared >= 0) prefs.SetInt(skipKey, shared);
    }
    return {G::dc.gd->costSettingData.crematoriumDiamondCost, kPlacement, skipKey};
}

void Crematorium::ReportOpen() {
    timed_area::ReportOpen({GameDataID::Memorial}, MissionConditionType::UnlockCremation);
}

void Crematorium::AfterCountdownBought() {
    if (UpgradeCtrl* models = UpgradeCtrl::Current()) models->UpdateBuildingStatus();
}

bool Crematorium::IsUnlock() {
    const World* world = World::Current();
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    // Without a running world, a scene manager or its crematorium the area counts as closed,
    // whatever the store holds.
    if (!world || !registry || !registry->crematorium) return false;
    if (StoredNumber::ReadInt(PrefKeys::CrematoriumUnlock(world->context().worldId), 0, 0, 1) == 1)
        return true;
    // The earlier flag is read directly, so world 1 counts as open even before BeforeInit has
    // copied it.
    return world->context().worldId == 1 &&
           StoredNumber::ReadInt(PrefKeys::LegacyCrematoriumUnlock, 0, 0, 1) == 1;
}

void Crematorium::Unlock() {
    UpdataSceneState(UnlockState::Unlock);
    // From here on IsUnlock can answer true, so the calls below already run with the area counted
    // as open.
    Prefs().SetInt(PrefKeys::CrematoriumUnlock(WorldContext::CurrentWorld()), 1);
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry)
        if (ListenerBuildingStatus* markers = registry->listenerBuildingStatus.get())
            markers->SetCrematoriumProp(true);
    if (UpgradeCtrl* models = UpgradeCtrl::Current()) models->UpdateBuildingMessage();
    if (TapRouter* taps = TapRouter::Current(); taps && taps->ClickCallBack) taps->ClickCallBack();
    InitCrematoriumBuild();
}

void Crematorium::InitCrematoriumBuild() {
    if (GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>())
        SceneRegistry::InitCrematoriumBuild(*registry, false);
}
