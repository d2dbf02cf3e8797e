#include "venues/disposal/crematorium.hpp"

#include <string>

#include "buildings/build_unlock.hpp"
#include "buildings/listener_building_status.hpp"
#include "buildings/upgrade_ctrl.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/disposal/timed_area.hpp"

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
    if (!GameManager::Existing()) return;
    engine::PreferenceStore& prefs = Prefs();
    if (prefs.GetInt(PrefKeys::LegacyCrematoriumUnlock) == 1)
        prefs.SetInt(PrefKeys::CrematoriumUnlock(1), 1);
    const int legacyTime = prefs.GetInt(PrefKeys::LegacyCrematoriumUnlockTime);
    if (legacyTime > 0) prefs.SetInt(PrefKeys::CrematoriumUnlockTime(1), legacyTime);
}

timed_area::WidgetBinding Crematorium::Binding() {
    const int world = WorldContext::CurrentWorld();
    engine::PreferenceStore& prefs = Prefs();
    const std::string skipKey =
        PrefKeys::AdSkipCount(std::string(kPlacement) + "_" + std::to_string(world));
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
    if (GameManager* game = GameManager::Existing(); game && game->m_upgradeCtrl)
        game->m_upgradeCtrl->UpdateBuildingStatus();
}

bool Crematorium::IsUnlock() {
    GameManager* game = GameManager::Existing();
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (!game || !registry || !registry->crematorium) return false;
    const engine::PreferenceStore& prefs = Prefs();
    if (prefs.GetInt(PrefKeys::CrematoriumUnlock(game->context().worldId)) == 1) return true;
    return game->context().worldId == 1 && prefs.GetInt(PrefKeys::LegacyCrematoriumUnlock) == 1;
}

void Crematorium::Unlock() {
    UpdataSceneState(UnlockState::Unlock);
    Prefs().SetInt(PrefKeys::CrematoriumUnlock(WorldContext::CurrentWorld()), 1);
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry)
        if (ListenerBuildingStatus* markers = registry->listenerBuildingStatus.get())
            markers->SetCrematoriumProp(true);
    GameManager* game = GameManager::Existing();
    if (game && game->m_upgradeCtrl) game->m_upgradeCtrl->UpdateBuildingMessage();
    if (game && game->taps().ClickCallBack) game->taps().ClickCallBack();
    InitCrematoriumBuild();
}

void Crematorium::InitCrematoriumBuild() {
    if (GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>())
        registry->InitCrematoriumBuild(false);
}
