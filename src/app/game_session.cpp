/*
 * Runs one whole play from opening the saved game to the final report. Open checks the resources
 * and the store, prepares the process-wide state and loads the first scene; StepFrame and
 * PlayFrames then advance clock and engine together while a recorder watches balances and peaks. A
 * refusal stops further frames, and Finish closes everything in order and returns the report. The
 * current preference store is a process-wide pointer to the one the session owns, so it has to be
 * cleared before that store goes away.
 */
#include "app/game_session.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "actors/actor.hpp"
#include "app/app.hpp"
#include "app/game_manager.hpp"
#include "app/start_up.hpp"
#include "app/world_lock.hpp"
#include "data/data_center.hpp"
#include "devtools/gm.hpp"
#include "engine/game_object.hpp"
#include "engine/resources.hpp"
#include "engine/screen.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "game/guide_prompt.hpp"
#include "game/layer.hpp"
#include "sdk/analytics_log.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/visit_tally.hpp"

namespace game {
namespace {

constexpr const char* kStartScene = "StartScene";
constexpr const char* kDemoScene = "DemoScene";  // the developer movers, behind --developer --demo
constexpr int kFramesPerActorCount = 30;         // live actors are counted twice a second at 60 fps

RunBalances Balances(const GameManager& game) {
    return {game.wallet().money(), game.wallet().diamonds(), game.wallet().coins(),
            game.wallet().tickets()};
}

// The world's controller once it plays; nothing before (or while a switch loads the next one).
GameManager* PlayingController() {
    // A controller exists before it is ready; its phase becomes Play in Start, once the balances
    // are loaded.
    GameManager* game = engine::FindObjectOfType<GameManager>();
    return game && game->gp == GamePhase::Play ? game : nullptr;
}

std::int64_t NowUtcMilliseconds() {
    return engine::SystemClock().UtcMilliseconds();
}

}  // namespace

// Follows a play frame by frame: the balances when the world starts, the peaks, and at the end
// the customers and the money of the world's scene.
class RunRecorder {
  public:
    // Keeps a reference, so the report must outlive the recorder.
    explicit RunRecorder(RunReport& report) : report_(report) {}

    // The first frame with a playing controller fixes the world and the start balances; later
    // world switches do not change them. Actors are counted on every 30th frame, so a shorter peak
    // in between can be missed, while objects are counted each frame.
    void AfterFrame(engine::Engine& engine) {
        report_.peakObjects = std::max(report_.peakObjects, engine.ObjectCount());
        if (!started_)
            if (GameManager* game = PlayingController()) {
                started_ = true;
                report_.world = game->context().worldId;
                report_.start = Balances(*game);
            }
        if (started_ && engine.time().frameCount % kFramesPerActorCount == 0)
            report_.peakActors =
                std::max(report_.peakActors, engine::FindObjectsOfType<Actor>().size());
    }

    // Must run while the scene still exists, since it searches for the controller and the factory.
    // If play never began, the world is taken here and the start balances stay as they were.
    void BeforeQuit(engine::Engine& engine) {
        report_.frames = engine.time().frameCount;
        if (GameManager* game = engine::FindObjectOfType<GameManager>()) {
            report_.end = Balances(*game);
            if (!started_) report_.world = game->context().worldId;
        }
        if (const Factory* factory = engine::FindObjectOfType<Factory>())
            report_.customersSpawned = factory->customersSpawned;
        AddIncome(report_, GameGAEvent::Totals("Earn", G::MONEY));
        AddVisits(report_, VisitTally::Counts());
    }

  private:
    RunReport& report_;
    bool started_ = false;
};

// On failure returns null with the reason in error. Once a session exists, a failure is kept as
// its refusal instead, even if it happens while the first scene loads.
std::unique_ptr<GameSession> GameSession::Open(const RunOptions& options, std::string& error) {
    const std::filesystem::path& resources = engine::Resources::Root();
    std::error_code ec;
    // The error_code form makes an unreadable folder count as missing instead of throwing.
    if (!std::filesystem::is_directory(resources, ec) ||
        !engine::Resources::Exists(std::string("Scenes/") + kStartScene)) {
        error = "the resource folder \"" + resources.string() +
                "\" does not exist or has no start scene (FUNERAL_RESOURCES names the game's "
                "resources folder)";
        return nullptr;
    }
    StartUpGame();  // the engine's components included
    GM::developer = options.developer;
    GuidePrompt::playerFollows = options.window;  // headless, nobody follows the newbie guide

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::DefaultDataFolder("funeral-idle") : options.dataDir;
    auto prefs = engine::PreferenceStore::OpenFile(dataDir / "prefs.db");
    if (!prefs) {
        error = "the saved game \"" + (dataDir / "prefs.db").string() +
                "\" cannot be used now (see the log line above); it is left untouched";
        return nullptr;
    }
    engine::PreferenceStore::SetCurrent(prefs.get());
    // A world of 0 or less means none was requested, and the stored one stays. Developers skip the
    // lock check.
    if (options.world > 0 && !options.developer) {
        error = WorldLockRefusal(options.world);
        if (!error.empty()) {
            // The store is destroyed on return, so the current pointer must not be left on it.
            engine::PreferenceStore::SetCurrent(nullptr);
            return nullptr;
        }
    }
    if (options.world > 0) prefs->SetInt(PrefKeys::World, options.world);
    // Ownership moves into the session but the store object itself stays in place, so the pointer
    // set above remains valid.
    std::unique_ptr<GameSession> session(
        new GameSession(std::move(prefs), options.startTimeMs.value_or(NowUtcMilliseconds())));
    // These tallies belong to the process; clearing them keeps an earlier session's figures out of
    // this report.
    GameGAEvent::Clear();
    AnalyticsLog::Open(dataDir / "analytics.jsonl");
    VisitTally::Clear();
    engine::Engine& engine = *session->engine_;
    // Seeded before the first scene loads, so that its random draws already follow the chosen
    // seed.
    engine.random().Seed(options.seed);
    SetUpLayerCollisions();
    engine.SetPreferenceStore(session->prefs_.get());
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    GameSession& held = *session;
    // Both handlers refer to this session. Finish clears the first, and the second goes with the
    // engine. They are set before LoadScene so that a failure there is caught.
    DataCenter::fatalHandler = [&held](const std::string& message) { held.Refuse(message); };
    engine.scenes().sceneLoadFailed.push_back(
        [&held](const std::string& scene, const std::string& reason) {
            held.Refuse("the scene \"" + scene + "\" " + reason);
        });
    engine.scenes().LoadScene(options.developer && options.demo ? kDemoScene : kStartScene);
    return session;
}

GameSession::GameSession(std::unique_ptr<engine::PreferenceStore> prefs,
                         std::int64_t startUtcMilliseconds)
    : prefs_(std::move(prefs)),
      clock_(startUtcMilliseconds),
      installedClock_(clock_),
      recorder_(std::make_unique<RunRecorder>(report_)),
      engine_(std::make_unique<engine::Engine>()) {}

GameSession::~GameSession() {
    Finish();
}

// The first reason is kept, as later failures may merely follow from it.
void GameSession::Refuse(const std::string& reason) {
    if (refusal_.empty()) refusal_ = "the game cannot be played: " + reason;
}

// The clock moves before the engine, so the frame sees the new time. Frame length and clock step
// are separate and may differ. Nothing happens after Finish or a refusal.
void GameSession::StepFrame(double frameSeconds, double clockSeconds) {
    if (finished_ || !refusal_.empty()) return;
    clock_.Advance(clockSeconds);
    engine_->StepFrame(static_cast<float>(frameSeconds));
    // A new play period from now: without it the clock would go on from the stamp of the last
    // session's focus and count the time away as play.
    if (!focused_ && App::IsInitialized() && App::Instance().IsStart) {
        focused_ = true;
        engine_->SetApplicationFocus(true);
    }
    recorder_->AfterFrame(*engine_);
    gameSeconds_ += frameSeconds;
}

// fps must be positive. The frame count is rounded, so 2.5 seconds at 30 fps gives 75 frames. A
// refusal ends the loop early, and the result is the number of frames counted until then.
long long GameSession::PlayFrames(double seconds, int fps) {
    const double frameSeconds = 1.0 / fps;
    const long long frames = std::llround(seconds * fps);
    engine::TimeState& time = engine_->time();
    long long played = 0;
    for (; played < frames && refusal_.empty(); ++played) {
        // Read each frame: the game may change the time scale.
        const double scaledSeconds = frameSeconds * time.timeScale;
        // The limits are raised, never lowered, so that a long frame is not cut short. At 30 fps,
        // time scale 2 and fixed steps of 0.02, a frame spans about 0.067 seconds, or 3.33 steps;
        // rounding up and adding one allows 5.
        time.maximumDeltaTime = std::max(time.maximumDeltaTime, static_cast<float>(frameSeconds));
        time.maxFixedStepsPerFrame =
            std::max(time.maxFixedStepsPerFrame,
                     static_cast<int>(std::ceil(scaledSeconds / time.fixedDeltaTime)) + 1);
        StepFrame(frameSeconds);
    }
    return played;
}

// The order matters: the recorder reads the scene before it is gone, quitting lets the game save,
// and the store is committed and fingerprinted after the engine has ended, so the checksum covers
// those last writes. A second call, such as the destructor's, returns the same report.
RunReport GameSession::Finish() {
    if (finished_) return report_;
    finished_ = true;
    DataCenter::fatalHandler = nullptr;
    recorder_->BeforeQuit(*engine_);
    report_.gameSeconds = gameSeconds_;
    engine_->SetApplicationFocus(false);
    if (!engine_->quitRequested()) engine_->Quit();  // the game may have quit itself
    engine_.reset();
    AnalyticsLog::Close();
    prefs_->Commit();
    report_.savedStateChecksum = prefs_->Fingerprint();
    engine::PreferenceStore::SetCurrent(nullptr);
    report_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    return report_;
}

}  // namespace game
