/*
 * Flies a second camera with two on-screen sticks while the game camera is off. SetFreeShow
 * switches the mode and takes over the game camera's pose. FreeRock turns pointer events into the
 * knob's offset from its pad, and while it is held its Update passes that offset and the pad's
 * radius to CameraMove or CameraRota. The angles live in nowrota between frames, so SetFreeShow
 * has to fill it before the first turn.
 */
#include "game/free_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "game/camera_manager.hpp"

namespace {

constexpr float kMoveDeadZone = 0.3f;
constexpr float kTurnDeadZone = 0.2f;

// A unit vector, or zero for a stick too short to divide by its length.
engine::Vector2 Direction(engine::Vector2 stick) {
    const float length = stick.Magnitude();
    return length > 1e-5f ? stick * (1 / length) : engine::Vector2();
}

// Euler angles read back in [0, 360); a pitch above 180 is the same turn below 0.
float SignedAngle(float degrees) {
    // 350 becomes -10, which fits a pitch range of -80 to 80; left at 350 it would be clamped to
    // 80 on the first turn.
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void FreeCamera::RegisterType() {
    engine::ComponentRegistry::Register<FreeCamera>("FreeCamera");
    engine::ComponentRegistry::Register<FreeRock>("FreeRock");
}

FreeCamera* FreeCamera::Ins() {
    return engine::FindObjectOfType<FreeCamera>(true);
}

void FreeCamera::SetFreeShow(bool on) {
    StartFreeCamera = on;
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(on);
    CameraManager* game = CameraManager::Existing();
    if (game) game->SetNoShow(on);
    // The frame is drawn through the main camera alone: the rig's camera, tagged as one, takes
    // over while the game camera is off.
    if (game && game->camera) game->camera->set_enabled(!on);
    if (engine::Camera* flown = FreeCameraObject.get()) {
        if (game && game->camera) {
            const engine::Transform& pose = game->camera->transform();
            flown->transform().set_position(pose.position());
            flown->transform().set_eulerAngles(pose.eulerAngles());
        }
        nowmove = flown->transform().position();
        const engine::Vector3 angles = flown->transform().eulerAngles();
        nowrota = {SignedAngle(angles.x), angles.y, angles.z};
    }
    // The parent is switched, not the sticks themselves, since Update sets those from IsShowRocker
    // while the mode is on.
    if (engine::GameObject* sticks = panel.get())
        if (engine::Transform* container = sticks->transform().parent())
            container->gameObject().SetActive(on);
}

void FreeCamera::Update() {
    if (!StartFreeCamera) return;
    if (engine::GameObject* sticks = panel.get()) sticks->SetActive(IsShowRocker);
}

void FreeCamera::CameraMove(engine::Vector2 stick, float radius) {
    engine::Camera* flown = FreeCameraObject.get();
    // The box needs two corners, the low one first, as std::clamp relies on that order.
    if (!flown || MoveLimit.size() < 2) return;
    const engine::Vector2 d = Direction(stick);
    const float zone = kMoveDeadZone * radius;
    // Each axis has to leave the dead zone by itself, while its share comes from the whole stick:
    // at radius 100 a stick of (80, 20) gives s about 0.97 and f 0, as 20 is not above 30.
    const float f = std::abs(stick.y) > zone ? d.y : 0;
    const float s = std::abs(stick.x) > zone ? d.x : 0;
    engine::Transform& pose = flown->transform();
    const float step = MoveSpeed * engine::Time::deltaTime();
    engine::Vector3 p = pose.position() + pose.forward() * (f * step) + pose.right() * (s * step);
    p.x = std::clamp(p.x, MoveLimit[0].x, MoveLimit[1].x);
    p.y = std::clamp(p.y, MoveLimit[0].y, MoveLimit[1].y);
    p.z = std::clamp(p.z, MoveLimit[0].z, MoveLimit[1].z);
    pose.set_position(p);
    nowmove = p;
}

void FreeCamera::CameraRota(engine::Vector2 stick, float radius) {
    engine::Camera* flown = FreeCameraObject.get();
    if (!flown || RotaXLimit.size() < 2) return;
    const engine::Vector2 d = Direction(stick);
    const float zone = kTurnDeadZone * radius;
    const float step = RotaSpeed * engine::Time::deltaTime();
    if (std::abs(stick.y) > zone) nowrota.x -= d.y * step;
    if (std::abs(stick.x) > zone) nowrota.y += d.x * step;
    // The pitch is clamped in nowrota, not read back from the transform, where -10 would return as
    // 350.
    nowrota.x = std::clamp(nowrota.x, RotaXLimit[0], RotaXLimit[1]);
    flown->transform().set_eulerAngles(nowrota);
}

void FreeRock::Start() {
    if (const engine::RectTransform* pad = rockerBg.get()) {
        radius = pad->size().x / 2;
        const engine::Vector3 home = pad->transform().position();
        // The pad's resting place, to which OnEndDrag returns it.
        EndPos = {home.x, home.y};
    }
    freeCamera = FreeCamera::Ins();
}

void FreeRock::Update() {
    if (!IsStart) return;
    FreeCamera* camera = freeCamera.get();
    if (!camera) return;
    if (IsMove)
        camera->CameraMove(Stick(), radius);
    else
        camera->CameraRota(Stick(), radius);
}

void FreeRock::OnPointerDown(engine::PointerEventData& data) {
    IsStart = true;
    if (engine::RectTransform* pad = rockerBg.get())
        pad->transform().set_position({data.position.x, data.position.y, 0});
    // The pad's centre, from which Limit works out the pad's next place.
    oldpos = data.position;
}

void FreeRock::OnDrag(engine::PointerEventData& data) {
    engine::RectTransform* knob = rocker.get();
    if (!knob) return;
    knob->transform().set_position({data.position.x, data.position.y, 0});
    Limit(*knob);
}

void FreeRock::OnEndDrag(engine::PointerEventData&) {
    IsStart = false;
    engine::RectTransform* pad = rockerBg.get();
    if (!pad) return;
    if (engine::RectTransform* knob = rocker.get()) {
        const engine::Vector3 centre = pad->transform().position();
        knob->transform().set_position({centre.x, centre.y, 0});
    }
    pad->transform().set_position({EndPos.x, EndPos.y, 0});
}

engine::Vector2 FreeRock::Stick() const {
    const engine::RectTransform* knob = rocker.get();
    const engine::RectTransform* pad = rockerBg.get();
    // A missing part reads as a stick at rest, which no dead zone lets through.
    if (!knob || !pad) return {};
    const engine::Vector3 k = knob->transform().position(), c = pad->transform().position();
    return {k.x - c.x, k.y - c.y};
}

void FreeRock::Limit(engine::RectTransform& knob) {
    engine::RectTransform* pad = rockerBg.get();
    if (!pad) return;
    const engine::Vector2 p = Stick();
    const float length = p.Magnitude();
    // The test for 0 keeps a centred knob from dividing by zero when the radius is 0.
    if (length < radius || length <= 0) return;
    const engine::Vector2 rim = p * (radius / length);
    // With radius 50, the pad at (100, 100) and the finger at (180, 100), rim is (50, 0): the pad
    // moves by 30 to (130, 100) and the knob stays at (180, 100), under the finger.
    const engine::Vector2 padAt = oldpos + (p - rim);
    pad->transform().set_position({padAt.x, padAt.y, 0});
    oldpos = padAt;
    // The knob sits on the rim of the pad's new place.
    knob.transform().set_position({padAt.x + rim.x, padAt.y + rim.y, 0});
}
