/*
 * Shows the pending rewards of the normal and premium tracks and pays them on one press.
 * ShowReward takes a snapshot of both reward lists and of the current level, and FillTrack turns
 * each list into a row of views. GetRewardBtnOnClick works from that snapshot: it pays, clears the
 * lists, tells BPMgr the level and refreshes the red dot before closing. ShowReward must therefore
 * run before a claim, and InitValue must have supplied the callbacks by then.
 */
#include "ui/battle_pass/battle_pass_get_reward_panel.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/panel_queue.hpp"
#include "game/world.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/red_dot_mgr.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

constexpr float kViewStep = 160;  // a view and the gap after it

// One helper serves every button by taking the handler as a member pointer. The listener holds a
// Ref and checks it at each click, so a click after the panel is gone does nothing.
template <class Method>
void Bind(engine::Button* button, BattlePassGetRewardPanel& panel, Method method) {
    if (!button) return;
    button->onClick.AddListener([self = engine::Ref<BattlePassGetRewardPanel>(&panel), method] {
        if (BattlePassGetRewardPanel* p = self.get()) (p->*method)();
    });
}

// Card rewards go to the manager the reward row names.
std::optional<int> CardOf(const BPReward& reward) {
    if (reward.RewardType == ResourcesType::RareCard ||
        reward.RewardType == ResourcesType::EpicCard)
        return reward.specialId;
    return std::nullopt;
}

// The channel tells the reward manager which track the payment came from. Without a world each
// reward is logged by its id instead of being paid.
void Pay(const std::vector<BPReward>& rewards, const char* channel) {
    World* world = World::Current();
    for (const BPReward& reward : rewards) {
        if (!world) {
            Log::Warn("BattlePassGetRewardPanel: no world scene to pay the reward " +
                      std::to_string(reward.id));
            continue;
        }
        world->rewards().GetReward(reward.RewardType, reward.rewardCount, channel, CardOf(reward));
    }
}

}  // namespace

void BattlePassGetRewardPanel::RegisterType() {
    engine::ComponentRegistry::Register<BattlePassGetRewardPanel>("BattlePassGetRewardPanel");
}

void BattlePassGetRewardPanel::Start() {
    Bind(btnClose.get(), *this, &BattlePassGetRewardPanel::CloseBtnOnClick);
    Bind(btnGetReward.get(), *this, &BattlePassGetRewardPanel::GetRewardBtnOnClick);
    Bind(btnBuyPremium.get(), *this, &BattlePassGetRewardPanel::BuyPremiumBtnOnClick);
}

void BattlePassGetRewardPanel::InitValue(const CallBack<>& buyPremium,
                                         const CallBack<>& afterReward) {
    buyPremiumOnClick = buyPremium;
    getRewardAfter = afterReward;
}

void BattlePassGetRewardPanel::ShowReward() {
    BPMgr& pass = BPMgr::Instance();
    // With nothing pending the method leaves the panel and its lists as they were.
    if (!pass.IsHasReward()) return;
    m_lstNormalRewards = pass.GetBPNormalRewards();
    m_lstPremiumRewards = pass.GetBPPremiumRewards();
    gameObject().SetActive(true);
    // The level is kept for the claim, so the claim refers to the level shown here even if the
    // pass advances while the panel is open.
    m_iCurLvTag = pass.UnlockLevel();
    if (engine::Text* text = txtLv.get()) text->set_text(std::to_string(m_iCurLvTag));
    UpdateNormalItems();
    UpdatePremiumItems();
    const bool premium = pass.IsUnlockPremiumPass();
    if (engine::Button* buy = btnBuyPremium.get()) buy->gameObject().SetActive(!premium);
    // With the buy button hidden, the claim button moves to anchored x 0; its y stays as laid out.
    if (premium)
        if (engine::Button* claim = btnGetReward.get())
            if (auto* rect = claim->gameObject().GetComponent<engine::RectTransform>())
                rect->set_anchoredPosition({0, rect->anchoredPosition().y});
    if (PanelQueue* queue = PanelQueue::Current()) queue->ShowPopQueue(*this);
}

void BattlePassGetRewardPanel::UpdateNormalItems() {
    FillTrack(normalReward, m_lstNormalItems, m_lstNormalRewards, true);
}

void BattlePassGetRewardPanel::UpdatePremiumItems() {
    FillTrack(premiumReward, m_lstPremiumItems, m_lstPremiumRewards,
              BPMgr::Instance().IsUnlockPremiumPass());
}

// Matches a track's views to its rewards. The template itself is view 0 and copies are made only
// for the shortfall, then kept for later openings. With 3 views and 5 rewards, 2 copies are added;
// a later list of 2 rewards hides the last 3 views.
void BattlePassGetRewardPanel::FillTrack(engine::Ref<BattlePassReward>& templ,
                                         std::vector<engine::Ref<BattlePassReward>>& views,
                                         const std::vector<BPReward>& rewards, bool unlocked) {
    BattlePassReward* first = templ.get();
    if (!first) return;
    if (views.empty()) views.emplace_back(first);
    engine::Transform* parent = first->transform().parent();
    while (views.size() < rewards.size()) {
        engine::GameObject& copy = engine::Instantiate(first->gameObject(), parent);
        views.emplace_back(copy.GetComponent<BattlePassReward>());
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        BattlePassReward* view = views[i].get();
        // An entry is null when a copy has no BattlePassReward; it still counts towards the size,
        // so the loop above ends.
        if (!view) continue;
        view->gameObject().SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        view->SetRewardMsg(rewards[i]);
        // The second argument is the claimed state, false here because the list holds pending
        // rewards only.
        view->UpdateStatus(unlocked, false);
    }
    // The loop has just hidden every view, the template included. It is shown again in its empty
    // look, so the track does not appear blank.
    if (rewards.empty()) {
        first->gameObject().SetActive(true);
        first->EmptyStatus(true);
        first->UpdateStatus(true, false);
    }
    // The views' parent is the scrolled content, and the scroll rect is looked for one level above
    // that. Either may be absent, and its part is then skipped.
    auto* content = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::ScrollRect* scroll = nullptr;
    if (parent && parent->parent())
        scroll = parent->parent()->gameObject().GetComponent<engine::ScrollRect>();
    const bool scrolls = static_cast<int>(rewards.size()) >= kScrollFrom;
    if (scroll) scroll->horizontal = scrolls;
    if (content) {
        // From kScrollFrom rewards on, the content is as wide as its views: 4 rewards give 4 * 160
        // = 640. With 3 the width delta is 0 and scrolling is off.
        const float width = scrolls ? kViewStep * static_cast<float>(rewards.size()) : 0;
        content->set_sizeDelta({width, content->sizeDelta().y});
        // Brings the row back to its start, as an earlier opening may have left it scrolled.
        content->set_anchoredPosition({0, content->anchoredPosition().y});
    }
}

void BattlePassGetRewardPanel::GetRewardBtnOnClick() {
    BPMgr& pass = BPMgr::Instance();
    // Read once, so that the payment and the event name agree on the premium state.
    const bool premium = pass.IsUnlockPremiumPass();
    Pay(m_lstNormalRewards, ResourcesChannel::BattlePassReward);
    if (premium) Pay(m_lstPremiumRewards, ResourcesChannel::BattlePassPreReward);
    GameGAEvent::Event("BattlePass:World_" + std::to_string(WorldContext::CurrentWorld()) +
                       ":GetMaxLv_" + std::to_string(pass.UnlockLevel()) +
                       (premium ? "_Advanced" : "_NoAdvanced"));
    // Only the panel's own copies are emptied, so another press before the next ShowReward has
    // nothing to pay.
    m_lstNormalRewards.clear();
    m_lstPremiumRewards.clear();
    pass.GetRewardsByLevel(m_iCurLvTag);
    // Comes after GetRewardsByLevel, so the red dot is worked out from the pass as it stands after
    // the claim.
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::BattlePassRewardTips);
    CloseBtnOnClick();
    // Runs last, when the panel is closed and its lists are empty, so the callback may open the
    // panel anew.
    getRewardAfter();
}

void BattlePassGetRewardPanel::GetRewardAdBtnOnClick() {
    if (World* world = World::Current()) world->ads().PlayAd("BattlePass_AD", [] {});
}

// Pays and clears nothing. Unlike the claim, it runs its callback before the panel closes.
void BattlePassGetRewardPanel::BuyPremiumBtnOnClick() {
    buyPremiumOnClick();
    CloseBtnOnClick();
}

void BattlePassGetRewardPanel::CloseBtnOnClick() {
    if (PanelQueue* queue = PanelQueue::Current()) queue->HidePanelInform(*this, false);
    gameObject().SetActive(false);
}

void BattlePassGetRewardPanel::ShowPanel() {
    gameObject().SetActive(true);
}

void BattlePassGetRewardPanel::HidePanel() {
    gameObject().SetActive(false);
    CloseBtnOnClick();
}
