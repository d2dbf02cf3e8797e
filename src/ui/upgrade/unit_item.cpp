/*
 * Shows one unit of the upgrade panel and turns taps on it into upgrades. UpdateView picks the
 * button's face, a CostStatus, and stores the state that UpgradeBtnOnClick reads later. The buy
 * and upgrade faces send UnitUpgrade at once; the ad, free and ticket faces go through PlayAd,
 * whose callback reaches LookAdsOver, which starts the cooldown and sends it. A tap closes
 * m_bIsBtnStatus and the next UpdateView opens it again, so one view gives one upgrade unless
 * GM::companyUpLevel is set.
 */
#include "ui/upgrade/unit_item.hpp"

#include <sstream>

#include "buildings/building_events.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/dialog_support.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "devtools/gm.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/timer.hpp"
#include "game/ads_ctrl.hpp"
#include "game/game_scene_manager.hpp"
#include "game/shop_state.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "game/world_hud.hpp"
#include "progression/director_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/upgrade/upgrade_parts.hpp"
#include "ui/widgets/progress_animation.hpp"
#include "venues/arrival/vault.hpp"

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

namespace {

constexpr engine::Color kAffordableText{0x82 / 255.0f, 0x22 / 255.0f, 0x0F / 255.0f};
constexpr engine::Color kUnaffordableText{0xF1 / 255.0f, 0xF1 / 255.0f, 0xF1 / 255.0f};

// Without a HUD or its ad controller no discount runs.
bool ReduceCostsRuns() {
    const WorldHud* hud = WorldHud::Current();
    const AdsCtrl* ads = hud ? hud->adsCtrl.get() : nullptr;
    return ads && ads->IsADSReduceCosts;
}

// Without a vault the tip is 0, which is below any positive cost, so it does not stand in the way
// of an ad face.
float CustomerTip() {
    const GameSceneManager* registry = GameSceneManager::Existing();
    const Vault* vault = registry ? registry->vault.get() : nullptr;
    return vault ? vault->GetACustomerTip() : 0.0f;
}

// A single-precision number as the default format writes it: "30", "25.5".
std::string DefaultFormat(float value) {
    // The stream's six significant digits hide float noise: a ratio of 0.7 gives slightly more
    // than 30 and prints as "30".
    std::ostringstream out;
    out << value;
    return out.str();
}

void SetColor(engine::Text* text, engine::Color color) {
    if (text) text->set_color(color);
}

}  // namespace

void UnitItem::RegisterType() {
    engine::ComponentRegistry::Register<UnitItem>("UnitItem");
}

void UnitItem::Awake() {
    if (engine::Image* fill = levelProgress.get()) {
        progressAnimation = fill->gameObject().GetComponent<ProgressAnimation>();
        fill->set_fillAmount(0);
    }
}

void UnitItem::Start() {
    engine::Ref<UnitItem> self(this);
    // Both buttons share one handler; costStatus, set in UpdateView, tells buying from upgrading.
    for (engine::Button* button : {upgradeBtn.get(), buildBtn.get()})
        if (button)
            button->onClick.AddListener([self] {
                if (UnitItem* item = self.get()) item->UpgradeBtnOnClick();
            });
    SetLabels();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            if (UnitItem* item = self.get()) item->SetLabels();
        });
    if (delayAdsStatus) return;
    // The first ad offer does not wait for the timer; LookAdsOver clears this flag and the timer
    // sets it again.
    m_bIsAdsStatus = true;
    const float delay = G::dc.gd ? G::dc.gd->Adsratiomsg.upgradeAdsDelay : 0.0f;
    // Stays on the logic tree after it fires, so that every watched ad restarts it.
    delayAdsStatus = Timer::DelayTimer(delay, CallBack<>([self] {
                                           if (UnitItem* item = self.get())
                                               item->m_bIsAdsStatus = true;
                                       }),
                                       Timer::TimerMode::LoopStop, false);
}

void UnitItem::OnEnable() {
    // Forgets the last tap, so after reopening on the same unit the ad face needs a fresh tap.
    m_bIsClickUpgrade = false;
}

void UnitItem::OnDestroy() {
    // Includes cardBtn, whose listener comes from AddManagerGoBtnEvent rather than from Start.
    for (engine::Button* button : {upgradeBtn.get(), buildBtn.get(), cardBtn.get()})
        if (button) button->onClick.RemoveAllListeners();
    // The timer lives on the logic tree and not on this object, so it has to be cancelled here.
    if (delayAdsStatus) delayAdsStatus->Cancel();
}

void UnitItem::SetLabels() {
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    SetText(OffText, Localized(keys.Ads_DiscountTitle));
    SetText(cardTipText, Localized(keys.UnitItem_cardTipText));
}

std::optional<CostStatus> UnitItem::AdFace(const AdFaceInput& in) {
    // An ad face is for a unit that cannot be paid for, is below its top level and costs more than
    // one customer's tip. With a cost of 100 a tip of 30 passes, while a tip of 100 does not.
    if (in.enough || in.maxLevel || !(in.customerTip < static_cast<float>(in.cost))) return {};
    // The offer must also be switched on, follow an earlier accepted tap and be past the cooldown.
    if (!in.enabled || !in.clicked || !in.cooled) return {};
    // Checked before the ticket, so a player who has both gets the free face.
    if (in.noAds) return CostStatus::Free;
    if (in.ticket) return CostStatus::Ticket;
    return CostStatus::AdsFree;
}

void UnitItem::UpdateView(const std::string& icon, const UnitViewModle& vm) {
    // The insert succeeds only the first time an ID is seen, so idList holds each unit once.
    if (idAdsLoadDic.emplace(vm.uID, false).second) idList.push_back(vm.uID);
    const bool sameUnit = vm.uID == m_iCurUpgradeID;
    // On a switch to another unit the tap state comes from what was remembered for it: true if its
    // ad face was shown and no ad has been watched since. It must run before the stored ID changes
    // below.
    if (!sameUnit) m_bIsClickUpgrade = idAdsLoadDic[vm.uID];

    if (engine::Image* image = iconImg.get()) image->sprite = icon;
    m_iCurUpgradeID = vm.uID;
    m_bIsMaxLevel = vm.uIsMaxLevel;
    m_bIsUnlock = vm.uIsUnlock;
    m_bIsEnough = vm.uIsEnough;
    m_bIsUpgradeLimit = vm.uIsManagerLimit;
    levelText_ = vm.uLevel;

    const bool reduceCosts = ReduceCostsRuns();
    const bool discounted = reduceCosts && !vm.uIsMaxLevel;
    if (discounted && G::dc.gd)
        SetText(DiscountText,
                DefaultFormat((1.0f - G::dc.gd->Adsratiomsg.ReduceCostssatio) * 100.0f) + "%");
    if (engine::Button* build = buildBtn.get()) build->gameObject().SetActive(!vm.uIsBuy);
    if (engine::Button* upgrade = upgradeBtn.get()) upgrade->gameObject().SetActive(vm.uIsBuy);
    // The face for paying with coins; an ad face found further down replaces it.
    costStatus = vm.uIsBuy ? CostStatus::Upgrade : CostStatus::Buy;
    SetActive(Discount, discounted);

    if (engine::Text* cost = costText.get()) cost->gameObject().SetActive(true);
    if (engine::Text* max = maxText.get()) max->gameObject().SetActive(false);
    SetActive(adsStatus, false);
    SetActive(freeStatus, false);
    SetActive(ticketStatus, false);
    SetText(nameText, vm.uName);
    SetText(describeText, vm.uDescribe);
    SetText(curEearingText, vm.uCurEarn);
    SetText(nextAddText, vm.uNextAdd);
    SetText(curLevelText, vm.uLevel);

    upgrade_parts::ShowBar(levelProgress.get(), progressAnimation.get(), sameUnit, vm.uProgress);

    if (vm.uUpgradeCost == 0) Log::Error("UpdateView->显示花费为零！");
    // Locked wins over top level, and top level over the price.
    std::string cost = !vm.uIsUnlock    ? "Lock"
                       : vm.uIsMaxLevel ? "MAX"
                                        : G::FormatNum(vm.uUpgradeCost);
    // While a discount runs, any unit below its top level shows its price, a locked one included.
    if (discounted) cost = G::FormatNum(vm.uUpgradeCost);
    SetText(costText, cost);
    SetText(buyCostText, cost);
    if (vm.uIsMaxLevel) {
        if (engine::Text* text = costText.get()) text->gameObject().SetActive(false);
        if (engine::Text* max = maxText.get()) max->gameObject().SetActive(true);
    }

    const World* game = World::Current();
    const std::optional<CostStatus> face =
        AdFace({vm.uIsEnough, vm.uIsMaxLevel, CustomerTip(), vm.uUpgradeCost,
                isShowUpgradeNoMoneyPlayAd, m_bIsClickUpgrade, m_bIsAdsStatus, ShopState::IsNoAds(),
                game && game->wallet().HaveTickts()});
    if (face) {
        if (engine::Text* text = costText.get()) text->gameObject().SetActive(false);
        // An ad face counts as affordable: the buttons light up and the tap passes the money
        // check, after which costStatus leads it to PlayAd.
        m_bIsEnough = true;
        costStatus = *face;
        SetActive(*face == CostStatus::Free     ? freeStatus
                  : *face == CostStatus::Ticket ? ticketStatus
                                                : adsStatus,
                  true);
        // Remembered per unit, so the offer comes back when the item switches away and returns.
        idAdsLoadDic[vm.uID] = true;
    }

    ShowButtons(m_bIsEnough);
    m_bIsBtnStatus = true;
    // Runs last because it settles the bar and the discount badge again for a unit held back by
    // its manager.
    ShowManagerFace(vm, reduceCosts);
}

void UnitItem::ShowButtons(bool affordable) {
    if (engine::Button* button = upgradeBtn.get()) {
        // Money alone is not enough here: a manager limit or the top level also turns the button
        // off. The buy button below looks only at affordability.
        const bool active = affordable && !m_bIsUpgradeLimit && !m_bIsMaxLevel;
        button->interactable = active;
        if (auto* image = button->gameObject().GetComponent<engine::Image>())
            image->sprite = active ? canUpgrade : banUpgrade;
    }
    if (engine::Button* button = buildBtn.get()) {
        button->interactable = affordable;
        if (auto* image = button->gameObject().GetComponent<engine::Image>())
            image->sprite = affordable ? canBuy : banBuy;
    }
    const engine::Color color = affordable ? kAffordableText : kUnaffordableText;
    SetColor(unlockText.get(), color);
    SetColor(buyCostText.get(), color);
    if (engine::Image* image = unlockImg.get()) image->sprite = affordable ? canUnlock : banUnlock;
}

void UnitItem::ShowManagerFace(const UnitViewModle& vm, bool reduceCosts) {
    // At the top level a manager limit no longer matters, so the ordinary progress face is shown.
    if (!vm.uIsManagerLimit || vm.uIsMaxLevel) {
        SetActive(levelProgressObj, true);
        SetActive(needManangerUpgrade, false);
        SetActive(Discount, reduceCosts && !vm.uIsMaxLevel);
        return;
    }
    SetText(curText, vm.uCurEarn);
    SetText(nextText, vm.uNextEarn);
    m_iLimitCardID = vm.uLimitManagerID;
    const std::string lv = Localized(DataCenter::Instance().Ltext.uITextData.Text_lv);
    const DirectorManager* managers = DirectorManager::Existing();
    // The level the manager has now, 0 when no DirectorManager exists; cardTipsText below gets the
    // level required.
    SetText(cardLvText,
            lv + std::to_string(managers ? managers->GetDiretorLevel(vm.uLimitManagerID) : 0));
    SetText(cardTipsText, lv + std::to_string(vm.uLimitManagetLv));
    SetActive(levelProgressObj, false);
    SetActive(needManangerUpgrade, true);
    SetActive(Discount, false);
}

void UnitItem::UpgradeBtnOnClick() {
    // GM::companyUpLevel lifts only the wait for the next UpdateView; the lock, top level and
    // manager limit still stop the tap.
    if ((!m_bIsBtnStatus && !GM::companyUpLevel) || !m_bIsUnlock || m_bIsMaxLevel ||
        m_bIsUpgradeLimit)
        return;
    // Returns before m_bIsClickUpgrade is set, so a tap without money does not bring up the ad
    // face by itself.
    if (!m_bIsEnough) {
        const TipMsg& tip = DataCenter::Instance().Ltext.startConfig.upgradeUnitNotResourcesTips;
        ToastManager::Show(Localized(tip.message), 1, tip.resourcesType);
        return;
    }
    // Both flags are set before anything is sent, because an UpdateView run from within SendNow
    // reads the first and reopens the second.
    m_bIsClickUpgrade = true;
    m_bIsBtnStatus = false;
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    switch (costStatus) {
        case CostStatus::Upgrade:
        case CostStatus::Buy:
        case CostStatus::BuyFree:
            bus.SendNow(GameEvents::UnitUpgrade{m_iCurUpgradeID, costStatus});
            break;
        case CostStatus::AdsFree:
        case CostStatus::Free:
        case CostStatus::Ticket: {
            World* game = World::Current();
            if (!isShowUpgradeNoMoneyPlayAd || !game) break;
            // World 2, unit 5, data ID 205 and level "7" give "Word2_5_205_7". The callback keeps
            // this copy, so both events carry the level seen at the tap.
            const std::string parts =
                "Word" + std::to_string(WorldContext::CurrentWorld()) + "_" +
                std::to_string(BuildingLevelData::GetUnitIDByDataID(m_iCurUpgradeID)) + "_" +
                std::to_string(m_iCurUpgradeID) + "_" + levelText_;
            engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
            // Clicks are reported only until the first ad has been watched to its callback, which
            // stores the flag.
            if (prefs.GetInt(PrefKeys::UpgradeRewardOnce) == 0)
                GameGAEvent::Event("upgradeReward:BtnClick:" + parts);
            engine::Ref<UnitItem> self(this);
            game->ads().PlayAd(kAdPlacement, CallBack<>([self, parts] {
                                   // Comes before the preference check, whose early return would
                                   // otherwise skip the upgrade for every ad after the first.
                                   if (UnitItem* item = self.get()) item->LookAdsOver();
                                   engine::PreferenceStore& p = engine::PreferenceStore::Current();
                                   if (p.GetInt(PrefKeys::UpgradeRewardOnce) != 0) return;
                                   p.SetInt(PrefKeys::UpgradeRewardOnce, 1);
                                   GameGAEvent::Event("upgradeReward:PlayAdOver:" + parts);
                               }));
            break;
        }
    }
    // Sent for each accepted tap, without waiting for an ad to finish.
    bus.SendEventNow(GameEventKey::CancelForceSelecte);
}

void UnitItem::ClickUpgrade() {
    UpgradeBtnOnClick();
    // The panel is asked to hide whatever the tap led to, a refused one included.
    LogicNodeMgr::Instance().Send(GameEvents::HideUpgradePanel{true});
}

void UnitItem::LookAdsOver() {
    // Cleared before the upgrade is sent, so an UpdateView that follows from it does not offer the
    // next ad at once.
    m_bIsAdsStatus = false;
    if (delayAdsStatus) delayAdsStatus->Reset();
    // One watched ad withdraws the remembered offer for every unit this item has shown, not just
    // the current one.
    for (int id : idList)
        idAdsLoadDic[id] = false;
    // costStatus still holds the ad, free or ticket face, which tells the receiver how the upgrade
    // was paid.
    LogicNodeMgr::Instance().SendNow(GameEvents::UnitUpgrade{m_iCurUpgradeID, costStatus});
}

void UnitItem::NoMoneyShowAdButton() {
    // Only the value 0 switches the ad offer on; any other value leaves AdFace without a result.
    isShowUpgradeNoMoneyPlayAd = AbData::Get("upgrade_ad") == 0;
}

void UnitItem::AddManagerGoBtnEvent(CallBack<> go) {
    // Listeners add up, so calling this twice runs both callbacks on each tap.
    if (engine::Button* button = cardBtn.get())
        button->onClick.AddListener([go] {
            if (go) go();
        });
}

engine::Vector3 UnitItem::GetUpgradeBtnPosition() const {
    const engine::Button* button = upgradeBtn.get();
    return button ? button->transform().position() : engine::Vector3();
}
