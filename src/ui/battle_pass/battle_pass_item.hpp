#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "progression/bp_data.hpp"
#include "ui/battle_pass/battle_pass_reward.hpp"

// One level row of the pass panel: the level, its normal and premium reward with their lock
// covers and claim buttons. A row turns to its reached look once and keeps it.
class BattlePassItem : public engine::Cloneable<BattlePassItem> {
  public:
    engine::Ref<engine::Image> imgLv;
    engine::Ref<engine::Text> txtLv;
    engine::Ref<engine::GameObject> objTips;
    engine::Ref<BattlePassReward> normalReward;
    engine::Ref<engine::GameObject> normalMask;
    engine::Ref<engine::Button> btnGetRewardNormal;
    engine::Ref<BattlePassReward> premiumReward;
    engine::Ref<engine::GameObject> premiumMask;
    engine::Ref<engine::Button> btnGetRewardPremium;
    int m_iCurLvTag = -1;
    BPReward m_cCacheNormalReward, m_cCachePremiumReward;
    CallBack<> getRewardCallback;

    template <class V>
    void Fields(V& v) {
        v("imgLv", imgLv);
        v("txtLv", txtLv);
        v("objTips", objTips);
        v("normalReward", normalReward);
        v("normalMask", normalMask);
        v("btnGetRewardNormal", btnGetRewardNormal);
        v("premiumReward", premiumReward);
        v("premiumMask", premiumMask);
        v("btnGetRewardPremium", btnGetRewardPremium);
    }
    static void RegisterType();

    int CurTag() const { return m_iCurLvTag; }

    void Start() override;
    void InitValue(const CallBack<>& callback) { getRewardCallback = callback; }
    void SetMsg(int lv);
    void UpdateStatus(bool unlock);
    void GetRewardBtnOnClick();
};
