#include "game/headless_run.hpp"

#include <chrono>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "game/demo_spinner.hpp"

namespace game {

RunSummary RunHeadless(const RunOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    DemoSpinner::RegisterType();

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
        prefs->SetInt("launch_count", prefs->GetInt("launch_count") + 1);
        engine.RunFor(options.seconds, 1.0f / 60.0f);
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

}  // namespace game
