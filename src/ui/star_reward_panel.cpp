/*
 * Decides when a star level's reward is offered, shows it in its turn of the panel queue and pays
 * it. Start and the two events lead to OfferWaiting, which keeps one polling coroutine alive until
 * the way is free; the coroutine picks a level and calls ShowPanel. Whoever calls ShowPanel sets
 * curStar and isCanGetReward first, because Init draws the window from them. The buttons end in
 * GetReward or HidePanel, and HidePanel reports to the queue and looks for the next level. Claimed
 * levels are kept in the preferences per world and star, so the search for a waiting level needs
 * no list of its own.
 */
#include "ui/star_reward_panel.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "buildings/dialog_support.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/game_event_key.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "framework/stored_star.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/guide_prompt.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "rewards/chest_ctrl.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/hand_guide.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "venues/area_camera_views.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// Start and OnDestroy share this one list, so the keys attached are the keys detached.
constexpr std::uint32_t kKeys[] = {GameEventKey::SceneStarUpdate,
                                   GameEventKey::ShowStarRewardPanel};

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

int CurrentWorld() {
    return WorldContext::CurrentWorld();
}

const GameData* Data() {
    return DataCenter::Instance().gd.get();
}

// GetReward uses this to decide whether the pop-up flag may be left to the chest panel.
bool IsChest(ResourcesType type) {
    return type == ResourcesType::FreeChest || type == ResourcesType::RareChest ||
           type == ResourcesType::EpicChest;
}

bool IsCard(ResourcesType type) {
    return type == ResourcesType::RareCard || type == ResourcesType::EpicCard;
}

// The star table names no manager for a card: the card goes to the first manager of its quality
// in this world whose cards can still be gained, else to the first of its quality in this world.
std::optional<int> CardManager(ResourcesType type) {
    DirectorManager* managers = DirectorManager::Existing();
    if (!managers) return std::nullopt;
    // Anything but an epic card counts as rare here, so callers test with IsCard first.
    const DirectorQuality quality =
        type == ResourcesType::EpicCard ? DirectorQuality::Epic : DirectorQuality::Rare;
    for (int id : managers->GetGainDirector(quality))
        if (managers->WorksInWorld(id)) return id;
    for (const auto& [id, director] : managers->directorDict)
        if (managers->WorksInWorld(id) && managers->GetDirectorQuality(id) == quality) return id;
    return std::nullopt;
}

// A block only delays the offer: the coroutine asks again after the next wait.
bool BlocksTheOffer() {
    return PanelStatus::IsPopUpShow() || PanelStatus::IsUpgradePanelShow;
}

// The A/B value "starreward" at 1 switches the pop-up off.
bool SwitchedOff() {
    return AbData::Get(AbData::starReward) == 1;
}

}  // namespace

void StarRewardPanel::RegisterType() {
    engine::ComponentRegistry::Register<StarRewardPanel>("StarRewardPanel");
}

bool StarRewardPanel::IsHasReward(int star) {
    const GameData* data = Data();
    return data && data->starRewardDic.contains(star);
}

// The key holds both world and star, so a claim in one world leaves the same star of another world
// open. A missing entry reads as 0, not claimed.
bool StarRewardPanel::IsHasGotReward(int star) {
    return engine::PreferenceStore::Current().GetInt(
               PrefKeys::SceneStarReward(CurrentWorld(), star), 0) == 1;
}

// With 3 stars stored and only level 1 claimed, levels 2 and 3 both qualify and 2 is returned.
// Taking the first match relies on the dictionary being walked in ascending order.
std::optional<int> StarRewardPanel::NextClaimable() {
    const GameData* data = Data();
    if (!data) return std::nullopt;
    const int reached = StoredStar(CurrentWorld());
    for (const auto& [star, row] : data->starRewardDic)
        if (star <= reached && !IsHasGotReward(star)) return star;
    return std::nullopt;
}

void StarRewardPanel::Start() {
    SetActive(panelObj, false);
    SetActive(mask, false);
    const engine::Ref<StarRewardPanel> self(this);
    // Each listener holds its own copy of the reference and looks the panel up at the click, so a
    // click after the panel is gone does nothing.
    auto bind = [&self](const engine::Ref<engine::Button>& button,
                        void (StarRewardPanel::*method)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, method] {
                if (StarRewardPanel* panel = self.get()) (panel->*method)();
            });
    };
    bind(hideBtn, &StarRewardPanel::HidePanelBtnOnClick);
    bind(claimBtn, &StarRewardPanel::GetRewardBtnOnClick);
    bind(adsClaimBtn, &StarRewardPanel::AdsRewardBtnOnClick);
    resItemUIList.clear();
    if (ResItemUI* row = itemPrefab.get()) {
        // The template doubles as the first row. It stays hidden until ShowRows fills it, and
        // further rows are cloned from it.
        row->gameObject().SetActive(false);
        resItemUIList.emplace_back(row);
    } else {
        Log::Warn("StarRewardPanel: no reward row template, no rewards are listed");
    }
    AttachListenerToKeys(*this, kKeys);
    curStar = StoredStar(CurrentWorld());
    // Levels left unclaimed in an earlier session are offered here, without waiting for an event.
    OfferWaiting();
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (StarRewardPanel* panel = self.get()) panel->ReloadLanguage();
    });
}

void StarRewardPanel::OnDestroy() {
    DetachListenerFromKeys(*this, kKeys);
}

void StarRewardPanel::ReloadLanguage() {
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    engine::Transform* root = panelObj ? &panelObj->transform() : nullptr;
    SetText(dialog::TextAt(root, "titleBg/title"), Localized(keys.Text_StarRewardPanel_Title));
    SetText(dialog::TextAt(root, "Itembg/tips"), Localized(keys.Text_TasksPanel_RewardTitle));
}

// A new star only starts the offer. A tap on the star bar does the same when a level is claimable
// and otherwise opens a preview at once; with every reward claimed it opens nothing.
bool StarRewardPanel::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
    if (key == GameEventKey::SceneStarUpdate) {
        curStar = StoredStar(CurrentWorld());
        OfferWaiting();
    } else if (key == GameEventKey::ShowStarRewardPanel) {
        curStar = StoredStar(CurrentWorld());
        if (NextClaimable()) {
            OfferWaiting();
            return true;
        }
        const GameData* data = Data();
        if (!data) return true;
        // No claimable level is left at this point, so the row found is normally one above the
        // stars reached: with 2 stars, both claimed, level 3 is previewed.
        const auto preview =
            std::find_if(data->starRewards.begin(), data->starRewards.end(),
                         [](const StarReward& row) { return !IsHasGotReward(row.starCount); });
        if (preview == data->starRewards.end()) return true;
        // Cleared before ShowPanel, since Init reads it to hide the claim buttons and show
        // noClaimBtn.
        isCanGetReward = false;
        curStar = preview->starCount;
        ShowPanel();
    }
    return true;
}

// Can be called at any time and as often as needed: it refreshes isStartShow, and a coroutine
// already running picks the new value up at its next turn instead of a second one being started.
void StarRewardPanel::OfferWaiting() {
    isStartShow = NextClaimable().has_value();
    if (!isStartShow || polling_) return;
    // Set before the coroutine starts. When the offer is switched off the loop ends without
    // waiting, and a flag raised afterwards could stay up with nothing polling.
    polling_ = true;
    StartCoroutine(ShowStarPanel());
}

engine::Routine StarRewardPanel::ShowStarPanel() {
    while (!SwitchedOff()) {
        co_await engine::WaitForSeconds{kPollSeconds};
        if (!isStartShow) break;
        if (BlocksTheOffer()) continue;
        // Asked again after the wait, because the level that raised the flag may have been claimed
        // in the meantime.
        const std::optional<int> next = NextClaimable();
        if (!next) break;
        curStar = *next;
        isCanGetReward = true;
        // The queue shows it now or after the panel on screen; either way the offer is made. A
        // pop-up that closes itself at once (headless) asks again for the next level waiting.
        isStartShow = false;
        ShowPanel();
    }
    // Every way out of the loop passes here; otherwise OfferWaiting could never start another
    // poll.
    polling_ = false;
}

// Runs twice for one showing. The first call finds another panel, or none, as the current one and
// only joins the queue; when the queue calls back with this panel as the current one, the window
// is drawn.
void StarRewardPanel::ShowPanel() {
    const auto& current = PanelStatus::CurrentPanel();
    const bool itsTurn = current && current->panelHaviourHandler.get() == this;
    if (SwitchedOff()) {
        // Switched off while it waited in the queue: its turn passes to the next panel.
        if (itsTurn) PanelStatus::HidePanelInform(*this, true);
        return;
    }
    if (!itsTurn) {
        PanelStatus::ShowPanelQueue(*this, nullptr);
        return;
    }
    PanelStatus::SetIsPopUpShow(true);
    // Remembers that the queue is owed one report; HidePanel takes the mark back when it gives it.
    shown_ = true;
    Init();
    SetActive(mask, true);
    if (engine::GameObject* window = panelObj.get()) {
        // A closing tween still running would go on shrinking the window and switch it off at its
        // end, so it is stopped before the scale is reset.
        engine::tweens::Kill(window->transform());
        // A close leaves the window at scale 0.
        window->transform().set_localScale(engine::Vector3::One());
        window->SetActive(true);
    }
    // Nobody plays a headless run: the pop-up closes itself as its close button does, which
    // claims a reachable level once, so that what queues behind it gets its turn.
    if (!GuidePrompt::playerFollows) HidePanelBtnOnClick();
}

// Redraws the window for curStar. The row is looked up afresh, and a level without one loses its
// claim, so the buttons never offer a reward that GetReward could not find.
void StarRewardPanel::Init() {
    const GameData* data = Data();
    starReward.reset();
    if (data)
        if (auto row = data->starRewardDic.find(curStar); row != data->starRewardDic.end())
            starReward = row->second;
    if (!starReward) isCanGetReward = false;
    SetText(starLvText, "x" + std::to_string(curStar));
    ShowRows();
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    SetText(namtipsText, Localized(isCanGetReward ? keys.Text_StarRewardPanel_TipsName
                                                  : keys.Text_StarRewardPanel_TipsName2));
    if (engine::Button* b = claimBtn.get()) b->gameObject().SetActive(isCanGetReward);
    if (engine::Button* b = adsClaimBtn.get()) b->gameObject().SetActive(isCanGetReward);
    if (engine::Button* b = noClaimBtn.get()) b->gameObject().SetActive(!isCanGetReward);
    if (isCanGetReward) ShowAdLook();
}

// Reuses rows and clones only what is lacking. Three rewards with just the template present make
// two copies; a later level with one reward shows the first row and leaves the other two hidden.
void StarRewardPanel::ShowRows() {
    // Rows that are gone are dropped first, because the code below uses each entry without a null
    // check.
    std::erase_if(resItemUIList, [](const engine::Ref<ResItemUI>& row) { return !row; });
    if (resItemUIList.empty()) return;
    const std::vector<ResourcesReward> none;
    const std::vector<ResourcesReward>& rewards = starReward ? starReward->starRewards : none;
    // This refers to the component itself, not to the list slot, so it stays valid when the list
    // grows in the loop.
    const ResItemUI& model = *resItemUIList.front();
    engine::Transform* parent = model.transform().parent();
    while (resItemUIList.size() < rewards.size()) {
        engine::GameObject& copy = engine::Instantiate(model.gameObject(), parent);
        resItemUIList.emplace_back(copy.GetComponent<ResItemUI>());
    }
    for (const engine::Ref<ResItemUI>& row : resItemUIList)
        row->gameObject().SetActive(false);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const ResourcesReward& reward = rewards[i];
        resItemUIList[i]->gameObject().SetActive(true);
        resItemUIList[i]->ShowResItem(
            reward.resourceType, GetResourcesShowTips(reward.resourceType, reward.rewardValue, 0));
    }
}

// Exactly one of the three looks is on: no-ads wins over a ticket, and a ticket over the normal
// look. The wallet is not asked when no-ads applies.
void StarRewardPanel::ShowAdLook() {
    const World* world = World::Current();
    const bool free = ShopState::IsNoAds();
    const bool ticket = !free && world && world->wallet().HaveTickts();
    SetActive(adsFreeStatus, free);
    SetActive(adsTicketStatus, ticket);
    SetActive(adsNormalStatus, !free && !ticket);
}

void StarRewardPanel::HidePanelBtnOnClick() {
    if (isCanGetReward)
        GetReward(1);
    else
        HidePanel(false, false);
}

void StarRewardPanel::GetRewardBtnOnClick() {
    if (isCanGetReward) GetReward(1);
}

void StarRewardPanel::AdsRewardBtnOnClick() {
    if (!isCanGetReward) return;
    World* world = World::Current();
    if (!world) return;
    const engine::Ref<StarRewardPanel> self(this);
    // Fixed when the ad starts, since curStar may name another level when it ends: an ad watched
    // for level 2 pays nothing if level 3 is on screen by then.
    const int star = curStar;
    world->ads().PlayAd(kAdPlacement, CallBack<>([self, star] {
                            StarRewardPanel* panel = self.get();
                            // The reward of the level the ad was watched for, once.
                            if (panel && panel->isCanGetReward && panel->curStar == star)
                                panel->GetReward(2);
                        }));
}

// Checks the claim again whatever the button state was, and closes without paying when there is
// nothing to claim. Without a world it returns before the level is marked, so the reward stays
// claimable.
void StarRewardPanel::GetReward(int times) {
    if (!isCanGetReward || !starReward || IsHasGotReward(curStar)) {
        HidePanel(false, false);
        return;
    }
    World* world = World::Current();
    if (!world) {
        Log::Warn("StarRewardPanel: no world scene to pay the reward of star " +
                  std::to_string(curStar));
        return;
    }
    // Marked first, so that nothing a payment sets off can pay the level again.
    engine::PreferenceStore::Current().SetInt(PrefKeys::SceneStarReward(CurrentWorld(), curStar),
                                              1);
    bool chest = false;
    for (const ResourcesReward& reward : starReward->starRewards) {
        // Each amount is multiplied on its own: a reward of 50 pays 100 after the ad.
        const int value = times * reward.rewardValue;
        // Cards take their own path because the payment needs the id of a manager as well. A card
        // that finds none is skipped, and the remaining rewards are still paid.
        if (IsCard(reward.resourceType)) {
            const std::optional<int> manager = CardManager(reward.resourceType);
            if (!manager) {
                Log::Warn("StarRewardPanel: no manager of this world takes the " +
                          std::string(ResourcesTypeName(reward.resourceType)) + " of star " +
                          std::to_string(curStar));
                continue;
            }
            world->rewards().GetReward(reward.resourceType, value, ResourcesChannel::StarReward,
                                       *manager);
            continue;
        }
        // One chest among the rewards is enough to keep this true for the rest of the loop.
        chest = chest || IsChest(reward.resourceType);
        world->rewards().GetReward(reward.resourceType, value, ResourcesChannel::StarReward);
    }
    GameGAEvent::Event(CurrentWorld(),
                       std::string("StarReward:") + (times > 1 ? "double" : "normal"));
    starReward.reset();
    // The chest panel takes the pop-up flag over only when a chest of it is on its way.
    const ChestCtrl& chests = ChestCtrl::instance();
    HidePanel(chest && (chests.OnScreen() || !chests.Queue().empty()), true);
    world->ads().TryShowInsertAd(ResourcesChannel::StarReward, InterstitialType::inter_star);
}

// Common end of claim and close. curStar is left as it is, because PointAtOpenedArea still
// compares it with the areas' needs; the coroutine started by OfferWaiting replaces it only after
// its first wait.
void StarRewardPanel::HidePanel(bool closepopup, bool upgarde) {
    isStartShow = false;
    isCanGetReward = false;
    if (!closepopup) PanelStatus::SetIsPopUpShow(false);
    SetActive(mask, false);
    if (engine::GameObject* window = panelObj.get()) {
        // The window may be destroyed while it shrinks, so the callback checks a reference instead
        // of using the pointer.
        const engine::Ref<engine::GameObject> ref(window);
        engine::tweens::Scale(window->transform(), 0.0f, kCloseSeconds).OnComplete([ref] {
            if (engine::GameObject* w = ref.get()) w->SetActive(false);
        });
    }
    // The block lasts as long as the shrinking, so a tap meant for the closing window does not
    // reach the scene behind it.
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    if (upgarde) PointAtOpenedArea();
    // A second tap while the window shrinks has nothing left to report.
    if (std::exchange(shown_, false)) PanelStatus::HidePanelInform(*this, true);
    // A level reached while this one was shown, or behind it, is offered next.
    OfferWaiting();
}

// Looks for an area that the claimed level has just made available, first turning the camera to it
// and then placing the hand. Without a scene registry, camera or HUD it does nothing.
void StarRewardPanel::PointAtOpenedArea() {
    World* world = World::Current();
    const GameSceneManager* registry = GameSceneManager::Existing();
    CameraManager* camera = world ? world->cameraManager().get() : nullptr;
    PlayUI* hud = PlayUI::Current();
    if (!registry || !camera || !hud) return;
    const int w = CurrentWorld();
    // The test is for equality, so an area is pointed out by one level only: with a need of 3,
    // claiming level 2 or 4 leaves the camera alone. Areas already unlocked are skipped.
    auto opens = [this](const TimedArea* area, bool unlocked) {
        return area && !unlocked && curStar == area->sceneModuleUnlockData.needStar;
    };
    auto point = [hud](TimedArea* area) {
        engine::Transform* layer = hud->handGuide.get();
        HandGuide* guide = layer ? layer->gameObject().GetComponent<HandGuide>() : nullptr;
        if (!guide) return;
        const engine::Vector3 centre(engine::Screen::width() * 0.5f,
                                     engine::Screen::height() * 0.5f, 0);
        // The callback can run after the area or the dialog is gone, so it holds references and
        // checks both.
        const engine::Ref<TimedArea> target(area);
        const engine::Ref<BuildUnlockPanel> dialog = hud->buildUnlockPanel;
        guide->ShowHandGuide(centre,
                             [target, dialog] {
                                 if (BuildUnlockPanel* d = dialog.get())
                                     if (TimedArea* a = target.get()) d->ShowUnlockPanel(a);
                             },
                             {kGuideSpot, kGuideSpot});
    };
    Crematorium* crematorium = registry->crematorium.get();
    // Worlds 1 and 2 look at the crematorium; world 3 has its own two areas below, and other
    // worlds point at nothing.
    if ((w == 1 || w == 2) && opens(crematorium, Crematorium::IsUnlock())) {
        AreaCameraViews::TipsUnlockCrematoriumCamera(*camera);
        point(crematorium);
    }
    if (w != 3) return;
    SubsidiaryCemetery* second = registry->subsidiaryCemetery.get();
    if (opens(second, SubsidiaryCemetery::IsUnlock())) {
        AreaCameraViews::TipsUnlockSubsidiaryCrematoriumCamera(*camera);
        point(second);
    }
    // Checked independently of the cemetery: if both need the same level, the port's camera and
    // hand calls come last.
    Port* port = registry->port.get();
    if (opens(port, Port::IsUnlock())) {
        AreaCameraViews::TipsUnlockPortCamera(*camera);
        point(port);
    }
}
