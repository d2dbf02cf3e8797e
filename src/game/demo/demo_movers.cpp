/*
 * Moves characters over the ground plane, mapping screen x and y to world x and z. PlayerMove
 * turns a touch into one pending step that FixedUpdate consumes, Player shifts its object at once,
 * and ThirdPlayerMove walks by axes relative to a camera.
 */
#include "game/demo/demo_movers.hpp"

#include "engine/time.hpp"
#include "game/demo/demo_input.hpp"

namespace {

constexpr float kShortest = 1e-5f;

}  // namespace

void PlayerMove::ControlMove(engine::Vector2 pos) {
    const engine::Vector2 d = pos - lastMouseClickPos;
    const float step =
        (d.Magnitude() > radius ? speedCircleOut : speedCircleIn) * engine::Time::fixedDeltaTime();
    const engine::Vector3 direction(d.x, 0, d.y);
    // A near-zero direction has no heading to normalize, so it gives no step.
    playerOffsets =
        direction.Magnitude() < kShortest ? engine::Vector3() : direction.Normalized() * step;
    // Makes the next offset count from this point; a rocker keeps measuring from the first touch.
    if (moveType == MoveType::Rrag) lastMouseClickPos = pos;
}

void PlayerMove::FixedUpdate() {
    if (playerOffsets.Magnitude() < kShortest) return;
    engine::Transform& self = transform();
    self.set_rotation(engine::Quaternion::LookRotation(playerOffsets));
    self.Translate(playerOffsets);
    // Cleared so that one touch move yields one step.
    playerOffsets = engine::Vector3();
}

void Player::ControlMove(engine::Vector2 pos) {
    transform().Translate({pos.x - lastMouseClickPos.x, 0, pos.y - lastMouseClickPos.y});
}

void ThirdPlayerMove::Update() {
    Step(demo_input::Horizontal(), demo_input::Vertical(), engine::Time::deltaTime());
}

void ThirdPlayerMove::Step(float horizontal, float vertical, float dt) {
    h = horizontal;
    v = vertical;
    const engine::Transform* cam = camTransform.get();
    const engine::Vector3 right = cam ? cam->right() : engine::Vector3::Right();
    movement = right * h + camForward * v;
    transform().Translate(movement * (speed * dt));
    if (h == 0 && v == 0) return;
    // Right crossed with world up is a level forward, whatever the camera's pitch.
    camForward = engine::Vector3::Cross(right, engine::Vector3::Up());
    const engine::Vector3 look = right * h + camForward * v;
    if (look.Magnitude() < kShortest) return;
    transform().set_rotation(engine::Quaternion::Slerp(
        transform().rotation(), engine::Quaternion::LookRotation(look, engine::Vector3::Up()),
        turnSpeed * dt));
}
