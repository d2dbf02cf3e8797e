#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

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
    int taps = 0;    // scene objects tapped
    int clicks = 0;  // buttons clicked
};

// Runs the game without a window for the given span of game time, as fast as the machine allows,
// with a fixed frame time of 1/60 s.
RunSummary RunHeadless(const RunOptions& options);

}  // namespace game
