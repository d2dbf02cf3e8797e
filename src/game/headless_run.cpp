#include "game/headless_run.hpp"

#include <chrono>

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

}  // namespace

RunSummary RunHeadless(const RunOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    StartUpGame();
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

}  // namespace game
