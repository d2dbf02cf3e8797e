#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_report.hpp"

namespace game {

struct RunOptions {
    double seconds = 60.0;      // game time to play
    bool secondsGiven = false;  // a window plays until it is closed unless they were
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  // empty: the player's data folder
    int world = 0;                  // 0: the stored world (world 1 for a new player)
    bool developer = false;         // a world the stars have not opened may be started too
    bool demo = false;              // with `developer`: the demo scene instead of the game
    int fps = 60;                   // frames per second of game time
    // The wall-clock time (UTC milliseconds) at which the run begins; the clock then moves with
    // the game time played. Empty: now.
    std::optional<std::int64_t> startTimeMs;
    bool window = false;  // play in a window, in real time, instead of headless
    // The screen in pixels: the game's reference screen unless set.
    int screenWidth = 750;
    int screenHeight = 1334;
    std::filesystem::path screenshot;  // where to write the last frame as PNG; empty: nowhere
};

struct RunOutcome {
    RunReport report;
    std::string error;  // why the run could not start; empty when it ran
};

// Plays the game: the start scene, then the stored world (or `options.world`, stored first as a
// world switch does); then the game loses focus and quits, which saves it. Headless it plays the
// given game time at a fixed frame time, as fast as the machine allows; in a window it plays in
// real time until the window closes. With a screenshot file the last frame is drawn offscreen and
// written there. A missing resource folder, a saved game that cannot be used now, a world its
// stars have not opened (unless `options.developer`), a window that cannot open, a configuration
// table the game finds fatal (or numbers that leave a world unplayable) or a scene that does not
// load stops it with the reason in the outcome's error.
RunOutcome RunGame(const RunOptions& options);

// The program's entry point for its arguments (without the program name): shows the help, or
// plays and writes the report to the file of --report or prints the summary to `out`; problems
// go to `err`. Returns the exit code: 0 after the help or a play, 2 for a command line it
// refuses, 1 when the play cannot start or its report or screenshot cannot be written.
int RunCommandLine(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace game
