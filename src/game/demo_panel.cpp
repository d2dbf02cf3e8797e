/*
 * Answers a click on the panel's button with a faster spinner and a fade, once Start has hooked
 * OnClick to that button.
 */
#include "game/demo_panel.hpp"

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

void DemoPanel::Start() {
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void DemoPanel::OnClick() {
    ++clicks_;
    engine::LogInfo("clicked " + button->gameObject().name());
    // The doubling compounds: from 90 degrees a second, three clicks reach 720.
    if (spinner) spinner->degreesPerSecond *= 2;
    if (auto* group = GetComponent<engine::CanvasGroup>())
        engine::tweens::Fade(*group, 0.5f, 0.25f).SetEase(engine::EaseType::OutQuad);
}

void DemoPanel::RegisterType() {
    engine::ComponentRegistry::Register<DemoPanel>("DemoPanel");
}

}  // namespace game
