// The HUD's timed boost offers under their controller: the display queue with its collisions and
// cap, the reading ring's time-out, the cool-downs (their formula, the restore at scene start and
// the first-login length), an offer switched off by its row, and the speeds once an effect ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/wallet_fixture.hpp"
#include "data/data_center.hpp"
#include "engine/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/ads_ctrl.hpp"
#include "game/speed_manager.hpp"
#include "ui/panel_status.hpp"
#include "venues/arrival/factory.hpp"

namespace {

// Seconds of stepped game time, not of the wall clock. Row cuts the four cool-down and effect
// lengths to int, so those constants must stay whole numbers to match the float expectations
// below.
constexpr float kFirst = 20, kNormal = 60, kNoAds = 40, kEffect = 30, kReading = 5, kAdd = 10;
// Milliseconds since the Unix epoch, 09:00 UTC on that day; the restore test subtracts offline
// seconds × 1000 from it.
constexpr std::int64_t kNow = 1'772'355'600'000;  // 2026-03-01

ADSMessage Row(int id, std::vector<int> collisions, bool openAds = true) {
    ADSMessage row;
    row.AdsID = id;
    row.FirstResurrectionTime = static_cast<int>(kFirst);
    row.ResurrectionTime = static_cast<int>(kNormal);
    row.noAdsResurrectionTime = static_cast<int>(kNoAds);
    row.EffectiveTime = static_cast<int>(kEffect);
    row.ReadingTime = kReading;
    row.ResurrectionTimeAdd = kAdd;
    row.CollisionList = std::move(collisions);
    row.openAds = openAds;
    return row;
}

// The leading 1 is the world number, so these keys fit a scene in world 1 only.
// Key("Ads_SpeedFast", "enableData") gives "1reward_Ads_SpeedFastenableData".
std::string Key(const char* tag, const char* suffix) {
    return std::string("1reward_") + tag + suffix;
}

// A world scene whose HUD controller ticks its offers, on a clock that stands still.
struct OfferScene : WalletScene {
    engine::ManualClock clock{kNow};

    OfferScene() {
        engine::Clock::SetCurrent(&clock);
        auto data = std::make_unique<GameData>();
        data->Adsratiomsg.Speedsatio = 1;
        // Rows 3 and 5 name each other, so the exclusion holds whichever of them shows first; row
        // 12 is the one switched off.
        for (ADSMessage row :
             {Row(3, {5}), Row(5, {3}), Row(7, {}), Row(9, {}), Row(10, {}), Row(12, {}, false)})
            data->adsmessageDict[row.AdsID] = row;
        DataCenter::Instance().gd = std::move(data);
        ads.vipBtnProgressComplete = true;
        // These speeds are static and outlive a scene, so each scene sets them to 1 before a boost
        // can change them.
        SpeedManager::serviceSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
    }
    ~OfferScene() {
        // The data and the current clock are global. The clock pointer has to be dropped here
        // because the clock is a member and dies with this scene.
        DataCenter::Instance().gd.reset();
        engine::Clock::SetCurrent(nullptr);
    }

    // A boost with its HUD button and the button's reading ring.
    AdsEfficient& Boost(ADSTag tag, int dataId) {
        engine::GameObject& holder = engine::GameObject::Create(AdsTagName(tag));
        AdsEfficient& boost = holder.AddComponent<AdsEfficient>();
        boost.Ads_tag = tag;
        boost.DataId = dataId;
        engine::GameObject& button = engine::GameObject::Create("Button", &holder.transform());
        boost.Btn_Show = &button.AddComponent<engine::Button>();
        // Starts hidden, so a button found active later was shown by the offer logic.
        button.SetActive(false);
        engine::GameObject& ring = engine::GameObject::Create("Ring", &button.transform());
        boost.progress =
            &engine::GameObject::Create("Fill", &ring.transform()).AddComponent<engine::Image>();
        // The tests add their boosts before InIt, and the order of adding decides who gets a place
        // when several cool-downs end in the same frame.
        ads.adsEfficients.emplace_back(boost);
        return boost;
    }
    // Steps whole frames of 0.05 s. The 1e-4 slack absorbs float rounding, which could otherwise
    // add a frame: 0.1 s is two frames, at t = 0 and t = 0.05.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            engine.StepFrame(0.05f);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const engine::Ref<AdsItems>& offer : ads.ShowItemList)
            names.push_back(AdsTagName(offer->Ads_tag));
        return names;
    }
    // Needs ProductNoAds at 1 in the prefs, which both callers set before InIt.
    static void Watch(AdsEfficient& boost) {
        boost.PanelShow();
        boost.StartAds();  // no-ads is owned: the reward is paid at once
    }
};

TEST(AdOffers, AtMostThreeShowAndOffersThatExcludeEachOtherWaitTillTheEffectHasEnded) {
    OfferScene s;
    AdsEfficient& speed = s.Boost(ADSTag::Ads_SpeedFast, 3);
    AdsEfficient& flows = s.Boost(ADSTag::Ads_CustomerFlows, 5);  // excludes the speed boost
    s.Boost(ADSTag::Ads_ReduceCosts, 7);
    s.Boost(ADSTag::Ads_MoveSpeed, 9);
    AdsEfficient& bus = s.Boost(ADSTag::Ads_SpecialEven, 10);
    s.Prefs().SetInt(PrefKeys::ProductNoAds, 1);
    s.ads.InIt();
    s.Seconds(kFirst + 0.1f);  // every first cool-down is over in the same frame
    // The customer flows were added second but are passed over, because the speed boost already
    // shows; a blocked offer does not hold back those behind it.
    EXPECT_EQ(s.Shown(),
              (std::vector<std::string>{"Ads_SpeedFast", "Ads_ReduceCosts", "Ads_MoveSpeed"}));
    EXPECT_TRUE(speed.Btn_Show->gameObject().activeSelf());
    ASSERT_EQ(s.ads.WaitShowItemList.size(), 2u);
    EXPECT_EQ(s.ads.WaitShowItemList[0].get(), &flows) << "the waiting keep their order";
    EXPECT_FALSE(bus.Btn_Show->gameObject().activeSelf()) << "no room for a fourth";

    OfferScene::Watch(speed);
    // The freed place goes to the special event although the customer flows stand ahead of it in
    // the waiting list.
    s.Seconds(0.1f);
    EXPECT_TRUE(speed.IsEffective);
    EXPECT_EQ(s.Shown(),
              (std::vector<std::string>{"Ads_ReduceCosts", "Ads_MoveSpeed", "Ads_SpecialEven"}))
        << "the watched offer made room, which the excluded one may not take";
    // An ignored button is gone after 5 s and returns after the first length of 20 s, so about 25
    // s in all, inside the 30 s effect.
    s.Seconds(kEffect - 0.5f);  // the buttons time out and come back; the effect still runs
    EXPECT_TRUE(speed.IsEffective);
    EXPECT_FALSE(flows.Btn_Show->gameObject().activeSelf()) << "the speed boost still runs";
    // 0.1 + 29.5 + 1 = 30.6 s after the watch, just past the effect's 30 s.
    s.Seconds(1);
    EXPECT_FALSE(speed.IsEffective);
    const std::vector<std::string> shown = s.Shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Ads_CustomerFlows"), shown.end())
        << "it shows once the effect has ended";
}

TEST(AdOffers, AnOfferTappedWhileAnotherWindowIsUpOpensNothing) {
    OfferScene s;
    AdsEfficient& speed = s.Boost(ADSTag::Ads_SpeedFast, 3);
    AdsEfficient& costs = s.Boost(ADSTag::Ads_ReduceCosts, 7);
    s.ads.InIt();
    s.Seconds(kFirst + 0.1f);
    ASSERT_TRUE(speed.Btn_Show->gameObject().activeSelf());
    ASSERT_TRUE(costs.Btn_Show->gameObject().activeSelf());
    ASSERT_NE(AdOfferHooks::Current(), nullptr);

    speed.Btn_Show->onClick.Invoke();
    ASSERT_TRUE(PanelStatus::IsPopUpShow());
    // No frame is stepped between the two taps, so the first tap itself must mark a window as
    // open.
    costs.Btn_Show->onClick.Invoke();  // while the first window grows in
    EXPECT_TRUE(costs.Btn_Show->gameObject().activeSelf()) << "the second offer stays on the HUD";
    // Exactly one entry: the refused tap neither drops the offer from the display queue nor adds
    // it twice.
    EXPECT_EQ(std::count(s.ads.ShowItemList.begin(), s.ads.ShowItemList.end(),
                         engine::Ref<AdsItems>(&costs)),
              1);

    speed.PanelClose();
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    costs.Btn_Show->onClick.Invoke();
    EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "once the first has closed, the second opens";
    EXPECT_FALSE(costs.Btn_Show->gameObject().activeSelf());
}

TEST(AdOffers, AReadingRingThatRunsOutRestartsTheCoolDownWithItsFirstLength) {
    OfferScene s;
    AdsEfficient& speed = s.Boost(ADSTag::Ads_SpeedFast, 3);
    s.ads.InIt();
    s.Seconds(kFirst + 0.1f);
    ASSERT_EQ(s.Shown(), std::vector<std::string>{"Ads_SpeedFast"});
    // restime is the length of the cool-down to run next, timer the seconds already counted;
    // showing the button has moved restime from 20 to 60.
    EXPECT_FLOAT_EQ(speed.restime, kNormal) << "the next cool-down is the normal one";
    s.Seconds(kReading / 2);
    // Half of the 5 s ring. The tolerance of 0.05 is 0.25 s, enough for the 0.1 s by which the
    // wait above overshoots the cool-down.
    EXPECT_NEAR(speed.progress->fillAmount(), 0.5f, 0.05f);
    s.Seconds(kReading / 2 + 0.1f);
    EXPECT_TRUE(s.Shown().empty());
    EXPECT_FALSE(speed.Btn_Show->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(speed.progress->fillAmount(), 1);
    EXPECT_FLOAT_EQ(speed.restime, kFirst);
    s.Seconds(kFirst + 0.1f);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"Ads_SpeedFast"}) << "ready again after 20 s";
}

TEST(AdOffers, ACoolDownGrowsWithTheAdsWatchedTodayAndShrinksWithNoAds) {
    struct Case {
        bool noAds;
        int watched;
        float coolDown;
    };
    // Worked out: 60 + 0 × 10 = 60, 60 + 2 × 10 = 80, and with no-ads 40 + 2 × 10 = 60. Neither
    // the count nor no-ads touches the first length of 20.
    for (const Case c : {Case{false, 0, kNormal}, Case{false, 2, kNormal + 2 * kAdd},
                         Case{true, 2, kNoAds + 2 * kAdd}}) {
        OfferScene s;
        s.Prefs().SetInt("Ads_SpeedFast_Efficient_AdsNumber", c.watched);
        s.Prefs().SetInt(PrefKeys::ProductNoAds, c.noAds ? 1 : 0);
        AdsEfficient& speed = s.Boost(ADSTag::Ads_SpeedFast, 3);
        s.ads.InIt();
        EXPECT_FLOAT_EQ(speed.restime, kFirst) << "a fresh cool-down has the first length";
        s.Seconds(kFirst + 0.1f);
        EXPECT_FLOAT_EQ(speed.restime, c.coolDown) << c.noAds << " " << c.watched;
    }
    OfferScene s;
    s.Prefs().SetInt(PrefKeys::ProductNoAds, 1);
    AdsEfficient& speed = s.Boost(ADSTag::Ads_SpeedFast, 3);
    s.ads.InIt();
    s.Seconds(kFirst + 0.1f);
    OfferScene::Watch(speed);
    EXPECT_EQ(s.Prefs().GetInt("Ads_SpeedFast_Efficient_AdsNumber"), 1) << "the watch counts";
    s.ads.ResetAdsNumber();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(s.Prefs().GetInt("Ads_SpeedFast_Efficient_AdsNumber", -1), 0) << "a new day";
}

TEST(AdOffers, AStoredCoolDownResumesWithTheOfflineSecondsAndOneThatOverflowsStartsAgain) {
    struct Case {
        float stored;
        std::int64_t offlineSeconds;  // negative: a stamp ahead of the clock
        float timer, coolDown;
    };
    // 10 + 30 = 40 is below 60 and resumes; 50 + 30 = 80 is past it and starts again at 0 with the
    // first length. A stamp ahead of the clock adds nothing, so 10 stays 10, and a negative stored
    // value starts again. The last case checks a huge absence of a billion seconds.
    for (const Case c :
         {Case{10, 30, 40, kNormal}, Case{50, 30, 0, kFirst}, Case{10, -100, 10, kNormal},
          Case{-5, 0, 0, kFirst}, Case{10, 1'000'000'000, 0, kFirst}}) {
        OfferScene s;
        s.Prefs().SetFloat(Key("Ads_SpeedFast", "enableData"), c.stored);
        s.Prefs().SetString(PrefKeys::OfflineTimestamp(1),
                            std::to_string(kNow - c.offlineSeconds * 1000));
        AdsEfficient& speed = s.Boost(ADSTag::Ads_SpeedFast, 3);
        s.ads.InIt();
        // Read straight after InIt with no frame stepped, so timer holds exactly the restored
        // value.
        EXPECT_FLOAT_EQ(speed.timer, c.timer) << c.stored << " + " << c.offlineSeconds;
        EXPECT_FLOAT_EQ(speed.restime, c.coolDown) << c.stored << " + " << c.offlineSeconds;
    }
}

TEST(AdOffers, AnOfferWhoseRowIsSwitchedOffNeverCountsShowsOrRunsItsEffect) {
    OfferScene s;
    // recordData holds the seconds an effect has left; with the row switched on, these 10 s would
    // resume.
    s.Prefs().SetFloat(Key("Ads_SpeedFast", "recordData"), 10);
    // The tag selects the pref keys and the effect, DataId the row, so this is the speed boost
    // under the switched-off row.
    AdsEfficient& off = s.Boost(ADSTag::Ads_SpeedFast, 12);
    s.ads.InIt();
    // 180 s, nine times the first cool-down, so a timer that ran at all would have shown the
    // offer.
    s.Seconds(3 * kNormal);
    EXPECT_TRUE(off.unlockSwitch);
    EXPECT_FALSE(off.IsEffective) << "a stored effect does not resume";
    EXPECT_FLOAT_EQ(off.timer, 0);
    EXPECT_TRUE(s.ads.WaitShowItemList.empty());
    EXPECT_TRUE(s.Shown().empty());
    EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, 1);
}

TEST(AdOffers, WhenABoostEndsOrItsWorldSceneGoesTheSpeedsAreBackAt1) {
    // Both ways out must restore the speeds: the effect running out, and its objects being
    // destroyed while it still runs.
    for (const bool sceneEnds : {false, true}) {
        OfferScene s;
        Factory& spawner = engine::GameObject::Create("Factory").AddComponent<Factory>();
        spawner.SpeedUpChange = 1.5f;
        s.game.factory = &spawner;
        // Stored before InIt, which restores both effects with 3 s left.
        for (const char* tag : {"Ads_SpeedFast", "Ads_MoveSpeed"})
            s.Prefs().SetFloat(Key(tag, "recordData"), 3);
        AdsEfficient& speed = s.Boost(ADSTag::Ads_SpeedFast, 3);
        AdsEfficient& walk = s.Boost(ADSTag::Ads_MoveSpeed, 9);
        s.ads.InIt();
        s.Seconds(0.5f);
        EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, 2) << "Speedsatio + 1";
        EXPECT_FLOAT_EQ(SpeedManager::SpeedCoefficient, 1.5f) << "the restored walking boost";
        if (sceneEnds) {
            // About 2.5 s of both effects remain here, so the speeds cannot be back at 1 through a
            // time-out; the frame after lets the destruction take effect.
            engine::Destroy(&speed.gameObject());
            engine::Destroy(&walk.gameObject());
            s.engine.StepFrame(0.05f);
        } else {
            // 0.5 + 3 = 3.5 s, past the 3 s that were stored.
            s.Seconds(3);
            EXPECT_FALSE(speed.IsEffective);
            EXPECT_FLOAT_EQ(s.Prefs().GetFloat(Key("Ads_SpeedFast", "recordData"), -1), 0);
        }
        EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, 1) << sceneEnds;
        EXPECT_FLOAT_EQ(SpeedManager::SpeedCoefficient, 1) << sceneEnds;
    }
    // 3700 = 3600 + 60 + 40: one hour, one minute, 40 seconds, each padded to two digits.
    EXPECT_EQ(AdsEfficient::TimeFormat(3700), "01:01:40");
}

}  // namespace
