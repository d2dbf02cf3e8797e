// The HUD's double-income offer: the clock's cap and the watch button that turns off at it, the
// pips, the claim of the diamond bonus and its countdown (during which ads light no pips, the
// panel reopened or not), the clocks' texts, the state kept per world across a restart (written
// when a whole second changes and at every event), the ad that no-ads makes free, and the income
// doubled while the clock runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/ad_records.hpp"
#include "app/wallet_fixture.hpp"
#include "data/data_center.hpp"
#include "engine/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/ads_ctrl.hpp"
#include "progression/red_dot.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"

namespace {

// One ad adds 600 s, so three fill the cap of 1800 s exactly.
constexpr float kPerAd = 600, kCap = 1800, kCountdown = 300, kBonus = 10;
constexpr int kPips = 5;
constexpr std::int64_t kNow = 1'772'355'600'000;  // 2026-03-01

// The leading 1 in these keys is the world's number; world 2 stores the same values under keys
// that start with 2.
const std::string kClock = "1reward_Ads_DoublerecordData";
const std::string kLastPip = "1reward_Data_AdsCount";
const std::string kClaimable = "1reward_Data_GetDiamons";
const std::string kCountdownRuns = "1reward_Data_DiamonsUnlock";
const std::string kCountdownTime = "1reward_Data_DiamonsUnlockTime";
const std::string kOnce = "1reward_DoubleOnce";

template <class T>
T& Part(const char* name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, &parent.transform()).AddComponent<T>();
}
engine::GameObject& Object(const char* name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, &parent.transform());
}

// A world scene of world 1 whose HUD controller runs the double-income offer (its feature open,
// no-ads owned so that an ad pays at once), on a clock that stands still.
struct DoubleScene : WalletScene {
    // The engine gets a plain pointer to this member, so the destructor has to withdraw it before
    // the member goes.
    engine::ManualClock clock{kNow};
    AdsDouble* offer = nullptr;
    RedDot* badge = nullptr;

    explicit DoubleScene(float cap = kCap, float countdown = kCountdown) {
        engine::Clock::SetCurrent(&clock);
        auto data = std::make_unique<GameData>();
        ADSMessage row;
        // Must equal the DataId that Start gives the offer, which is how the offer finds its row.
        row.AdsID = 4;
        row.EffectiveTime = static_cast<int>(kPerAd);
        row.openAds = true;
        data->adsmessageDict[4] = row;
        data->Adsratiomsg.DoubleUpperTimeLimit = cap;
        data->Adsratiomsg.DoubleGetDiamondsUnlockTime = countdown;
        data->Adsratiomsg.DoubleDiamonds = kBonus;
        DataCenter::Instance().gd = std::move(data);
        hud.AdsBtnOFF.name = "ad_off";
        ads.X2BtnProgressComplete = true;
        // Makes StartAds pay within the call. A test about the video sets this back to 0 before
        // Start.
        Prefs().SetInt(PrefKeys::ProductNoAds, 1);
    }
    ~DoubleScene() {
        // The data centre outlives the scene, so the table is taken out again and the next test
        // starts without it.
        DataCenter::Instance().gd.reset();
        engine::Clock::SetCurrent(nullptr);
    }

    // The offer with its HUD button, panel parts and pips, set up by the controller; and the
    // HUD's badge of a claimable bonus.
    AdsDouble& Start() {
        // Saved values must be in the prefs, and the world chosen, before this is called: InIt at
        // its end loads the stored state into the offer.
        engine::GameObject& holder = engine::GameObject::Create("DoubleOfferUnderTest");
        AdsDouble& o = holder.AddComponent<AdsDouble>();
        o.Ads_tag = ADSTag::Ads_Double;
        o.DataId = 4;
        o.Btn_Show = &Part<engine::Button>("DoubleHudButton", holder);
        o.Btn_Show->gameObject().SetActive(false);
        o.UI_EffectTimerObj = &Object("DoubleHudClock", o.Btn_Show->gameObject());
        o.UI_EffectTimerObj->SetActive(false);
        o.UI_EffectTimer = &Part<engine::Text>("Time", *o.UI_EffectTimerObj);
        o.Btn_HandAni = &Object("DoubleHudHand", o.Btn_Show->gameObject());
        engine::GameObject& watch = Object("DoubleWatch", holder);
        // The normal look, which has to come back after the switched-off button showed "ad_off".
        watch.AddComponent<engine::Image>().sprite = "button_green";
        o.Btn_StartAds = &watch.AddComponent<engine::Button>();
        o.UI_HandAni = &Object("DoubleWatchHand", watch);
        o.BtnTextGet = &Object("DoubleWatchGet", watch);
        o.BtnTextFree = &Object("DoubleWatchFree", watch);
        o.BtnTextTickts = &Object("DoubleWatchTicket", watch);
        o.Btn_close = &Part<engine::Button>("DoubleDecline", holder);
        engine::RectTransform& bar = Part<engine::RectTransform>("DoubleBar", holder);
        // 56 is the height at rest; the bar grows to 92 while the clock runs and must return to 56
        // afterwards.
        bar.set_sizeDelta({216, 56});
        o.UI_timeObj = &bar;
        // It has to stay the bar's first child, since the tests reach it with GetChild(0).
        engine::GameObject& running = Object("Running", bar.gameObject());
        running.SetActive(false);
        o.UI_TimeProgress = &Part<engine::Image>("Fill", running);
        o.UI_Time = &Part<engine::Text>("Time", running);
        engine::GameObject& row = Object("DoubleRow", holder);
        o.UI_DiamnodsAdsNumberObj = &row;
        engine::GameObject& pips = Object("DoublePips", row);
        o.DiamonsParent = &pips;
        // Each pip carries its lit look as a first child that starts switched off; LitPips counts
        // the active ones.
        for (int i = 0; i < kPips; ++i)
            Object("Lit", Part<engine::Image>("Pip", pips).gameObject()).SetActive(false);
        o.UI_GetDiamnodsBtn = &Part<engine::Button>("DoubleClaim", row);
        o.UI_DiamnodsUnlockTimeObj = &Object("DoubleCountdown", holder);
        o.UI_DiamnodsUnlockTimeObj->SetActive(false);
        o.UI_UnlockTime = &Part<engine::Text>("Time", *o.UI_DiamnodsUnlockTimeObj);
        engine::GameObject& dot = engine::GameObject::Create("DoubleBadgeUnderTest");
        // The object is off while the badge is added and tagged, so the tag is already set when it
        // is switched on.
        dot.SetActive(false);
        badge = &dot.AddComponent<RedDot>();
        badge->redDotTag = RedDotTag::DoubleRewardTips;
        dot.SetActive(true);
        // The controller sets up the offer it holds, so the assignment has to come before InIt.
        ads.adsDouble = &o;
        ads.InIt();
        offer = &o;
        return o;
    }
    void Seconds(float seconds, float step = 0.05f) {
        // The small slack absorbs rounding in the summed steps, so that 0.1 s at 0.05 s gives two
        // frames and not a third. Long waits pass 0.25 as the step to run fewer frames.
        for (float t = 0; t < seconds - 1e-4f; t += step)
            engine.StepFrame(step);
    }
    // Calls the offer directly and not through its button, so it also works while the button is
    // switched off.
    void Watch(int ads) {
        for (int i = 0; i < ads; ++i)
            offer->StartAds();
    }
    bool WatchEnabled() const { return offer->Btn_StartAds->interactable; }
    std::string WatchSprite() const {
        return offer->Btn_StartAds->gameObject().GetComponent<engine::Image>()->sprite;
    }
    int LitPips() const {
        int lit = 0;
        for (const engine::Ref<engine::Image>& pip : offer->UnitAdsNumber)
            lit += pip->transform().GetChild(0)->gameObject().activeSelf() ? 1 : 0;
        return lit;
    }
    bool Claimable() const { return offer->UI_GetDiamnodsBtn->gameObject().activeSelf(); }
    // The badge hides through its transparency, so the object's active state would not tell
    // whether it shows.
    bool Badge() const { return badge->m_cCanvasGroup->alpha() == 1; }
    bool CountdownShown() const { return offer->UI_DiamnodsUnlockTimeObj->activeSelf(); }
    bool RowShown() const { return offer->UI_DiamnodsAdsNumberObj->activeSelf(); }
};

TEST(AdsDouble, TheThirdAdReachesTheCapAndTurnsTheWatchButtonOffTillOneMoreAdFits) {
    DoubleScene s;
    AdsDouble& offer = s.Start();
    s.Seconds(0.1f);
    EXPECT_TRUE(offer.Btn_Show->gameObject().activeSelf()) << "the feature shows the button";
    EXPECT_TRUE(offer.Btn_HandAni->activeSelf()) << "world 1, no double-income ad yet";
    offer.PanelShow();
    EXPECT_TRUE(offer.Btn_Show->gameObject().activeSelf()) << "it stays while the panel shows";
    EXPECT_TRUE(offer.UI_HandAni->activeSelf());
    s.Watch(2);
    EXPECT_FLOAT_EQ(offer.effecttimer, 2 * kPerAd);
    // 1200 s on the clock plus 600 s is exactly 1800 s, so a third ad still fits.
    EXPECT_TRUE(s.WatchEnabled());
    EXPECT_FALSE(offer.UI_HandAni->activeSelf()) << "the hands go with the first ad";
    EXPECT_EQ(s.Prefs().GetInt(kOnce), 1);
    s.Watch(1);
    EXPECT_FLOAT_EQ(offer.effecttimer, kCap) << "exactly at the cap";
    EXPECT_FALSE(s.WatchEnabled());
    EXPECT_EQ(s.WatchSprite(), "ad_off");
    s.Watch(1);  // one more reward (the button is off) keeps the clock at the cap
    EXPECT_FLOAT_EQ(offer.effecttimer, kCap);

    // 1800 - 599.5 leaves 1200.5 s, and another 600 s would pass the cap by half a second. The
    // next second brings it to 1199.5 s, and the button returns.
    s.Seconds(kPerAd - 0.5f, 0.25f);  // 20 min 0.5 s left
    EXPECT_FALSE(s.WatchEnabled()) << offer.effecttimer;
    s.Seconds(1, 0.25f);
    EXPECT_LE(offer.effecttimer, kCap - kPerAd);
    EXPECT_TRUE(s.WatchEnabled()) << "at or below 20 min one more ad fits";
    EXPECT_EQ(s.WatchSprite(), "button_green") << "the normal look is back";
}

TEST(AdsDouble, AFullRowOfPipsIsClaimedOnceAndAdsDuringTheCountdownLightNoPips) {
    // A cap of 60,000 s keeps the clock's limit out of the way, so the many ads here are judged by
    // the pips alone.
    DoubleScene s(100 * kPerAd);
    AdsDouble& offer = s.Start();
    offer.PanelShow();
    s.Watch(kPips - 1);
    EXPECT_EQ(s.LitPips(), kPips - 1);
    EXPECT_FALSE(s.Claimable());
    s.Seconds(0.1f);
    EXPECT_FALSE(s.Badge());
    s.Watch(1);
    EXPECT_EQ(s.LitPips(), kPips);
    EXPECT_TRUE(s.Claimable()) << "the claim button takes the row's place";
    EXPECT_FALSE(offer.DiamonsParent->activeSelf());
    EXPECT_TRUE(s.Badge());
    EXPECT_EQ(s.Prefs().GetInt(kClaimable), 1);

    // Taken before the claim and compared after a second of frames, so the bonus need not reach
    // the wallet within the click.
    const int diamonds = s.game.wallet().GetCurResources(ResourcesType::Diamond);
    offer.UI_GetDiamnodsBtn->onClick.Invoke();
    EXPECT_TRUE(s.CountdownShown());
    EXPECT_FALSE(s.RowShown());
    EXPECT_FALSE(s.Claimable());
    EXPECT_FALSE(s.Badge());
    EXPECT_EQ(s.LitPips(), 0);
    // The stored number is the index of the last lit pip: -1 for an empty row, 0 after one ad, 4
    // for a full row of five.
    EXPECT_EQ(s.Prefs().GetInt(kLastPip), -1);
    EXPECT_EQ(s.Prefs().GetInt(kClaimable), 0);
    EXPECT_EQ(s.Prefs().GetInt(kCountdownRuns), 1);
    const auto& sent = GameGAEvent::SentEvents();
    // The event's last part is the bonus paid, 10, after the world it was claimed in.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const GameGAEvent::Sent& e) {
        return e.text == "double_diamond:World_1:10";
    }));
    s.Seconds(1);
    EXPECT_EQ(s.game.wallet().GetCurResources(ResourcesType::Diamond), diamonds + kBonus);

    // Closed and opened again during the countdown: the ads add time, not pips.
    offer.PanelClose();
    offer.PanelShow();
    EXPECT_EQ(offer.Cumulative, -1);
    const float before = offer.effecttimer;
    // Six ads are one more than a full row, so if they lit pips during the countdown the row would
    // fill and become claimable.
    s.Watch(kPips + 1);
    EXPECT_FLOAT_EQ(offer.effecttimer, before + (kPips + 1) * kPerAd);
    EXPECT_EQ(s.LitPips(), 0);
    EXPECT_FALSE(s.Claimable()) << "no bonus before the countdown has ended";
    EXPECT_EQ(s.Prefs().GetInt(kLastPip), -1);
    EXPECT_EQ(s.Prefs().GetInt(kClaimable), 0);

    // One second of the 300 s passed above, so this stops at 299.5 s with the countdown still up;
    // the next second carries it past the end.
    s.Seconds(kCountdown - 1.5f, 0.25f);
    EXPECT_TRUE(s.CountdownShown());
    s.Seconds(1, 0.25f);
    EXPECT_FALSE(s.CountdownShown()) << "the countdown is over";
    EXPECT_TRUE(s.RowShown());
    EXPECT_EQ(s.Prefs().GetInt(kCountdownRuns), 0);
    // The default of -1 tells a stored 0 from a key that is not there.
    EXPECT_FLOAT_EQ(s.Prefs().GetFloat(kCountdownTime, -1), 0);
    s.Watch(1);
    EXPECT_EQ(s.LitPips(), 1) << "the row collects again";
}

TEST(AdsDouble, TheBarShowsMinutesUnwrappedAndTheCountdownHoursMinutesAndSeconds) {
    EXPECT_EQ(AdsDouble::BarFormat(75), "01:15");
    // The bar does not carry minutes over into hours: 3700 s are 61 min 40 s, which the other
    // format splits into 1 h, 1 min and 40 s.
    EXPECT_EQ(AdsDouble::BarFormat(3700), "61:40");
    EXPECT_EQ(AdsDouble::TimeFormat(3700), "01:01:40");

    DoubleScene s(2 * 3600, 4000);
    s.Prefs().SetFloat(kClock, 3700.2f);
    s.Prefs().SetInt(kCountdownRuns, 1);
    // The stored countdown is the time already spent, not the time left: after one frame of 0.1 s,
    // 4000 - 300.1 = 3699.9 s remain, cut to 3699 s.
    s.Prefs().SetFloat(kCountdownTime, 300);
    AdsDouble& offer = s.Start();
    s.engine.StepFrame(0.1f);
    EXPECT_EQ(offer.UI_Time->text(), "61:40");
    EXPECT_EQ(offer.UI_EffectTimer->text(), "01:01:40");
    EXPECT_EQ(offer.UI_UnlockTime->text(), "01:01:39") << "4000 - 300.1 s, whole seconds";
    // One frame took 0.1 s off the stored 3700.2 s; the fill is the rest as a share of the 7200 s
    // cap, about 0.51.
    EXPECT_NEAR(offer.UI_TimeProgress->fillAmount(), 3700.1f / 7200, 1e-4f);
    EXPECT_EQ(offer.UI_timeObj->sizeDelta().y, 92) << "the bar with its time while it runs";
    EXPECT_TRUE(offer.UI_timeObj->transform().GetChild(0)->gameObject().activeSelf());
}

TEST(AdsDouble, TheClockCountdownAndPipsComeBackAfterARestartAndAreStoredEachWholeSecond) {
    // These carry the saved values from the first scene to the second, as a save file would across
    // a restart.
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    {
        DoubleScene s(100 * kPerAd);
        AdsDouble& offer = s.Start();
        offer.PanelShow();
        s.Watch(kPips);
        offer.UI_GetDiamnodsBtn->onClick.Invoke();  // the countdown starts
        s.Watch(2);                                 // during it: time, no pips
        // Five ads for the row and two during the countdown make 7 × 600 = 4200 s, written without
        // waiting for a frame.
        EXPECT_FLOAT_EQ(s.Prefs().GetFloat(kClock), (kPips + 2) * kPerAd) << "stored at the ad";
        // Ends about 0.7 s into a whole second, so the stored value must differ from the running
        // one by more than 0.4 s but less than 1 s.
        s.Seconds(10.7f);
        const float written = s.Prefs().GetFloat(kClock);
        EXPECT_GT(written, offer.effecttimer + 0.4f) << "not rewritten within a second";
        EXPECT_LT(written - offer.effecttimer, 1) << "rewritten as the whole second changed";
        const float countdown = s.Prefs().GetFloat(kCountdownTime);
        // This one counts up, so the stored value lags below the running one, while the stored
        // clock, which counts down, lies above it.
        EXPECT_LT(countdown, offer.unlocktimer - 0.4f);
        EXPECT_GT(countdown, offer.unlocktimer - 1);
        for (const std::string& key : {kClock, kCountdownTime})
            floats[key] = s.Prefs().GetFloat(key);
        for (const std::string& key : {kLastPip, kClaimable, kCountdownRuns, kOnce})
            ints[key] = s.Prefs().GetInt(key, -7);
    }
    {
        DoubleScene s(100 * kPerAd);
        for (const auto& [key, value] : floats)
            s.Prefs().SetFloat(key, value);
        for (const auto& [key, value] : ints)
            if (value != -7) s.Prefs().SetInt(key, value);
        AdsDouble& offer = s.Start();
        EXPECT_TRUE(offer.IsEffective);
        // Both timers go on from the stored numbers as they are.
        EXPECT_FLOAT_EQ(offer.effecttimer, floats[kClock]);
        EXPECT_FLOAT_EQ(offer.unlocktimer, floats[kCountdownTime]);
        EXPECT_TRUE(offer.CountdownRunning());
        s.Seconds(0.1f);
        EXPECT_FALSE(offer.Btn_HandAni->activeSelf()) << "the double-income ad was watched";
        EXPECT_TRUE(s.ads.IsADSDouble);
        offer.PanelShow();
        EXPECT_TRUE(s.CountdownShown());
        EXPECT_FALSE(s.RowShown());
        s.Watch(1);
        EXPECT_EQ(s.LitPips(), 0) << "the countdown still runs";
        // Waits for what the stored time left of the 300 s; the 0.1 s already stepped carries it
        // past the end.
        s.Seconds(kCountdown - floats[kCountdownTime], 0.25f);
        EXPECT_FALSE(offer.CountdownRunning());
        s.Watch(1);
        EXPECT_EQ(s.LitPips(), 1);
    }

    // World 2 keeps its own: it starts without world 1's clock, and its ad leaves world 1's alone.
    {
        DoubleScene s(100 * kPerAd);
        // A marker value under world 1's key: it must neither start world 2's clock nor change
        // when world 2 watches an ad.
        s.Prefs().SetFloat(kClock, 1234);
        s.game.context().worldId = 2;
        AdsDouble& offer = s.Start();
        EXPECT_FALSE(offer.IsEffective);
        s.Seconds(0.1f);
        EXPECT_FALSE(offer.Btn_HandAni->activeSelf()) << "the hint is world 1's";
        offer.PanelShow();
        s.Watch(1);
        EXPECT_FLOAT_EQ(s.Prefs().GetFloat("2reward_Ads_DoublerecordData"), kPerAd);
        EXPECT_EQ(s.Prefs().GetInt("2reward_Data_AdsCount", -7), 0);
        EXPECT_FLOAT_EQ(s.Prefs().GetFloat(kClock), 1234);
        // World 1's row was never stored in this scene, so a key here would mean that world 2
        // wrote to the wrong one.
        EXPECT_FALSE(s.Prefs().HasKey(kLastPip));
    }

    // A full row left unclaimed is claimable after a restart, its badge on; so is a stored row
    // beyond the pips whose flag was lost (it could never fill again).
    struct Stored {
        int lastPip;
        bool flag;
    };
    // Index 4 is the full row with its flag. Index 8 has no flag and lies beyond the five pips, so
    // no further ad could land on the last pip and set it.
    for (const Stored c : {Stored{kPips - 1, true}, Stored{kPips + 3, false}}) {
        SCOPED_TRACE(c.lastPip);
        DoubleScene again;
        again.Prefs().SetInt(kLastPip, c.lastPip);
        if (c.flag) again.Prefs().SetInt(kClaimable, 1);
        AdsDouble& offer = again.Start();
        again.Seconds(0.1f);
        EXPECT_TRUE(again.Claimable());
        EXPECT_TRUE(again.Badge());
        offer.PanelShow();
        // Even the stored index 8 lights just the five pips there are.
        EXPECT_EQ(again.LitPips(), kPips);
        offer.UI_GetDiamnodsBtn->onClick.Invoke();
        EXPECT_TRUE(again.CountdownShown());
        EXPECT_EQ(again.Prefs().GetInt(kLastPip), -1);
    }
}

// The watch button pays at once, and says so, for an owner of no-ads; anyone else watches a
// video first and gets the time in the frame after it.
TEST(AdsDouble, NoAdsPaysAtOnceAndOthersAfterTheirVideo) {
    for (const bool noAds : {true, false}) {
        SCOPED_TRACE(noAds ? "no-ads" : "video");
        DoubleScene s;
        // The desk and its requests are shared between runs, so they are cleared before the counts
        // below and again at the end of each round.
        ResetAdRecords();
        s.Prefs().SetInt(PrefKeys::ProductNoAds, noAds ? 1 : 0);
        PubSDKBehaviour::Initialize();
        // The ad stays open until AnswerHeldRewarded, which lets the test look at the clock while
        // the video is still running.
        PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Held);
        AdsDouble& offer = s.Start();
        s.Seconds(0.1f);
        offer.PanelShow();
        EXPECT_EQ(offer.BtnTextFree->activeSelf(), noAds);
        EXPECT_EQ(offer.BtnTextGet->activeSelf(), !noAds);
        // Goes through the button and not through Watch, because the choice between paying at once
        // and showing a video is what is tested.
        offer.Btn_StartAds->onClick.Invoke();
        EXPECT_EQ(PubSDKDefault::CountRequests("RewardAdShow"), noAds ? 0u : 1u);
        EXPECT_FLOAT_EQ(offer.effecttimer, noAds ? kPerAd : 0);
        if (!noAds) {
            s.Seconds(0.1f);
            EXPECT_FLOAT_EQ(offer.effecttimer, 0) << "nothing before the video is watched";
            ASSERT_TRUE(PubSDKDefault::AnswerHeldRewarded(true));
            s.Seconds(0.1f);
            // The clock may already have run for part of that 0.1 s, so the full 600 s is compared
            // with some slack.
            EXPECT_NEAR(offer.effecttimer, kPerAd, 0.2f);
        }
        EXPECT_EQ(s.LitPips(), 1);
        ResetAdRecords();
    }
}

TEST(AdsDouble, MoneyIncomeIsDoubledWhileTheClockRunsAndNotOnceItHasRunOut) {
    DoubleScene s;
    AdsDouble& offer = s.Start();
    // Starting from 0 makes the sums readable: 100 before the ad, 100 doubled to 200 for 300 in
    // total, then a plain 100 for 400.
    s.game.wallet().Put(ResourcesType::Money, 0);
    s.Seconds(0.1f);
    s.game.wallet().AddMoney(100, "visitor", true);
    EXPECT_EQ(s.game.wallet().money(), 100);
    offer.PanelShow();
    s.Watch(1);
    // The income follows the controller's IsADSDouble, so frames are run after the ad before money
    // is added.
    s.Seconds(0.1f);
    EXPECT_TRUE(s.ads.IsADSDouble);
    s.game.wallet().AddMoney(100, "visitor", true);
    EXPECT_EQ(s.game.wallet().money(), 300);
    // With the 0.1 s already run, another 600 s takes the single ad's time past its end.
    s.Seconds(kPerAd, 0.25f);
    EXPECT_FALSE(offer.IsEffective);
    EXPECT_FALSE(s.ads.IsADSDouble);
    EXPECT_FLOAT_EQ(s.Prefs().GetFloat(kClock, -1), 0) << "stored 0 at the end";
    EXPECT_EQ(offer.UI_timeObj->sizeDelta().y, 56);
    EXPECT_FALSE(offer.UI_timeObj->transform().GetChild(0)->gameObject().activeSelf());
    s.game.wallet().AddMoney(100, "visitor", true);
    EXPECT_EQ(s.game.wallet().money(), 400);
}

}  // namespace
