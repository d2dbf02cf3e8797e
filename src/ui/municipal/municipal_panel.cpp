/*
 * Shows the municipal missions as a strip of reward markers with a progress bar, and pays out the
 * rewards. Start binds the buttons and events and puts off building the markers by some frames;
 * after that UpdateProgress is the central refresh, run by the update event, by opening and by
 * each claim. It reads the mission states afresh and passes them on to the markers, the bar, the
 * buttons and the reward preview. Opening goes through the panel queue, and closing reports back
 * to it.
 */
#include "ui/municipal/municipal_panel.hpp"

#include <algorithm>
#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/timer.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "progression/red_dot_mgr.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace {

// Start attaches and OnDestroy detaches with this one list, so a key added here is covered by
// both.
constexpr std::uint32_t kKeys[] = {GameEventKey::ShowMunicipalPanel,
                                   GameEventKey::UpdateMunicipalPanel};

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

bool IsChest(ResourcesType type) {
    return type == ResourcesType::FreeChest || type == ResourcesType::RareChest ||
           type == ResourcesType::EpicChest;
}

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

const UITextData& Keys() {
    return DataCenter::Instance().Ltext.uITextData;
}

}  // namespace

void MunicipalPanel::RegisterType() {
    engine::ComponentRegistry::Register<MunicipalPanel>("MunicipalPanel");
}

// Where the strip scrolls to, from 0 to 1, for the rewards claimed. With 5 rewards, 0 or 1 claimed
// gives 0, 2 gives 1/5, 3 gives 1/5 + 1/3 = 0.53, 4 gives 0.87, and 5 would give 1.2 and is capped
// at 1.
float MunicipalPanel::StripPosition(int count, int claimed) {
    if (claimed < 2 || count <= 0) return 0;
    const float first = 1.0f / static_cast<float>(count);
    if (claimed == 2) return first;
    // Keeps the division below from a zero or negative count - 2.
    if (count <= 2) return 1;
    return std::min(1.0f, first + static_cast<float>(claimed - 2) / static_cast<float>(count - 2));
}

// Each mission takes an equal share of the bar whatever its target, which matches the evenly
// spaced markers. Targets 10, 30 and 50 with 1 reached and a progress of 20: the step from 10 to
// 30 is half done, so the fill is (1 + 0.5) / 3 = 0.5.
float MunicipalPanel::BarFill(const std::vector<std::shared_ptr<Mission>>& missions, int reached,
                              int progress) {
    const int n = static_cast<int>(missions.size());
    if (n == 0) return 0;
    if (reached >= n) return 1;
    reached = std::max(reached, 0);
    // The step starts at the target before it; the first one starts at 0.
    const int from =
        reached > 0 && missions[reached - 1] ? missions[reached - 1]->conditionValue : 0;
    const int to = missions[reached] ? missions[reached]->conditionValue : from;
    // Two equal targets in a row leave no span to divide: the step is full once it is reached.
    const float part =
        to > from ? std::clamp(static_cast<float>(progress - from) / static_cast<float>(to - from),
                               0.0f, 1.0f)
                  : (progress >= to ? 1.0f : 0.0f);
    return std::clamp((static_cast<float>(reached) + part) / static_cast<float>(n), 0.0f, 1.0f);
}

void MunicipalPanel::Start() {
    const engine::Ref<MunicipalPanel> self(this);
    // The callbacks here hold a handle to the panel and look it up when they run, since the timer,
    // the language manager and the HUD's button can outlive it.
    build_ = Timer::FrameTimer(kBuildFrames, CallBack<>([self] {
                                   if (MunicipalPanel* panel = self.get()) panel->InitValue();
                               }),
                               Timer::TimerMode::Once, true);
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (MunicipalPanel* panel = self.get()) panel->ReloadLanguage();
    });
    PlayUI* hud = PlayUI::Current();
    // The second search includes inactive objects, for a HUD that is not current yet.
    if (!hud) hud = engine::FindObjectOfType<PlayUI>(true);
    engine::Transform* hudButton = hud ? hud->municipalShowBtn.get() : nullptr;
    showBtn = hudButton ? hudButton->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!showBtn) Log::Warn("MunicipalPanel: no municipal button on the HUD");
    auto bind = [&self](const engine::Ref<engine::Button>& button,
                        void (MunicipalPanel::*method)()) {
        // A button that is not set is passed over, so a layout without one of them still works.
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, method] {
                if (MunicipalPanel* panel = self.get()) (panel->*method)();
            });
    };
    bind(showBtn, &MunicipalPanel::ShowBtnOnClick);
    bind(closeBtn, &MunicipalPanel::CloseBtnOnClick);
    bind(getRewardBtn, &MunicipalPanel::GetRewardBtnOnClick);
    bind(doubleRewardBtn, &MunicipalPanel::DoubleRewardBtnOnClick);
    AttachListenerToKeys(*this, kKeys);
    if (Icons* icons = rewardIcons.get(); icons && !icons->resourcesIcons.empty())
        icons->resourcesIcons.front().resourcesType = ResourcesType::Diamond;
}

void MunicipalPanel::OnDestroy() {
    DetachListenerFromKeys(*this, kKeys);
    // The panel may go before the delayed build has run.
    if (build_) build_->Cancel();
}

// Both events carry all they say in their key, so the payload is ignored.
bool MunicipalPanel::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
    if (key == GameEventKey::UpdateMunicipalPanel) UpdateProgress();
    if (key == GameEventKey::ShowMunicipalPanel) ShowPanel();
    return true;
}

void MunicipalPanel::ReloadLanguage() {
    const UITextData& keys = Keys();
    SetText(Titletext_Text, Localized(keys.MunicipalPanel_Titletext_Text));
    SetText(Titletext_Reward_Text, Localized(keys.MunicipalPanel_Titletext_Reward_Text));
    SetText(NextReward_Text, Localized(DataCenter::Instance().Ltext.UIButtonTextData.Button_Later));
    SetText(COMINGSOON_Text, Localized(keys.MunicipalPanel_COMINGSOON_Text));
    SetText(NoneRewardTip_Text, Localized(keys.MunicipalPanel_NoneRewardTip_Text));
    SetText(NoneReward_Text, Localized(keys.Task_NotMission));
}

// Builds one marker per mission. The template itself serves as the first marker and is copied
// under the same parent for the rest, so 4 missions need 3 copies; with no mission it is hidden.
void MunicipalPanel::InitValue() {
    curMunicipalTask = MissionMgr::Instance().GetMunicipalMission();
    const auto& missions = curMunicipalTask.missions;
    const int n = static_cast<int>(missions.size());
    rewardTipList.clear();
    if (MunicipalRewardTip* model = rewardTip.get()) {
        rewardTipList.emplace_back(model);
        engine::Transform* parent = model->transform().parent();
        while (static_cast<int>(rewardTipList.size()) < n) {
            engine::GameObject& copy = engine::Instantiate(model->gameObject(), parent);
            rewardTipList.emplace_back(copy.GetComponent<MunicipalRewardTip>());
        }
        model->gameObject().SetActive(n > 0);
    } else {
        Log::Warn("MunicipalPanel: no marker template, the strip stays empty");
    }
    // The bar and its background grow with the number of missions, so that the spacing between
    // markers does not shrink as missions are added.
    for (const engine::Ref<engine::Image>& bar : {progressBg, progress})
        if (bar)
            if (auto* rect = bar->gameObject().GetComponent<engine::RectTransform>())
                rect->set_sizeDelta({kMarkerSpacing * static_cast<float>(n), kBarHeight});
    maxRewardCount = n;
    getRewardCount = 0;
    for (int i = 0; i < n && i < static_cast<int>(rewardTipList.size()); ++i) {
        MunicipalRewardTip* marker = rewardTipList[static_cast<std::size_t>(i)].get();
        const Mission* mission = missions[static_cast<std::size_t>(i)].get();
        if (!marker || !mission) continue;
        marker->InitValue(mission->id, mission->conditionValue, mission->m_rewardType,
                          mission->rewardValue, mission->rewardId);
        marker->Show();
        // The one place where the claimed count is taken from the mission states; from here on
        // Claim adds to it.
        if (mission->m_missionState == MissionState::HasGotRewards) ++getRewardCount;
    }
    PlaceMarkers();
    SetStrip(GetScrollRectXValue());
    if (n > 0) SetText(tipText, G::FormatNum(missions.back()->progressValue));
    const engine::Ref<MunicipalPanel> self(this);
    // The red dot asks this callback whether to show; once the panel is gone the answer is false.
    // It is added before UpdateProgress, whose button update refreshes that dot.
    RedDotMgr::Instance().AddRedDotCallBack(
        RedDotTag::MunicipalRewardTips,
        ResultCallBack<bool>([self] { return self && self->isCanGetReward; }));
    UpdateProgress();
}

// Spreads the markers evenly from start to end in world space: of 4 markers the first stands a
// quarter of the way along and the last on the end itself. World positions depend on the current
// layout, so Open calls this again.
void MunicipalPanel::PlaceMarkers() {
    const engine::Transform* from = start.get();
    const engine::Transform* to = end.get();
    const std::size_t n = rewardTipList.size();
    if (!from || !to) return;
    for (std::size_t i = 0; i < n; ++i)
        if (MunicipalRewardTip* marker = rewardTipList[i].get())
            marker->transform().set_position(from->position() +
                                             (to->position() - from->position()) *
                                                 (static_cast<float>(i + 1) / n));
}

void MunicipalPanel::UpdateProgress() {
    curMunicipalTask = MissionMgr::Instance().GetMunicipalMission();
    const auto& missions = curMunicipalTask.missions;
    const int n = static_cast<int>(missions.size());
    // The last mission's progress stands for the whole chain and drives the bar.
    const int burials = n > 0 && missions.back() ? missions.back()->progressValue : 0;
    // Starts from no reward to claim; one finished, unclaimed mission in the loop is enough to
    // turn the buttons on.
    UpdateBtnStatus(false);
    int reached = 0;
    for (int i = 0; i < n; ++i) {
        const Mission* mission = missions[static_cast<std::size_t>(i)].get();
        if (!mission) continue;
        // An update event can come before the markers are built, and there may be no template, so
        // a mission can lack a marker. It still counts as reached.
        MunicipalRewardTip* marker = i < static_cast<int>(rewardTipList.size())
                                         ? rewardTipList[static_cast<std::size_t>(i)].get()
                                         : nullptr;
        if (mission->m_missionState == MissionState::HasGotRewards) {
            if (marker) marker->FinishiGetReward();
            ++reached;
        } else if (mission->m_missionState == MissionState::HasFinishedButNoGetRewards) {
            if (marker) marker->FinishNotGetReward();
            UpdateBtnStatus(true);
            ++reached;
        }
    }
    if (engine::Image* bar = progress.get())
        bar->set_fillAmount(BarFill(missions, reached, burials));
    if (n > 0) {
        // The first mission not reached yet, or the last one when all are: with 3 missions
        // reached, index 3 is cut to 2.
        const Mission* shown = missions[static_cast<std::size_t>(std::min(reached, n - 1))].get();
        SetText(tipText, G::FormatNum(shown ? shown->progressValue : burials));
    }
    // Comes after the loop, because the preview is chosen by the markers' claimed flags.
    UpdateGetReward();
}

void MunicipalPanel::UpdateBtnStatus(bool enable) {
    // Set before the red dot is refreshed below, since the dot's callback reads it.
    isCanGetReward = enable;
    if (engine::Image* image = getRewardBtnImg.get())
        image->sprite = enable ? getRewardSprite : nextRewardSprite;
    if (engine::Button* button = getRewardBtn.get()) {
        button->set_enabled(enable);
        button->interactable = enable;
    }
    const UITextData& keys = Keys();
    SetText(Titletext_Reward_Text, Localized(enable ? keys.MunicipalPanel_Titletext_Reward_Text
                                                    : keys.MunicipalPanel_NextReward_Text));
    SetActive(getRewardBtnTip, enable);
    SetActive(nextRewardBtnTip, !enable);
    Show(doubleRewardBtn, enable);
    const World* world = World::Current();
    // Exactly one of the three hints on the double button is switched on: free without ads first,
    // then a ticket, then an ad. Without a world there is no wallet to look in and the ticket is
    // ruled out.
    const bool free = ShopState::IsNoAds();
    const bool ticket = !free && world && world->wallet().HaveTickts();
    SetActive(freeRewardBtnTip, free);
    SetActive(ticketRewardBtnTip, ticket);
    SetActive(adsRewardBtnTip, !free && !ticket);
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::MunicipalRewardTips);
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // The guide is switched on once: the stored 1 makes later calls skip it. Either reward button
    // hides it, even when there is nothing to claim.
    if (prefs.GetInt(PrefKeys::FirstMunicipalGetReward, 0) != 1) {
        SetActive(firstGuide, true);
        prefs.SetInt(PrefKeys::FirstMunicipalGetReward, 1);
    }
}

// Previews the first unclaimed reward in strip order, which may belong to a mission that is still
// running. When all are claimed the type is None and the reward objects are hidden.
void MunicipalPanel::UpdateGetReward() {
    SetActive(rewardObj, true);
    const auto next = std::find_if(rewardTipList.begin(), rewardTipList.end(),
                                   [](const engine::Ref<MunicipalRewardTip>& marker) {
                                       return marker && !marker->isHasGotReward;
                                   });
    const MunicipalRewardTip* marker = next == rewardTipList.end() ? nullptr : next->get();
    const ResourcesType type = marker ? marker->rewardType : ResourcesType::None;
    const int managerId = marker ? marker->rewardId : 0;
    SetText(rewardCountText, G::FormatNum(marker ? marker->rewardValue : 0));
    // A chest is shown without an amount.
    Show(rewardCountText, !IsChest(type));
    if (Icons* icons = rewardIcons.get()) {
        icons->ShowIcon(type);
        // Card rewards also need the face of the manager they belong to: it goes on the first
        // child of the matching icon, which is skipped when it has no child.
        if (type == ResourcesType::RareCard || type == ResourcesType::EpicCard)
            for (const ResourcesIcon& icon : icons->resourcesIcons) {
                engine::GameObject* object = icon.iconObj.get();
                if (icon.resourcesType != type || !object || object->transform().childCount() == 0)
                    continue;
                auto* head =
                    object->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
                const DirectorManager* managers = DirectorManager::Existing();
                if (head && managers) head->sprite = managers->GetDiretorIconSprite(managerId).name;
            }
    }
    SetActive(rewardObj, type != ResourcesType::None);
    SetActive(resourceObj, type != ResourcesType::None);
}

void MunicipalPanel::ShowBtnOnClick() {
    if (engine::Button* button = showBtn.get())
        if (engine::Transform* guide = button->transform().Find("FirstGuide"))
            guide->gameObject().SetActive(false);
    // The mayor starts anew with the opening.
    if (MayorUI* mayor = mayorUI.get()) mayor->Stop();
    ShowPanel();
}

// Opens at once only when this panel is already the queue's current one. Otherwise it just asks
// the queue for a place and returns, so every way of opening respects the panels before it.
void MunicipalPanel::ShowPanel() {
    const auto& current = PanelStatus::CurrentPanel();
    if (!current || current->panelHaviourHandler.get() != this) {
        PanelStatus::ShowPanelQueue(*this, nullptr);
        return;
    }
    Open();
}

void MunicipalPanel::Open() {
    // Done while the panel may still be hidden, so it appears with current values.
    UpdateProgress();
    if (engine::GameObject* panel = root.get()) {
        // A closing tween still running would go on shrinking the panel and then deactivate it.
        engine::tweens::Kill(panel->transform());
        // A close leaves the panel at scale 0.
        panel->transform().set_localScale(engine::Vector3::One());
        panel->SetActive(true);
    }
    // The strip is laid out once it shows.
    PlaceMarkers();
    PanelStatus::SetIsPopUpShow(true);
    isShowStatus = true;
    SetStrip(GetScrollRectXValue());
    if (MayorUI* mayor = mayorUI.get()) mayor->Show();
}

// The state flags and the queue change at once, while the object stays active until it has shrunk
// to 0. Taps on the world are banned for the same time, so a tap during the closing does not reach
// what lies behind.
void MunicipalPanel::CloseBtnOnClick() {
    if (engine::GameObject* panel = root.get()) {
        const engine::Ref<engine::GameObject> ref(panel);
        engine::tweens::Scale(panel->transform(), 0.0f, kCloseSeconds).OnComplete([ref] {
            if (engine::GameObject* p = ref.get()) p->SetActive(false);
        });
    }
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    PanelStatus::SetIsPopUpShow(false);
    isShowStatus = false;
    PanelStatus::HidePanelInform(*this, true);
}

// Markers are in mission order, so with several rewards waiting the earliest is paid first, one
// per click.
MunicipalRewardTip* MunicipalPanel::FirstClaimable() const {
    for (const engine::Ref<MunicipalRewardTip>& marker : rewardTipList)
        if (marker && marker->isCanGetReward) return marker.get();
    return nullptr;
}

void MunicipalPanel::GetRewardBtnOnClick() {
    SetActive(firstGuide, false);
    if (!isCanGetReward) return;
    if (MunicipalRewardTip* marker = FirstClaimable()) Claim(marker->missionId, 1);
}

void MunicipalPanel::DoubleRewardBtnOnClick() {
    SetActive(firstGuide, false);
    if (!isCanGetReward) return;
    const MunicipalRewardTip* marker = FirstClaimable();
    World* world = World::Current();
    if (!marker || !world) return;
    // The id is kept instead of the marker because the ad ends later; Claim then looks the mission
    // up again and checks its state.
    const int id = marker->missionId;
    world->ads().PlayAd(kAdPlacement, CallBack<>([self = engine::Ref<MunicipalPanel>(this), id] {
                            if (MunicipalPanel* panel = self.get()) panel->Claim(id, 2);
                        }));
}

void MunicipalPanel::Claim(int missionId, int multiple) {
    std::shared_ptr<Mission> mission = MissionMgr::Instance().GetMission(missionId);
    // Paid once: a reward claimed in the meantime (by the other button) is not counted again.
    if (!mission || mission->m_missionState != MissionState::HasFinishedButNoGetRewards) return;
    // Pays before the refresh, so that UpdateProgress reads the state the payment leaves behind.
    MissionMgr::Instance().GetMissionRewards(missionId, multiple);
    // Mission 7 paid double is logged with the ending "7:double", and paid once with "7:normal".
    GameGAEvent::Event(WorldContext::CurrentWorld(), std::string(GameGAEvent::MUNICIPAL) + ":" +
                                                         std::to_string(missionId) + ":" +
                                                         (multiple > 1 ? "double" : "normal"));
    ++getRewardCount;
    UpdateProgress();
    // Started after the count has gone up and the markers are refreshed, so the strip moves over
    // the new state.
    StartCoroutine(ScrollRectAniamtion());
}

void MunicipalPanel::SetStrip(float x) {
    if (engine::ScrollRect* strip = scrollRect.get()) strip->set_horizontalNormalizedPosition(x);
}

// Moves the strip evenly from where it stands to its new place; both ends are read once at the
// start. Halfway through the time, a move from 0.2 to 0.6 stands at 0.4.
engine::Routine MunicipalPanel::ScrollRectAniamtion() {
    engine::ScrollRect* strip = scrollRect.get();
    if (!strip) co_return;
    const engine::Ref<engine::ScrollRect> ref(strip);
    const float from = strip->horizontalNormalizedPosition();
    const float to = GetScrollRectXValue();
    for (float timer = 0; timer < kScrollSeconds;) {
        timer += engine::Time::deltaTime();
        // Looked up again on each pass, since the strip can be destroyed between frames.
        if (engine::ScrollRect* s = ref.get())
            s->set_horizontalNormalizedPosition(
                from + (to - from) * std::clamp(timer / kScrollSeconds, 0.0f, 1.0f));
        co_await engine::WaitForEndOfFrame{};
    }
    SetStrip(to);
}
