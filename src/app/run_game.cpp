#include "app/run_game.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/game_session.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/video_driver.hpp"
#include "engine/video/window_driver.hpp"

namespace game {
namespace {

constexpr double kWindowFrameSeconds = 1.0 / 60;  // the window's fastest pace
constexpr double kLongestWindowFrame = 0.25;      // a stall steps no more game time than this

// Draws the session's last frame offscreen and writes it; the reason when it cannot.
std::string WriteScreenshot(GameSession& session, const std::filesystem::path& file) {
    auto driver = std::make_unique<engine::OffscreenDriver>();
    engine::OffscreenDriver& offscreen = *driver;
    engine::Video::Install(std::move(driver));
    offscreen.Present(session.engine());
    if (!offscreen.WriteFrame(file))
        return "the screenshot could not be written to \"" + file.string() + "\"";
    return {};
}

// Plays in the window in real time until it is closed, or for `options.seconds` of game time when
// they were given.
void PlayInWindow(GameSession& session, std::unique_ptr<engine::WindowDriver> window,
                  const RunOptions& options) {
    engine::VideoDriver& driver = *window;
    engine::Video::Install(std::move(window));
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double played = 0;
    while (driver.PumpEvents(session.engine()) && !session.engine().quitRequested() &&
           session.refusal().empty()) {
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        const double frame = std::clamp(elapsed, 1e-4, kLongestWindowFrame);
        session.StepFrame(frame, elapsed);
        driver.Present(session.engine());
        played += frame;
        if (options.secondsGiven && played >= options.seconds) break;
        const double spent = std::chrono::duration<double>(Clock::now() - now).count();
        if (spent < kWindowFrameSeconds)
            std::this_thread::sleep_for(std::chrono::duration<double>(kWindowFrameSeconds - spent));
    }
}

}  // namespace

RunOutcome RunGame(const RunOptions& options) {
    RunOutcome outcome;
    // The window first, so that a missing display leaves the saved game untouched.
    std::unique_ptr<engine::WindowDriver> window;
    if (options.window) {
        window = engine::WindowDriver::Open("Funeral Idle", options.screenWidth,
                                            options.screenHeight, outcome.error);
        if (!window) return outcome;
    }
    auto session = GameSession::Open(options, outcome.error);
    if (!session) return outcome;
    if (window) {
        PlayInWindow(*session, std::move(window), options);
    } else {
        session->PlayFrames(options.seconds, options.fps);
    }
    outcome.error = session->refusal();
    if (outcome.error.empty() && !options.screenshot.empty())
        outcome.error = WriteScreenshot(*session, options.screenshot);
    outcome.report = session->Finish();
    // Frames over the frame rate, free of the sum's rounding over a long run: each played all of
    // its time.
    if (!options.window)
        outcome.report.gameSeconds = static_cast<double>(outcome.report.frames) / options.fps;
    return outcome;
}

}  // namespace game
