// The headless game through its entry point and through the built executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "engine/video/png_file.hpp"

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
        {"world 2 at 10 fps", {"--world", "2", "--fps", "10", "--seconds", "20"}, 0, "world 2"},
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
