#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/run_game.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "game/stepped_clock.hpp"

namespace game {

class RunRecorder;

// One play of the game, whatever shows it: the saved game opened and held, the game's clock, the
// engine with the start scene loaded at the screen's size; frames stepped by the host; and the
// end, where the game loses focus and quits, which saves it.
class GameSession {
  public:
    // The session, or nothing with the reason in `error` when the resources are missing or the
    // saved game cannot be used now.
    static std::unique_ptr<GameSession> Open(const RunOptions& options, std::string& error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& engine() { return *engine_; }
    // Steps a frame of `frameSeconds` of game time while the game's clock moves `clockSeconds`.
    // The game has focus from the frame in which its play-time clock starts, as on a device that
    // brings the game to the front at launch.
    void StepFrame(double frameSeconds, double clockSeconds);
    void StepFrame(double seconds) { StepFrame(seconds, seconds); }
    // Plays `seconds` of game time in frames of 1/fps, as a headless run does. The engine drops
    // what a frame's fixed steps cannot catch up with, so that a stalled window does not fall ever
    // further behind; a headless frame is no stall, and plays every fixed step its time pays for.
    // Gives the frames played.
    long long PlayFrames(double seconds, int fps);
    // Why the game cannot be played: a configuration table the game finds fatal, or a scene that
    // does not load; empty while it plays. Once set the session steps nothing more.
    const std::string& refusal() const { return refusal_; }
    // Ends the play as the game ends (focus lost, quit, saved) and gives what happened. Steps
    // nothing more afterwards.
    RunReport Finish();

  private:
    GameSession(std::unique_ptr<engine::PreferenceStore> prefs, std::int64_t startUtcMilliseconds);
    void Refuse(const std::string& reason);  // keeps the first reason

    std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
    std::unique_ptr<engine::PreferenceStore> prefs_;
    SteppedClock clock_;
    engine::ScopedClock installedClock_;
    RunReport report_;
    std::unique_ptr<RunRecorder> recorder_;
    std::unique_ptr<engine::Engine> engine_;
    double gameSeconds_ = 0;
    bool focused_ = false;
    bool finished_ = false;
    std::string refusal_;
};

}  // namespace game
