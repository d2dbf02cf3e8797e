#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "game/ads_items.hpp"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The HUD's permanent double-income offer: each watched ad adds the row's effective time to a
// clock, up to the configured cap, while which money income is doubled; and it lights one pip of
// a row. A full row lets the player claim a diamond bonus, after which the pips stay dark for a
// countdown. It has no cool-down and does not use the display queue: once the HUD opens its
// feature its button stays. The clock and the countdown survive restarts (the time spent outside
// the game is not subtracted).
class AdsDouble : public engine::Cloneable<AdsDouble, AdsItems> {
  public:
    static void RegisterType();

    bool FirstLogin = false;  // set at Init, not otherwise read
    engine::Ref<engine::Text> Title, MaxTime, MaxTime_Text, UI_MoneyExplain, UI_DiamonsExplain,
        Diamons;
    engine::Ref<engine::GameObject> UI_EffectTimerObj;  // the clock beside the HUD button
    engine::Ref<engine::Text> UI_EffectTimer;
    engine::Ref<engine::GameObject> DiamonsParent;  // holds the pips
    engine::Ref<engine::Button> UI_GetDiamnodsBtn;  // the claim button
    // The panel's time bar: its first child shows only while the effect runs.
    engine::Ref<engine::RectTransform> UI_timeObj;
    engine::Ref<engine::Image> UI_TimeProgress;
    engine::Ref<engine::Text> UI_Time;
    engine::Ref<engine::GameObject> UI_DiamnodsUnlockTimeObj;  // the claim countdown
    engine::Ref<engine::Text> UI_UnlockTime;
    engine::Ref<engine::GameObject> UI_DiamnodsAdsNumberObj;  // the pip row's container
    engine::Ref<engine::GameObject> UI_HandAni, Btn_HandAni;  // on the watch and HUD buttons
    // The pips: the images directly under `DiamonsParent`; a pip is lit by showing its first
    // child.
    std::vector<engine::Ref<engine::Image>> UnitAdsNumber;
    // The watch button's normal look, remembered to restore it (the engine has no materials).
    std::optional<std::string> LookAdsBtnSprite;
    float DoubleDUnlockTime = 0;     // the cap of the double-income clock, seconds
    int Cumulative = -1;             // the last lit pip, -1 for none
    bool IsGetDiamons = false;       // not read
    float unlocktimer = 0;           // the claim countdown's elapsed time, seconds
    float GetDiamonsUnlockTime = 0;  // the claim countdown's length, seconds
    float DiamnodsNumber = 0;        // the diamond bonus
    bool IsShowBtn = false;          // the HUD button has been shown
    static constexpr const char* Data_AdsCount = "Data_AdsCount";
    static constexpr const char* Data_GetDiamons = "Data_GetDiamons";
    static constexpr const char* Data_DiamonsUnlock = "Data_DiamonsUnlock";
    static constexpr const char* Data_DiamonsUnlockTime = "Data_DiamonsUnlockTime";
    static constexpr const char* DoubleOnce = "DoubleOnce";

    // The base set-up, the row and the stored state, the pips, the claim button and the badge's
    // check. A bonus left unclaimed in an earlier run shows its claim button (and badge) again.
    void Init() override;
    // The row, the stored clock and countdown, and the cap, the countdown's length and the bonus
    // of the ad ratios.
    void LoadData(int dataId) override;
    // Every frame once the HUD opened the feature: the watch button's caption, and the first time
    // the HUD button with its hand (world 1 until the first double-income ad there).
    void ShowBtn();
    // Every frame once the HUD opened the feature: the clock, the bar and the claim countdown.
    void AdsUpdate() override;
    void PanelShow() override;
    // Declined (or closed by the queue).
    void PanelClose() override;
    // Asks for the ad; its reward is `PlayAds`. The panel stays open for another.
    void StartAds() override;
    // The max-time label in the current language, and again at every change of language.
    void Start() override;

    // The panel's texts, figures and pips from the stored state.
    void UILoad();
    // The reward of an ad: more time, the pip, the hands gone.
    void PlayAds();
    // The clock gains the row's effective time up to the cap; a pip lights unless the claim
    // countdown runs; a full row makes the bonus claimable.
    void AddEffectTime();
    // The claim button instead of the pips once the stored row is full.
    void DiamnodsUI();
    // Claims the bonus: the diamonds fly to the HUD and the countdown starts.
    void GetDiamnodsBtnClick();
    // The row starts anew: every pip dark, the claim button gone.
    void DoubleDiamnodsNumberFull();
    void ReloadLanguage();
    void UI_LookAdsBtnEnable();
    void UI_LookAdsBtnInvalid();
    // The HUD clock shows `seconds`.
    void EffectCountDown(float seconds);
    // "hh:mm:ss", the hours not wrapped.
    static std::string TimeFormat(int seconds);
    // "mm:ss", the minutes not wrapped at 60.
    static std::string BarFormat(int seconds);
    // The claim button shows: the badge's check.
    bool ClaimShown() const;
    // The claim countdown runs (its stored flag).
    bool CountdownRunning() const { return countdownRunning_; }

    template <class V>
    void Fields(V& v) {
        ItemFields(v);
        v("Title", Title);
        v("MaxTime", MaxTime);
        v("MaxTime_Text", MaxTime_Text);
        v("UI_MoneyExplain", UI_MoneyExplain);
        v("UI_DiamonsExplain", UI_DiamonsExplain);
        v("Diamons", Diamons);
        v("UI_EffectTimerObj", UI_EffectTimerObj);
        v("UI_EffectTimer", UI_EffectTimer);
        v("DiamonsParent", DiamonsParent);
        v("UI_GetDiamnodsBtn", UI_GetDiamnodsBtn);
        v("UI_timeObj", UI_timeObj);
        v("UI_TimeProgress", UI_TimeProgress);
        v("UI_Time", UI_Time);
        v("UI_DiamnodsUnlockTimeObj", UI_DiamnodsUnlockTimeObj);
        v("UI_UnlockTime", UI_UnlockTime);
        v("UI_DiamnodsAdsNumberObj", UI_DiamnodsAdsNumberObj);
        v("UI_HandAni", UI_HandAni);
        v("Btn_HandAni", Btn_HandAni);
    }

  private:
    // w + "reward_" + part, w the live world's number.
    static std::string Key(const char* part);
    int PipCount() const { return static_cast<int>(UnitAdsNumber.size()); }
    // The stored last lit pip, within the pips (`fallback` without one).
    int StoredLastPip(int fallback) const;
    // A claimable bonus is stored: its flag, or a full row.
    bool BonusWaits() const;
    void LightPips(int last);
    void ShowHands(bool panelHand, bool hudHand);
    bool GuideHands() const;
    void EndEffect();
    void EndCountdown();
    // The clock and the countdown time are stored when their whole second changes, and at once
    // when `now`.
    void StoreEffect(bool now);
    void StoreCountdown(bool now);
    bool countdownRunning_ = false;
    int storedEffectSecond_ = -1;
    int storedCountdownSecond_ = -1;
};
