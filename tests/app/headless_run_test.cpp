// The headless game through its entry point and through the built executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "app/run_game.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "engine/video/png_file.hpp"
#include "framework/pref_keys.hpp"
#include "sdk/game_ga_event.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path TempFolder(const std::string& name) {
    return fs::temp_directory_path() / ("funeral-idle-" + name + "-" + std::to_string(getpid()));
}

// Runs the built game with `args` (TZ=UTC, a fixed start time) and returns its JSON report.
json RunExecutable(const fs::path& data, const std::string& args, const fs::path& report) {
    const std::string command = std::string("TZ=UTC '") + FUNERAL_EXECUTABLE + "' --data-dir '" +
                                data.string() + "' --start-time 2026-03-01T09:00:00Z " + args +
                                " --report '" + report.string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(report);
    return json::parse(file, nullptr, false);
}

// A copy of the shipped resources in `folder`, for a case that breaks one of its files.
void CopyResources(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(engine::Resources::Root(), folder, fs::copy_options::recursive);
}

struct Exit {
    int code = -1;
    std::string errors;  // what the game wrote to its error output
};

// Runs the built game on the resources in `resources` with `args` (TZ=UTC); gives its exit code
// and its error output.
Exit RunExecutableOn(const fs::path& resources, const fs::path& data, const std::string& args) {
    const fs::path errors = data.parent_path() / "errors.txt";
    const std::string command = "TZ=UTC FUNERAL_RESOURCES='" + resources.string() + "' '" +
                                FUNERAL_EXECUTABLE + "' --data-dir '" + data.string() + "' " +
                                args + " 2>'" + errors.string() + "' >/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream file(errors);
    std::stringstream text;
    text << file.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// The saved game of `data`, opened while no game runs.
std::unique_ptr<engine::PreferenceStore> OpenSave(const fs::path& data) {
    auto save = engine::PreferenceStore::OpenFile(data / "prefs.db");
    EXPECT_TRUE(save) << data;
    return save;
}

// Ten minutes of world 1 on a fresh saved game: customers come and are served, money is earned
// and saved; the same seed and start give the same report (all but the wall time); a second run
// on the same saved game starts from the balances the first one ended with.
TEST(HeadlessGame, TenMinutesOfWorldOneServeCustomersRepeatablyAndTheNextRunContinues) {
    const fs::path dir = TempFolder("e2e");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const json first = RunExecutable(dir / "a", "--seed 5 --seconds 600", dir / "a.json");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["world"], 1);
    EXPECT_EQ(first["frames"], 36000);
    EXPECT_GT(first["customers_spawned"].get<int>(), 5);
    for (const char* venue : {"reception", "church", "morgue"})
        EXPECT_GT(first["served"].value(venue, 0), 0) << venue;
    EXPECT_GT(first["end"]["money"].get<long long>(), first["start"]["money"].get<long long>());
    EXPECT_GT(first["income"].value("morgue", 0), 0);
    EXPECT_GT(first["peak_actors"].get<int>(), 0);

    json again = RunExecutable(dir / "b", "--seed 5 --seconds 600", dir / "b.json");
    json expected = first;
    again.erase("wall_seconds");
    expected.erase("wall_seconds");
    EXPECT_EQ(again, expected);

    const json next = RunExecutable(dir / "a", "--seed 6 --seconds 30", dir / "c.json");
    EXPECT_EQ(next["start"], first["end"]);
    fs::remove_all(dir);
}

// A start of world 1 drawn offscreen: the frame shows the venues (many colours), not a blank or
// flat picture, at the screen's size.
TEST(HeadlessGame, AScreenshotOfWorldOneShowsItsVenues) {
    const fs::path dir = TempFolder("screenshot");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path picture = dir / "world1.png";
    const json report =
        RunExecutable(dir / "save", "--seed 2 --seconds 60 --screenshot '" + picture.string() + "'",
                      dir / "report.json");
    EXPECT_EQ(report["world"], 1);
    const auto frame = engine::ReadPng(picture);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 750);
    EXPECT_EQ(frame->height, 1334);
    std::map<std::uint32_t, int> colours;
    for (std::uint32_t p : frame->pixels)
        ++colours[p];
    int common = 0;
    for (const auto& [colour, count] : colours)
        common = std::max(common, count);
    EXPECT_GE(colours.size(), 20u) << "the venues, paths and people in many colours";
    EXPECT_LT(common, static_cast<int>(frame->pixels.size() * 9 / 10)) << "not one flat colour";
    fs::remove_all(dir);
}

// A table the game cannot do without, numbers that leave the world unplayable, or a scene that
// does not load: the game stops at once with exit code 1 and names the file (and the row), rather
// than playing on with nobody to serve.
TEST(HeadlessGame, AStartWithABrokenTableOrSceneStopsAndNamesTheFile) {
    const fs::path dir = TempFolder("refused");
    const fs::path resources = dir / "resources";
    const auto edit = [&](const char* file, const std::function<void(json&)>& change) {
        std::ifstream in(resources / file);
        json table = json::parse(in);
        change(table);
        std::ofstream(resources / file) << table.dump();
    };
    const auto write = [&](const char* file, const char* text) {
        std::ofstream(resources / file) << text;
    };
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::vector<std::string> named;  // in the error output
    };
    const Case cases[] = {
        {"game data that does not read",
         [&] { write("GameData/game_data.json", "{\"levels\": ["); },
         {"GameData/game_data"}},
        {"profit table missing",
         [&] { fs::remove(resources / "GameData/profitData.json"); },
         {"GameData/profitData"}},
        {"a service time of 0",
         [&] {
             edit("GameData/game_scene_data_1.json", [](json& t) {
                 json& row = t["upgradeTimeTables"][1]["timeTables"][2];
                 row["time"] = 0;
                 row["level"] = 3;
             });
         },
         {"GameData/game_scene_data_1", "upgradeTimeTables id 11022 level 3"}},
        {"cars that never wait",
         [&] {
             edit("GameData/game_scene_data_1.json",
                  [](json& t) { t["timeSettingData"]["carWaitTime"] = -1; });
         },
         {"GameData/game_scene_data_1", "carWaitTime"}},
        {"no venue with room for anyone",
         [&] {
             edit("GameData/game_scene_data_1.json", [](json& t) {
                 for (json& table : t["upgradeUnlockCountTables"])
                     for (json& row : table["unlockCountTableMsgs"])
                         row["count"] = 0;
             });
         },
         {"GameData/game_scene_data_1", "upgradeUnlockCountTables"}},
        {"world scene that does not read",
         [&] { write("Scenes/PlayScene.json", "{\"objects\": [{\"name\": "); },
         {"Scenes/PlayScene"}},
        {"world scene missing",
         [&] { fs::remove(resources / "Scenes/PlayScene.json"); },
         {"Scenes/PlayScene"}},
        {"start scene without objects",
         [&] { write("Scenes/StartScene.json", "{}"); },
         {"Scenes/StartScene"}},
    };
    for (const Case& c : cases) {
        CopyResources(resources);
        c.breakIt();
        const Exit exit = RunExecutableOn(resources, dir / c.name, "--seconds 30");
        EXPECT_EQ(exit.code, 1) << c.name << ": " << exit.errors;
        for (const std::string& named : c.named)
            EXPECT_NE(exit.errors.find(named), std::string::npos)
                << c.name << ": " << named << " in " << exit.errors;
    }
    fs::remove_all(dir);
}

// A day that begins while world 1 plays resets the day's counters within a tick; a session that
// ends before midnight leaves them.
TEST(HeadlessGame, TheDailyRefreshRunsWhenTheDayChangesInAWorld) {
    const fs::path dir = TempFolder("daily");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path first = dir / "first";
    RunExecutable(first, "--seconds 20", dir / "first.json");  // 09:00, the first login
    {
        auto save = OpenSave(first);
        ASSERT_TRUE(save);
        save->SetInt(PrefKeys::AdTodayGiftpackCount, 3);
        save->SetInt(PrefKeys::RouletteDailyResetWord(2), 1);  // world 2's roulette ran today
        save->Commit();
    }
    struct Case {
        const char* name;
        const char* start;
        int seconds;
        int day;  // the day of the last refresh
        bool reset;
    };
    const Case cases[] = {
        {"ends before midnight", "2026-03-01T23:58:00Z", 60, 0, false},
        {"plays past midnight", "2026-03-01T23:59:30Z", 60, 1, true},
    };
    for (const Case& c : cases) {
        const fs::path data = dir / c.name;
        fs::copy(first, data, fs::copy_options::recursive);
        RunExecutable(
            data,
            std::string("--start-time ") + c.start + " --seconds " + std::to_string(c.seconds),
            dir / "report.json");
        auto save = OpenSave(data);
        ASSERT_TRUE(save);
        EXPECT_EQ(save->GetInt(PrefKeys::GameLoginDay), c.day) << c.name;
        EXPECT_EQ(save->GetInt(PrefKeys::AdTodayGiftpackCount), c.reset ? 0 : 3) << c.name;
        EXPECT_EQ(save->GetInt(PrefKeys::RouletteDailyResetWord(2)), c.reset ? 0 : 1) << c.name;
    }
    fs::remove_all(dir);
}

// A hired income manager raises his venue's income by his bonus, as the --report shows it: with the
// parking lot's manager at level 1 (+5 %) each parking charge of 24 pays trunc(1.05 x 24) = 25,
// while the same customers pay every other venue as much as without him.
TEST(HeadlessGame, AHiredIncomeManagerRaisesHisVenuesIncomeByHisBonus) {
    const fs::path dir = TempFolder("manager-income");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "base";
    RunExecutable(base, "--seconds 20", dir / "base.json");
    constexpr int kParkingCharge = 24;  // the parking item's charge at level 26
    std::map<bool, json> reports;
    for (const bool hired : {false, true}) {
        const fs::path data = dir / (hired ? "hired" : "none");
        fs::copy(base, data, fs::copy_options::recursive);
        {
            auto save = OpenSave(data);
            ASSERT_TRUE(save);
            save->SetInt(PrefKeys::UnitLevel(1, 1001, 10011), 26);
            if (hired) save->SetInt(PrefKeys::DirectorLevel(1), 1);
            save->Commit();
        }
        reports[hired] = RunExecutable(
            data, "--start-time 2026-03-01T09:10:00Z --seed 3 --seconds 600", dir / "report.json");
        ASSERT_TRUE(reports[hired].is_object());
    }
    const json& none = reports[false];
    const json& hired = reports[true];
    const long long parked = none["served"].value("parking", 0LL);
    ASSERT_GT(parked, 0);
    EXPECT_EQ(hired["served"], none["served"]) << "the manager changes no customer's visit";
    EXPECT_EQ(none["income"].value("parking", 0LL), parked * kParkingCharge);
    EXPECT_EQ(hired["income"].value("parking", 0LL), parked * 25);
    json othersNone = none["income"], othersHired = hired["income"];
    // The offline pay taken at the return follows the income per minute, which he raises too.
    for (const char* raised : {"parking", "offline_reward_X1"}) {
        othersNone.erase(raised);
        othersHired.erase(raised);
    }
    EXPECT_EQ(othersHired, othersNone);
    fs::remove_all(dir);
}

// Frames longer than the engine's catch-up allows (8 fixed steps, a third of a second) play all of
// their time, and every fixed step of it.
TEST(HeadlessGame, SlowFrameRatesPlayEveryFixedStepOfTheirTime) {
    for (const int fps : {2, 5, 30}) {
        const fs::path dir = TempFolder("slow-frames-" + std::to_string(fps));
        fs::remove_all(dir);
        RunOptions options;
        options.world = 1;
        options.fps = fps;
        options.dataDir = dir;
        options.startTimeMs = 1'772'355'600'000;  // 2026-03-01 09:00 UTC
        std::string error;
        auto session = GameSession::Open(options, error);
        ASSERT_TRUE(session) << error;
        EXPECT_EQ(session->PlayFrames(20, fps), 20 * fps);
        const engine::TimeState& time = session->engine().time();
        EXPECT_FLOAT_EQ(time.deltaTime, time.timeScale / fps) << fps << " fps";
        EXPECT_NEAR(time.fixedTime, time.time, time.fixedDeltaTime) << fps << " fps";
        session.reset();
        GameGAEvent::Clear();
        fs::remove_all(dir);
    }
}

// Play time counts the sessions only: a minute, a day away, a minute make two minutes, not a day.
TEST(HeadlessGame, PlayTimeCountsTheSessionsNotTheTimeAway) {
    const fs::path dir = TempFolder("play-time");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto playTime = [&] {
        auto save = OpenSave(dir / "save");
        return save ? std::stoll(save->GetString(PrefKeys::SumAllTime, "-1")) : -1;
    };
    RunExecutable(dir / "save", "--seconds 60", dir / "report.json");
    const long long firstSession = playTime();
    EXPECT_GE(firstSession, 58);
    EXPECT_LE(firstSession, 60);
    RunExecutable(dir / "save", "--start-time 2026-03-02T09:01:00Z --seconds 60",
                  dir / "report.json");
    EXPECT_GE(playTime(), 2 * firstSession);
    EXPECT_LE(playTime(), 2 * firstSession + 1);
    fs::remove_all(dir);
}

// The stars that open world `world`, as the configuration says.
int UnlockStars(int world) {
    std::ifstream file(engine::Resources::Root() / "GameData" / "game_data.json");
    const json data = json::parse(file, nullptr, false);
    for (const json& config : data["worldConfigs"])
        if (config["id"] == world) return config["unlockStar"].get<int>();
    ADD_FAILURE() << "no configuration of world " << world;
    return 0;
}

// `stars` stars spread over the worlds' star levels, each at most the top level.
void StoreStars(engine::PreferenceStore& save, int stars) {
    for (int world = 1; world <= PrefKeys::WorldCount; ++world) {
        const int here = std::min(stars, PrefKeys::SceneStarTop);
        save.SetInt(PrefKeys::SceneStar(world), here);
        stars -= here;
    }
}

// --world names a world the saved game's stars have opened, or the world it plays; a locked one
// is refused with the stars it needs and the saved game left as it was, unless the developer
// switch is on.
TEST(HeadlessGame, ALockedWorldIsRefusedWithTheStarsItNeedsUnlessTheDeveloperSwitchIsOn) {
    const fs::path dir = TempFolder("locked-world");
    const int need = UnlockStars(3);
    ASSERT_GT(need, 0) << "world 3 opens with stars";
    const struct {
        const char* name;
        int stars;
        int storedWorld;  // 0: a new game
        const char* switches;
        int exitCode;
    } cases[] = {
        {"one star short", need - 1, 1, "", 1},
        {"a new game", 0, 0, "", 1},
        {"stars enough", need, 1, "", 0},
        {"the world it plays", 0, 3, "", 0},
        {"the developer switch", 0, 0, "--developer ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
        if (c.storedWorld > 0) {
            auto save = OpenSave(dir / "save");
            ASSERT_TRUE(save);
            save->SetInt(PrefKeys::World, c.storedWorld);
            StoreStars(*save, c.stars);
            ASSERT_TRUE(save->Commit());
        }
        const Exit exit = RunExecutableOn(engine::Resources::Root(), dir / "save",
                                          std::string(c.switches) + "--world 3 --seconds 1");
        EXPECT_EQ(exit.code, c.exitCode) << exit.errors;
        if (c.exitCode == 0) continue;
        EXPECT_NE(exit.errors.find("world 3 is locked: it opens at " + std::to_string(need) +
                                   " stars and this saved game has " + std::to_string(c.stars)),
                  std::string::npos)
            << exit.errors;
        auto save = OpenSave(dir / "save");
        ASSERT_TRUE(save);
        EXPECT_EQ(save->GetInt(PrefKeys::World, 1), std::max(c.storedWorld, 1))
            << "the saved game keeps its world";
    }
    fs::remove_all(dir);
}

// Each case runs the program's entry point with a data folder of its own; a refused command line
// or a run that cannot start exits with its code and names what is wrong, a run prints its
// summary or writes its report.
TEST(HeadlessGame, TheCommandLineRefusesWhatItCannotRunAndNamesIt) {
    const fs::path dir = TempFolder("command-line");
    const fs::path missingResources = dir / "no-resources";
    const std::string save = (dir / "save").string();
    const std::string report = (dir / "report.json").string();
    const std::string reportInNoFolder = (dir / "none" / "report.json").string();
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        int exitCode;
        std::string named;  // in the summary on a run, else in the error output
        bool resourcesMissing = false;
        bool saveInUse = false;
    };
    const Case cases[] = {
        {"largest seed", {"--seed", "18446744073709551615", "--seconds", "0.5"}, 0, "(30 frames)"},
        {"seed past 64 bits", {"--seed", "18446744073709551616"}, 2, "--seed"},
        {"seed with a fraction", {"--seed", "2.5"}, 2, "--seed"},
        {"negative seed", {"--seed", "-1"}, 2, "--seed"},
        {"negative seconds", {"--seconds", "-1"}, 2, "--seconds"},
        {"infinite seconds", {"--seconds", "inf"}, 2, "--seconds"},
        {"seconds that are not a number", {"--seconds", "nan"}, 2, "--seconds"},
        {"seconds past the limit", {"--seconds", "1e9"}, 2, "--seconds"},
        {"world 0", {"--world", "0"}, 2, "--world"},
        {"world 4", {"--world", "4"}, 2, "--world"},
        {"no frames", {"--fps", "0"}, 2, "--fps"},
        {"fps as words", {"--fps", "sixty"}, 2, "--fps"},
        {"a day past the month", {"--start-time", "2026-02-29T10:00:00Z"}, 2, "--start-time"},
        {"local time", {"--start-time", "2026-02-28T10:00:00"}, 2, "--start-time"},
        {"value missing", {"--report"}, 2, "--report needs a value"},
        {"unknown option", {"--scene", "Sample"}, 2, "unknown option --scene"},
        {"screen of no width", {"--size", "0x1334"}, 2, "--size"},
        {"screen size as words", {"--size", "large"}, 2, "--size"},
        {"screen past the limit", {"--size", "750x100000"}, 2, "--size"},
        {"screenshot into no folder",
         {"--seconds", "0.5", "--screenshot", reportInNoFolder},
         1,
         reportInNoFolder},
        {"window without a display", {"--window", "--seconds", "0.5"}, 1, "no display"},
        {"world 2 at 10 fps",
         {"--developer", "--world", "2", "--fps", "10", "--seconds", "20"},
         0,
         "world 2"},
        {"demo without the developer switch", {"--demo", "--seconds", "0.5"}, 2, "--developer"},
        {"report written", {"--seconds", "0.5", "--report", report}, 0, ""},
        {"report into no folder",
         {"--seconds", "0.5", "--report", reportInNoFolder},
         1,
         reportInNoFolder},
        {"missing resource folder", {"--seconds", "0.5"}, 1, missingResources.string(), true},
        {"save in use by another game", {"--seconds", "0.5"}, 1, save, false, true},
    };
    const fs::path resources = engine::Resources::Root();
    // No case may reach a display: a window is refused as on a machine without one.
    const char* display = std::getenv("DISPLAY");
    const std::string savedDisplay = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<std::string_view> args = {"--data-dir", save};
        args.insert(args.end(), c.args.begin(), c.args.end());
        if (c.resourcesMissing) engine::Resources::SetRoot(missingResources);
        std::unique_ptr<engine::PreferenceStore> otherGame;
        if (c.saveInUse) otherGame = engine::PreferenceStore::OpenFile(fs::path(save) / "prefs.db");
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine(args, out, err), c.exitCode) << c.name << ": " << err.str();
        EXPECT_NE((c.exitCode == 0 ? out : err).str().find(c.named), std::string::npos)
            << c.name << ": " << out.str() << err.str();
        if (std::string(c.name) == "report written") {
            std::ifstream file(report);
            const json written = json::parse(file, nullptr, false);
            EXPECT_TRUE(written.is_object() && written.contains("world") &&
                        written.contains("saved_state_checksum"))
                << "the report is a JSON object of the run";
        }
        otherGame.reset();
        engine::Resources::SetRoot(resources);
    }
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game
