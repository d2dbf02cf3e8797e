/*
 * Drives one level row of the pass. SetMsg assigns the level and puts the row in its locked look,
 * then UpdateStatus lifts the covers for a reached level. SetMsg has to come first: it sets the
 * level that UpdateStatus asks BPMgr about, and calling it later locks the row again. Both claim
 * buttons lead to the one callback from InitValue.
 */
#include "ui/battle_pass/battle_pass_item.hpp"

#include "engine/scene_loader.hpp"
#include "progression/bp_mgr.hpp"

namespace {

constexpr engine::Color kLockedLevel{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kReachedLevel{1, 1, 1, 1};

void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

void Show(engine::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void BattlePassItem::RegisterType() {
    engine::ComponentRegistry::Register<BattlePassItem>("BattlePassItem");
}

void BattlePassItem::Start() {
    for (engine::Button* button : {btnGetRewardNormal.get(), btnGetRewardPremium.get()})
        if (button)
            button->onClick.AddListener([self = engine::Ref<BattlePassItem>(this)] {
                if (BattlePassItem* item = self.get()) item->GetRewardBtnOnClick();
            });
}

// Everything is first set to locked and hidden, so a row given a new level keeps nothing of the
// old one.
void BattlePassItem::SetMsg(int lv) {
    m_iCurLvTag = lv;
    if (engine::Text* text = txtLv.get()) text->set_text(std::to_string(lv));
    Show(normalMask.get(), true);
    Show(premiumMask.get(), true);
    Show(btnGetRewardNormal.get(), false);
    Show(btnGetRewardPremium.get(), false);
    Show(normalReward.get(), false);
    Show(premiumReward.get(), false);
    BPMgr& pass = BPMgr::Instance();
    // A level may lack a reward on either track; that track's view then stays hidden.
    if (pass.TryGetBPNormalRewards(lv, m_cCacheNormalReward))
        if (BattlePassReward* view = normalReward.get()) {
            Show(view, true);
            view->SetRewardMsg(m_cCacheNormalReward);
        }
    if (pass.TryGetBPPremiumRewards(lv, m_cCachePremiumReward))
        if (BattlePassReward* view = premiumReward.get()) {
            Show(view, true);
            view->SetRewardMsg(m_cCachePremiumReward);
        }
    Show(objTips.get(), false);
    if (engine::Image* image = imgLv.get()) image->set_color(kLockedLevel);
}

void BattlePassItem::UpdateStatus(bool unlock) {
    // Passing false does not lock the row again; it changes nothing.
    if (!unlock) return;
    BPMgr& pass = BPMgr::Instance();
    Show(normalMask.get(), false);
    Show(btnGetRewardNormal.get(), true);
    if (BattlePassReward* view = normalReward.get())
        view->UpdateStatus(true, pass.IsGetNormalReward(m_iCurLvTag));
    // The premium side opens only with the premium pass. If that is bought later, another call
    // with true lifts the cover.
    if (pass.IsUnlockPremiumPass()) {
        Show(premiumMask.get(), false);
        Show(btnGetRewardPremium.get(), true);
        if (BattlePassReward* view = premiumReward.get())
            view->UpdateStatus(true, pass.IsGetPremiumReward(m_iCurLvTag));
    }
    Show(objTips.get(), true);
    if (engine::Image* image = imgLv.get()) image->set_color(kReachedLevel);
}

void BattlePassItem::GetRewardBtnOnClick() {
    // The callback is not told the level or the track, so both buttons mean the same to the
    // receiver.
    getRewardCallback();
}
