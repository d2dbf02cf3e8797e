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
#include "venues/disposal/port.hpp"
#include "venues/disposal/timed_area.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

void Port::RemapReferences(const engine::CloneMap& map) {
    SceneBuildBase::RemapReferences(map);
    map.Remap(unlockCameraPoint);
}

CallBack<> Port::Tick() {
    return CallBack<>::Bind<&Port::Unlocking>(*this);
}

void Port::Awake() {
    const timed_area::Looks looks = timed_area::FindLooks(gameObject());
    lockModel = looks.lock;
    unlockingModel = looks.unlocking;
    unlockModel = looks.unlock;
    if (GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>())
        sceneCanvas = registry->sceneCanvas;
}

void Port::Start() {
    GameManager::perSecondUpdataAction -= Tick();
    Init();
}

void Port::OnDestroy() {
    GameManager::perSecondUpdataAction -= Tick();
}

void Port::Init() {
    if (!timed_area::FindRow(sceneModuleUnlockId, "Port", sceneModuleUnlockData)) return;
    engine::PreferenceStore& prefs = Prefs();
    const int saved = prefs.GetInt(PrefKeys::PortUnlockTime, sceneModuleUnlockData.time);
    unlockTime = static_cast<float>(saved);
    GameManager::perSecondUpdataAction -= Tick();
    if (prefs.GetInt(PrefKeys::PortUnlock) == 1) {
        UpdataSceneState(UnlockState::Unlock);
    } else if (prefs.GetInt(PrefKeys::PortUnlockTime) <= 0) {
        UpdataSceneState(UnlockState::Lock);
    } else {
        UpdataSceneState(UnlockState::Unlocking);
        GameManager::perSecondUpdataAction += Tick();
        unlockTime = timed_area::AfterClosedTime(saved);
    }
    timed_area::BindWidget(*this, {lockModel, unlockingModel, unlockModel}, sceneModuleUnlockData,
                           {G::dc.gd->costSettingData.PortDiamondCost, kPlacement, kChannel,
                            PrefKeys::AdSkipCount(kPlacement)},
                           unlockTime);
}

void Port::UpdataSceneState(UnlockState state) {
    portState = state;
    timed_area::ShowLooks({lockModel, unlockingModel, unlockModel}, state);
    if (state == UnlockState::Unlock)
        timed_area::ReportOpen({24, 25, 26, 27}, MissionConditionType::UnlockSeaBurial);
}

void Port::UnlockPanel() {
    if (!timed_area::PayForCountdown(sceneModuleUnlockData, kChannel, "Port")) return;
    unlockTime = static_cast<float>(sceneModuleUnlockData.time);
    GameManager::perSecondUpdataAction -= Tick();
    GameManager::perSecondUpdataAction += Tick();
    UpdataSceneState(UnlockState::Unlocking);
}

void Port::Unlocking() {
    if (portState != UnlockState::Unlocking) return;
    BuildUnlock* widget = buildUnlock.get();
    if (!widget) return;
    widget->BuildUnlockTimer();
    unlockTime = static_cast<float>(widget->curUnlockTime);
    UpdataUITimeText();
    Prefs().SetInt(PrefKeys::PortUnlockTime, static_cast<int>(unlockTime));
    if (unlockTime <= 0) UnlockComplet();
}

void Port::UpdataUITimeText() {
    timed_area::WriteDialog(uiNeedTimeImage, uiCostText, unlockTime, sceneModuleUnlockData,
                            buildUnlock.get());
}

void Port::SetUITimeText(engine::Ref<engine::Image> image, engine::Ref<engine::Text> costText) {
    uiNeedTimeImage = image;
    uiCostText = costText;
    UpdataUITimeText();
    if (const BuildUnlock* widget = buildUnlock.get())
        if (engine::GameObject* shown = widget->buildUnlockObj.get()) shown->SetActive(!image);
}

void Port::CostDiamondUnlock() {
    const BuildUnlock* widget = buildUnlock.get();
    if (widget && timed_area::PayDiamondFinish(*widget, kChannel)) UnlockComplet();
}

void Port::UnlockComplet() {
    Unlock();
    GameManager::perSecondUpdataAction -= Tick();
}

void Port::Unlock() {
    Prefs().SetInt(PrefKeys::PortUnlock, 1);
    UpdataSceneState(UnlockState::Unlock);
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry) registry->InitPortBuild(false);
    Prefs().SetInt(PrefKeys::PortUnlockTime, 0);
    if (registry)
        if (ListenerBuildingStatus* markers = registry->listenerBuildingStatus.get())
            markers->SetPortProp(true);
    GameManager* game = engine::FindObjectOfType<GameManager>();
    if (game && game->m_upgradeCtrl) game->m_upgradeCtrl->UpdateBuildingMessage();
}
