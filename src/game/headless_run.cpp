/*
 * Plays the game in a fixed-step loop and fills a report from it. Set-up runs from the resource
 * check through the game's start-up and the preference store to the clock. Each pass then advances
 * the clock, steps one engine frame and lets the recorder sample the scene. The recorder reads the
 * final balances while the scene still stands, and the checksum is taken from the store once the
 * engine is gone.
 */
#include "game/headless_run.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "actors/actor.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_manager.hpp"
#include "game/start_up.hpp"
#include "game/stepped_clock.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/factory.hpp"

namespace game {
namespace {

constexpr const char* kStartScene = "StartScene";
constexpr int kFramesPerActorCount = 30;  // live actors are counted twice a second at 60 fps

RunBalances Balances(const GameManager& game) {
    return {game.curMoney, game.curDiamonds, game.curCoin, game.curTickets};
}

// The world's controller once it plays; nothing before (or while a switch loads the next one).
GameManager* PlayingController() {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    return game && game->gp == GamePhase::Play ? game : nullptr;
}

// Follows a run frame by frame: the balances when the world starts, the peaks, and at the end
// the customers and the money of the world's scene.
class RunRecorder {
  public:
    RunRecorder(RunReport& report, int fps) : report_(report), fps_(fps) {}

    void AfterFrame(engine::Engine& engine) {
        report_.peakObjects = std::max(report_.peakObjects, engine.ObjectCount());
        // Taken once, on the first frame with a controller in play, so a later world switch leaves
        // the starting world and balances alone.
        if (!started_)
            if (GameManager* game = PlayingController()) {
                started_ = true;
                report_.world = game->m_iWorldID;
                report_.start = Balances(*game);
            }
        // Searching the scene only at frames 30, 60, 90 and so on keeps the cost down; a peak
        // between two samples goes unrecorded.
        if (started_ && engine.time().frameCount % kFramesPerActorCount == 0)
            report_.peakActors =
                std::max(report_.peakActors, engine::FindObjectsOfType<Actor>().size());
    }

    void BeforeQuit(engine::Engine& engine) {
        report_.frames = engine.time().frameCount;
        // Frames times the frame time, free of the clock's rounding over a long run.
        report_.gameSeconds = static_cast<double>(report_.frames) / fps_;
        if (GameManager* game = engine::FindObjectOfType<GameManager>()) {
            report_.end = Balances(*game);
            // Play never began, so the world is still unset; the start balances keep their initial
            // values.
            if (!started_) report_.world = game->m_iWorldID;
        }
        if (const Factory* factory = engine::FindObjectOfType<Factory>())
            report_.customersSpawned = factory->customersSpawned;
        AddIncome(report_, GameGAEvent::Totals("Earn", G::MONEY));
    }

  private:
    RunReport& report_;
    int fps_;
    bool started_ = false;
};

std::int64_t NowUtcMilliseconds() {
    return engine::SystemClock().UtcMilliseconds();
}

}  // namespace

RunOutcome RunHeadless(const RunOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    RunOutcome outcome;
    const std::filesystem::path& resources = engine::Resources::Root();
    std::error_code ec;
    // With the error code passed, a folder that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_directory(resources, ec) ||
        !engine::Resources::Exists(std::string("Scenes/") + kStartScene)) {
        outcome.error = "the resource folder \"" + resources.string() +
                        "\" does not exist or has no start scene (FUNERAL_RESOURCES names the "
                        "game's resources folder)";
        return outcome;
    }
    StartUpGame();  // the engine's components included

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::DefaultDataFolder("funeral-idle") : options.dataDir;
    auto prefs = engine::PreferenceStore::OpenFile(dataDir / "prefs.db");
    if (!prefs) {
        outcome.error = "the saved game \"" + (dataDir / "prefs.db").string() +
                        "\" cannot be used now (see the log line above); it is left untouched";
        return outcome;
    }
    engine::PreferenceStore::SetCurrent(prefs.get());
    // Stored before the start scene loads; zero or less keeps the stored world.
    if (options.world > 0) prefs->SetInt(PrefKeys::World, options.world);
    SteppedClock clock(options.startTimeMs.value_or(NowUtcMilliseconds()));
    // Declared after the clock, so it is destroyed before the clock it refers to.
    engine::ScopedClock installedClock(clock);
    // The totals are shared by the whole process; clearing them keeps an earlier run's earnings
    // out of this report.
    GameGAEvent::Clear();

    RunRecorder recorder(outcome.report, options.fps);
    {
        engine::Engine engine;
        engine.random().Seed(options.seed);
        engine.SetPreferenceStore(prefs.get());
        engine.scenes().LoadScene(kStartScene);
        const double frameSeconds = 1.0 / options.fps;
        // Rounds to the nearest whole frame: 1.5 seconds at 60 fps give 90 frames, 0.01 seconds
        // give 1. The fps must not be zero.
        const long long frames = std::llround(options.seconds * options.fps);
        for (long long frame = 0; frame < frames; ++frame) {
            // The clock moves first, so the frame already sees the time it ends at.
            clock.Advance(frameSeconds);
            engine.StepFrame(static_cast<float>(frameSeconds));
            recorder.AfterFrame(engine);
        }
        recorder.BeforeQuit(engine);
        engine.SetApplicationFocus(false);
        engine.Quit();
    }
    prefs->Commit();
    outcome.report.savedStateChecksum = prefs->Fingerprint();
    // The store is owned by this function, so the global pointer is cleared before it goes.
    engine::PreferenceStore::SetCurrent(nullptr);
    outcome.report.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return outcome;
}

}  // namespace game
