#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "game/ads_items.hpp"

namespace engine {
class Text;
}

// An ad offer that happens in the scene: a plane lands with money, diamonds or coins, or a VIP
// car drives up. Once its cool-down is over the controller queues it and starts the queued ones
// one at a time; tapping the plane, the VIP or the HUD button takes the camera there and opens
// the panel, whose ad pays the reward or lets the VIP in. Declined or ignored, the plane leaves
// angry, or the VIP car does.
class AdsSceneInteraction : public engine::Cloneable<AdsSceneInteraction, AdsItems> {
  public:
    static void RegisterType();

    float KmoneyA = 0, KmoneyB = 0, KmoneyC = 0;  // the money reward's coefficients
    float KDiamonds = 0, KCoin = 0;               // the rewards of the current star level
    float VipDiamonds = 0;                        // diamonds for a VIP let in
    float KVipmoney = 0;                          // the VIP's money multiplier shown
    float AdsMoneyResult = 0, AdsVIPMoneyResult = 0;
    bool IsBtnShow = false;  // the HUD button shows and its reading ring runs
    engine::Ref<engine::Text> UI_AdsTitle, UI_AdsExplain, UI_AdsReward, UI_VIPDiamonds,
        UI_MoneyMultiple;
    engine::Ref<engine::GameObject> HandAni;  // the VIP panel's pointing hand
    static constexpr const char* VipOnce = "VIPONCE";

    // The base set-up, the row, the ratios and the stored cool-down; joins the one-second store.
    void Init() override;
    // The row and the stored cool-down with the offline seconds (a VIP still in the business
    // keeps the clock stopped until `StartEnable`).
    void LoadData(int dataId) override;
    void LoadMathParameter();
    // Every second: the cool-down progress, when it changed.
    void UpdatePlayerPrefs();
    // The cool-down (which queues the interaction when over) and the reading ring.
    void AdsUpdate() override;
    void BtnShow() override;
    // The cool-down runs again.
    void StartEnable() { IsEnable = true; }
    void RefreshAdsNumber() override;
    // The panel's texts and the rewards they show.
    void LoadUI();
    // The panel opens once the camera is at the plane or the VIP; the VIP's only while its run
    // is on and no VIP has been let in yet.
    void PanelShow() override;
    // Declined: the panel closes and the plane or the VIP car leaves.
    void PanelClose() override;
    void DontLookAds();
    // Asks for the ad; its reward is `PlayAd` and counts the watch.
    void StartAds() override;
    // The reward of a watched ad.
    void PlayAd();
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        ItemFields(v);
        v("FirstLogin", FirstLogin);
        v("UI_AdsTitle", UI_AdsTitle);
        v("UI_AdsExplain", UI_AdsExplain);
        v("UI_AdsReward", UI_AdsReward);
        v("UI_VIPDiamonds", UI_VIPDiamonds);
        v("UI_MoneyMultiple", UI_MoneyMultiple);
        v("HandAni", HandAni);
    }

  private:
    // The VIP interaction runs (the head of the queue) and has not let its VIP in yet.
    bool VipRunOn() const;
    // w + "reward_" + `VipOnce`: 1 once the player has let a VIP in.
    static std::string VipOnceKey();
    // Where the camera looks: the plane or the VIP on the road.
    bool ScenePoint(engine::Vector3& out) const;
    bool joinedPerSecond_ = false;
};
