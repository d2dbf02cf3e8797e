#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RunOptions {
    bool headless = true;
    double seconds = 60.0;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  // empty: the player's data folder
    std::string scene = "Sample";
};

struct RunSummary {
    long long frames = 0;
    long long fixedSteps = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::size_t objects = 0;
    int taps = 0;       // scene objects tapped
    int clicks = 0;     // buttons clicked
    std::string error;  // why the run could not start; empty when it ran
};

// Runs the game without a window for the given span of game time, as fast as the machine allows,
// with a fixed frame time of 1/60 s. A missing resource folder or scene, or a saved game that
// cannot be used now, stops it before it starts, with the reason in `error`.
RunSummary RunHeadless(const RunOptions& options);

// The program's entry point for its arguments (without the program name): shows the help or runs
// headless and prints the summary to `out`, problems to `err`. Returns the exit code: 0 after the
// help or a run, 2 for a command line it refuses, 1 when the run cannot start.
int RunCommandLine(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace game
