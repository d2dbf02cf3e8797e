// The game started on a saved game edited by hand: each damaged number is repaired where it is
// read, with one log line naming its key, and the repair is what the saved game holds after.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/packed_date_time.hpp"
#include "sdk/game_ga_event.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using Store = engine::PreferenceStore;

constexpr std::int64_t kStartMs = 1'798'534'800'000;  // 2026-12-29 09:00 UTC
constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kYear1990Ms = 631'152'000'000;  // 1990-01-01 00:00 UTC
constexpr std::int64_t kYear2000Ms = 946'684'800'000;  // the earliest stamp the game keeps

int LinesNaming(const std::string& key) {
    int n = 0;
    for (const engine::LogLine& line : engine::Logger::Console())
        if (line.text.find("Stored value '" + key + "'") != std::string::npos) ++n;
    return n;
}

// A returning player of world 1 with one edit, played past the world's start; then the check of
// the saved game.
struct Case {
    const char* name;
    std::string key;
    std::function<void(Store&)> edit;
    std::function<void(const Store&)> check;
    int lines;  // log lines naming the key
};

void Play(const Case& c) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fs::temp_directory_path() /
                         ("funeral-idle-edited-" + std::to_string(getpid()) + "-" + c.key);
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto store = Store::OpenFile(dir / "prefs.db");
        ASSERT_TRUE(store);
        store->SetInt(PrefKeys::World, 1);
        store->SetInt(PrefKeys::NewbieGuide(1), 1);
        store->SetInt(PrefKeys::LegacyVersion, 1);
        store->SetInt(PrefKeys::Diamond, 30);
        store->SetString(PrefKeys::LoginTimeStamp, std::to_string(kStartMs));
        c.edit(*store);
        ASSERT_TRUE(store->Commit());
    }
    RunOptions options;
    options.seconds = 15;
    options.dataDir = dir;
    options.startTimeMs = kStartMs;
    engine::Logger::ClearConsole();
    EXPECT_EQ(RunGame(options).error, "");
    EXPECT_EQ(LinesNaming(c.key), c.lines);
    engine::Logger::ClearConsole();
    GameGAEvent::Clear();
    auto saved = Store::OpenFile(dir / "prefs.db");
    ASSERT_TRUE(saved);
    c.check(*saved);
    saved.reset();
    fs::remove_all(dir);
}

auto Int(const std::string& key, int value) {
    return [key, value](Store& s) { s.SetInt(key, value); };
}
auto Float(const std::string& key, float value) {
    return [key, value](Store& s) { s.SetFloat(key, value); };
}
auto Text(const std::string& key, const std::string& value) {
    return [key, value](Store& s) { s.SetString(key, value); };
}
auto HoldsInt(const std::string& key, int value) {
    return [key, value](const Store& s) {
        EXPECT_EQ(s.GetInt(key, -12345), value) << key;
        EXPECT_FALSE(s.HasKey(key + "_damaged")) << key;
    };
}
// The value the game read is the default, and the damaged value is kept aside.
auto Replaced(const std::string& key, int value, std::function<void(const Store&)> aside) {
    return [key, value, aside](const Store& s) {
        EXPECT_EQ(s.GetInt(key, -12345), value) << key;
        aside(s);
    };
}

// The moment a packed date-time key holds, checked to lie within [lo, hi].
auto HoldsMoment(const std::string& key, std::int64_t lo, std::int64_t hi) {
    return [key, lo, hi](const Store& s) {
        const std::optional<std::int64_t> moment = PackedDateTime::Unpack(s.GetString(key));
        ASSERT_TRUE(moment) << key;
        EXPECT_GE(*moment, lo) << key;
        EXPECT_LE(*moment, hi) << key;
    };
}
// A damaged date is kept aside and the key stamped anew at the start of the run.
auto Restamped(const std::string& key, const std::string& damaged) {
    return [key, damaged](const Store& s) {
        EXPECT_EQ(s.GetString(key + "_damaged"), damaged);
        HoldsMoment(key, kStartMs, kStartMs + 1000)(s);
    };
}

TEST(EditedSave, EachDamagedNumberIsRepairedWhereItIsReadAndStored) {
    const std::string star = PrefKeys::SceneStar(1);
    // The shipped hall of world 1 has 5 levels; its first desk's top level is 50.
    const std::string hall = PrefKeys::BuildingLevel(1, 11);
    const std::string desk = PrefKeys::UnitLevel(1, 1101, 11011);
    // The crematorium of world 1 opens after a countdown of 1200 s.
    const std::string countdown = PrefKeys::CrematoriumUnlockTime(1);
    const std::string unlocked = PrefKeys::CrematoriumUnlock(1);
    // Repair point 1 of world 1 has a list of 2 events.
    const std::string repair = PrefKeys::RepairIndex(1, 1);
    const std::string tips = PrefKeys::VaultGratuity(1);
    const std::vector<Case> cases = {
        // out of range, each way
        {"world above", PrefKeys::World, Int(PrefKeys::World, 7), HoldsInt(PrefKeys::World, 3), 1},
        {"world below", PrefKeys::World, Int(PrefKeys::World, 0), HoldsInt(PrefKeys::World, 1), 1},
        {"star above", star, Int(star, 9), HoldsInt(star, 5), 1},
        {"star below", star, Int(star, -2), HoldsInt(star, 0), 1},
        {"negative diamonds", PrefKeys::Diamond, Int(PrefKeys::Diamond, -40),
         HoldsInt(PrefKeys::Diamond, 0), 1},
        {"negative coins", PrefKeys::Coin, Int(PrefKeys::Coin, -1), HoldsInt(PrefKeys::Coin, 0), 1},
        {"level below", PrefKeys::Level, Int(PrefKeys::Level, -3), HoldsInt(PrefKeys::Level, 1), 1},
        {"hall past its table", hall, Int(hall, 999), HoldsInt(hall, 5), 1},
        {"desk past its table", desk, Int(desk, 999), HoldsInt(desk, 50), 1},
        {"countdown past its row", countdown, Int(countdown, 99999),
         [&](const Store& s) {
             // 1200 and then the seconds played
             EXPECT_LE(s.GetInt(countdown, -1), 1200);
             EXPECT_GE(s.GetInt(countdown, -1), 1140);
         },
         1},
        {"repair index past its list", repair, Int(repair, 9), HoldsInt(repair, 1), 1},
        {"repair index below the first", repair, Int(repair, -7), HoldsInt(repair, -1), 1},
        {"negative tips", tips, Int(tips, -50),
         [&](const Store& s) { EXPECT_GE(s.GetInt(tips, -1), 0); }, 1},
        {"negative play time", PrefKeys::SumAllTime, Text(PrefKeys::SumAllTime, "-500"),
         [](const Store& s) {
             // 0 and then the seconds played
             const long long played = std::stoll(s.GetString(PrefKeys::SumAllTime));
             EXPECT_GE(played, 0);
             EXPECT_LE(played, 60);
         },
         1},
        // another type that converts
        {"diamonds as text", PrefKeys::Diamond, Text(PrefKeys::Diamond, "120"),
         HoldsInt(PrefKeys::Diamond, 120), 1},
        {"coins as a whole float", PrefKeys::Coin, Float(PrefKeys::Coin, 3.0f),
         HoldsInt(PrefKeys::Coin, 3), 1},
        {"level as text", PrefKeys::Level, Text(PrefKeys::Level, "4"), HoldsInt(PrefKeys::Level, 4),
         1},
        {"world as text above", PrefKeys::World, Text(PrefKeys::World, "12"),
         HoldsInt(PrefKeys::World, 3), 1},
        {"open flag as text", unlocked, Text(unlocked, "1"), HoldsInt(unlocked, 1), 1},
        // another type that does not convert
        {"diamonds as words", PrefKeys::Diamond, Text(PrefKeys::Diamond, "lots"),
         Replaced(PrefKeys::Diamond, 0,
                  [](const Store& s) { EXPECT_EQ(s.GetString("Diamond_damaged"), "lots"); }),
         1},
        {"level as a fraction", PrefKeys::Level, Float(PrefKeys::Level, 2.5f),
         Replaced(PrefKeys::Level, 1,
                  [](const Store& s) { EXPECT_EQ(s.GetFloat("Level_damaged"), 2.5f); }),
         1},
        {"star as words", star, Text(star, "five"),
         Replaced(star, 0,
                  [&](const Store& s) { EXPECT_EQ(s.GetString(star + "_damaged"), "five"); }),
         1},
        {"login day as words", PrefKeys::GameLoginDay, Text(PrefKeys::GameLoginDay, "monday"),
         Replaced(PrefKeys::GameLoginDay, 0,
                  [](const Store& s) {
                      EXPECT_EQ(s.GetString(std::string(PrefKeys::GameLoginDay) + "_damaged"),
                                "monday");
                  }),
         1},
        // dates: in the future, in the far past, no date
        {"first login in the future", PrefKeys::FirstLoginTime,
         Text(PrefKeys::FirstLoginTime, PackedDateTime::Pack(kStartMs + 30 * kDayMs)),
         HoldsMoment(PrefKeys::FirstLoginTime, kStartMs, kStartMs + 1000), 1},
        {"first login in the far past", PrefKeys::FirstLoginTime,
         Text(PrefKeys::FirstLoginTime, PackedDateTime::Pack(kYear1990Ms)),
         HoldsMoment(PrefKeys::FirstLoginTime, kYear2000Ms, kYear2000Ms), 1},
        {"first login as words", PrefKeys::FirstLoginTime,
         Text(PrefKeys::FirstLoginTime, "yesterday"),
         Restamped(PrefKeys::FirstLoginTime, "yesterday"), 1},
        {"day login as a number", PrefKeys::DayLoginTime, Int(PrefKeys::DayLoginTime, 7),
         [](const Store& s) {
             EXPECT_EQ(s.GetInt(std::string(PrefKeys::DayLoginTime) + "_damaged"), 7);
             HoldsMoment(PrefKeys::DayLoginTime, kStartMs, kStartMs + 1000)(s);
         },
         1},
        // the quit of the run stamps it again
        {"quit time in the future", PrefKeys::PlayerOfflineTime(1),
         Text(PrefKeys::PlayerOfflineTime(1), PackedDateTime::Pack(kStartMs + kDayMs)),
         HoldsMoment(PrefKeys::PlayerOfflineTime(1), kStartMs, kStartMs + 20'000), 1},
        // a quit ten minutes before the start: the countdown lost those ten minutes
        {"quit time ten minutes ago", countdown,
         [&](Store& s) {
             s.SetInt(countdown, 1200);
             s.SetString(PrefKeys::PlayerOfflineTime(1), PackedDateTime::Pack(kStartMs - 600'000));
         },
         [&](const Store& s) {
             EXPECT_LE(s.GetInt(countdown, -1), 600);
             EXPECT_GE(s.GetInt(countdown, -1), 540);
         },
         0},
        // missing: the default, quietly
        {"no coins", PrefKeys::Coin, [](Store&) {},
         [](const Store& s) { EXPECT_FALSE(s.HasKey(PrefKeys::Coin)); }, 0},
        // counters at their limit stay there
        {"login count at the top", PrefKeys::LoginCount, Int(PrefKeys::LoginCount, INT_MAX),
         HoldsInt(PrefKeys::LoginCount, INT_MAX), 0},
        {"customers at the top", PrefKeys::AddCustomerCountTotal,
         Int(PrefKeys::AddCustomerCountTotal, INT_MAX),
         HoldsInt(PrefKeys::AddCustomerCountTotal, INT_MAX), 0},
        {"play time at the top", PrefKeys::SumAllTime,
         Text(PrefKeys::SumAllTime, std::to_string(INT64_MAX)),
         [](const Store& s) {
             EXPECT_EQ(s.GetString(PrefKeys::SumAllTime), std::to_string(INT64_MAX));
         },
         0},
    };
    for (const Case& c : cases)
        Play(c);
}

// The store's own schema edited: statistics tables of ANALYZE are left alone, and a table that
// lost its key constraint and holds a key twice is rebuilt with the latest row. The game starts on
// either with the world's balance it holds.
TEST(EditedSave, TheGameStartsOnAStoreWithStatisticsOrALostKeyConstraint) {
    const std::string rows =
        "INSERT INTO prefs VALUES('World', 0, 1), ('1NewbieGuide', 0, 1), "
        "('Money1', 0, 1500), ('login_time_stamp', 2, '" +
        std::to_string(kStartMs) + "');";
    struct SchemaCase {
        const char* name;
        std::string sql;
        int money;         // the world's balance at the start
        bool copiedAside;  // a copy of the file before the rebuild is kept
    };
    const SchemaCase cases[] = {
        {"statistics of ANALYZE",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
         "WITHOUT ROWID;" +
             rows + "ANALYZE;",
         1500, false},
        {"the key constraint lost and a key written twice",
         "CREATE TABLE prefs(key TEXT, kind INTEGER, value);" + rows +
             "INSERT INTO prefs VALUES('Money1', 0, 900);",
         900, true},
    };
    for (const SchemaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir =
            fs::temp_directory_path() / ("funeral-idle-schema-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        RunOptions options;
        options.seconds = 15;
        options.dataDir = dir;
        options.startTimeMs = kStartMs;
        const RunOutcome outcome = RunGame(options);
        engine::Logger::ClearConsole();
        GameGAEvent::Clear();
        EXPECT_EQ(outcome.error, "");
        EXPECT_EQ(outcome.report.world, 1);
        EXPECT_EQ(outcome.report.start.money, c.money);
        bool copied = false;
        for (const auto& entry : fs::directory_iterator(dir))
            copied |=
                entry.path().filename().string().find(".before-rebuild-") != std::string::npos;
        EXPECT_EQ(copied, c.copiedAside);
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace game
