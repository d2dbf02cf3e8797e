#include "game/headless_run.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "engine/builtin_components.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/demo_panel.hpp"
#include "game/demo_spinner.hpp"
#include "game/demo_tap_router.hpp"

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

bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && end != text.c_str();
}

}  // namespace

RunSummary RunHeadless(const RunOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    engine::RegisterEngineComponents();
    DemoSpinner::RegisterType();
    DemoTapRouter::RegisterType();
    DemoPanel::RegisterType();

    std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::DefaultDataFolder("funeral-idle") : options.dataDir;
    auto prefs = engine::PreferenceStore::OpenFile(dataDir / "prefs.db");
    engine::PreferenceStore::SetCurrent(prefs.get());

    RunSummary summary;
    {
        engine::Engine engine;
        engine::Random::Global().Seed(options.seed);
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
        double number = 0;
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
            if (!ParseNumber(value(), number) || number < 0) {
                err << "--seconds needs a number of seconds >= 0\n";
                return 2;
            }
            options.seconds = number;
        } else if (arg == "--seed") {
            if (!ParseNumber(value(), number) || number < 0) {
                err << "--seed needs a whole number >= 0\n";
                return 2;
            }
            options.seed = static_cast<std::uint64_t>(number);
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
