#include "game/headless_run.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <system_error>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/demo_panel.hpp"
#include "game/demo_spinner.hpp"
#include "game/demo_tap_router.hpp"
#include "game/start_up.hpp"

namespace game {
namespace {

// Taps the sample scene's kiosk after one second and its panel's button after two.
void PlaySampleTaps() {
    engine::GameObject* kiosk = engine::GameObject::Find("Kiosk");
    engine::GameObject* button = engine::GameObject::Find("HUD/Panel/Button");
    engine::Camera* camera = engine::Camera::main();
    if (!kiosk || !button || !camera) return;
    const engine::Vector3 k = camera->WorldToScreenPoint(kiosk->transform().position());
    engine::Vector3 corners[4];
    button->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const engine::Vector3 b = (corners[0] + corners[2]) * 0.5f;  // screen space: world is pixels
    engine::InputScript script;
    script.Tap(1.0, {k.x, k.y}).Tap(2.0, {b.x, b.y});
    engine::Input::System().Play(std::move(script));
}

const char* const kHelp =
    "funeral_idle - an idle game about running a funeral business\n"
    "\n"
    "Options:\n"
    "  --help            show this text\n"
    "  --headless        run without a window (the only mode so far)\n"
    "  --seconds N       game time to simulate, as fast as the machine allows (default 60)\n"
    "  --seed N          seed of the random source (default 1)\n"
    "  --data-dir DIR    folder of the saved game (default $XDG_DATA_HOME/funeral-idle)\n"
    "  --scene NAME      scene to run (default Sample)\n";

// The longest span of game time one run simulates: a week.
constexpr double kMaxSeconds = 7 * 24 * 3600;

// A whole decimal number that fits the seed, with nothing before or after it.
bool ParseSeed(std::string_view text, std::uint64_t& seed) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, seed);
    return !text.empty() && error == std::errc() && last == end;
}

bool ParseSeconds(std::string_view text, double& seconds) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, seconds);
    return !text.empty() && error == std::errc() && last == end && std::isfinite(seconds) &&
           seconds >= 0 && seconds <= kMaxSeconds;
}

}  // namespace

RunSummary RunHeadless(const RunOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    RunSummary summary;
    const std::filesystem::path& resources = engine::Resources::Root();
    std::error_code ec;
    if (!std::filesystem::is_directory(resources, ec)) {
        summary.error = "the resource folder \"" + resources.string() +
                        "\" does not exist (FUNERAL_RESOURCES names the game's resources folder)";
        return summary;
    }
    if (!engine::Resources::Exists("Scenes/" + options.scene)) {
        summary.error = "unknown scene \"" + options.scene + "\": the resource folder \"" +
                        resources.string() + "\" has no \"Scenes/" + options.scene + "\"";
        return summary;
    }
    StartUpGame();
    DemoSpinner::RegisterType();
    DemoTapRouter::RegisterType();
    DemoPanel::RegisterType();

    std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::DefaultDataFolder("funeral-idle") : options.dataDir;
    auto prefs = engine::PreferenceStore::OpenFile(dataDir / "prefs.db");
    if (!prefs) {
        summary.error = "the saved game \"" + (dataDir / "prefs.db").string() +
                        "\" cannot be used now (see the log line above); it is left untouched";
        return summary;
    }
    engine::PreferenceStore::SetCurrent(prefs.get());

    {
        engine::Engine engine;
        engine.random().Seed(options.seed);
        engine.SetPreferenceStore(prefs.get());
        engine.scenes().LoadScene(options.scene);
        engine.StepFrame(0.0f);  // the load happens at the end of this frame
        PlaySampleTaps();
        engine.RunFor(options.seconds, 1.0f / 60.0f);
        if (auto* router = engine.FindObjectOfType<DemoTapRouter>()) summary.taps = router->taps();
        if (auto* panel = engine.FindObjectOfType<DemoPanel>()) summary.clicks = panel->clicks();
        summary.frames = engine.time().frameCount;
        summary.fixedSteps = engine.time().fixedStepCount;
        summary.gameSeconds = engine.time().time;
        summary.objects = engine.ObjectCount();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}

int RunCommandLine(const std::vector<std::string_view>& args, std::ostream& out,
                   std::ostream& err) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        auto value = [&] { return std::string(args[++i]); };
        if (arg == "--help" || arg == "-h") {
            out << kHelp;
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if ((arg == "--seconds" || arg == "--seed" || arg == "--data-dir" ||
                    arg == "--scene") &&
                   !hasValue) {
            err << arg << " needs a value\n";
            return 2;
        } else if (arg == "--seconds") {
            if (const std::string text = value(); !ParseSeconds(text, options.seconds)) {
                err << "--seconds needs a number of seconds from 0 to " << kMaxSeconds
                    << " (a week), not \"" << text << "\"\n";
                return 2;
            }
        } else if (arg == "--seed") {
            if (const std::string text = value(); !ParseSeed(text, options.seed)) {
                err << "--seed needs a whole number from 0 to "
                    << std::numeric_limits<std::uint64_t>::max() << ", not \"" << text << "\"\n";
                return 2;
            }
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--scene") {
            options.scene = value();
        } else {
            err << "unknown option " << arg << " (try --help)\n";
            return 2;
        }
    }
    const RunSummary s = RunHeadless(options);
    if (!s.error.empty()) {
        err << "funeral_idle: " << s.error << "\n";
        return 1;
    }
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames %lld, fixed steps %lld, game time %.2f s, objects %zu, taps %d, clicks "
                  "%d, wall time %.3f s\n",
                  s.frames, s.fixedSteps, s.gameSeconds, s.objects, s.taps, s.clicks,
                  s.wallSeconds);
    out << line;
    return 0;
}

}  // namespace game
