#pragma once

#include <string>

#include "data/enums.hpp"
#include "data/language_records.hpp"
#include "data/progress_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "ui/icons.hpp"

// What sets the three pickup pop-ups apart.
struct PickupOffer {
    const char* placement;  // of the rewarded ad
    std::string UITextData::*title;
    std::string UITextData::*explain;
    const char* flies;    // the type of the flying icons
    const char* channel;  // of the credit
    bool isMoney;         // the amount in short money form, doubled with double income
    bool burstsCoin;      // a `resourcesType` of Coin plays the coin bar's burst
};

// The HUD's pop-up that offers a scene pickup's reward for a rewarded ad: it opens over a mask,
// shows the amount and the watch button's caption, pays the reward through a flight to the HUD
// and runs the pickup's callback, or closes and leaves the pickup lying.
class AdsPickupUI : public engine::Component {
  public:
    engine::Ref<engine::GameObject> maskObj;
    engine::Ref<engine::GameObject> panelObj;           // the window that grows in
    ResourcesType resourcesType = ResourcesType::None;  // which HUD burst plays
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> getCountText;
    ResourcesUsed adsGetResources;            // what is on offer
    CallBack<> getRewardCallback;             // the pickup's, run once the reward is paid
    engine::Ref<engine::Text> UI_AdsTitle;    // "AdsBg/title/Text" under the window
    engine::Ref<engine::Text> UI_AdsExplain;  // "AdsBg/explain/Text" under the window
    engine::Ref<engine::GameObject> BtnTextGet;
    engine::Ref<engine::GameObject> BtnTextTickts;
    engine::Ref<engine::GameObject> BtnTextFree;

    static constexpr float kOpenSeconds = 0.2f;
    static constexpr int kLeastIcons = 10;

    // Hides the mask and the window and binds the two buttons.
    void Awake() override;
    void ShowPanel(const ResourcesUsed& offered, CallBack<> rewardCallback);
    // Asks for the rewarded ad that pays the reward.
    void GetBtnOnClick();
    void GetReward();
    void CloseBtnOnClick();

    template <class V>
    void Fields(V& v) {
        v("maskObj", maskObj);
        v("panelObj", panelObj);
        v("resourcesType", resourcesType);
        v("getBtn", getBtn);
        v("closeBtn", closeBtn);
        v("getCountText", getCountText);
        v("BtnTextGet", BtnTextGet);
        v("BtnTextTickts", BtnTextTickts);
        v("BtnTextFree", BtnTextFree);
    }

  protected:
    virtual const PickupOffer& Offer() const = 0;

  private:
    void Hide();
    void PlayBurst() const;
    std::string AmountText() const;
};

class Ads_CoinUI : public engine::Cloneable<Ads_CoinUI, AdsPickupUI> {
  public:
    static void RegisterType();
    void Awake() override;

  protected:
    const PickupOffer& Offer() const override;
};

class Ads_DiamondsUI : public engine::Cloneable<Ads_DiamondsUI, AdsPickupUI> {
  public:
    static void RegisterType();
    void Awake() override;

  protected:
    const PickupOffer& Offer() const override;
};

class Ads_MoneyUI : public engine::Cloneable<Ads_MoneyUI, AdsPickupUI> {
  public:
    static void RegisterType();

  protected:
    const PickupOffer& Offer() const override;
};
