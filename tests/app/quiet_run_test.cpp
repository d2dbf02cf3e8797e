// A shipped world plays without complaints: whatever its run logs as a warning or an error is
// logged while it starts, never again while it plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "engine/log.hpp"
#include "sdk/game_ga_event.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// The warnings and errors of a headless run of `world` on a fresh saved game, sorted.
std::vector<std::string> Complaints(int world, double seconds) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("funeral-idle-quiet-" + std::to_string(world) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    RunOptions options;
    options.world = world;
    options.developer = true;  // a new game of any world
    options.seconds = seconds;
    options.dataDir = dir;
    options.startTimeMs = 1'798'534'800'000;  // 2026-12-29 09:00 UTC
    engine::Logger::ClearConsole();
    const RunOutcome outcome = RunGame(options);
    EXPECT_EQ(outcome.error, "") << "world " << world;
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Logger::Console())
        if (line.level >= engine::LogLevel::Warning) lines.push_back(line.text);
    engine::Logger::ClearConsole();
    GameGAEvent::Clear();  // the run's analytics stand-in keeps what it was sent
    fs::remove_all(dir);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Game time by which the start scene has loaded the world and the world has started.
constexpr double kStartSeconds = 15;

TEST(QuietRun, AMinuteOfEachWorldLogsNoWarningOrErrorPastItsStart) {
    for (int world = 1; world <= 3; ++world) {
        const std::vector<std::string> atStart = Complaints(world, kStartSeconds);
        EXPECT_EQ(Complaints(world, 60), atStart) << "world " << world;
    }
}

// A new player's world 1 opens its first desk once: the newbie guide's stand-in buys the desk the
// guide registered hidden, and that is its opening, not a second one.
TEST(QuietRun, WorldOnesFirstStartOpensItsFirstDeskOnce) {
    for (const std::string& line : Complaints(1, kStartSeconds))
        EXPECT_EQ(line.find("添加接待员失败"), std::string::npos) << line;
}

}  // namespace
}  // namespace game
