#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "game/panel_haviour_handler.hpp"
#include "progression/bp_data.hpp"
#include "ui/battle_pass/battle_pass_reward.hpp"

// The pass's claim pop-up: every reward pending up to the current level, both tracks, paid at
// once. Without premium only the normal track pays and the premium rewards stay pending.
class BattlePassGetRewardPanel
    : public engine::Cloneable<BattlePassGetRewardPanel, PanelHaviourHandler> {
  public:
    static constexpr int kScrollFrom = 4;  // rewards on a track from which it scrolls

    engine::Ref<engine::Button> btnClose, btnGetReward, btnBuyPremium;
    engine::Ref<engine::Text> txtLv;
    engine::Ref<BattlePassReward> normalReward, premiumReward;  // each track's template view
    CallBack<> buyPremiumOnClick, getRewardAfter;
    std::vector<BPReward> m_lstNormalRewards, m_lstPremiumRewards;
    std::vector<engine::Ref<BattlePassReward>> m_lstNormalItems, m_lstPremiumItems;
    int m_iCurLvTag = 0;

    template <class V>
    void Fields(V& v) {
        v("btnClose", btnClose);
        v("btnGetReward", btnGetReward);
        v("btnBuyPremium", btnBuyPremium);
        v("txtLv", txtLv);
        v("normalReward", normalReward);
        v("premiumReward", premiumReward);
    }
    static void RegisterType();

    void Start() override;
    void InitValue(const CallBack<>& buyPremium, const CallBack<>& afterReward);
    // Opens with what is pending; nothing when nothing is.
    void ShowReward();
    void UpdateNormalItems();
    void UpdatePremiumItems();
    void GetRewardBtnOnClick();
    void GetRewardAdBtnOnClick();
    void BuyPremiumBtnOnClick();
    void CloseBtnOnClick();
    void ShowPanel() override;
    void HidePanel() override;

  private:
    void FillTrack(engine::Ref<BattlePassReward>& templ,
                   std::vector<engine::Ref<BattlePassReward>>& views,
                   const std::vector<BPReward>& rewards, bool unlocked);
};
