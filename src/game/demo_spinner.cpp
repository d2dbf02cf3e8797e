/*
 * Turns the object by a small angle in each fixed step.
 */
#include "game/demo_spinner.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"

namespace game {

void DemoSpinner::FixedUpdate() {
    float step = degreesPerSecond * engine::Time::deltaTime();
    transform().Rotate({0, step, 0});
    // Kept as a fraction: 90 degrees add 0.25.
    turns_ += step / 360.0;
}

void DemoSpinner::RegisterType() {
    engine::ComponentRegistry::Register<DemoSpinner>("DemoSpinner");
}

}  // namespace game
