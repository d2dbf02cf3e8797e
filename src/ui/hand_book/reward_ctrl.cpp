/*
 * Runs the two reward tracks of the collection book from the rows of collection::Rewards. Init
 * builds the markers and the bar fills, and ListSwitch makes one kind current by setting NowType
 * and index, which the button state and the claims work from. A claim passes from Claim through
 * RewardTypeSwitch, which grants it, to BtnEnd, which stores the new count and refreshes the view.
 * A grant that fails never reaches BtnEnd, so that reward stays next in line.
 */
#include "ui/hand_book/reward_ctrl.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/collection_track.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/hand_book/hand_book_panel.hpp"
#include "ui/hand_book/reward_item.hpp"
#include "ui/play_ui.hpp"

namespace {

using collection::kCustomer;
using collection::kRelics;

constexpr const char* kAdPlacement = "NowReward";
constexpr const char* kCardPlacement = "collection_card";

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* p = part.get()) p->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& part) {
    return part && part->activeInHierarchy();
}

void Size(const engine::Ref<engine::Image>& image, float width, float height) {
    if (engine::Image* i = image.get())
        if (auto* rect = i->gameObject().GetComponent<engine::RectTransform>())
            rect->set_sizeDelta({width, height});
}

engine::ScrollRect* ScrollOf(const engine::Ref<engine::GameObject>& view) {
    return view ? view->GetComponent<engine::ScrollRect>() : nullptr;
}

// The channel name passed to flyCoins for a currency. An empty name marks a type that is not paid
// out that way, and RewardTypeSwitch then reports failure.
const char* ChannelOf(ResourcesType type) {
    switch (type) {
        case ResourcesType::Money:
            return "collection_money";
        case ResourcesType::Diamond:
            return "collection_diamonds";
        case ResourcesType::Coin:
            return "collection_coin";
        case ResourcesType::Ticket:
            return "collection_ticket";
        default:
            return "";
    }
}

std::optional<ChestType> ChestOf(ResourcesType type) {
    switch (type) {
        case ResourcesType::FreeChest:
            return ChestType::Free;
        case ResourcesType::RareChest:
            return ChestType::Rare;
        case ResourcesType::EpicChest:
            return ChestType::Epic;
        default:
            return std::nullopt;
    }
}

std::vector<int> Conditions(const std::string& kind) {
    std::vector<int> conditions;
    for (const CollectionRewards& row : collection::Rewards(kind))
        conditions.push_back(row.conditionValue);
    return conditions;
}

}  // namespace

void RewardCtrl::RegisterType() {
    engine::ComponentRegistry::Register<RewardCtrl>("RewardCtrl");
}

// Meant to run once per instance, as each call adds the button listeners again. panel_ is set
// first because InitProgress reads the collected counts through it.
void RewardCtrl::Init(HandBookPanel& panel) {
    panel_ = engine::Ref<HandBookPanel>(&panel);
    Show(GetBtn, false);
    Show(GetText, true);
    const engine::Ref<RewardCtrl> self(this);
    if (engine::Button* button = ClaimBtn.get())
        button->onClick.AddListener([self] {
            if (RewardCtrl* track = self.get()) track->ClaimClick();
        });
    if (engine::Button* button = DoubleBtn.get())
        button->onClick.AddListener([self] {
            if (RewardCtrl* track = self.get()) track->DoubleClick();
        });
    dataCout_customer = static_cast<int>(collection::Rewards(kCustomer).size());
    dataCout_relics = static_cast<int>(collection::Rewards(kRelics).size());
    const auto c = static_cast<float>(dataCout_customer), r = static_cast<float>(dataCout_relics);
    Size(CustomerProgress, c * kMarkerWidth, kBarHeight);
    Size(CustomerParent, c * kMarkerWidth, kBarHeight);
    Size(RelicsProgress, r * kMarkerWidth, kBarHeight);
    Size(RelicsParent, r * kMarkerWidth, kBarHeight);
    UpdateView();
    InitProgress();
}

// Adds only the markers still lacking, so a repeated call builds no duplicates. Without a template
// the marker lists stay empty, and Claim then returns at once.
void RewardCtrl::UpdateView() {
    const RewardItem* tmpl = rewardItem.get();
    if (!tmpl) {
        Log::Warn("RewardCtrl: no marker template");
        return;
    }
    const auto build = [&](const std::string& kind, const engine::Ref<engine::Image>& fill,
                           std::vector<engine::Ref<RewardItem>>& markers) {
        const std::vector<CollectionRewards>& rows = collection::Rewards(kind);
        // Marker k stands at k / N of the bar, which spans N markers.
        const float width = static_cast<float>(rows.size()) * kMarkerWidth;
        // The right end lies half a marker in from the bar's edge. With 4 rewards the bar is 536
        // wide and the ends are -268 and 201, so marker 1 stands at -268 + 469 / 4 = -150.75 and
        // marker 4 at 201.
        const engine::Vector2 from(-width / 2, kMarkerLift),
            to(width / 2 - kMarkerWidth / 2, kMarkerLift);
        // k counts from 1 while the lists count from 0, so marker k and its row share the index k
        // - 1. GetBtnIsShow relies on this match when it walks both lists with one number.
        for (std::size_t k = markers.size() + 1; k <= rows.size(); ++k) {
            const CollectionRewards& row = rows[k - 1];
            engine::GameObject& copy = engine::Instantiate(
                tmpl->gameObject(), fill ? &fill->gameObject().transform() : nullptr);
            copy.set_name(kind + "_" + std::to_string(k));
            const float at =
                std::clamp(static_cast<float>(k) / static_cast<float>(rows.size()), 0.f, 1.f);
            if (auto* rect = copy.GetComponent<engine::RectTransform>())
                rect->set_anchoredPosition(from + (to - from) * at);
            RewardItem* marker = copy.GetComponent<RewardItem>();
            if (!marker) continue;
            marker->UpdateView(static_cast<int>(k), row.rewardTypeStr,
                               std::to_string(row.rewardValue), std::to_string(row.conditionValue),
                               kind);
            copy.SetActive(true);
            markers.emplace_back(marker);
        }
    };
    build(kCustomer, CustomerParent, rewardItems_Customer);
    build(kRelics, RelicsParent, rewardItems_Relics);
}

void RewardCtrl::InitProgress() {
    if (engine::Image* fill = CustomerParent.get()) fill->set_fillAmount(0);
    if (engine::Image* fill = RelicsParent.get()) fill->set_fillAmount(0);
    HandBookPanel* panel = panel_.get();
    if (!panel) return;
    AddProgress(panel->GetUnlockCount_Customer(), panel->GetUnlockCount_Relics());
}

// numc and numr are collected totals, not increments: each call replaces the fill, which TrackFill
// works out from the total and the track's thresholds.
void RewardCtrl::AddProgress(int numc, int numr) {
    if (engine::Image* fill = CustomerParent.get())
        fill->set_fillAmount(collection::TrackFill(numc, Conditions(kCustomer)));
    if (engine::Image* fill = RelicsParent.get())
        fill->set_fillAmount(collection::TrackFill(numr, Conditions(kRelics)));
}

// Any `type` other than kCustomer selects the relics. NowType is set before index and before
// rewardItems() is used, since both depend on it. The claimed count serves as index because
// rewards are claimed in order: with 2 claimed, index 2 is the third row, the next to claim.
void RewardCtrl::ListSwitch(const std::string& type) {
    const bool customer = type == kCustomer;
    Show(RelicsView, !customer);
    Show(CustomerView, customer);
    if (HandBookPanel* panel = panel_.get())
        if (engine::Image* icon = typeicon.get())
            icon->sprite = customer ? panel->CustomerIcon : panel->RelicsIcon;
    NowType = customer ? kCustomer : kRelics;
    index = collection::ClaimedCount(NowType);
    const std::vector<CollectionRewards>& rows = collection::Rewards(NowType);
    if (index < static_cast<int>(rewardItems().size()) && index < static_cast<int>(rows.size()))
        GetBtnIsShow(collection::CollectedCount(NowType),
                     rows[static_cast<std::size_t>(index)].conditionValue, index);
}

// Starts from the state with the button hidden and the text shown, and leaves it only when
// `nowvalue` has reached `isGetValue`. `at` is the next reward to claim; an index without a marker
// ends the call in that state.
void RewardCtrl::GetBtnIsShow(int nowvalue, int isGetValue, int at) {
    Show(GetBtn, false);
    Show(GetText, true);
    const std::vector<engine::Ref<RewardItem>>& markers = rewardItems();
    if (at < 0 || at >= static_cast<int>(markers.size())) return;
    if (RewardItem* marker = markers[static_cast<std::size_t>(at)].get()) marker->ShowLock(false);
    if (nowvalue < isGetValue) return;
    const std::vector<CollectionRewards>& rows = collection::Rewards(NowType);
    // Later rewards already reached get the claimable picture too, though only the one at `at` is
    // next to claim. With conditions 3, 6, 9 and 15, 10 collected and `at` 1, the markers for 6
    // and 9 change and the one for 15 does not.
    for (std::size_t k = static_cast<std::size_t>(at); k < markers.size() && k < rows.size(); ++k)
        if (rows[k].conditionValue <= nowvalue)
            if (RewardItem* marker = markers[k].get()) marker->ShowLock(true);
    Show(GetText, false);
    Show(GetBtn, true);
    const World* world = World::Current();
    // One of the three labels shows at a time: no-ads comes before tickets, and tickets before the
    // plain label. Without a world no tickets are counted.
    const bool free = ShopState::IsNoAds();
    const bool ticket = !free && world && world->wallet().tickets() > 0;
    Show(BtnTextFree, free);
    Show(BtnTextTickts, ticket);
    Show(BtnTextGet, !free && !ticket);
}

bool RewardCtrl::PanelShown() const {
    const HandBookPanel* panel = panel_.get();
    return panel && panel->gameObject().activeInHierarchy();
}

// Does nothing while the book is hidden. BtnEnd calls it after each claim, so a tip goes out once
// its kind has no reachable reward left; tips are only hidden here, and Redinit shows them.
void RewardCtrl::UpdateScrollRectView() {
    if (!PanelShown()) return;
    if (Shown(CustomerView))
        ListSwitch(kCustomer);
    else if (Shown(RelicsView))
        ListSwitch(kRelics);
    ScrollShown();
    if (HandBookPanel* panel = panel_.get()) {
        if (!collection::NextRewardReachable(kCustomer)) Show(panel->ViewCustomerTip, false);
        if (!collection::NextRewardReachable(kRelics)) Show(panel->ViewRelicsTip, false);
    }
}

void RewardCtrl::Redinit(HandBookPanel& switchRide) {
    if (collection::NextRewardReachable(kCustomer)) {
        Show(switchRide.ViewCustomerTip, true);
        switchRide.CustomerClick();
    }
    if (collection::NextRewardReachable(kRelics)) {
        Show(switchRide.ViewRelicsTip, true);
        switchRide.RelicsClick();
    }
}

void RewardCtrl::RefreshProgress() {
    if (PanelShown()) ScrollShown();
}

// Scrolls only the view on screen, to the place given by its claimed count and its number of
// rewards. Those numbers are set in Init, which has to run first.
void RewardCtrl::ScrollShown() {
    const bool customer = Shown(CustomerView);
    if (!customer && !Shown(RelicsView)) return;
    engine::ScrollRect* scroll = ScrollOf(customer ? CustomerView : RelicsView);
    if (!scroll) return;
    const std::string kind = customer ? kCustomer : kRelics;
    StartCoroutine(ScrollRectAniamtion(engine::Ref<engine::ScrollRect>(scroll),
                                       collection::ClaimedCount(kind),
                                       customer ? dataCout_customer : dataCout_relics));
}

engine::Routine RewardCtrl::ScrollRectAniamtion(engine::Ref<engine::ScrollRect> scrollRect, int n,
                                                int max) {
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) co_return;
    const engine::Vector2 start = scroll->normalizedPosition();
    const engine::Vector2 target(collection::TrackScrollTarget(n, max), start.y);
    float elapsed = 0;
    while (elapsed < kScrollSeconds) {
        elapsed += engine::Time::deltaTime();
        // The view can be destroyed between two frames, so the pointer is fetched again after each
        // wait.
        if (!(scroll = scrollRect.get())) co_return;
        scroll->set_normalizedPosition(start + (target - start) *
                                                   std::clamp(elapsed / kScrollSeconds, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
    if ((scroll = scrollRect.get())) scroll->set_normalizedPosition(target);
}

void RewardCtrl::ClaimClick() {
    Claim(1);
}

void RewardCtrl::DoubleClick() {
    Claim(2);
}

// The reward amounts and conditions are read from the track's rows, not from the markers' texts.
void RewardCtrl::Claim(int times) {
    const std::vector<CollectionRewards>& rows = collection::Rewards(NowType);
    if (index >= static_cast<int>(rewardItems().size()) || index >= static_cast<int>(rows.size()))
        return;
    const CollectionRewards row = rows[static_cast<std::size_t>(index)];
    // Cleared so that a single claim of a chest opens one; the ad's callback sets it only around
    // its own grant.
    doubleReward = false;
    if (!isUnlock(collection::CollectedCount(NowType), row.conditionValue)) return;
    if (times == 1) {
        if (RewardTypeSwitch(row.rewardTypeStr, row.rewardValue)) BtnEnd(false);
        return;
    }
    World* world = World::Current();
    if (!world) return;
    // ListSwitch changes NowType and index with the tab, so the callback compares both with the
    // values kept here. Since BtnEnd raises index, a second callback for the same reward grants
    // nothing.
    const std::string kind = NowType;
    const int claimed = index;
    world->ads().PlayAd(kAdPlacement,
                        CallBack<>([self = engine::Ref<RewardCtrl>(this), kind, claimed, row] {
                            RewardCtrl* track = self.get();
                            // Only the reward the ad was watched for, and only while it is still
                            // the next one.
                            if (!track || track->NowType != kind || track->index != claimed ||
                                collection::ClaimedCount(kind) != claimed)
                                return;
                            track->doubleReward = true;
                            // The doubled value covers cards and currencies, so a row of 50 is
                            // granted as 100. Chests ignore the value and take their number from
                            // doubleReward, so a chest row opens two.
                            if (track->RewardTypeSwitch(row.rewardTypeStr, 2 * row.rewardValue))
                                track->BtnEnd(true);
                            track->doubleReward = false;
                        }));
}

bool RewardCtrl::RewardTypeSwitch(const std::string& type, int value) {
    const std::optional<ResourcesType> kind = ResourcesTypeFromName(type);
    if (!kind) {
        Log::Warn("RewardCtrl: \"" + type + "\" is no reward type");
        return false;
    }
    if (const std::optional<ChestType> chest = ChestOf(*kind)) {
        // Through the queue, as every chest: a chest opened beside it would take the panel from
        // the one on screen, whose close then never lets the queue go on.
        ChestCtrl::instance().OpenChests(*chest, doubleReward ? 2 : 1, CallBack<>());
        return true;
    }
    if (*kind == ResourcesType::RareCard || *kind == ResourcesType::EpicCard) {
        // The manager comes from the row at index, not from an argument, so index must still point
        // at the reward being granted. BtnEnd moves it on only afterwards.
        const std::vector<CollectionRewards>& rows = collection::Rewards(NowType);
        const int manager = index < static_cast<int>(rows.size())
                                ? rows[static_cast<std::size_t>(index)].directorId
                                : 0;
        if (manager <= 0 ||
            !DirectorManager::Instance().AddDirectorCards(manager, value, kCardPlacement)) {
            Log::Warn("RewardCtrl: the card reward names no manager that can take it (" +
                      std::to_string(manager) + ")");
            return false;
        }
        return true;
    }
    const char* channel = ChannelOf(*kind);
    // flyCoins can be unset; without it, or without a channel, the result is false and the reward
    // stays unclaimed.
    if (!*channel || !PlayUI::flyCoins) {
        Log::Warn("RewardCtrl: \"" + type + "\" cannot be granted here");
        return false;
    }
    const engine::Vector3 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.5f, 0);
    PlayUI::flyCoins(value, std::max(value, 10), centre, type, channel, true);
    return true;
}

// The order matters: the marker at the old index takes its claimed look, index moves on, and the
// new count is stored before UpdateScrollRectView, because ListSwitch sets index again from
// collection::ClaimedCount. Claiming the first reward raises index from 0 to 1, and 1 is both
// stored and reported.
void RewardCtrl::BtnEnd(bool isDouble) {
    const std::vector<engine::Ref<RewardItem>>& markers = rewardItems();
    if (index < static_cast<int>(markers.size()))
        if (RewardItem* marker = markers[static_cast<std::size_t>(index)].get()) marker->Get();
    ++index;
    engine::PreferenceStore::Current().SetInt(PrefKeys::NowReward(NowType), index);
    GameGAEvent::Event(
        WorldContext::CurrentWorld(),
        NowType + "GetRweard:" + std::to_string(index) + ":" + (isDouble ? "double" : "normal"));
    UpdateScrollRectView();
}
