/*
 * Keeps the double-income clock, the pip row and the diamond bonus, with their state stored per
 * world. `Init` restores that state; after that the controller calls `ShowBtn` and then
 * `AdsUpdate` in each frame. A watched ad runs from `StartAds` through `PlayAds` to
 * `AddEffectTime`, which adds time and may light a pip, and a full row brings up the claim button
 * through `DiamnodsUI`. Claiming empties the row and starts a countdown, and `EndCountdown` opens
 * the row again. `effecttimer` holds the time left and counts down, while `unlocktimer` holds the
 * time passed and counts up.
 */
#include "game/ads_double.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio_manager.hpp"
#include "framework/callback.hpp"
#include "framework/g.hpp"
#include "framework/stored_number.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/ads_efficient.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"

namespace {

constexpr float kBarWidth = 216, kBarRunning = 92, kBarIdle = 56;  // the panel's time bar
constexpr int kMostIcons = 15;

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

const ADSRatioMsg* Ratios() {
    const GameData* data = DataCenter::Instance().gd.get();
    return data ? &data->Adsratiomsg : nullptr;
}

std::string Text(const std::string& key) {
    return LanguageManager::Instance().GetNewLanguage(key);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    return button ? &button->gameObject() : nullptr;
}

// 240 for 240, 1.5 for 1.5.
std::string Plain(float value) {
    char text[32];
    // The tolerance lets a quotient that float rounding left just off a whole number print as that
    // number: 239.99998 gives 240.
    if (std::fabs(value - std::round(value)) < 1e-4f)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(std::llround(value)));
    else
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

int WholeSecond(float seconds) {
    return static_cast<int>(std::floor(seconds));
}

}  // namespace

void AdsDouble::RegisterType() {
    engine::ComponentRegistry::Register<AdsDouble>("AdsDouble");
}

// In world 2 the pip count lies under "2reward_Data_AdsCount". The world is looked up at each
// call, so reads and writes follow the live world.
std::string AdsDouble::Key(const char* part) {
    return std::to_string(WorldContext::CurrentWorld()) + "reward_" + part;
}

void AdsDouble::Init() {
    AdsItems::Init();
    FirstLogin = true;
    LoadData(DataId);
    // The pips must be gathered before `BonusWaits` below, which compares the stored row with
    // their number.
    UnitAdsNumber.clear();
    if (engine::GameObject* parent = DiamonsParent.get())
        for (int i = 0; i < parent->transform().childCount(); ++i)
            if (auto* pip =
                    parent->transform().GetChild(i)->gameObject().GetComponent<engine::Image>())
                UnitAdsNumber.emplace_back(pip);
    if (engine::Button* claim = UI_GetDiamnodsBtn.get()) {
        claim->gameObject().SetActive(false);
        engine::Ref<AdsDouble> self(this);
        claim->onClick.AddListener([self] {
            if (AdsDouble* offer = self.get()) offer->GetDiamnodsBtnClick();
        });
    }
    // Registered after the claim button is hidden and before `DiamnodsUI`, which asks the badge to
    // run this check again.
    if (AdOfferHooks* hooks = AdOfferHooks::Current())
        hooks->AddDoubleRewardTips(ResultCallBack<bool>::Bind<&AdsDouble::ClaimShown>(*this));
    // A bonus left unclaimed when the game closed waits with its button and badge.
    if (BonusWaits()) DiamnodsUI();
}

void AdsDouble::LoadData(int dataId) {
    AdsItems::LoadData(dataId);
    // The ratios come before the stored times because the cap and the countdown's length bound
    // what is read back. Without game data they are 0, which leaves no time to restore.
    const ADSRatioMsg* ratios = Ratios();
    DoubleDUnlockTime = ratios ? ratios->DoubleUpperTimeLimit : 0;
    GetDiamonsUnlockTime = ratios ? ratios->DoubleGetDiamondsUnlockTime : 0;
    DiamnodsNumber = ratios ? ratios->DoubleDiamonds : 0;
    // The clock never holds more than the cap.
    const float effect = unlockSwitch ? 0
                                      : StoredNumber::ReadFloat(Prefs(), WorldKey(RecordData), 0, 0,
                                                                std::max(DoubleDUnlockTime, 0.f));
    // Remembering the second already stored keeps the next frames from writing it again until it
    // changes.
    storedEffectSecond_ = WholeSecond(effect);
    if (effect > 0) {
        IsEffective = true;
        effecttimer = effect;
    }
    const float countdown = StoredNumber::ReadFloat(Prefs(), Key(Data_DiamonsUnlockTime), 0, 0,
                                                    std::max(GetDiamonsUnlockTime, 0.f));
    storedCountdownSecond_ = WholeSecond(countdown);
    if (countdown > 0) unlocktimer = countdown;
    // The flag is stored apart from the time, since an elapsed time of 0 is found both right after
    // a claim and when no countdown runs.
    countdownRunning_ = StoredNumber::ReadInt(Prefs(), Key(Data_DiamonsUnlock), 0, 0, 1) == 1;
}

void AdsDouble::Start() {
    ReloadLanguage();
    engine::Ref<AdsDouble> self(this);
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (AdsDouble* offer = self.get()) offer->ReloadLanguage();
    });
}

void AdsDouble::ReloadLanguage() {
    SetText(MaxTime_Text, Text(DataCenter::Instance().Ltext.uITextData.AdsDouble_MaxTime_Text));
}

bool AdsDouble::GuideHands() const {
    return WorldContext::CurrentWorld() == 1 &&
           StoredNumber::ReadInt(Prefs(), Key(DoubleOnce), 0, 0, 1) == 0;
}

void AdsDouble::ShowHands(bool panelHand, bool hudHand) {
    SetShown(UI_HandAni.get(), panelHand);
    SetShown(Btn_HandAni.get(), hudHand);
}

void AdsDouble::ShowBtn() {
    if (unlockSwitch) {
        // An offer its row switches off never runs: the button the HUD opened goes again.
        SetShown(ObjectOf(Btn_Show), false);
        return;
    }
    StateUI();
    // Without this latch the next frame would switch the HUD hand on again after `PanelShow` has
    // hidden it.
    if (IsShowBtn) return;
    SetShown(ObjectOf(Btn_Show), true);
    SetShown(Btn_HandAni.get(), GuideHands());
    IsShowBtn = true;
}

void AdsDouble::AdsUpdate() {
    if (unlockSwitch) return;
    if (IsEffective) {
        // The last step can take the clock below 0; the display gets it clamped, and `EndEffect`
        // sets it to 0 before the bar and its text are drawn.
        effecttimer -= engine::Time::deltaTime();
        EffectCountDown(std::max(effecttimer, 0.f));
        EffectState(true);
        if (engine::RectTransform* bar = UI_timeObj.get()) {
            bar->set_sizeDelta({kBarWidth, kBarRunning});
            if (bar->transform().childCount() > 0)
                bar->transform().GetChild(0)->gameObject().SetActive(true);
        }
        if (effecttimer <= 0)
            EndEffect();
        else
            StoreEffect(false);
        // One more ad fits under the cap (at the end at the latest, whatever the cap).
        if (effecttimer <= DoubleDUnlockTime - EffectiveTime || effecttimer <= 0) {
            // With a cap of 2400 s and 600 s an ad, the button opens again at 1800 s. If the cap
            // were 300 s the first test would ask for -300 s, so the test for 0 opens it.
            if (engine::Button* watch = Btn_StartAds.get()) watch->interactable = true;
            UI_LookAdsBtnEnable();
        }
        if (engine::Image* fill = UI_TimeProgress.get())
            fill->set_fillAmount(DoubleDUnlockTime > 0 ? effecttimer / DoubleDUnlockTime : 0);
        SetText(UI_Time, BarFormat(static_cast<int>(effecttimer)));
    }
    // The countdown is independent of the clock above and goes on when no boost runs. With a
    // length of 3600 s and 600.5 s passed, the label shows 2999 s as "00:49:59".
    if (!countdownRunning_) return;
    unlocktimer += engine::Time::deltaTime();
    SetText(UI_UnlockTime,
            TimeFormat(static_cast<int>(std::max(GetDiamonsUnlockTime - unlocktimer, 0.f))));
    if (unlocktimer >= GetDiamonsUnlockTime)
        EndCountdown();
    else
        StoreCountdown(false);
}

void AdsDouble::EndEffect() {
    EffectCountDown(0);
    EffectState(false);
    IsEffective = false;
    effecttimer = 0;
    // Forced, because the last timed write may have stored 0.98 s: 0 has the same whole second, so
    // an ordinary call would skip it and the next run would restore an ended boost.
    StoreEffect(true);
    if (engine::RectTransform* bar = UI_timeObj.get()) {
        bar->set_sizeDelta({kBarWidth, kBarIdle});
        if (bar->transform().childCount() > 0)
            bar->transform().GetChild(0)->gameObject().SetActive(false);
    }
}

void AdsDouble::EndCountdown() {
    // The claim does not reset this time, so it has to be 0 here for the next countdown to start
    // from the beginning.
    unlocktimer = 0;
    SetShown(UI_DiamnodsUnlockTimeObj.get(), false);
    SetShown(UI_DiamnodsAdsNumberObj.get(), true);
    // After a claim this can still name the last pip, and `AddEffectTime` would then light none.
    Cumulative = -1;
    countdownRunning_ = false;
    StoreCountdown(true);
    Prefs().SetInt(Key(Data_DiamonsUnlock), 0);
}

// Called in each frame but writes about once a second: 12.98 is stored as the clock drops below
// 13, and the next write comes below 12. A restart therefore gives back about a second at most.
void AdsDouble::StoreEffect(bool now) {
    const int second = WholeSecond(effecttimer);
    if (!now && second == storedEffectSecond_) return;
    Prefs().SetFloat(WorldKey(RecordData), effecttimer);
    storedEffectSecond_ = second;
}

void AdsDouble::StoreCountdown(bool now) {
    const int second = WholeSecond(unlocktimer);
    if (!now && second == storedCountdownSecond_) return;
    Prefs().SetFloat(Key(Data_DiamonsUnlockTime), unlocktimer);
    storedCountdownSecond_ = second;
}

void AdsDouble::PanelShow() {
    // Filled in before the panel opens, so it grows in with current texts and pips.
    UILoad();
    SetShown(keepoutMask.get(), true);
    AdsItems::PanelShow();
    AdOfferHooks* hooks = AdOfferHooks::Current();
    if (hooks && Ads_UI && Btn_StartAds && Btn_close)
        hooks->OpenAdPanel(*Ads_UI, *Btn_StartAds, *Btn_close);
    ShowHands(GuideHands(), false);
}

void AdsDouble::PanelClose() {
    AdsItems::PanelClose();
    IsEnable = true;
}

void AdsDouble::UILoad() {
    const UITextData& texts = DataCenter::Instance().Ltext.uITextData;
    SetText(Title, Text(texts.Ads_DoubleTitle));
    // The cap is in seconds and shown in minutes: 5400 gives 90, and 90 gives 1.5.
    SetText(MaxTime, Plain(DoubleDUnlockTime / 60) + Text(texts.Text_Min));
    SetText(UI_MoneyExplain, Text(texts.Ads_DoubleMoneyexplain));
    SetText(UI_DiamonsExplain, Text(texts.Ads_DoubleDiamondsexplain));
    SetText(Diamons, G::FormatNum(static_cast<int>(DiamnodsNumber)));
    // Only the normal look is remembered: a button opened while it is off keeps the look it had.
    if (engine::Button* watch = Btn_StartAds.get(); watch && watch->interactable)
        if (auto* image = watch->gameObject().GetComponent<engine::Image>())
            LookAdsBtnSprite = image->sprite;
    // Taken from the store, not from memory: a claim stores -1 but leaves `Cumulative` as it was.
    Cumulative = StoredLastPip(-1);
    LightPips(Cumulative);
    if (countdownRunning_) {
        SetShown(UI_DiamnodsUnlockTimeObj.get(), true);
        SetShown(UI_DiamnodsAdsNumberObj.get(), false);
    }
    if (BonusWaits()) DiamnodsUI();
}

// Five pips allow -1 to 4. Without pips the last index is -1, so the range is still valid and the
// result is "none lit".
int AdsDouble::StoredLastPip(int fallback) const {
    const int last = PipCount() - 1;
    return StoredNumber::ReadInt(Prefs(), Key(Data_AdsCount), std::clamp(fallback, -1, last), -1,
                                 last);
}

// The test for at least one pip matters: without pips an empty row (-1) would equal the last index
// (-1) and count as full.
bool AdsDouble::BonusWaits() const {
    // A full row waits for its claim even when its flag was lost: it could never fill again.
    return StoredNumber::ReadInt(Prefs(), Key(Data_GetDiamons), 0, 0, 1) == 1 ||
           (PipCount() > 0 && StoredLastPip(-1) == PipCount() - 1);
}

// With `last` 2 the pips 0 to 2 are lit and the rest dark; -1 darkens the whole row.
void AdsDouble::LightPips(int last) {
    for (int i = 0; i < PipCount(); ++i)
        if (engine::Image* pip = UnitAdsNumber[static_cast<std::size_t>(i)].get();
            pip && pip->transform().childCount() > 0)
            pip->transform().GetChild(0)->gameObject().SetActive(i <= last);
}

void AdsDouble::StartAds() {
    World* world = World::Current();
    if (!world || unlockSwitch) return;
    // The ad may end after this offer is gone; the callback then finds the reference empty and
    // does nothing.
    engine::Ref<AdsDouble> self(this);
    world->ads().PlayAd(AdsManageStr(), CallBack<>([self] {
                            if (AdsDouble* offer = self.get()) offer->PlayAds();
                        }));
}

void AdsDouble::PlayAds() {
    AddEffectTime();
    IsEffective = true;
    Prefs().SetInt(Key(DoubleOnce), 1);
    ShowHands(false, false);
}

void AdsDouble::AddEffectTime() {
    effecttimer += EffectiveTime;
    // A clock at 2100 s that gains 600 s under a cap of 2400 s stops at 2400 and loses the rest.
    // The watch button closes at the cap until `AdsUpdate` finds room for a whole ad.
    if (effecttimer >= DoubleDUnlockTime) {
        effecttimer = DoubleDUnlockTime;
        if (engine::Button* watch = Btn_StartAds.get()) watch->interactable = false;
        UI_LookAdsBtnInvalid();
    }
    // Stored at once and before the return below, so the time earned is kept even when no pip
    // lights.
    StoreEffect(true);
    // While the claim countdown runs the pips stay dark: no bonus before it ends.
    if (countdownRunning_ || Cumulative >= PipCount() - 1) return;
    ++Cumulative;
    LightPips(Cumulative);
    // Must be stored before `DiamnodsUI`, which reads the row back and would otherwise still find
    // it one pip short.
    Prefs().SetInt(Key(Data_AdsCount), Cumulative);
    if (Cumulative == PipCount() - 1) {
        Prefs().SetInt(Key(Data_GetDiamons), 1);
        DiamnodsUI();
    }
}

void AdsDouble::DiamnodsUI() {
    Cumulative = StoredLastPip(Cumulative);
    if (Cumulative < PipCount() - 1) return;
    SetShown(ObjectOf(UI_GetDiamnodsBtn), true);
    SetShown(DiamonsParent.get(), false);
    // The badge's check looks at the claim button, so the refresh has to follow the switch above.
    if (AdOfferHooks* hooks = AdOfferHooks::Current()) hooks->UpdateDoubleRewardTips();
}

void AdsDouble::GetDiamnodsBtnClick() {
    SetShown(UI_DiamnodsUnlockTimeObj.get(), true);
    SetShown(UI_DiamnodsAdsNumberObj.get(), false);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
    const int amount = static_cast<int>(DiamnodsNumber);
    AdOfferHooks* hooks = AdOfferHooks::Current();
    // One icon stands for 10 diamonds up to the limit: 80 sends 8, 300 sends 15. The final `false`
    // keeps the income boost from doubling the bonus.
    if (hooks && UI_GetDiamnodsBtn)
        hooks->FlyCoins(amount, std::min(amount / 10, kMostIcons),
                        UI_GetDiamnodsBtn->transform().position(), "Diamond", "double_reward_ad",
                        false);
    DoubleDiamnodsNumberFull();
    // `BonusWaits` accepts either the flag or a full row, so both the row reset above and this
    // flag must be cleared, or the claim button would come back.
    Prefs().SetInt(Key(Data_GetDiamons), 0);
    Prefs().SetInt(Key(Data_DiamonsUnlock), 1);
    // From here `AddEffectTime` still adds time but lights no pip, until `EndCountdown` clears
    // this.
    countdownRunning_ = true;
    StoreCountdown(true);
    if (hooks)
        hooks->AnalyticsEvent(
            "double_diamond:" + WorldContext::Label(WorldContext::CurrentWorld()) + ":" +
            std::to_string(amount));
}

// Resets the stored row and the display but not `Cumulative`, which `UILoad` or `EndCountdown`
// brings into line later.
void AdsDouble::DoubleDiamnodsNumberFull() {
    Prefs().SetInt(Key(Data_AdsCount), -1);
    LightPips(-1);
    SetShown(ObjectOf(UI_GetDiamnodsBtn), false);
    SetShown(DiamonsParent.get(), true);
    if (AdOfferHooks* hooks = AdOfferHooks::Current()) hooks->UpdateDoubleRewardTips();
}

bool AdsDouble::ClaimShown() const {
    const engine::GameObject* claim =
        UI_GetDiamnodsBtn ? &UI_GetDiamnodsBtn->gameObject() : nullptr;
    return claim && claim->activeSelf();
}

void AdsDouble::UI_LookAdsBtnEnable() {
    // Until `UILoad` has remembered a normal look there is nothing to restore, and the sprite
    // stays as it is.
    if (!LookAdsBtnSprite) return;
    if (engine::Button* watch = Btn_StartAds.get())
        if (auto* image = watch->gameObject().GetComponent<engine::Image>())
            image->sprite = *LookAdsBtnSprite;
}

void AdsDouble::UI_LookAdsBtnInvalid() {
    const AdOfferHooks* hooks = AdOfferHooks::Current();
    if (engine::Button* watch = Btn_StartAds.get(); watch && hooks)
        if (auto* image = watch->gameObject().GetComponent<engine::Image>())
            image->sprite = hooks->AdsBtnOffSprite();
}

void AdsDouble::EffectCountDown(float seconds) {
    SetShown(UI_EffectTimerObj.get(), true);
    // The fraction is cut off, so 59.9 s shows as 59.
    SetText(UI_EffectTimer, TimeFormat(static_cast<int>(seconds)));
}

std::string AdsDouble::TimeFormat(int seconds) {
    return AdsEfficient::TimeFormat(seconds);
}

std::string AdsDouble::BarFormat(int seconds) {
    char text[32];
    // 3725 s gives "62:05".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
