/*
 * Slides the upgrade panel in and out and keeps its tabs, unit detail and building header in step
 * with the buffered building and unit data. Requests arrive as events in HandleEvent: Show fills
 * the buffers, updates the tabs, starts the slide and selects a unit, Refresh replaces the data in
 * place, and Hide slides the body away and releases camera and input. A tab's index is also its
 * unit's position in unitViewBuffer, and m_iItemIndexID holds the selected one. A forced selection
 * is armed by its own event before the panel opens and is used up when the slide-in ends.
 */
#include "ui/upgrade_panel.hpp"

#include "buildings/building_events.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/dialog_support.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/audio_manager.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/timer.hpp"
#include "game/camera_manager.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/review_ui.hpp"
#include "ui/upgrade/building_item.hpp"
#include "ui/upgrade/unit_item.hpp"
#include "ui/upgrade/upgrade_item.hpp"
#include "ui/upgrade/upgrade_parts.hpp"

namespace K = GameEventKey;
using dialog::Localized;
using dialog::SetActive;

namespace {

// Attached in Awake, ahead of the keys below, which wait for Start; OnDestroy detaches both sets.
constexpr std::uint32_t kAwakeKeys[] = {K::ShowUpgradePanel, K::UpdateUpgradePanel,
                                        K::HideUpgradePanel};
constexpr std::uint32_t kStartKeys[] = {K::UpdateUnitUI,          K::UpgradeOnClick,
                                        K::SetForceSelecteUnitUI, K::CancelForceSelecte,
                                        K::NewbieGuideFinish,     K::NoMoneyShowAdButton};

// Gives null when there is no current world, so callers check the result before use.
CameraManager* Camera() {
    World* world = World::Current();
    return world ? world->cameraManager().get() : nullptr;
}

// Takes the sound as a member function pointer, so one null check on the audio manager serves
// every call.
void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*sound)();
}

void ShowHudControls(bool shown) {
    if (PlayUI* hud = PlayUI::Current()) hud->UpgradeShowOrHideUI(shown);
}

}  // namespace

void UpgradePanel::RegisterType() {
    engine::ComponentRegistry::Register<UpgradePanel>("UpgradePanel");
}

void UpgradePanel::Awake() {
    AttachListenerToKeys(*this, kAwakeKeys);
}

void UpgradePanel::Start() {
    SetActive(mask, false);
    SetActive(upgageUI, false);
    engine::Ref<UpgradePanel> self(this);
    if (engine::Button* button = hideBtn.get()) {
        // The button stays hidden until enableHideTimer shows it, some time after the slide-in has
        // ended.
        button->gameObject().SetActive(false);
        if (PlayUI* hud = gameObject().GetComponentInParent<PlayUI>()) {
            // Directly under the HUD, the button does not travel with the sliding body.
            button->transform().SetParent(&hud->transform());
            button->transform().SetAsFirstSibling();
        }
        // Taps outside the panel close it once the newbie guide is over (event 114).
        button->interactable = !WorldContext::GuideRunning();
        button->onClick.AddListener([self] {
            UpgradePanel* panel = self.get();
            if (!panel) return;
            // Hidden at once rather than at the end of the slide-out, so a second tap cannot ask
            // for another close.
            if (engine::Button* b = panel->hideBtn.get()) b->gameObject().SetActive(false);
            LogicNodeMgr::Instance().SendEventNow(K::CancelForceSelecte);
            LogicNodeMgr::Instance().Send(GameEvents::HideUpgradePanel{true});
        });
    }

    itemBgActive = AtlasSprite("Button_Activation");
    itemBgNotActive = AtlasSprite("Button_Not activated");
    itemBgSelect = AtlasSprite("Button_Light up");
    SetManagerText();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            if (UpgradePanel* panel = self.get()) panel->SetManagerText();
        });

    AttachListenerToKeys(*this, kStartKeys);
    if (engine::Button* button = upgradePanelBtn.get())
        button->onClick.AddListener([self] {
            if (UpgradePanel* panel = self.get()) panel->UpgradePanelBtnOnClick();
        });
    if (engine::Button* button = managerPanelBtn.get())
        button->onClick.AddListener([self] {
            if (UpgradePanel* panel = self.get()) panel->ManagerPanelBtnOnClick();
        });
    // The manager card in the unit detail runs the same handler as the manager tab button.
    if (UnitItem* unit = unitItem.get())
        unit->AddManagerGoBtnEvent(CallBack<>::Bind<&UpgradePanel::ManagerPanelBtnOnClick>(*this));
    if (World* world = World::Current())
        world->taps().ClickEndNotBuildingCallback +=
            CallBack<>::Bind<&UpgradePanel::ClickHideGuide>(*this);

    // The authored tab is both tab 0 and the model that UpdateItems clones. Without it the list
    // stays empty and UpdateItems only refreshes the building header.
    upgradeItems.clear();
    if (UpgradeItem* tab = upgradeItem.get()) {
        tab->SetIndexID(0);
        upgradeItems.emplace_back(tab);
    } else {
        Log::Warn("UpgradePanel: no template unit tab, no unit is listed");
    }
    // Read once, before the first slide. Both slides work out their targets from this value and
    // not from the current position, so an interrupted slide cannot shift the resting place.
    if (engine::GameObject* body = upgageUI.get())
        startPosition = body->transform().localPosition();
    enableHideTimer = Timer::DelayTimer(kHideButtonDelay, CallBack<>([self] {
                                            UpgradePanel* panel = self.get();
                                            // The panel may have been closed during the delay, and
                                            // the button must then stay hidden.
                                            if (panel && panel->m_bIsShow)
                                                if (engine::Button* b = panel->hideBtn.get())
                                                    b->gameObject().SetActive(true);
                                        }),
                                        Timer::TimerMode::LoopStop, false);
    buffItemsList.clear();
    if (BuffItem* row = buffItem.get()) {
        row->gameObject().SetActive(false);
        buffItemsList.emplace_back(row);
    }
    if (engine::GameObject* items = itemObj.get())
        grid = items->GetComponentInChildren<engine::GridLayoutGroup>(true);
}

void UpgradePanel::OnDestroy() {
    // At shutdown the event manager may already be gone, so it is touched only while it is
    // initialized.
    if (LogicNodeMgr::IsInitialized()) {
        DetachListenerFromKeys(*this, kAwakeKeys);
        DetachListenerFromKeys(*this, kStartKeys);
        if (enableHideTimer) enableHideTimer->Cancel();
    }
    if (engine::Button* button = hideBtn.get()) button->onClick.RemoveAllListeners();
    // These flags are static and outlive the panel. A pop-up flag left set would make a later Show
    // return without opening.
    PanelStatus::IsUpgradePanelShow = false;
    PanelStatus::SetIsPopUpShow(false);
}

void UpgradePanel::SetManagerText() {
    dialog::SetText(Manager_Text,
                    Localized(DataCenter::Instance().Ltext.uITextData.UpgradePanel_Manager_Text));
}

std::string UpgradePanel::AtlasSprite(const std::string& name) const {
    // Loads the sprite by its path under iconPath and returns the loaded sprite's name, the form
    // in which tabs and detail take their images.
    return ResourcesLoadManager::Instance().GetSprite(std::string(iconPath) + "/" + name).name;
}

bool UpgradePanel::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    switch (key) {
        case K::ShowUpgradePanel:
            return Show(payload);
        case K::UpdateUpgradePanel:
            Refresh(payload);
            return true;
        case K::HideUpgradePanel:
            if (const auto* hide = payload.As<GameEvents::HideUpgradePanel>()) Hide(hide->closes);
            return true;
        case K::UpdateUnitUI:
            if (const auto* select = payload.As<GameEvents::UpdateUnitUI>()) {
                // Stored before the selection because the tip that SelectItem schedules reads this
                // member one frame later.
                m_iItemIndexID = select->index;
                SelectItem(m_iItemIndexID, true);
                PlaySound(&AudioManager::Select_UI);
            }
            return true;
        case K::UpgradeOnClick:
            if (UnitItem* unit = unitItem.get()) unit->ClickUpgrade();
            return true;
        case K::SetForceSelecteUnitUI:
            ArmForcedSelection(payload);
            return true;
        case K::CancelForceSelecte:
            ClickHideGuide();
            return true;
        case K::NewbieGuideFinish:
            // Lifts the block that Start puts on the button while the guide is running.
            if (engine::Button* button = hideBtn.get()) button->interactable = true;
            return true;
        case K::NoMoneyShowAdButton:
            if (UnitItem* unit = unitItem.get()) unit->NoMoneyShowAdButton();
            return true;
        default:
            return true;
    }
}

bool UpgradePanel::Show(const EventPayload& payload) {
    const auto* show = payload.As<GameEvents::ShowUpgradePanel>();
    if (!show) {
        Log::Error("UpgradePanel::HandleEvent->param1 is Null");
        return false;
    }
    // The event counts as handled although nothing opens, and an armed forced selection stays
    // armed for a later attempt.
    if (PanelStatus::IsPopUpShow()) return true;
    World* world = World::Current();
    // Only a panel that really comes up may bring an interstitial.
    if (world)
        world->ads().TryShowInsertAd("Open_UpgradePanel", InterstitialType::inter_openupgradeui);

    PanelStatus::IsUpgradePanelShow = true;
    // A panel that is already open has hidden the HUD controls before, so they are hidden only on
    // a real opening.
    if (!m_bIsShow) ShowHudControls(false);
    if (CameraManager* camera = Camera()) camera->m_bIsCanScale = false;
    if (world) {
        world->taps().m_bIsLockMouse = true;
        world->taps().m_BGLockMouseMove = true;
    }
    SetActive(mask, true);
    PlaySound(&AudioManager::Show_UI);

    engine::GameObject* body = upgageUI.get();
    if (body) {
        body->transform().set_localPosition(startPosition - engine::Vector3(0, kHiddenOffset, 0));
        // Activated before UpdateItems runs: a tab under an inactive body would skip its new-item
        // marker.
        body->SetActive(true);
        // Ends a slide-out that is still under way. Left running, it would pull against the new
        // slide, and its completion would deactivate the body.
        engine::tweens::Kill(body->transform());
    }
    buildingViewBuffer = show->building;
    unitViewBuffer = show->units;
    // On a fresh opening m_bIsShow is still false here, which makes the tabs judge their new-item
    // markers. Setting the flag any earlier would suppress that.
    UpdateItems(m_bIsShow);

    CallBack<> finish = show->shown;
    int selecte = buildingViewBuffer.bCurSelecteTag;
    // The forced unit applies only to the building it was armed for. Armed for building 3, it is
    // ignored when building 5 opens and is not used up by that opening.
    const bool forced = isForceStatus && forceBuildingId == buildingViewBuffer.bID;
    if (forced) selecte = forceSelecteId;
    if (body) {
        const bool banner = AbData::Get("banner") == 1 && !ShopState::IsNoAds();
        // With the banner test on and the no-ads product not owned, the panel comes to rest higher
        // by kBannerRaise.
        const float restY = startPosition.y + (banner ? kBannerRaise : 0.0f);
        engine::Ref<UpgradePanel> self(this);
        engine::tweens::LocalMoveY(body->transform(), restY, kSlideInSeconds)
            .SetEase(engine::EaseType::OutCirc)
            .OnComplete([self, finish, forced] {
                UpgradePanel* panel = self.get();
                if (!panel) return;
                // Starts the delay for the outside button only now, so the button cannot be
                // switched on by this opening while the body is still moving.
                if (panel->enableHideTimer) panel->enableHideTimer->Reset();
                if (finish) finish();
                // The guide hand copies the position of a button on the moving panel, so it is
                // placed once the slide is over.
                if (forced) panel->PlaceGuide();
            });
    }
    // Has to follow UpdateItems, since GetIndex compares against the unit ids that were just
    // written to the tabs.
    m_iItemIndexID = GetIndex(selecte);
    SelectItem(m_iItemIndexID, true);
    SetManagerTab(show->managerTab);
    m_bIsShow = true;
    PanelStatus::ShowPanelQueue(*this, nullptr);
    return true;
}

void UpgradePanel::Refresh(const EventPayload& payload) {
    const engine::GameObject* body = upgageUI.get();
    // While the body is inactive a refresh is dropped; the next Show brings its own data.
    if (!body || !body->activeSelf()) return;
    const auto* refresh = payload.As<GameEvents::UpdateUpgradePanel>();
    if (!refresh) return;
    // The selection survives a refresh of the same building. Another building, or a body that is
    // still sliding out after Hide, starts again at the first tab.
    if (!m_bIsShow || refresh->building.bID != buildingViewBuffer.bID) m_iItemIndexID = 0;
    buildingViewBuffer = refresh->building;
    unitViewBuffer = refresh->units;
    UpdateItems(true);
    SelectItem(m_iItemIndexID, true);
}

void UpgradePanel::HidePanel() {
    LogicNodeMgr::Instance().Send(GameEvents::HideUpgradePanel{true});
}

void UpgradePanel::Hide(bool isActualHide) {
    // m_bIsShow is cleared below without waiting for the slide, so a repeated hide event ends here
    // and does not restart the animation.
    if (!m_bIsShow) return;
    PlaySound(&AudioManager::Close_UI);
    CameraManager* camera = Camera();
    if (camera) camera->IsRecordCamera = true;
    World* world = World::Current();
    if (world) world->taps().m_BGLockMouseMove = false;
    if (engine::GameObject* body = upgageUI.get()) {
        engine::tweens::Kill(body->transform());
        engine::Ref<UpgradePanel> self(this);
        engine::tweens::LocalMoveY(body->transform(), startPosition.y - kHiddenOffset,
                                   kSlideOutSeconds)
            .OnComplete([self, isActualHide] {
                UpgradePanel* panel = self.get();
                if (!panel) return;
                SetActive(panel->upgageUI, false);
                SetActive(panel->mask, false);
                if (engine::Button* b = panel->hideBtn.get()) b->gameObject().SetActive(false);
                // A hide that is not a real close, or one during the guide, takes the body away
                // but leaves the mouse lock, the open flag and the hidden HUD controls as they
                // are.
                if (!isActualHide || WorldContext::GuideRunning()) return;
                PanelStatus::IsUpgradePanelShow = false;
                if (World* w = World::Current()) w->taps().m_bIsLockMouse = false;
                ShowHudControls(true);
            });
    }
    if (isActualHide) PanelStatus::HidePanelInform(*this, true);
    m_bIsShow = false;
    m_iItemIndexID = 0;
    if (camera) camera->m_bIsCanScale = true;
    ShowNextUpgradeTip(-1);
    if (!isActualHide) return;
    // The building id fills both id fields and -1 stands where SelectItem passes a unit's data id,
    // so this camera request names no unit.
    const int building = buildingViewBuffer.bID;
    if (!WorldContext::GuideRunning())
        LogicNodeMgr::Instance().Send(GameEvents::UpdateCamera{building, building, -1});
    WorldContext* context = WorldContext::Current();
    if (!context || !context->canShowEvaluate) return;
    const PlayUI* hud = PlayUI::Current();
    ReviewUI::ShowEvaluate(*context, hud ? &hud->transform() : nullptr);
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // The stored value moves 0, 1, 2 over successive closes that get this far, and then stays at
    // 2.
    const int evaluate = prefs.GetInt(PrefKeys::Evaluate, 0);
    if (evaluate == 0)
        prefs.SetInt(PrefKeys::Evaluate, 1);
    else if (evaluate == 1)
        prefs.SetInt(PrefKeys::Evaluate, 2);
}

int UpgradePanel::GridRowsScrolled(int index) {
    // Indexes 0 to 9 need no scroll, 10 to 14 scroll one row, and 15 onwards two. With a cell
    // height of 100, index 12 moves the grid to y 100 and index 15 to y 200.
    return index < 10 ? 0 : index < 15 ? 1 : 2;
}

void UpgradePanel::SelectItem(int index, bool moveCamera) {
    // Both lists are checked because they can differ in length: surplus tabs are kept after a
    // larger building, and there are no tabs without a template. An index of -1 from GetIndex also
    // fails here; the selection is then skipped, but the tip below is still scheduled.
    if (index >= 0 && index < static_cast<int>(unitViewBuffer.size()) &&
        index < static_cast<int>(upgradeItems.size())) {
        const UnitViewModle& unit = unitViewBuffer[static_cast<std::size_t>(index)];
        if (engine::GridLayoutGroup* layout = grid.get())
            engine::tweens::LocalMoveY(layout->transform(),
                                       layout->cellSize.y * GridRowsScrolled(index),
                                       kGridScrollSeconds);
        if (UnitItem* detail = unitItem.get())
            detail->UpdateView(AtlasSprite(unit.uIcon + "_Activation"), unit);
        // Resetting the whole row first means the previously selected tab need not be remembered.
        for (const engine::Ref<UpgradeItem>& tab : upgradeItems)
            if (tab) tab->SelecteStatus(false);
        if (UpgradeItem* tab = upgradeItems[static_cast<std::size_t>(index)].get())
            tab->SelecteStatus(true, AtlasSprite(unit.uIcon + "_Light up"), itemBgSelect);
        if (moveCamera)
            LogicNodeMgr::Instance().Send(GameEvents::UpdateCamera{
                buildingViewBuffer.bID, BuildingLevelData::GetUnitIDByDataID(unit.uID), unit.uID});
    }
    // The timer reads the index when it fires instead of capturing it now, so two selections
    // within one frame both lead to the tip of the later one.
    engine::Ref<UpgradePanel> self(this);
    Timer::FrameTimer(1, CallBack<>([self] {
                          if (UpgradePanel* panel = self.get())
                              panel->ShowNextUpgradeTip(panel->m_iItemIndexID);
                      }),
                      Timer::TimerMode::Once, true);
}

void UpgradePanel::UpdateItems(bool isUpdate) {
    UpdateBuildingView();
    // Destroyed tabs are dropped first, so the front entry can be cloned and the loop below can
    // dereference each entry.
    std::erase_if(upgradeItems, [](const engine::Ref<UpgradeItem>& tab) { return !tab; });
    if (upgradeItems.empty()) return;
    // This refers to the component and not to the list entry, so it stays valid when emplace_back
    // reallocates the list.
    const UpgradeItem& model = *upgradeItems.front();
    engine::Transform* parent = model.transform().parent();
    while (upgradeItems.size() < unitViewBuffer.size()) {
        engine::GameObject& copy = engine::Instantiate(model.gameObject(), parent);
        UpgradeItem* tab = copy.GetComponent<UpgradeItem>();
        // The size before insertion is the new tab's position. With one tab and three units, the
        // clones get indexes 1 and 2.
        tab->SetIndexID(static_cast<int>(upgradeItems.size()));
        upgradeItems.emplace_back(tab);
    }
    for (std::size_t i = 0; i < upgradeItems.size(); ++i) {
        UpgradeItem& tab = *upgradeItems[i];
        // Tabs beyond the unit count are hidden and kept for reuse by a building with more units.
        if (i >= unitViewBuffer.size()) {
            tab.gameObject().SetActive(false);
            continue;
        }
        const UnitViewModle& unit = unitViewBuffer[i];
        // Comes before UpdateView, because NewTipStatus ignores an inactive tab.
        tab.gameObject().SetActive(true);
        const std::string icon =
            AtlasSprite(unit.uIcon + (unit.uIsBuy ? "_Activation" : "_Not activated"));
        // Keeps the part before the slash, so "12/25" gives "12". Without a slash, find returns
        // npos and substr keeps the whole text.
        const std::string level = unit.uLevel.substr(0, unit.uLevel.find('/'));
        tab.UpdateView(isUpdate, unit.uID, icon, unit.uIsBuy ? itemBgActive : itemBgNotActive,
                       level, unit.uIsBuy, unit.uIsEnough, unit.uIsMaxLevel, unit.uIsManagerLimit);
        // A locked unit's tab is hidden but keeps its place in the list, so indexes still match
        // unitViewBuffer.
        if (!unit.uIsUnlock) tab.gameObject().SetActive(false);
    }
}

void UpgradePanel::UpdateBuildingView() {
    if (BuildingItem* header = buildingItem.get()) header->UpdateView(buildingViewBuffer);
}

int UpgradePanel::GetIndex(int id) const {
    // While the guide runs, the first tab is chosen whatever id was asked for.
    if (WorldContext::GuideRunning()) return 0;
    for (const engine::Ref<UpgradeItem>& tab : upgradeItems)
        if (tab && tab->UpgradeID() == id && tab->gameObject().activeSelf()) return tab->IndexID();
    // An id with no active tab falls back to the number of active tabs less one: 3 when four are
    // active, and -1 when none is, which SelectItem rejects. Id 0 gives the first tab.
    return id != 0 ? GetShowCount() - 1 : 0;
}

bool UpgradePanel::IsExist(int id) const {
    // Stricter than GetIndex, which looks only at the tab's own active flag: a tab under an
    // inactive parent does not count here.
    for (const engine::Ref<UpgradeItem>& tab : upgradeItems)
        if (tab && tab->UpgradeID() == id && tab->gameObject().activeInHierarchy()) return true;
    return false;
}

int UpgradePanel::GetShowCount() const {
    int count = 0;
    for (const engine::Ref<UpgradeItem>& tab : upgradeItems)
        if (tab && tab->gameObject().activeSelf()) ++count;
    return count;
}

void UpgradePanel::ClickHideGuide() {
    SetActive(guideObj, false);
    isForceStatus = false;
}

void UpgradePanel::ArmForcedSelection(const EventPayload& payload) {
    const auto* force = payload.As<GameEvents::SetForceSelecteUnitUI>();
    if (!force) return;
    // Only stores the request. A panel that is already open keeps its selection, and the stored
    // ids are read at the next Show.
    forceBuildingId = force->buildingId;
    forceSelecteId = force->guideId;
    isForceStatus = true;
}

void UpgradePanel::PlaceGuide() {
    engine::GameObject* hand = guideObj.get();
    bool shown = false;
    engine::Vector3 position;
    // Equal ids point the hand at the building's own button, and the header also reports whether
    // to show it. Otherwise the hand goes to the unit detail's button, provided the unit's tab is
    // visible.
    if (forceSelecteId == forceBuildingId) {
        if (const BuildingItem* header = buildingItem.get())
            position = header->GetUpgradeBtnPosition(shown);
    } else if (const UnitItem* detail = unitItem.get()) {
        position = detail->GetUpgradeBtnPosition();
        shown = IsExist(forceSelecteId);
    }
    if (hand) {
        hand->transform().set_position(position);
        // With no header or detail to point at, shown is still false and the hand stays hidden.
        hand->SetActive(shown);
    }
    // The request serves one opening; the next one selects by the building's own data again.
    isForceStatus = false;
}
