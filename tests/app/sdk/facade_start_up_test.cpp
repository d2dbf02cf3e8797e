#include <gtest/gtest.h>

#include <string>

#include "app/ad_records.hpp"
#include "app/prepare_loading.hpp"
#include "app/sdk/held_bridge.hpp"
#include "app/start_up.hpp"
#include "app/world_fixture.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "sdk/ads_manager.hpp"
#include "sdk/my_torvik_sdk.hpp"

namespace {

constexpr float kFrame = 0.1f;
constexpr float kMinLoad = 4;  // the configured fill time of a player with an A/B group

// The start scene's loading screen and the facade on its own object, over a bridge whose init and
// A/B answers the test steers; the world scene only counts its loads.
class LoadingGate : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ResetAdRecords();
        StartUpGame();
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        engine.scenes().RegisterBuilder("PlayScene", [this](engine::Scene&) { ++worldLoads; });
    }
    void TearDown() override {
        ResetAdRecords();
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }

    int worldLoads = 0;
};

// When the world loads for a new or a returning player, with the stored "startappad" 0 or 1 and
// the A/B answer early (1 s), late (11 s) or never, or no init answer at all; and whether the fill
// started with the facade (before the init answer), the default group came in, the start-up gave
// up waiting with its log line, and the interstitials started on their defaults for want of an
// answer (an answer of the desktop kind switches every point off).
TEST_F(LoadingGate, WhenTheWorldLoads) {
    constexpr float kNever = -1;
    struct Case {
        const char* name;
        bool returning;
        int startAppAd;
        bool initAnswers;
        float abAt;
        float loadMin, loadMax;
        bool defaultGroup;  // a new player's group comes from the time-out
        bool gaveUp;
        bool defaultInterstitials;
    };
    const Case cases[] = {
        {"new, early", false, 0, true, 1, 1.2f, 1.7f, false, false, false},
        {"new, app-open ad, early", false, 1, true, 1, 1.2f, 1.7f, false, false, false},
        {"returning, early", true, 0, true, 1, 1.2f, 1.7f, false, false, false},
        {"returning, app-open ad, early", true, 1, true, 1, 1.2f, 1.7f, false, false, false},
        {"new, late", false, 0, true, 11, 9.8f, 10.6f, true, false, false},
        {"new, app-open ad, late", false, 1, true, 11, 9.8f, 10.6f, true, false, false},
        {"returning, late", true, 0, true, 11, 10.9f, 11.5f, false, false, false},
        {"returning, app-open ad, late", true, 1, true, 11, 10.9f, 11.5f, false, false, false},
        {"new, never", false, 0, true, kNever, 9.8f, 10.6f, true, false, true},
        {"returning, never", true, 1, true, kNever, 11.9f, 12.6f, false, true, true},
        {"new, app-open ad, no init answer", false, 1, false, kNever, 12.0f, 12.8f, true, true,
         true},
        {"returning, no init answer", true, 0, false, kNever, 11.9f, 12.6f, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStatics();
        ResetAdRecords();
        prefs->DeleteAll();
        engine::Logger::ClearConsole();
        worldLoads = 0;
        AdsManager& gate = AdsManager::Instance();
        gate.SetInterstitialSwitch(InterstitialType::inter_tip, 0);
        gate.isInitInterstitialAdTime = false;
        if (c.returning) prefs->SetInt(PrefKeys::AbTestData, 1);
        prefs->SetInt(PrefKeys::AbTestValue(AbData::startappad), c.startAppAd);
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(1));  // applies the stored A/B table
        DataCenter::Instance().gd->loadingConfig.MinLoadtime = kMinLoad;
        HeldBridge bridge;
        bridge.answerInit = c.initAnswers;

        Prepareloading& screen = Add<Prepareloading>("Prepareloading");
        MyTorvikSDK& facade = Add<MyTorvikSDK>("AudioManager");
        engine.StepFrame(kFrame);
        EXPECT_EQ(screen.IsLoading, c.startAppAd == 0) << "the fill starts with the facade";
        facade.InitFlow();
        float loadedAt = -1;
        for (float t = 0; t < 14; t += kFrame) {
            if (c.abAt >= 0 && t >= c.abAt && bridge.abAnswer) bridge.AnswerAbtest({});
            engine.StepFrame(kFrame);
            if (worldLoads > 0 && loadedAt < 0) loadedAt = t + kFrame;
        }
        EXPECT_EQ(worldLoads, 1);
        EXPECT_GE(loadedAt, c.loadMin);
        EXPECT_LE(loadedAt, c.loadMax);
        EXPECT_TRUE(screen.IsLoading);
        EXPECT_EQ(bridge.abRequests, c.initAnswers ? 1 : 0);
        EXPECT_EQ(bridge.openAdStarts, c.initAnswers && c.startAppAd == 1 ? 1 : 0);
        EXPECT_EQ(facade.AbtestConfigOver, c.abAt >= 0) << "a late answer is still applied";
        EXPECT_TRUE(AbTest::IsAbTest()) << "every player plays on with a group";
        EXPECT_EQ(engine::Logger::ConsoleContains("AbTest : 默认赋值"), c.defaultGroup);
        EXPECT_EQ(engine::Logger::ConsoleContains("Torvik::start-up", engine::LogLevel::Warning),
                  c.gaveUp);
        EXPECT_EQ(gate.GetInterstitialSwitch(InterstitialType::inter_tip), c.defaultInterstitials);
        EXPECT_TRUE(gate.isInitInterstitialAdTime) << "the clock runs with or without an answer";
        EXPECT_EQ(gate.aimInterstitialAdTime, c.defaultInterstitials ? 15 : 0);
        engine::Destroy(&screen.gameObject());
        engine::Destroy(&facade.gameObject());
        engine.StepFrame(kFrame);
    }
}

}  // namespace
