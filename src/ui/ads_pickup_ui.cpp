/*
 * Runs the pop-ups that trade a rewarded ad for a scene pickup, with the differences between them
 * kept in one constant PickupOffer per subclass. ShowPanel stores the offer and the pickup's
 * callback and opens the window, GetBtnOnClick asks for the ad, and the ad's callback leads to
 * GetReward, which pays, runs the pickup's callback and hides the window. ShowPanel therefore has
 * to come first, as the later steps read what it stored. The popup flag in PanelStatus is shared
 * with other code and follows the opening and hiding of the window.
 */
#include "ui/ads_pickup_ui.hpp"

#include <algorithm>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace {

constexpr PickupOffer kCoinOffer{"scene_;Ads_Coin",
                                 &UITextData::Ads_CoinsTitle,
                                 &UITextData::Ads_Coinsexplain,
                                 "Coin",
                                 "scene_coins",
                                 false,
                                 true};
constexpr PickupOffer kDiamondsOffer{"scene_;Ads_Diamonds",
                                     &UITextData::Ads_DiamondsTitle,
                                     &UITextData::Ads_Diamondsexplain,
                                     "Diamond",
                                     "scene_diamonds",
                                     false,
                                     false};
// The money flag has three effects: the amount goes through G::FormatNum, the watch button plays
// the Money sound, and the flag is handed on to flyCoins.
constexpr PickupOffer kMoneyOffer{"scene_;Ads_Money",
                                  &UITextData::Ads_MoneyTitle,
                                  &UITextData::Ads_Moneyexplain,
                                  "Money",
                                  "scene_money",
                                  true,
                                  false};

// A ref that yields null is skipped, so a pop-up without one of its optional parts still opens and
// closes.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Gives null when the window or the path is missing, which is logged, and also when the object
// found has no Text component, which is not.
engine::Text* TextAt(const engine::GameObject* window, const char* path) {
    engine::Transform* found = window ? window->transform().Find(path) : nullptr;
    if (!found) {
        Log::Warn(std::string("AdsPickupUI: no text ") + path + " under the window");
        return nullptr;
    }
    return found->gameObject().GetComponent<engine::Text>();
}

// Takes a pointer to a member function so that the check for a present AudioManager stands in one
// place; without a manager the sound is skipped.
void PlayAudio(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*sound)();
}

}  // namespace

void AdsPickupUI::Awake() {
    SetShown(maskObj, false);
    SetShown(panelObj, false);
    // The listeners hold a Ref instead of a bare this, so a click that arrives after the component
    // is gone does nothing.
    const engine::Ref<AdsPickupUI> self(this);
    if (engine::Button* get = getBtn.get())
        get->onClick.AddListener([self] {
            if (AdsPickupUI* ui = self.get()) ui->GetBtnOnClick();
        });
    if (engine::Button* close = closeBtn.get())
        close->onClick.AddListener([self] {
            if (AdsPickupUI* ui = self.get()) ui->CloseBtnOnClick();
        });
}

void AdsPickupUI::ShowPanel(const ResourcesUsed& offered, CallBack<> rewardCallback) {
    // Checked before anything is stored or shown: without a window the mask, the popup flag and
    // the earlier offer stay as they were, and the new callback is dropped.
    engine::GameObject* window = panelObj.get();
    if (!window) {
        Log::Warn("AdsPickupUI::ShowPanel: no window to show");
        return;
    }
    PlayAudio(&AudioManager::Show_UI);
    SetShown(maskObj, true);
    // An opening tween left from a quick close and reopen would keep writing the scale, so it is
    // ended before the scale is reset.
    engine::tweens::Kill(window->transform());
    // Set to zero before the window becomes active, so that it does not flash at its old size
    // before growing.
    window->transform().set_localScale(engine::Vector3::Zero());
    window->SetActive(true);
    engine::tweens::Scale(window->transform(), 1.0f, kOpenSeconds)
        .SetEase(engine::EaseType::OutCubic);
    PanelStatus::SetIsPopUpShow(true);

    // AmountText reads this field, so it must be set before the amount is written below.
    adsGetResources = offered;
    getRewardCallback = std::move(rewardCallback);
    dialog::SetText(getCountText, AmountText());

    // Exactly one caption shows, in the order free, ticket, get. With no-ads bought the wallet is
    // not asked, and without a world the ticket caption is ruled out.
    const bool free = ShopState::IsNoAds();
    const World* world = World::Current();
    const bool ticket = !free && world && world->wallet().HaveTickts();
    SetShown(BtnTextFree, free);
    SetShown(BtnTextTickts, ticket);
    SetShown(BtnTextGet, !free && !ticket);

    // Looked up on the first opening and kept. A text that was not found stays null and is
    // searched for again at the next opening.
    if (!UI_AdsTitle) UI_AdsTitle = TextAt(window, "AdsBg/title/Text");
    if (!UI_AdsExplain) UI_AdsExplain = TextAt(window, "AdsBg/explain/Text");
    const UITextData& texts = DataCenter::Instance().Ltext.uITextData;
    // The offer holds a pointer to a member of UITextData, so this reads that string from the
    // language data loaded at the moment of opening.
    dialog::SetText(UI_AdsTitle, dialog::Localized(texts.*Offer().title));
    dialog::SetText(UI_AdsExplain, dialog::Localized(texts.*Offer().explain));
}

// An amount of 50 gives "+50"; for money the formatted number is wrapped in a colour tag and
// preceded by the icon's name.
std::string AdsPickupUI::AmountText() const {
    const int amount = adsGetResources.useValue;
    if (Offer().isMoney) return "MoneyIcon<color=#77F36A>" + G::FormatNum(amount) + "</color>";
    return "+" + std::to_string(amount);
}

void AdsPickupUI::GetBtnOnClick() {
    if (Offer().isMoney) PlayAudio(&AudioManager::Money);
    World* world = World::Current();
    if (!world) {
        Log::Warn("AdsPickupUI::GetBtnOnClick: no world scene, no ad");
        return;
    }
    // The ad can end long after this call, so its callback checks that the pop-up still exists
    // before paying. The window stays open in the meantime.
    const engine::Ref<AdsPickupUI> self(this);
    world->ads().PlayAd(Offer().placement, CallBack<>([self] {
                            if (AdsPickupUI* ui = self.get()) ui->GetReward();
                        }));
}

void AdsPickupUI::GetReward() {
    const int amount = adsGetResources.useValue;
    // The flight starts where the amount is shown, or at the origin when that text is absent.
    const engine::Vector3 from =
        getCountText ? getCountText->transform().position() : engine::Vector3::Zero();
    // The second argument is the amount raised to at least kLeastIcons: 3 becomes 10 while 25
    // stays 25. The first argument keeps the true amount.
    if (PlayUI::flyCoins)
        PlayUI::flyCoins(amount, std::max(amount, kLeastIcons), from, Offer().flies,
                         Offer().channel, Offer().isMoney);
    else
        Log::Error(std::string("AdsPickupUI::GetReward: no flight, ") + std::to_string(amount) +
                   " " + Offer().flies + " not credited");
    PlayBurst();
    // The callback may remove the pickup; it runs once for the offer it came with.
    CallBack<> paid = std::move(getRewardCallback);
    // Cleared before the call rather than after it, so a callback that stores a new one through
    // ShowPanel does not have it wiped.
    getRewardCallback = CallBack<>();
    paid();
    Hide();
}

// The burst follows resourcesType, which is set in the content, and not the offer. A Coin value
// also needs the offer's burstsCoin, so on the diamonds or money pop-up it plays nothing.
void AdsPickupUI::PlayBurst() const {
    PlayUI* hud = PlayUI::Current();
    if (!hud) return;
    switch (resourcesType) {
        case ResourcesType::Coin:
            if (Offer().burstsCoin) hud->BlowCoinBarText();
            break;
        case ResourcesType::Diamond:
            hud->BlowDiamondText();
            break;
        case ResourcesType::Money:
            hud->BlowCoinText();
            break;
        default:
            break;
    }
}

void AdsPickupUI::CloseBtnOnClick() {
    Hide();
    PlayAudio(&AudioManager::Close_UI);
}

// Leaves the offer and the callback in place without running it; the next ShowPanel overwrites
// both.
void AdsPickupUI::Hide() {
    SetShown(maskObj, false);
    SetShown(panelObj, false);
    PanelStatus::SetIsPopUpShow(false);
}

void Ads_CoinUI::RegisterType() {
    engine::ComponentRegistry::Register<Ads_CoinUI>("Ads_CoinUI");
}

// The override replaces the base version, so it has to call it to get the buttons bound. It then
// also clears the shared popup flag, which the money pop-up does not do at its start.
void Ads_CoinUI::Awake() {
    AdsPickupUI::Awake();
    PanelStatus::SetIsPopUpShow(false);
}

const PickupOffer& Ads_CoinUI::Offer() const {
    return kCoinOffer;
}

void Ads_DiamondsUI::RegisterType() {
    engine::ComponentRegistry::Register<Ads_DiamondsUI>("Ads_DiamondsUI");
}

void Ads_DiamondsUI::Awake() {
    AdsPickupUI::Awake();
    PanelStatus::SetIsPopUpShow(false);
}

const PickupOffer& Ads_DiamondsUI::Offer() const {
    return kDiamondsOffer;
}

void Ads_MoneyUI::RegisterType() {
    engine::ComponentRegistry::Register<Ads_MoneyUI>("Ads_MoneyUI");
}

const PickupOffer& Ads_MoneyUI::Offer() const {
    return kMoneyOffer;
}
