/*
 * Checks the game's calendar: how moments are stored, how days since the first login are counted,
 * and when the daily values are reset. The tests set a fake clock in a zone with daylight saving
 * and write the first-login stamp to the preferences; TimeManager derives the day index from the
 * two. A new day raises the isDailyRefresh flag, and the refresh later carries out the resets,
 * stores the index and lowers the flag.
 */
#include "game/time_manager.hpp"
#include "game/process_state.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/app.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/game_scene_manager.hpp"
#include "game/packed_date_time.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/reception.hpp"
#include "world_fixture.hpp"

namespace {

class GameClock : public WorldFixture {
  protected:
    // Writes the preference directly, without going through TimeManager::StampFirstLogin, so a
    // test can create a stamp that the clock knows nothing about.
    void StampFirstLoginAt(std::int64_t utcMilliseconds) {
        prefs->SetString(PrefKeys::FirstLoginTime, PackedDateTime::Pack(utcMilliseconds));
    }
    int StoredDay() const { return prefs->GetInt(PrefKeys::GameLoginDay); }
};

// The stored form is the one earlier saves hold: the moment 1970-01-01 00:00 UTC is the number
// with the local-time bit over 621355968000000000 ticks.
TEST_F(GameClock, PackedDateTimeReadsAndWritesTheStoredForm) {
    // The top bit of a signed 64-bit number counts as -9223372036854775808; adding the
    // 621355968000000000 ticks gives the value here.
    EXPECT_EQ(PackedDateTime::Pack(0), "-8602016068854775808");
    EXPECT_EQ(PackedDateTime::Unpack("-8602016068854775808"), 0);
    // The extra 789 ms show that the round trip keeps milliseconds.
    const std::int64_t moment = LocalToUtc(kZone, 2031, 2, 3, 4, 5, 6) + 789;
    EXPECT_EQ(PackedDateTime::Unpack(PackedDateTime::Pack(moment)), moment);
    EXPECT_EQ(PackedDateTime::Unpack("yesterday"), std::nullopt);
    EXPECT_EQ(PackedDateTime::Unpack(""), std::nullopt);
}

// Whole local calendar days since the first login, across midnight and both changes of daylight
// saving time, plus the developer day offset.
TEST_F(GameClock, DayIndexCountsLocalCalendarDays) {
    struct Case {
        const char* name;
        std::int64_t firstLogin, now;
        int gmDay, expected;
    };
    // Dividing elapsed time by 24 hours would fail here. The spring case spans only 23 h 15 min of
    // real time yet counts 2 days, and the day of the autumn change holds 24 real hours between
    // its two moments yet counts 0.
    const Case cases[] = {
        {"23:50 to 00:05", LocalToUtc(kZone, 2025, 6, 10, 23, 50),
         LocalToUtc(kZone, 2025, 6, 11, 0, 5), 0, 1},
        {"same day", LocalToUtc(kZone, 2025, 6, 10, 0, 0),
         LocalToUtc(kZone, 2025, 6, 10, 23, 59, 59), 0, 0},
        {"developer offset", LocalToUtc(kZone, 2025, 6, 10, 9, 0),
         LocalToUtc(kZone, 2025, 6, 10, 9, 1), 3, 3},
        {"over the spring change", LocalToUtc(kZone, 2025, 3, 29, 23, 50),
         LocalToUtc(kZone, 2025, 3, 31, 0, 5), 0, 2},
        {"day of the autumn change", LocalToUtc(kZone, 2025, 10, 26, 0, 30),
         LocalToUtc(kZone, 2025, 10, 26, 23, 30), 0, 0},
        {"after the autumn change", LocalToUtc(kZone, 2025, 10, 25, 12, 0),
         LocalToUtc(kZone, 2025, 10, 27, 0, 1), 0, 2},
    };
    for (const Case& c : cases) {
        StampFirstLoginAt(c.firstLogin);
        clock.Set(c.now);
        // Static, so each case sets it; the offset of 3 would otherwise add to the cases after it.
        GM::GmDay = c.gmDay;
        EXPECT_EQ(TimeManager::GetTodayIndex(), c.expected) << c.name;
    }
    prefs->DeleteKey(PrefKeys::FirstLoginTime);
    EXPECT_EQ(TimeManager::GetTodayIndex(), 0) << "no stamp, whatever the offset";
}

TEST_F(GameClock, TimeHelpers) {
    // The sum is 90061 s: hours run past 24 instead of wrapping into days. The next line shows
    // that a fraction of a second is dropped, not rounded.
    EXPECT_EQ(TimeManager::GetTimeWithHours(25 * 3600 + 61), "25:01:01");
    EXPECT_EQ(TimeManager::GetTimeWithHours(59.9f), "00:00:59");

    TimeManager& time = Add<TimeManager>("Clock");
    clock.Set(LocalToUtc(kZone, 2025, 6, 10, 23, 59, 30));
    EXPECT_EQ(time.GetToNextDayDistanceTime(), 30);
    clock.Set(LocalToUtc(kZone, 2025, 3, 30, 0, 0));
    EXPECT_EQ(time.GetToNextDayDistanceTime(), 23 * 3600) << "the spring day is an hour short";

    clock.Set(LocalToUtc(kZone, 2025, 6, 10, 12, 0));
    // The distance is now minus the stamp in whole seconds: 90.5 s ago gives 90, and a stamp an
    // hour ahead gives a negative number. Text that cannot be read as a stamp gives 0.
    EXPECT_EQ(TimeManager::TimeDistance(PackedDateTime::Pack(clock.UtcMilliseconds() - 90'500)),
              90);
    EXPECT_EQ(TimeManager::TimeDistance(PackedDateTime::Pack(clock.UtcMilliseconds() + 3'600'000)),
              -3600);
    EXPECT_EQ(TimeManager::TimeDistance("not a date"), 0);
}

// The device clock jumps several days: the daily values are reset once, the new index stored, and
// a later jump resets them again.
TEST_F(GameClock, DailyRefreshRunsOnceForAMultiDayJump) {
    // From 10 to 13 June makes day index 3, the value expected in the store after the refresh.
    StampFirstLoginAt(LocalToUtc(kZone, 2025, 6, 10, 10, 0));
    clock.Set(LocalToUtc(kZone, 2025, 6, 13, 12, 0));
    for (int world = 1; world <= 3; ++world)
        prefs->SetInt(PrefKeys::RouletteDailyResetWord(world), 1);
    prefs->SetInt(PrefKeys::MoneyDay, 500);
    prefs->SetInt(PrefKeys::AdTodayGiftpackCount, 2);
    prefs->SetString(PrefKeys::SumDayTime, "3600");
    App::Instance().m_startDayTime = 3600;

    // The clock starts in an earlier scene, so this world's one-second list holds its check.
    Add<TimeManager>("Clock");
    engine.StepFrame(0.02f);
    // The flag goes up while the game manager and the venues do not exist yet, and has to stay up
    // until they are there to be reset.
    EXPECT_TRUE(ProcessState::Current().isDailyRefresh)
        << "the check runs once when the clock starts";
    GameSceneManager& registry = Add<GameSceneManager>("Registry");
    registry.reception = &Add<Reception>("Reception");
    registry.highWay = &Add<HighWay>("HighWay");
    // The day's counters start above zero, so each zero found later comes from the refresh.
    registry.reception->receptionActorCount_Day = 7;
    registry.reception->angryCount_Customer_Day = 2;
    registry.highWay->angryCount_Car_Day = 3;
    GameManager& game = Add<GameManager>("GameManager");
    game.gameSceneManager = &registry;
    game.wallet().PutEarnings(900, 0);
    PlayUI& hud = Add<PlayUI>("HUD");
    hud.adsCtrl = &Add<AdsCtrl>("Ads");
    AdsEfficient& speedOffer = Add<AdsEfficient>("SpeedOffer");
    speedOffer.Ads_tag = ADSTag::Ads_SpeedFast;
    hud.adsCtrl->adsEfficients.emplace_back(speedOffer);
    const char* watched = "Ads_SpeedFast_Efficient_AdsNumber";
    prefs->SetInt(watched, 3);
    game.playUI = &hud;

    RunFixedSteps(3 + 51 * 2);
    EXPECT_FALSE(ProcessState::Current().isDailyRefresh);
    EXPECT_EQ(StoredDay(), 3);
    // The default of -1 tells a stored 0 from a missing key; "unset" does the same for the string
    // below.
    EXPECT_EQ(prefs->GetInt(watched, -1), 0) << "the boost's watched count";
    EXPECT_TRUE(ShopPanel::refreshShop);
    for (int world = 1; world <= 3; ++world)
        EXPECT_EQ(prefs->GetInt(PrefKeys::RouletteDailyResetWord(world), -1), 0);
    EXPECT_EQ(prefs->GetInt(PrefKeys::MoneyDay, -1), 0);
    EXPECT_EQ(prefs->GetInt(PrefKeys::AdTodayGiftpackCount, -1), 0);
    EXPECT_EQ(prefs->GetString(PrefKeys::SumDayTime, "unset"), "");
    EXPECT_EQ(App::Instance().m_startDayTime, 0);
    EXPECT_EQ(registry.reception->receptionActorCount_Day, 0);
    EXPECT_EQ(registry.reception->angryCount_Customer_Day, 0);
    EXPECT_EQ(registry.highWay->angryCount_Car_Day, 0);
    EXPECT_EQ(game.wallet().moneyToday(), 0);

    prefs->SetInt(watched, 2);
    // Four more days, 13 to 17 June, raise the index from 3 to 7.
    clock.Advance(4LL * 86'400'000);
    RunFixedSteps(51 * 2);
    EXPECT_EQ(StoredDay(), 7);
    EXPECT_EQ(prefs->GetInt(watched, -1), 0);
}

// The first-login stamp is written again (the new-player set-up of a world, or an older save that
// did so) after refreshes on several days: new days must still be found from the next midnight.
TEST_F(GameClock, RestampedFirstLoginDoesNotStallTheDailyRefresh) {
    struct Case {
        const char* name;
        bool throughTheClock;  // the set-up uses the clock's own stamp
    };
    for (const Case c : {Case{"stamped by the clock", true}, Case{"stamp rewritten", false}}) {
        StampFirstLoginAt(LocalToUtc(kZone, 2025, 6, 1, 9, 0));
        clock.Set(LocalToUtc(kZone, 2025, 6, 6, 9, 0));
        // By the new stamp the next day has index 1, below this 5. If the 5 stayed and the check
        // waited for a larger index, no refresh would come until day 6.
        prefs->SetInt(PrefKeys::GameLoginDay, 5);  // refreshed today
        if (c.throughTheClock)
            TimeManager::StampFirstLogin();
        else
            StampFirstLoginAt(clock.UtcMilliseconds());
        TimeManager& time = Add<TimeManager>("Clock");

        // Lowered after the clock is added, so that what is read below comes from the BeforeDawn
        // calls.
        ProcessState::Current().isDailyRefresh = false;
        clock.Set(LocalToUtc(kZone, 2025, 6, 6, 23, 0));
        time.BeforeDawn();
        EXPECT_FALSE(ProcessState::Current().isDailyRefresh)
            << c.name << ": no second refresh today";

        clock.Set(LocalToUtc(kZone, 2025, 6, 7, 0, 5));
        time.BeforeDawn();
        EXPECT_TRUE(ProcessState::Current().isDailyRefresh) << c.name << ": the next day is new";
    }
    EXPECT_TRUE(TimeManager::isFirstLogin);
}

// A refresh still owed when the stamp moves is not lost.
TEST_F(GameClock, RestampKeepsARefreshThatIsOwed) {
    StampFirstLoginAt(LocalToUtc(kZone, 2025, 6, 1, 9, 0));
    clock.Set(LocalToUtc(kZone, 2025, 6, 6, 9, 0));
    // The old stamp makes today index 5, so one refresh is due. The new stamp sets today's index
    // back to 0, and the difference must survive that.
    prefs->SetInt(PrefKeys::GameLoginDay, 4);  // last refreshed yesterday
    TimeManager::StampFirstLogin();
    Add<TimeManager>("Clock").BeforeDawn();
    EXPECT_TRUE(ProcessState::Current().isDailyRefresh);
}

}  // namespace
