/*
 * Drives the game's headless run in two ways: through its options struct, reading the returned
 * summary and the log, and through its command line, reading the exit code and the two output
 * streams. Both tests keep their saved data in a temporary folder that they delete before and
 * after. The resource root and the log console are process-wide, so the tests restore or clear
 * them around a run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "game/headless_run.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessRunTest, TheSampleSceneIsTappedAndItsButtonClicked) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("funeral-idle-headless-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    RunOptions options;
    options.seconds = 3;
    options.dataDir = dir;
    // The console may still hold lines from earlier tests in this process, which would upset the
    // searches below.
    engine::Logger::ClearConsole();
    const RunSummary summary = RunHeadless(options);
    EXPECT_EQ(summary.taps, 1);
    EXPECT_EQ(summary.clicks, 1);
    EXPECT_TRUE(engine::Logger::ConsoleContains("tapped Kiosk"));
    EXPECT_TRUE(engine::Logger::ConsoleContains("clicked Button"));
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Error));
    std::filesystem::remove_all(dir);
}

// Each case runs the program's entry point with a data folder of its own; a failing case must
// exit with its code and name what is wrong, a run must print its summary.
TEST(HeadlessRunTest, TheCommandLineRefusesWhatItCannotRunAndNamesIt) {
    const fs::path dir =
        fs::temp_directory_path() / ("funeral-idle-command-line-test-" + std::to_string(getpid()));
    const fs::path missingResources = dir / "no-resources";
    const std::string save = (dir / "save").string();
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        int exitCode;
        std::string named;  // in the summary on a run, else in the error output
        bool resourcesMissing = false;
        bool saveInUse = false;
    };
    // Exit code 2 goes with an argument value that is refused, 1 with a run that cannot start, 0
    // with a finished run. The first two rows sit on either side of 2^64 - 1, the largest seed
    // that fits in 64 bits.
    const Case cases[] = {
        {"largest seed", {"--seed", "18446744073709551615", "--seconds", "0.5"}, 0, "frames 31"},
        {"seed past 64 bits", {"--seed", "18446744073709551616"}, 2, "--seed"},
        {"seed as a float past the range", {"--seed", "1e30"}, 2, "--seed"},
        {"seed with a fraction", {"--seed", "2.5"}, 2, "--seed"},
        {"negative seed", {"--seed", "-1"}, 2, "--seed"},
        {"negative seconds", {"--seconds", "-1"}, 2, "--seconds"},
        {"unknown scene", {"--scene", "Nowhere", "--seconds", "0.5"}, 1, "\"Nowhere\""},
        {"missing resource folder", {"--seconds", "0.5"}, 1, missingResources.string(), true},
        {"save in use by another game", {"--seconds", "0.5"}, 1, save, false, true},
        {"infinite seconds", {"--seconds", "inf"}, 2, "--seconds"},
        {"seconds that are not a number", {"--seconds", "nan"}, 2, "--seconds"},
        {"seconds past the limit", {"--seconds", "1e9"}, 2, "--seconds"},
    };
    const fs::path resources = engine::Resources::Root();
    for (const Case& c : cases) {
        fs::remove_all(dir);
        std::vector<std::string_view> args = {"--data-dir", save};
        args.insert(args.end(), c.args.begin(), c.args.end());
        if (c.resourcesMissing) engine::Resources::SetRoot(missingResources);
        std::unique_ptr<engine::PreferenceStore> otherGame;
        // Holding the same prefs.db open here is what makes the run's own opening fail.
        if (c.saveInUse) otherGame = engine::PreferenceStore::OpenFile(fs::path(save) / "prefs.db");
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine(args, out, err), c.exitCode) << c.name;
        EXPECT_NE((c.exitCode == 0 ? out : err).str().find(c.named), std::string::npos)
            << c.name << ": " << out.str() << err.str();
        // The store is released and the root restored before the next case, or its folder clean-up
        // and its run would meet this case's conditions.
        otherGame.reset();
        engine::Resources::SetRoot(resources);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game
