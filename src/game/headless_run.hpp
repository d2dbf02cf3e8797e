#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/run_report.hpp"

namespace game {

struct RunOptions {
    double seconds = 60.0;  // game time to play
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  // empty: the player's data folder
    int world = 0;                  // 0: the stored world (world 1 for a new player)
    int fps = 60;                   // frames per second of game time
    // The wall-clock time (UTC milliseconds) at which the run begins; the clock then moves with
    // the game time played. Empty: now.
    std::optional<std::int64_t> startTimeMs;
};

struct RunOutcome {
    RunReport report;
    std::string error;  // why the run could not start; empty when it ran
};

// Plays the game without a window, as fast as the machine allows: the start scene, then the
// stored world (or `options.world`, stored first as a world switch does), for the given game time
// at a fixed frame time; then the game loses focus and quits, which saves it. A missing resource
// folder, or a saved game that cannot be used now, stops it before it starts.
RunOutcome RunHeadless(const RunOptions& options);

// The program's entry point for its arguments (without the program name): shows the help, or
// runs headless and writes the report to the file of --report or prints the summary to `out`;
// problems go to `err`. Returns the exit code: 0 after the help or a run, 2 for a command line it
// refuses, 1 when the run cannot start or its report cannot be written.
int RunCommandLine(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace game
