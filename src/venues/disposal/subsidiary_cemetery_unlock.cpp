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
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/disposal/timed_area.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

void SubsidiaryCemetery::RemapReferences(const engine::CloneMap& map) {
    SceneBuildBase::RemapReferences(map);
    map.Remap(unlockCameraPoint);
}

CallBack<> SubsidiaryCemetery::Tick() {
    return CallBack<>::Bind<&SubsidiaryCemetery::Unlocking>(*this);
}

void SubsidiaryCemetery::Awake() {
    const timed_area::Looks looks = timed_area::FindLooks(gameObject());
    lockModel = looks.lock;
    unlockingModel = looks.unlocking;
    unlockModel = looks.unlock;
    if (GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>())
        sceneCanvas = registry->sceneCanvas;
}

void SubsidiaryCemetery::Start() {
    GameManager::perSecondUpdataAction -= Tick();
    Init();
}

void SubsidiaryCemetery::OnDestroy() {
    GameManager::perSecondUpdataAction -= Tick();
}

void SubsidiaryCemetery::Init() {
    if (!timed_area::FindRow(sceneModuleUnlockId, "SubsidiaryCemetery", sceneModuleUnlockData))
        return;
    engine::PreferenceStore& prefs = Prefs();
    const int saved =
        prefs.GetInt(PrefKeys::SubsidiaryCemeteryUnlockTime, sceneModuleUnlockData.time);
    unlockTime = static_cast<float>(saved);
    GameManager::perSecondUpdataAction -= Tick();
    if (prefs.GetInt(PrefKeys::SubsidiaryCemeteryUnlock) == 1) {
        UpdataSceneState(UnlockState::Unlock);
    } else if (prefs.GetInt(PrefKeys::SubsidiaryCemeteryUnlockTime) <= 0) {
        UpdataSceneState(UnlockState::Lock);
    } else {
        UpdataSceneState(UnlockState::Unlocking);
        GameManager::perSecondUpdataAction += Tick();
        unlockTime = timed_area::AfterClosedTime(saved);
    }
    timed_area::BindWidget(*this, {lockModel, unlockingModel, unlockModel}, sceneModuleUnlockData,
                           {G::dc.gd->costSettingData.subsidiaryCrematoriumDiamondCost, kPlacement,
                            kChannel, PrefKeys::AdSkipCount(kPlacement)},
                           unlockTime);
}

void SubsidiaryCemetery::UpdataSceneState(UnlockState state) {
    subsidiaryState = state;
    timed_area::ShowLooks({lockModel, unlockingModel, unlockModel}, state);
    if (state == UnlockState::Unlock)
        timed_area::ReportOpen({23}, MissionConditionType::UnlockSubsidiaryCemetery);
}

void SubsidiaryCemetery::UnlockPanel() {
    if (!timed_area::PayForCountdown(sceneModuleUnlockData, kChannel, "SubsidiaryCemetery")) return;
    unlockTime = static_cast<float>(sceneModuleUnlockData.time);
    GameManager::perSecondUpdataAction -= Tick();
    GameManager::perSecondUpdataAction += Tick();
    UpdataSceneState(UnlockState::Unlocking);
}

void SubsidiaryCemetery::Unlocking() {
    if (subsidiaryState != UnlockState::Unlocking) return;
    BuildUnlock* widget = buildUnlock.get();
    if (!widget) return;
    widget->BuildUnlockTimer();
    unlockTime = static_cast<float>(widget->curUnlockTime);
    UpdataUITimeText();
    Prefs().SetInt(PrefKeys::SubsidiaryCemeteryUnlockTime, static_cast<int>(unlockTime));
    if (unlockTime <= 0) UnlockComplet();
}

void SubsidiaryCemetery::UpdataUITimeText() {
    timed_area::WriteDialog(uiNeedTimeImage, uiCostText, unlockTime, sceneModuleUnlockData,
                            buildUnlock.get());
}

void SubsidiaryCemetery::SetUITimeText(engine::Ref<engine::Image> image,
                                       engine::Ref<engine::Text> costText) {
    uiNeedTimeImage = image;
    uiCostText = costText;
    UpdataUITimeText();
    if (const BuildUnlock* widget = buildUnlock.get())
        if (engine::GameObject* shown = widget->buildUnlockObj.get()) shown->SetActive(!image);
}

void SubsidiaryCemetery::CostDiamondUnlock() {
    const BuildUnlock* widget = buildUnlock.get();
    if (widget && timed_area::PayDiamondFinish(*widget, kChannel)) UnlockComplet();
}

void SubsidiaryCemetery::UnlockComplet() {
    Unlock();
    GameManager::perSecondUpdataAction -= Tick();
}

void SubsidiaryCemetery::Unlock() {
    Prefs().SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
    UpdataSceneState(UnlockState::Unlock);
    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    if (registry) registry->InitSubsidiaryCemeteryBuild(false);
    if (registry)
        if (ListenerBuildingStatus* markers = registry->listenerBuildingStatus.get())
            markers->SetSubsidiaryCemeteryProp(true);
    GameManager* game = engine::FindObjectOfType<GameManager>();
    if (game && game->m_upgradeCtrl) game->m_upgradeCtrl->UpdateBuildingMessage();
}
