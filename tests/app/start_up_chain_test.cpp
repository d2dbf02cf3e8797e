#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ad_records.hpp"
#include "app/app.hpp"
#include "app/prepare.hpp"
#include "app/prepare_loading.hpp"
#include "app/start_up.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "game/packed_date_time.hpp"
#include "game/process_state.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "sdk/notification_service.hpp"
#include "ui/panel_status.hpp"
#include "ui/recording_panel.hpp"
#include "world_fixture.hpp"

namespace {

class StartUpChain : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ResetAdRecords();
    }
    void TearDown() override {
        ResetAdRecords();
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }
    static std::size_t SdkStarts() { return PubSDKDefault::CountRequests("Init"); }

    void Launch() {
        Add<Prepare>("Prepare");
        engine.StepFrame(0.02f);
    }
    std::string Stamp() const { return PackedDateTime::Pack(clock.UtcMilliseconds()); }
};

// The first launch writes every stamp as the packed text of now, counts one launch, starts the
// SDK and starts the clock from nothing.
TEST_F(StartUpChain, FirstLaunchWritesEveryStamp) {
    Launch();
    for (const char* key : {PrefKeys::FirstLoginTime, PrefKeys::LoginTime, PrefKeys::DayLoginTime})
        EXPECT_EQ(prefs->GetString(key), Stamp()) << key;
    EXPECT_EQ(prefs->GetString(PrefKeys::LoginTimeStamp), std::to_string(clock.UtcMilliseconds()));
    EXPECT_EQ(prefs->GetInt(PrefKeys::LoginCount), 1);
    EXPECT_TRUE(TimeManager::isFirstLogin);
    EXPECT_EQ(SdkStarts(), 1u);
    EXPECT_EQ(ProcessState::Current().sumAllTimeMS, 0);
    EXPECT_EQ(App::Instance().sumDayTimeMS, 0);
}

// Losing focus replaces the scheduled reminders: the offline one, the offline cap (past the guide),
// noon and evening at their next moment (noon exactly now: tomorrow), and the crematorium's unlock
// only while the stored world's own countdown runs and its area is shut (the key of earlier saves
// is not read).
TEST_F(StartUpChain, LosingFocusSchedulesOneSetOfReminders) {
    engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    ASSERT_TRUE(DataCenter::Instance().Load(1));
    const int offlineMax = DataCenter::Instance().gd->offlineConfig.offlineMaxSeconds;
    LanguageManager::Instance();  // loads the reminders' texts and delay
    const std::int64_t offline = DataCenter::Instance().Ltext.startConfig.offlineNotificationSec;
    const std::int64_t now = clock.UtcMilliseconds();  // 12:00 local
    constexpr std::int64_t s = 1000, h = 3600 * s;
    struct Case {
        const char* name;
        int world;
        int countdown;  // "crematorium_unlock_time_" + world
        bool open;      // "crematorium_unlock_" + world
        std::vector<std::int64_t> expected;
    };
    const Case cases[] = {
        {"countdown runs", 1, 300, false, {offline * s, offlineMax * s, 24 * h, 7 * h, 300 * s}},
        {"area open", 1, 300, true, {offline * s, offlineMax * s, 24 * h, 7 * h}},
        {"no countdown", 2, 0, false, {offline * s, offlineMax * s, 24 * h, 7 * h}},
    };
    App& app = App::Instance();
    for (const Case& c : cases) {
        prefs->DeleteAll();
        prefs->SetInt(PrefKeys::World, c.world);
        prefs->SetInt(PrefKeys::NewbieGuide(c.world), 1);
        prefs->SetInt(PrefKeys::LegacyCrematoriumUnlockTime, 900);
        prefs->SetInt(PrefKeys::CrematoriumUnlockTime(c.world), c.countdown);
        prefs->SetInt(PrefKeys::CrematoriumUnlock(c.world), c.open ? 1 : 0);
        for (int twice = 0; twice < 2; ++twice) {
            app.OnApplicationFocus(true);
            app.OnApplicationFocus(false);
        }
        std::vector<std::int64_t> delays;
        for (const NotificationService::Notification& n : NotificationService::Scheduled())
            delays.push_back(n.fireAtUtcMs - now);
        EXPECT_EQ(delays, c.expected) << c.name;
    }
    prefs->SetInt(PrefKeys::NewbieGuide(2), 0);  // during the guide: no offline cap reminder
    app.OnApplicationFocus(false);
    EXPECT_EQ(NotificationService::Scheduled().size(), 3u);
}

// A later launch keeps the first-login stamp; the day's play time starts again on another local
// calendar day, also on the same day of the month a month later.
TEST_F(StartUpChain, LaterLaunchClearsDayTimeOnlyOnAnotherDay) {
    struct Case {
        const char* name;
        int storedMonth, storedDay;
        bool cleared;
    };
    const Case cases[] = {
        {"earlier today", 6, 10, false},
        {"yesterday", 6, 9, true},
        {"same day of last month", 5, 10, true},
    };
    for (const Case& c : cases) {
        prefs->DeleteAll();
        const std::string first = PackedDateTime::Pack(LocalToUtc(kZone, 2025, 1, 1, 8, 0));
        prefs->SetString(PrefKeys::FirstLoginTime, first);
        prefs->SetString(
            PrefKeys::DayLoginTime,
            PackedDateTime::Pack(LocalToUtc(kZone, 2025, c.storedMonth, c.storedDay, 9, 0)));
        prefs->SetString(PrefKeys::SumDayTime, "77");
        prefs->SetInt(PrefKeys::LoginCount, 4);
        TimeManager::isFirstLogin = false;
        Add<Prepare>("Prepare");
        engine.StepFrame(0.02f);
        EXPECT_EQ(prefs->GetString(PrefKeys::FirstLoginTime), first) << c.name;
        EXPECT_FALSE(TimeManager::isFirstLogin) << c.name;
        EXPECT_EQ(prefs->GetString(PrefKeys::LoginTime), Stamp()) << c.name;
        EXPECT_EQ(prefs->GetString(PrefKeys::SumDayTime), c.cleared ? "" : "77") << c.name;
        EXPECT_EQ(prefs->GetInt(PrefKeys::LoginCount), 5) << c.name;
    }
    EXPECT_EQ(SdkStarts(), 3u) << "once per launch";
}

// The play time counts whole seconds of focus only: an hour away is not counted, and the totals
// stored at focus loss are where the next period continues from.
TEST_F(StartUpChain, PlayTimeCountsOnlyFocusedTime) {
    prefs->SetString(PrefKeys::LoginTimeStamp, std::to_string(clock.UtcMilliseconds()));
    prefs->SetString(PrefKeys::SumAllTime, "1000");
    prefs->SetString(PrefKeys::SumDayTime, "100");
    App& app = App::Instance();
    app.AppStart();
    clock.Advance(90'500);
    engine.StepFrame(0.02f);
    EXPECT_EQ(ProcessState::Current().sumAllTimeMS, 1090);
    EXPECT_EQ(app.sumDayTimeMS, 190);

    engine.SetApplicationFocus(false);
    engine.StepFrame(0.02f);
    EXPECT_EQ(prefs->GetString(PrefKeys::SumAllTime), "1090");
    EXPECT_EQ(prefs->GetString(PrefKeys::SumDayTime), "190");
    clock.Advance(3'600'000);
    engine.StepFrame(0.02f);
    EXPECT_EQ(ProcessState::Current().sumAllTimeMS, 1090);

    engine.SetApplicationFocus(true);
    engine.StepFrame(0.02f);
    clock.Advance(10'000);
    engine.StepFrame(0.02f);
    EXPECT_EQ(ProcessState::Current().sumAllTimeMS, 1100);
    EXPECT_EQ(app.sumDayTimeMS, 200);
}

// The platform's back key, and the left arrow, each close the top panel once per press.
TEST_F(StartUpChain, BackKeyClosesTheTopPanel) {
    App::Instance();
    std::vector<std::string> log;
    for (const char* name : {"Older", "Newer"}) {
        RecordingPanel& popUp = engine::GameObject::Create(name).AddComponent<RecordingPanel>();
        popUp.log = &log;
        popUp.popUp = true;
        popUp.ShowPanel();
    }
    log.clear();
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::LeftArrow}) {
        engine::Input::System().Post(engine::InputEvent::Key(key, true));
        engine.StepFrame(0.02f);
        engine.StepFrame(0.02f);
        engine::Input::System().Post(engine::InputEvent::Key(key, false));
        engine.StepFrame(0.02f);
    }
    engine::Input::System().Post(engine::InputEvent::Key(engine::KeyCode::Space, true));
    engine.StepFrame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"hide Newer", "hide Older"}));
    PanelStatus::Clean();
}

// The ping counts local calendar days, so a first launch late on the last day of a month is one
// day ago just after midnight; each day is sent once, and nothing past a week.
TEST_F(StartUpChain, RetentionPingCountsLocalDaysAcrossMonths) {
    GameGAEvent::Clear();
    clock.Set(LocalToUtc(kZone, 2025, 5, 31, 23, 50));
    prefs->SetString(PrefKeys::FirstLoginTime, PackedDateTime::Pack(clock.UtcMilliseconds()));
    clock.Set(LocalToUtc(kZone, 2025, 6, 1, 0, 10));
    App& app = App::Instance();
    app.AppStart();
    app.SendLoadStartMessage();
    RunFixedSteps(110);
    clock.Set(LocalToUtc(kZone, 2025, 6, 1, 9, 0));
    for (int i = 0; i < 3; ++i)
        engine.StepFrame(1800);
    clock.Set(LocalToUtc(kZone, 2025, 6, 12, 9, 0));
    engine.StepFrame(1800);
    std::vector<std::string> sent;
    for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
        sent.push_back(e.text);
    EXPECT_EQ(sent, std::vector<std::string>{"d1__retained"});
    GameGAEvent::Clear();
}

class LoadingScreen : public StartUpChain {
  protected:
    void SetUp() override {
        StartUpChain::SetUp();
        prefs->SetInt(PrefKeys::World, 2);
        engine.scenes().RegisterBuilder("PlayScene_2", [this](engine::Scene&) { ++worldLoads; });
        ASSERT_TRUE(DataCenter::Instance().Load(2));
        DataCenter::Instance().gd->loadingConfig.MinLoadtime = 4;
    }
    // Runs frames of `seconds` each until the world loaded or `limit` seconds passed; the seconds
    // run.
    float RunUntilWorldLoads(float limit, float step = 0.1f) {
        float elapsed = 0;
        while (worldLoads == 0 && elapsed < limit) {
            engine.StepFrame(step);
            elapsed += step;
        }
        return elapsed;
    }
    int worldLoads = 0;
};

// The bar reaches 0.9 after 10 s, or after the configured minimum for a player in an A/B group; an
// A/B answer 3 s in ends the fill within 0.3 s. Then the world loads at once (the flag is clear).
TEST_F(LoadingScreen, FillTimingWithTheAbCut) {
    struct Case {
        const char* name;
        bool abGroup;
        float earlyEndAt;  // seconds into the fill; negative: no answer
        float loadAfterMin, loadAfterMax;
    };
    const Case cases[] = {
        {"no group", false, -1, 9.9f, 10.3f},
        {"stored group", true, -1, 3.9f, 4.3f},
        {"answer after 3 s", false, 3, 3.3f, 3.6f},
    };
    for (const Case& c : cases) {
        worldLoads = 0;
        prefs->SetInt(PrefKeys::AbTestData, c.abGroup ? 1 : 0);
        Prepareloading& screen = Add<Prepareloading>("Loading");
        screen.isload = false;
        engine.StepFrame(0.1f);
        screen.ShowLoading();
        screen.ShowLoading();
        float elapsed = 0;
        if (c.earlyEndAt >= 0) {
            elapsed = RunUntilWorldLoads(c.earlyEndAt);
            EXPECT_LT(screen.Fill(), 0.9f) << c.name;
            screen.EarlyEndLoading();
        }
        elapsed += RunUntilWorldLoads(20);
        EXPECT_EQ(worldLoads, 1) << c.name;
        EXPECT_GE(elapsed, c.loadAfterMin) << c.name;
        EXPECT_LE(elapsed, c.loadAfterMax) << c.name;
        EXPECT_FLOAT_EQ(screen.Fill(), 0.9f) << c.name;
        engine::Destroy(&screen.gameObject());
        engine.StepFrame(0.1f);
    }
}

// The world waits while the load flag is set and loads on the frame after it clears; a flag that
// is never cleared holds the world back for a bounded time only.
TEST_F(LoadingScreen, WorldWaitsOnTheLoadFlag) {
    Prepareloading& screen = Add<Prepareloading>("Loading");
    engine.StepFrame(0.1f);
    screen.ShowLoading();
    RunUntilWorldLoads(12);
    EXPECT_EQ(worldLoads, 0);
    screen.isload = false;
    engine.StepFrame(0.1f);
    engine.StepFrame(0.1f);
    EXPECT_EQ(worldLoads, 1);
}

TEST_F(LoadingScreen, UnclearedLoadFlagGivesUpAfterABoundedTime) {
    Prepareloading& screen = Add<Prepareloading>("Loading");
    engine.StepFrame(0.1f);
    screen.ShowLoading();
    const float elapsed = RunUntilWorldLoads(60);
    EXPECT_EQ(worldLoads, 1);
    EXPECT_NEAR(elapsed, Prepareloading::kFillSeconds + Prepareloading::kMaxLoadWaitSeconds, 0.5f);
}

// Closing stops the world while the bar fills in unscaled time, then gives the world its time back
// and removes the screen; an early end after the fill does nothing.
TEST_F(LoadingScreen, CloseLoadingPausesTheWorldThenGoes) {
    Prepareloading& screen = Add<Prepareloading>("Loading");
    engine::Ref<Prepareloading> handle = &screen;
    engine.StepFrame(0.1f);
    screen.EarlyEndLoading();
    screen.CloseLoading();
    engine.StepFrame(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_NEAR(screen.Fill(), 0.5f, 0.11f);
    for (int i = 0; i < 8; ++i)
        engine.StepFrame(0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(worldLoads, 0);
}

// A screen removed while its closing fill runs still gives the world its time back.
TEST_F(LoadingScreen, AScreenGoneDuringItsCloseGivesTheWorldItsTimeBack) {
    Prepareloading& screen = Add<Prepareloading>("Loading");
    engine.StepFrame(0.1f);
    screen.CloseLoading();
    engine.StepFrame(0.2f);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    engine::Destroy(&screen.gameObject());
    engine.StepFrame(0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The authored start scene loads without warnings and runs the chain through the desktop SDK: the
// launch is counted, the SDK starts once, its A/B answer cuts the loading fill short and lets the
// stored world load, and the world's controller closes the screen.
TEST_F(StartUpChain, StartSceneRunsTheChain) {
    StartUpGame();
    engine::RegisterEngineComponents();
    engine::Logger::ClearConsole();
    const auto text = engine::Resources::LoadText("Scenes/StartScene");
    ASSERT_TRUE(text && engine::LoadSceneContent(*text, "Scenes/StartScene"));
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));
    engine.StepFrame(0.1f);
    EXPECT_EQ(prefs->GetInt(PrefKeys::LoginCount), 1);
    EXPECT_EQ(SdkStarts(), 1u);
    const engine::Ref<Prepareloading> screen = Prepareloading::Instance();
    ASSERT_TRUE(screen);
    ASSERT_NE(screen->progress.get(), nullptr);
    ASSERT_TRUE(screen->TipText && screen->Loading);
    const std::vector<std::string>& tips =
        DataCenter::Instance().gd->loadingConfig.LoadingTipTextId;
    std::vector<std::string> shown;
    for (const std::string& key : tips)
        shown.push_back(LanguageManager::Instance().GetNewLanguage(key));
    EXPECT_NE(std::find(shown.begin(), shown.end(), screen->TipText->text()), shown.end())
        << "one of the configured tips, in the player's language";
    EXPECT_EQ(screen->Loading->text(),
              LanguageManager::Instance().GetNewLanguage(
                  DataCenter::Instance().Ltext.uITextData.Prepareloading_Loading));
    EXPECT_NE(screen->Loading->text(), "");
    for (int i = 0; i < 5 && engine.scenes().GetActiveScene().name() != "PlayScene"; ++i)
        engine.StepFrame(0.1f);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "PlayScene");
    ASSERT_TRUE(screen);
    EXPECT_GE(screen->progress->fillAmount(), 0.9f - 0.01f);
    EXPECT_TRUE(AbTest::IsAbTest()) << "the desktop SDK's A/B answer gave the player a group";
    EXPECT_TRUE(MyTorvikSDK::Instance().AbtestConfigOver);
    for (int i = 0; i < 12; ++i)
        engine.StepFrame(0.1f);
    EXPECT_FALSE(screen) << "the world's controller closes the loading screen";
}

}  // namespace
