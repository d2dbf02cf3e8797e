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

GameManager* Game() {
    return engine::FindObjectOfType<GameManager>();
}

int World() {
    const GameManager* game = Game();
    return game ? game->m_iWorldID : 1;
}

}  // namespace

void Crematorium::RegisterType() {
    engine::ComponentRegistry::Register<Crematorium>("Crematorium");
}

void Crematorium::RemapReferences(const engine::CloneMap& map) {
    SceneBuildBase::RemapReferences(map);
    map.Remap(cameraLookatPoint);
}

CallBack<> Crematorium::Tick() {
    return CallBack<>::Bind<&Crematorium::Unlocking>(*this);
}

void Crematorium::FindLooks() {
    const timed_area::Looks looks = timed_area::FindLooks(gameObject());
    lockModel = looks.lock;
    unlockingModel = looks.unlocking;
    unlockModel = looks.unlock;
}

void Crematorium::Awake() {
    FindLooks();
    if (GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>())
        sceneCanvas = registry->sceneCanvas;
}

void Crematorium::Start() {
    GameManager::perSecondUpdataAction -= Tick();
    Init();
}

void Crematorium::OnDestroy() {
    GameManager::perSecondUpdataAction -= Tick();
}

void Crematorium::Init() {
    if (!timed_area::FindRow(sceneModuleUnlockId, "Crematorium", sceneModuleUnlockData)) return;
    if (!lockModel || !unlockingModel || !unlockModel) FindLooks();
    const int world = World();
    engine::PreferenceStore& prefs = Prefs();
    if (Game()) {
        if (prefs.GetInt(PrefKeys::LegacyCrematoriumUnlock) == 1)
            prefs.SetInt(PrefKeys::CrematoriumUnlock(1), 1);
        const int legacyTime = prefs.GetInt(PrefKeys::LegacyCrematoriumUnlockTime);
        if (legacyTime > 0) prefs.SetInt(PrefKeys::CrematoriumUnlockTime(1), legacyTime);
    }
    unlockTime = static_cast<float>(
        prefs.GetInt(PrefKeys::CrematoriumUnlockTime(world), sceneModuleUnlockData.time));

    GameManager::perSecondUpdataAction -= Tick();
    if (prefs.GetInt(PrefKeys::CrematoriumUnlock(world)) == 1) {
        UpdataSceneState(UnlockState::Unlock);
    } else if (prefs.GetInt(PrefKeys::CrematoriumUnlockTime(world)) <= 0) {
        UpdataSceneState(UnlockState::Lock);
    } else {
        UpdataSceneState(UnlockState::Unlocking);
        GameManager::perSecondUpdataAction += Tick();
        unlockTime = timed_area::AfterClosedTime(static_cast<int>(unlockTime));
    }

    // The ads allowed are counted per world: earlier saves kept one count for both worlds, which
    // world 1 carries on.
    const std::string skipKey =
        PrefKeys::AdSkipCount(std::string(kPlacement) + "_" + std::to_string(world));
    if (world == 1 && !prefs.HasKey(skipKey)) {
        const int shared = prefs.GetInt(PrefKeys::AdSkipCount(kPlacement), -1);
        if (shared >= 0) prefs.SetInt(skipKey, shared);
    }
    timed_area::BindWidget(
        *this, {lockModel, unlockingModel, unlockModel}, sceneModuleUnlockData,
        {G::dc.gd->costSettingData.crematoriumDiamondCost, kPlacement, kDiamondChannel, skipKey},
        unlockTime);
}

void Crematorium::UpdataSceneState(UnlockState state) {
    crematoriumState = state;
    timed_area::ShowLooks({lockModel, unlockingModel, unlockModel}, state);
    if (state == UnlockState::Unlock)
        timed_area::ReportOpen({17}, MissionConditionType::UnlockCremation);
}

bool Crematorium::IsUnlock() {
    GameManager* game = Game();
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (!game || !registry || !registry->crematorium) return false;
    const engine::PreferenceStore& prefs = Prefs();
    if (prefs.GetInt(PrefKeys::CrematoriumUnlock(game->m_iWorldID)) == 1) return true;
    return game->m_iWorldID == 1 && prefs.GetInt(PrefKeys::LegacyCrematoriumUnlock) == 1;
}

void Crematorium::UnlockPanel() {
    if (!timed_area::PayForCountdown(sceneModuleUnlockData, kMoneyChannel, "Crematorium")) return;
    unlockTime = static_cast<float>(sceneModuleUnlockData.time);
    GameManager::perSecondUpdataAction -= Tick();
    GameManager::perSecondUpdataAction += Tick();
    UpdataSceneState(UnlockState::Unlocking);
    if (GameManager* game = Game(); game && game->m_upgradeCtrl)
        game->m_upgradeCtrl->UpdateBuildingStatus();
}

void Crematorium::Unlocking() {
    if (crematoriumState != UnlockState::Unlocking) return;
    BuildUnlock* widget = buildUnlock.get();
    if (!widget) return;
    widget->BuildUnlockTimer();
    unlockTime = static_cast<float>(widget->curUnlockTime);
    UpdataUITimeText();
    Prefs().SetInt(PrefKeys::CrematoriumUnlockTime(World()), static_cast<int>(unlockTime));
    if (unlockTime <= 0) UnlockComplet();
}

void Crematorium::UpdataUITimeText() {
    timed_area::WriteDialog(uiNeedTimeImage, uiCostText, unlockTime, sceneModuleUnlockData,
                            buildUnlock.get());
}

void Crematorium::SetUITImeText(engine::Ref<engine::Image> image,
                                engine::Ref<engine::Text> costText) {
    uiNeedTimeImage = image;
    uiCostText = costText;
    UpdataUITimeText();
    if (const BuildUnlock* widget = buildUnlock.get())
        if (engine::GameObject* shown = widget->buildUnlockObj.get()) shown->SetActive(!image);
}

void Crematorium::CostDiamondUnlock() {
    const BuildUnlock* widget = buildUnlock.get();
    if (widget && timed_area::PayDiamondFinish(*widget, kDiamondChannel)) UnlockComplet();
}

void Crematorium::UnlockComplet() {
    Unlock();
    GameManager::perSecondUpdataAction -= Tick();
}

void Crematorium::Unlock() {
    UpdataSceneState(UnlockState::Unlock);
    Prefs().SetInt(PrefKeys::CrematoriumUnlock(World()), 1);
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry)
        if (ListenerBuildingStatus* markers = registry->listenerBuildingStatus.get())
            markers->SetCrematoriumProp(true);
    GameManager* game = Game();
    if (game && game->m_upgradeCtrl) game->m_upgradeCtrl->UpdateBuildingMessage();
    if (game && game->ClickCallBack) game->ClickCallBack();
    InitCrematoriumBuild();
}

void Crematorium::InitCrematoriumBuild() {
    if (GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>())
        registry->InitCrematoriumBuild(false);
}
