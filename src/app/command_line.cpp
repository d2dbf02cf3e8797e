/*
 * Turns the argument list into RunOptions, plays the game once with them and delivers the report.
 * Arguments are read left to right, and the first bad one ends the call before any game starts;
 * rules between options are tested after the loop. The small parsers return failure instead of
 * throwing, so the loop can word one message for every refused value. The result is the exit code:
 * 0 for success or help, 1 when the run or the writing of its report fails, 2 for a wrong command
 * line.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "app/run_game.hpp"
#include "engine/clock.hpp"

namespace game {
namespace {

const char* const kHelp =
    "funeral_idle - an idle game about running a funeral business\n"
    "\n"
    "Plays the saved game (a new one the first time), then saves and quits as the game does:\n"
    "headless (the default) as fast as the machine allows, or in a window in real time until\n"
    "the window is closed.\n"
    "\n"
    "Options:\n"
    "  --help              show this text\n"
    "  --headless          play without a window (the default)\n"
    "  --window            play in a window: the left button is the finger, the wheel zooms,\n"
    "                      Escape is the back key; closing the window saves and quits\n"
    "  --size WxH          the screen in pixels (default 750x1334; a window is scaled to fit)\n"
    "  --screenshot FILE   write the last frame as PNG to FILE (drawn offscreen; no display\n"
    "                      needed)\n"
    "  --world N           start in world N (1 to 3), as the world switch does; a world the\n"
    "                      saved game's stars have not opened is refused\n"
    "  --developer         developer switch: --world starts a locked world too, and a world\n"
    "                      scene carries the developer panel (the GM button)\n"
    "  --demo              with --developer: play the demo scene of the developer movers\n"
    "                      instead of the game\n"
    "  --seconds N         game time to play (default 60; a window plays until closed)\n"
    "  --fps N             frames per second of game time (default 60)\n"
    "  --seed N            seed of the random source (default 1)\n"
    "  --data-dir DIR      folder of the saved game (default $XDG_DATA_HOME/funeral-idle)\n"
    "  --start-time TIME   wall-clock time the run begins at, as 2026-01-31T18:00:00Z\n"
    "                      (default now); with --seed it makes a run repeatable\n"
    "  --report FILE       write the run's report as JSON to FILE instead of the summary\n";

// Comes to 604,800 seconds; the message for a bad --seconds prints this limit.
constexpr double kMaxSeconds = 7 * 24 * 3600;  // the longest run: a week of game time
constexpr int kMaxFps = 1000;
constexpr int kWorlds = 3;
constexpr int kMaxScreenSide = 8192;

// Accepts the text only if the number uses all of it: "60" passes, while "60s" stops at the s and
// is refused. Empty text, a leading space or plus sign and a number too large for T fail too. The
// value may already be overwritten when the result is false, so callers must test the result.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && last == end;
}

bool ParseSeconds(std::string_view text, double& seconds) {
    const char* end = text.data() + text.size();
    // Fractions and exponents are read as well, so "1e3" is 1000. The text "inf" or "nan" also
    // parses as a double, which is why the finite test follows.
    auto [last, error] = std::from_chars(text.data(), end, seconds);
    return !text.empty() && error == std::errc() && last == end && std::isfinite(seconds) &&
           seconds >= 0 && seconds <= kMaxSeconds;
}

// "YYYY-MM-DDTHH:MM:SSZ" as UTC milliseconds.
std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // sscanf needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    // The 7 conversions are the six numbers and the character after them, which must be the Z. A
    // day up to 31 passes here for any month; the month's real length is tested below.
    if (text.size() != 20 ||
        std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                    &second, &tail) != 7 ||
        tail != 'Z' || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const std::int64_t days = engine::DaysFromCivil(year, month, day);
    // The first day of the following month is the limit. For 2026-02-30 the day lies 29 days after
    // 1 February and the limit only 28, so it is refused. December takes January of the next year,
    // since there is no month 13.
    const std::int64_t nextMonth = month < 12 ? engine::DaysFromCivil(year, month + 1, 1)
                                              : engine::DaysFromCivil(year + 1, 1, 1);
    if (days >= nextMonth) return std::nullopt;  // a day past the month's end
    // Goes from days to hours to minutes, then to milliseconds: 1 day, 0:00 and 30 s are 1440
    // minutes, so 86,400,000 + 30,000.
    return ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL;
}

// "WxH" with both sides from 1 to kMaxScreenSide pixels.
bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    // The test for a missing x must come first, since the substrings are cut at its position.
    // "750x1334" splits into 750 and 1334; a second x stays in the height part and makes it fail.
    return x != std::string_view::npos && ParseWhole(text.substr(0, x), width) &&
           ParseWhole(text.substr(x + 1), height) && width >= 1 && height >= 1 &&
           width <= kMaxScreenSide && height <= kMaxScreenSide;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing writes out what is still buffered, so a full disk may show only here. The state is
    // therefore read after the close.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

int RunCommandLine(const std::vector<std::string_view>& args, std::ostream& out,
                   std::ostream& err) {
    RunOptions options;
    std::string reportFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Help ends the call at once: options after it are not read, but a bad one before it has
        // already returned 2.
        if (arg == "--help" || arg == "-h") {
            out << kHelp;
            return 0;
        }
        if (arg == "--headless" || arg == "--window") {
            // Of several window switches the last one wins, and so it is with the other options
            // that are given twice.
            options.window = arg == "--window";
            continue;
        }
        if (arg == "--developer") {
            options.developer = true;
            continue;
        }
        if (arg == "--demo") {
            options.demo = true;
            continue;
        }
        // This list and the chain below belong together. The chain ends in a plain else for
        // --report, so an option added only here would have its value taken as the report file.
        const bool takesValue = arg == "--world" || arg == "--seconds" || arg == "--fps" ||
                                arg == "--seed" || arg == "--data-dir" || arg == "--start-time" ||
                                arg == "--report" || arg == "--size" || arg == "--screenshot";
        if (!takesValue) {
            err << "unknown option " << arg << " (try --help)\n";
            return 2;
        }
        if (i + 1 >= args.size()) {
            err << arg << " needs a value\n";
            return 2;
        }
        // Steps over the value, so the loop does not read it as an option. Whatever comes next is
        // taken, even text that starts with dashes.
        const std::string value(args[++i]);
        // Stays true for the file and folder options, whose text is passed on unchecked.
        bool ok = true;
        std::string wanted;
        if (arg == "--world") {
            ok = ParseWhole(value, options.world) && options.world >= 1 && options.world <= kWorlds;
            wanted = "a world from 1 to " + std::to_string(kWorlds);
        } else if (arg == "--seconds") {
            ok = ParseSeconds(value, options.seconds);
            options.secondsGiven = true;
            // The cast to int keeps decimals out of the message, as to_string on a double would
            // print 604800.000000.
            wanted =
                "a number of seconds from 0 to " + std::to_string(int(kMaxSeconds)) + " (a week)";
        } else if (arg == "--fps") {
            ok = ParseWhole(value, options.fps) && options.fps >= 1 && options.fps <= kMaxFps;
            wanted = "a whole number of frames per second from 1 to " + std::to_string(kMaxFps);
        } else if (arg == "--seed") {
            ok = ParseWhole(value, options.seed);
            wanted = "a whole number from 0 to " +
                     std::to_string(std::numeric_limits<std::uint64_t>::max());
        } else if (arg == "--start-time") {
            options.startTimeMs = ParseUtcTime(value);
            ok = options.startTimeMs.has_value();
            wanted = "a UTC time such as 2026-01-31T18:00:00Z";
        } else if (arg == "--size") {
            ok = ParseSize(value, options.screenWidth, options.screenHeight);
            wanted = "a screen size such as 750x1334, each side from 1 to " +
                     std::to_string(kMaxScreenSide);
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else {
            reportFile = value;
        }
        if (!ok) {
            // For --fps 0 this reads: --fps needs a whole number of frames per second from 1 to
            // 1000, not "0".
            err << arg << " needs " << wanted << ", not \"" << value << "\"\n";
            return 2;
        }
    }
    // Tested after the loop, so --demo may stand before --developer.
    if (options.demo && !options.developer) {
        err << "--demo needs the developer switch --developer\n";
        return 2;
    }
    const RunOutcome outcome = RunGame(options);
    if (!outcome.error.empty()) {
        err << "funeral_idle: " << outcome.error << "\n";
        return 1;
    }
    // Without a file name the summary goes to the output stream; with one, that stream stays
    // empty.
    if (reportFile.empty()) {
        out << ReportSummary(outcome.report);
        return 0;
    }
    // A failed write returns 1 although the game itself has been played by then.
    if (!WriteFile(reportFile, ReportJson(outcome.report))) {
        err << "funeral_idle: the report could not be written to \"" << reportFile << "\"\n";
        return 1;
    }
    return 0;
}

}  // namespace game
