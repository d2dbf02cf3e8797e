/*
 * Runs one timed boost of the HUD through its cycle of cool-down, offer, watched ad and effect.
 * Init builds the watch-count key before LoadData, because restoring the cool-down reads the
 * count. AdsUpdate then moves two clocks: timer climbs to restime and queues the offer with
 * AdsCtrl, while effecttimer falls to zero and ends in EndEffect. StartAds changes nothing until
 * the ad's callback runs the base class's start. UpdatePlayerPrefs stores both clocks once a
 * second, so OnDestroy just leaves that call and resets the shared speeds.
 */
#include "game/ads_efficient.hpp"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/content_values.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "framework/stored_number.hpp"
#include "framework/world_controller.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/ads_ctrl.hpp"
#include "game/process_state.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"

namespace {

constexpr float kWalkingBoostDelay = 0.2f;  // a restored walking boost starts this much later

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// Init adds this binding and OnDestroy removes it, so both must build it the same way for the
// removal to find its match.
CallBack<> PerSecond(AdsEfficient& offer) {
    return CallBack<>::Bind<&AdsEfficient::UpdatePlayerPrefs>(offer);
}

const ADSRatioMsg* Ratios() {
    const GameData* data = DataCenter::Instance().gd.get();
    return data ? &data->Adsratiomsg : nullptr;
}

// A ratio as the panels show it: 50 for 0.5, 12.5 for 0.125.
std::string Percent(float ratio) {
    const double value = static_cast<double>(ratio) * 100;
    char text[32];
    // The float's rounding error survives the widening: 0.07f gives about 7.00000003, which the
    // tolerance turns into "7". 0.125 is no whole percentage and goes to %g as "12.5".
    if (std::fabs(value - std::round(value)) < 1e-4)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(std::llround(value)));
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Text(const std::string& key) {
    return LanguageManager::Instance().GetNewLanguage(key);
}

// Fills the first "**" only; a text without the marker comes back unchanged. "Up ** now" with
// "50%" gives "Up 50% now".
std::string Replaced(std::string text, const std::string& number) {
    if (const std::size_t at = text.find("**"); at != std::string::npos)
        text.replace(at, 2, number);
    return text;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

}  // namespace

void AdsEfficient::RegisterType() {
    engine::ComponentRegistry::Register<AdsEfficient>("AdsEfficient");
}

void AdsEfficient::Init() {
    AdsItems::Init();
    AdsNumberString = WatchedCountKey("Efficient");
    FirstLogin = true;
    LoadData(DataId);
    engine::Ref<AdsEfficient> self(this);
    if (engine::Button* back = XreturnBtn.get())
        back->onClick.AddListener([self] {
            if (AdsEfficient* offer = self.get()) offer->PanelClose();
        });
    if (!joinedPerSecond_) {
        ProcessState::Current().perSecondUpdataAction += PerSecond(*this);
        joinedPerSecond_ = true;
    }
}

void AdsEfficient::LoadData(int dataId) {
    // The row comes first: its unlockSwitch decides whether a stored effect counts at all, and its
    // EffectiveTime is the upper bound for reading it.
    AdsItems::LoadData(dataId);
    // An offer its row switches off never runs, a stored effect included.
    const float effect = unlockSwitch ? 0
                                      : StoredNumber::ReadFloat(Prefs(), WorldKey(RecordData), 0, 0,
                                                                std::max(EffectiveTime, 0.f));
    storedEffect_ = effect;
    if (effect > 0) {
        IsEffective = true;
        // Time away is not taken off the effect, unlike the cool-down: 40 stored seconds resume as
        // 40.
        effecttimer = effect;
        AdOfferHooks* hooks = AdOfferHooks::Current();
        if (Ads_tag == ADSTag::Ads_MoveSpeed) {
            if (WorldController* controller = WorldController::Find())
                controller->DelayAction(kWalkingBoostDelay, [] {
                    if (AdOfferHooks* later = AdOfferHooks::Current()) later->WalkingBoost(true);
                });
            else if (hooks)
                hooks->WalkingBoost(true);
        }
        if (Ads_tag == ADSTag::Ads_SpeedFast && hooks) hooks->StaffWorkHard(true);
    }
    IsEnable = true;
    RestoreCoolDown();
}

void AdsEfficient::AdsUpdate() {
    if (unlockSwitch || !IsUnlock || OnUse) return;
    ProgressFillAmount();
    if (restime > 0 && IsEnable) {
        timer += engine::Time::deltaTime();
        if (timer >= restime) {
            // Clearing IsEnable keeps the offer from being queued again while it waits or is
            // shown; PanelClose or an expired reading time sets it back.
            IsEnable = false;
            if (AdsCtrl* owner = ctrl.get()) owner->WaitShowItemList.emplace_back(this);
            timer = 0;
            restime = NextResurrectionTime(WatchedCount());
        }
    }
    if (!IsEffective) return;
    effecttimer -= engine::Time::deltaTime();
    EffectCountDown(std::max(effecttimer, 0.f));
    // Repeated on every update while the effect runs. This is also what switches on the flags of
    // an effect restored by LoadData, which does not call EffectState itself.
    EffectState(true);
    AdOfferHooks* hooks = AdOfferHooks::Current();
    if (Ads_tag == ADSTag::Ads_SpeedFast && hooks) {
        const ADSRatioMsg* ratios = Ratios();
        // The ratio is the gain over normal speed: 0.5 gives a factor of 1.5, and missing data
        // gives 1.
        hooks->SetServiceSpeed((ratios ? ratios->Speedsatio : 0) + 1);
    }
    // Comes last, so that on the final update the switch-off overrides the state just applied
    // above.
    if (effecttimer <= 0) EndEffect();
}

void AdsEfficient::EndEffect() {
    EffectCountDown(0);
    if (AdOfferHooks* hooks = AdOfferHooks::Current()) {
        if (Ads_tag == ADSTag::Ads_MoveSpeed) hooks->WalkingBoost(false);
        if (Ads_tag == ADSTag::Ads_SpeedFast) {
            hooks->SetServiceSpeed(1);
            hooks->StaffWorkHard(false);
        }
    }
    EffectState(false);
    IsEffective = false;
    effecttimer = 0;
    // Written at once: UpdatePlayerPrefs skips the effect once IsEffective is false, so the last
    // stored seconds would otherwise come back at the next load.
    if (storedEffect_ != 0) {
        Prefs().SetFloat(WorldKey(RecordData), 0);
        storedEffect_ = 0;
    }
}

void AdsEfficient::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -= PerSecond(*this);
    joinedPerSecond_ = false;
    if (!IsEffective) return;
    // The speeds are shared by every world scene: a boost that the next world may not have must
    // not run on there. Its time left stays stored and resumes with this world.
    if (Ads_tag == ADSTag::Ads_SpeedFast) SpeedManager::serviceSpeed = 1;
    if (Ads_tag == ADSTag::Ads_MoveSpeed) SpeedManager::SpeedCoefficient = 1;
}

void AdsEfficient::UpdatePlayerPrefs() {
    StoreCoolDown();
    if (IsEffective && effecttimer != storedEffect_) {
        Prefs().SetFloat(WorldKey(RecordData), effecttimer);
        storedEffect_ = effecttimer;
    }
}

void AdsEfficient::RefreshAdsNumber() {
    // The key is still empty if this is called before Init. A restime already set keeps its
    // length; the reset count tells from the next one computed.
    if (AdsNumberString.empty()) AdsNumberString = WatchedCountKey("Efficient");
    if (Prefs().HasKey(AdsNumberString) && Prefs().GetInt(AdsNumberString) != 0)
        Prefs().SetInt(AdsNumberString, 0);
}

void AdsEfficient::PanelShow() {
    UILoad();
    AdsItems::PanelShow();
    AdOfferHooks* hooks = AdOfferHooks::Current();
    if (hooks && Ads_UI && Btn_StartAds && Btn_close)
        hooks->OpenAdPanel(*Ads_UI, *Btn_StartAds, *Btn_close);
}

// The base StartAds calls this too, through virtual dispatch, so after an accepted ad the next
// cool-down runs alongside the effect.
void AdsEfficient::PanelClose() {
    AdsItems::PanelClose();
    IsEnable = true;
}

void AdsEfficient::StartAds() {
    World* world = World::Current();
    if (!world) return;
    engine::Ref<AdsEfficient> self(this);
    world->ads().PlayAd(AdsManageStr(), CallBack<>([self] {
                            AdsEfficient* offer = self.get();
                            if (!offer) return;
                            // The qualified call reaches the base version; an unqualified one
                            // would come back to this override and ask for another ad.
                            offer->AdsItems::StartAds();
                            // restime was fixed when the offer was queued, so this watch lengthens
                            // the cool-down after the coming one.
                            offer->CountWatched();
                        }));
}

void AdsEfficient::UILoad() {
    const UITextData& texts = DataCenter::Instance().Ltext.uITextData;
    const ADSRatioMsg* ratios = Ratios();
    const ADSRatioMsg none;
    const ADSRatioMsg& r = ratios ? *ratios : none;
    // A kind without a figure leaves it empty, which clears the label's former text.
    std::string title, explain, figure;
    switch (Ads_tag) {
        case ADSTag::Ads_SpeedFast:
            title = Text(texts.Ads_SpeedTitle);
            explain = Replaced(Text(texts.Ads_Speedexplain), Percent(r.Speedsatio) + "%");
            figure = Percent(r.Speedsatio) + "%";
            break;
        case ADSTag::Ads_ReduceCosts:
            title = Text(texts.Ads_DiscountTitle);
            explain = Text(texts.Ads_Discountexplain);
            break;
        case ADSTag::Ads_CustomerFlows:
            title = Text(texts.Ads_FlowsTitle);
            explain = Replaced(Text(texts.Ads_Flowsexplain), Percent(r.Flowssatio) + "%");
            figure = Percent(r.Flowssatio) + "%";
            break;
        case ADSTag::Ads_MoveSpeed:
            title = Text(texts.Ads_MoveSpeedTitle);
            explain = Replaced(Text(texts.Ads_MoveSpeedexplain), Percent(r.MoveSpeedAdd) + "%");
            break;
        case ADSTag::Ads_SpecialEven:
            title = Text(texts.Ads_SpecialEventTitle);
            explain = Text(texts.Ads_SpecialEventExplain);
            figure =
                Replaced(Text(texts.Ads_SpecialEventPercent), std::to_string(r.BusPeopleNumber));
            break;
        case ADSTag::Ads_SpecialEven2: {
            const AdOfferHooks* hooks = AdOfferHooks::Current();
            title = Text(texts.Ads_SpecialEvent2Title);
            explain = Text(texts.Ads_SpecialEvent2Explain);
            figure = Replaced(Text(texts.Ads_SpecialEvent2Percent),
                              std::to_string(hooks ? hooks->BurstSize() : 0));
            break;
        }
        default:
            break;
    }
    SetText(UI_AdsTitle, title);
    SetText(UI_AdsExplain, explain);
    SetText(UI_Percent, figure);
    if (engine::Text* text = UI_Percent.get()) {
        if (auto* fitter = text->gameObject().GetComponent<engine::ContentSizeFitter>()) {
            fitter->set_enabled(false);
            fitter->set_enabled(true);
        }
    }
}

void AdsEfficient::EffectCountDown(float seconds) {
    if (engine::GameObject* clock = UI_EffectTimerObj.get()) clock->SetActive(seconds > 0);
    // The cast drops fractions, so in the last second the clock is still visible but reads
    // 00:00:00.
    SetText(UI_EffectTimer, TimeFormat(static_cast<int>(seconds)));
}

std::string AdsEfficient::TimeFormat(int seconds) {
    char text[32];
    // 3725 seconds give 1, 62 % 60 = 2 and 5: "01:02:05".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}
