#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/building_view_models.hpp"
#include "buildings/cost_status.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"

class ProgressAnimation;
class Timer;

// The upgrade panel's detail of the selected unit: its texts, level bar and its buy or level-up
// button. A unit the player cannot afford may offer its level for a rewarded ad instead (or for
// free to an owner of the no-ads product, or for an ad ticket); a unit waiting for a manager shows
// the manager it waits for.
class UnitItem : public engine::Cloneable<UnitItem> {
  public:
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> unlockImg;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> describeText;
    engine::Ref<engine::Text> curEearingText;
    engine::Ref<engine::Text> nextAddText;
    engine::Ref<engine::Text> curLevelText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> buyCostText;
    engine::Ref<engine::Text> unlockText;
    engine::Ref<engine::Text> maxText;
    engine::Ref<engine::Text> DiscountText;
    engine::Ref<engine::Text> OffText;
    engine::Ref<engine::Button> upgradeBtn;  // level-up
    engine::Ref<engine::Button> buildBtn;    // first purchase
    engine::Ref<engine::GameObject> levelProgressObj;
    engine::Ref<engine::GameObject> Discount;  // the discount badge
    engine::Ref<engine::Image> levelProgress;
    std::string canUpgrade, canBuy, banUpgrade, banBuy, canUnlock, banUnlock;  // sprites
    engine::Ref<engine::GameObject> adsStatus;
    engine::Ref<engine::GameObject> freeStatus;
    engine::Ref<engine::GameObject> ticketStatus;
    engine::Ref<engine::GameObject> needManangerUpgrade;  // the manager-requirement face
    engine::Ref<engine::Text> curText;
    engine::Ref<engine::Text> nextText;
    engine::Ref<engine::Text> cardLvText;
    engine::Ref<engine::Text> cardTipsText;
    engine::Ref<engine::Text> cardTipText;
    engine::Ref<engine::Button> cardBtn;

    int m_iCurUpgradeID = 0;  // data id of the unit shown
    int m_iLimitCardID = 0;   // the manager the unit waits for
    bool m_bIsMaxLevel = false;
    bool m_bIsEnough = false;
    bool m_bIsUnlock = false;
    bool m_bIsUpgradeLimit = false;  // waits for a manager
    CostStatus costStatus = CostStatus::Upgrade;
    bool m_bIsClickUpgrade = false;  // the player has tapped upgrade on this unit
    bool m_bIsBtnStatus = false;     // the button takes a tap; a tap clears it, a refresh sets it
    bool m_bIsAdsStatus = true;      // the ad face may appear (false while it cools down)
    std::shared_ptr<Timer> delayAdsStatus;
    engine::Ref<ProgressAnimation> progressAnimation;
    std::map<int, bool> idAdsLoadDic;         // data id → its ad face was shown
    std::vector<int> idList;                  // the data ids seen, in order
    bool isShowUpgradeNoMoneyPlayAd = false;  // the ad face is enabled

    static constexpr const char* kAdPlacement = "Ads_UPgrade";

    template <class V>
    void Fields(V& v) {
        v("iconImg", iconImg);
        v("unlockImg", unlockImg);
        v("nameText", nameText);
        v("describeText", describeText);
        v("curEearingText", curEearingText);
        v("nextAddText", nextAddText);
        v("curLevelText", curLevelText);
        v("costText", costText);
        v("buyCostText", buyCostText);
        v("unlockText", unlockText);
        v("maxText", maxText);
        v("DiscountText", DiscountText);
        v("OffText", OffText);
        v("upgradeBtn", upgradeBtn);
        v("buildBtn", buildBtn);
        v("levelProgressObj", levelProgressObj);
        v("Discount", Discount);
        v("levelProgress", levelProgress);
        v("canUpgrade", canUpgrade);
        v("canBuy", canBuy);
        v("banUpgrade", banUpgrade);
        v("banBuy", banBuy);
        v("canUnlock", canUnlock);
        v("banUnlock", banUnlock);
        v("adsStatus", adsStatus);
        v("freeStatus", freeStatus);
        v("ticketStatus", ticketStatus);
        v("needManangerUpgrade", needManangerUpgrade);
        v("curText", curText);
        v("nextText", nextText);
        v("cardLvText", cardLvText);
        v("cardTipsText", cardTipsText);
        v("cardTipText", cardTipText);
        v("cardBtn", cardBtn);
    }
    static void RegisterType();

    // Takes the bar's animation and empties the bar.
    void Awake() override;
    // Binds the buttons and labels; creates the ad face's cool-down.
    void Start() override;
    // Shown again: the ad face waits for a new tap.
    void OnEnable() override;
    void OnDestroy() override;

    // What may stand in for the money of a unit the player cannot afford.
    struct AdFaceInput {
        bool enough = false;
        bool maxLevel = false;
        float customerTip = 0;  // one customer's base tip
        int cost = 0;
        bool enabled = false;  // event 213 allowed the ad face
        bool clicked = false;  // the player tapped this unit's upgrade
        bool cooled = true;    // no ad face was used within the cool-down
        bool noAds = false;    // the no-ads product is owned
        bool ticket = false;   // an ad ticket is held
    };
    // The face to offer (`Free`, `Ticket` or `AdsFree`), or nothing for the plain button.
    static std::optional<CostStatus> AdFace(const AdFaceInput& in);

    void UpdateView(const std::string& icon, const UnitViewModle& vm);
    // The buy or level-up tap; once per refresh.
    void UpgradeBtnOnClick();
    // The guide's tap: the unit's tap, then the panel closes.
    void ClickUpgrade();
    // The ad was watched: the level is asked for, and the ad face cools down.
    void LookAdsOver();
    // Event 213: the HUD's features are open; the ad face is on where the A/B table allows it.
    void NoMoneyShowAdButton();
    // Binds the manager card's button to `go`.
    void AddManagerGoBtnEvent(CallBack<> go);
    engine::Vector3 GetUpgradeBtnPosition() const;

  private:
    void SetLabels();
    void ShowButtons(bool affordable);
    void ShowManagerFace(const UnitViewModle& vm, bool reduceCosts);
    std::string levelText_;  // the unit's level text, for the analytics of the ad face
};
