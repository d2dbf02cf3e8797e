/*
 * Turns mouse movement, object movement and animation events into what the demo scene shows.
 * Cam360View, PreviewObject and Trail_offset keep the previous frame's reading in a field and work
 * from its difference to the current one. AnimationEventSetting copies its effects into a map by
 * id at start, and the handler bound in RegisterDemoTypes looks ids up there.
 */
#include "game/demo/demo_views.hpp"

#include <algorithm>
#include <string>

#include "engine/animation_event.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "game/demo/demo_input.hpp"
#include "game/demo/demo_movers.hpp"

namespace {

constexpr int kRightButton = 1, kLeftButton = 0;
constexpr float kMouseFactor = 0.02f;
constexpr float kDragTurn = -0.1f;

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

// Only a single turn is taken off: with limits -50 and 50, 370 becomes 10, but 725 becomes 365 and
// then 50. std::clamp needs min not above max.
float Cam360View::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void Cam360View::Start() {
    const engine::Vector3 angles = transform().eulerAngles();
    x = angles.y;
    y = angles.x;
    lastMouse_ = engine::Input::mousePosition();
}

void Cam360View::LateUpdate() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 moved = demo_input::MouseAxes(Flat(mouse) - Flat(lastMouse_));
    // Renewed with the button up as well, so a press starts turning from where the mouse is,
    // without a jump.
    lastMouse_ = mouse;
    Orbit(moved, demo_input::ScrollWheel(), engine::Input::GetMouseButton(kRightButton),
          engine::Time::deltaTime());
}

void Cam360View::Orbit(engine::Vector2 mouse, float scroll, bool turning, float dt) {
    const engine::Transform* around = target.get();
    if (!around) return;
    if (turning) {
        x += mouse.x * xSpeed * kMouseFactor;
        y -= mouse.y * ySpeed * kMouseFactor;
        y = ClampAngle(y, yMinLimit, yMaxLimit);
    }
    // Zooming needs no button. A scroll of 0.1 with mSpeed 10 takes a distance of 10 to 9.
    distance = std::clamp(distance - scroll * mSpeed, minDistance, maxDistance);
    const engine::Quaternion goal = engine::Quaternion::Euler(y, x, 0);
    // The offset runs along the goal's own -z, so a camera with that rotation faces the target
    // from `distance` units behind.
    const engine::Vector3 at = around->position() + goal * engine::Vector3(0, 0, -distance);
    engine::Transform& self = transform();
    if (needDamping) {
        // dt * damping is the share of the remaining way: 0.02 s with damping 5 covers a tenth.
        self.set_rotation(engine::Quaternion::Slerp(self.rotation(), goal, dt * damping));
        self.set_position(engine::Vector3::Lerp(self.position(), at, dt * damping));
    } else {
        self.set_rotation(goal);
        self.set_position(at);
    }
}

void PreviewObject::Update() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (AutoRotate) {
        transform().Rotate({0, -sensity, 0});
    } else if (engine::Input::GetMouseButton(kLeftButton)) {
        mPosDelta = mouse - mPrevPos;
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 right =
            camera ? camera->transform().right() : engine::Vector3::Right();
        // The dot product keeps the part of the drag along the camera's right axis. With an
        // unturned camera and sensity 1, 10 pixels to the right give 10 * 1 * -0.1, a turn of -1
        // degree.
        const float along = mPosDelta.x * right.x + mPosDelta.y * right.y + mPosDelta.z * right.z;
        transform().Rotate({0, along * sensity * kDragTurn, 0});
    }
    mPrevPos = mouse;
}

void Trail_offset::Start() {
    lowpos = transform().position();
}

void Trail_offset::Update() {
    poslow = lowpos;
    lowpos = posnew = transform().position();
    // A length is never negative, so moving back scrolls on too: 3 units out and 3 back add 6.
    dis = (poslow - posnew).Magnitude();
    offsetSize += dis;
    if (engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>())
        renderer->material().SetFloat("_offset_U", offsetSize * offset);
}

void CameraDepthMode::Start() {
    if (engine::Camera* camera = engine::Camera::main())
        camera->depthTextureMode = engine::DepthTextureMode::Depth;
}

void AnimationEventSetting::Start() {
    // Of entries that share an id, the last one stays.
    for (const EffectData& entry : effectData)
        effectDict[entry.id] = entry;
}

void AnimationEventSetting::CreateEvent(int id) {
    const auto found = effectDict.find(id);
    if (found == effectDict.end()) {
        engine::LogError("AnimationEventSetting: no effect " + std::to_string(id) + " on \"" +
                         gameObject().name() + "\"");
        return;
    }
    const EffectData& entry = found->second;
    engine::GameObject* made = entry.effect.Instantiate(&transform());
    if (!made) return;
    // Local values, as the effect is made under this object.
    made->transform().set_localPosition(entry.pos);
    made->transform().set_localEulerAngles(entry.rotation);
    made->transform().set_localScale(entry.scale);
    engine::Destroy(made, kEffectSeconds);
}

void RegisterDemoTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PlayerMove>("PlayerMove");
    ComponentRegistry::Register<Player>("Player");
    ComponentRegistry::Register<ThirdPlayerMove>("ThirdPlayerMove");
    ComponentRegistry::Register<Cam360View>("Cam360View");
    ComponentRegistry::Register<PreviewObject>("PreviewObject");
    ComponentRegistry::Register<Trail_offset>("Trail_offset");
    ComponentRegistry::Register<CameraDepthMode>("CameraDepthMode");
    ComponentRegistry::Register<AnimationEventSetting>("AnimationEventSetting");
    ComponentRegistry::Register<LevelManager>("LevelManager");
    engine::AnimationEventHandlers::Register<AnimationEventSetting>(
        "CreateEvent", [](AnimationEventSetting& setting, const engine::AnimationEvent& event) {
            setting.CreateEvent(event.intParameter);
        });
}
