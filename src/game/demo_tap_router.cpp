/*
 * Casts a ray through the pointer when the primary button is released and bounces what it hits; a
 * release over the UI, a missing main camera or a miss returns before the tap is counted.
 */
#include "game/demo_tap_router.hpp"

#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_system.hpp"

namespace game {

void DemoTapRouter::Update() {
    using engine::Input;
    if (!Input::GetMouseButtonUp(0) || engine::EventSystem::IsPointerOverGameObject()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit,
                                  maxDistance, layerMask))
        return;
    ++taps_;
    engine::Transform& tapped = *hit.transform();
    engine::LogInfo("tapped " + tapped.gameObject().name());
    // A bounce still running is finished first, so quick taps don't punch from a scale caught
    // midway.
    engine::tweens::Complete(tapped);
    engine::tweens::PunchScale(tapped, {0.2f, 0.2f, 0.2f}, 0.3f);
}

void DemoTapRouter::RegisterType() {
    engine::ComponentRegistry::Register<DemoTapRouter>("DemoTapRouter");
}

}  // namespace game
