#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// The demo scene's movers of a controllable character: two driven by touches (a joystick or a
// drag, and a plain follower) and one by the keyboard, seen through a camera.

enum class MoveType { Rocker = 0, Rrag = 1 };

// Content gives the kind as its number.
inline void ReadValue(const engine::json::Json& j, MoveType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// Moves and turns its object by a touch: as a joystick (the start point stays) or a drag (the
// start point follows the finger), faster past `radius` pixels from the start point.
class PlayerMove : public engine::Cloneable<PlayerMove> {
  public:
    MoveType moveType = MoveType::Rocker;
    float radius = 100;
    float speedCircleIn = 2, speedCircleOut = 5;  // units a second inside and past the radius
    engine::Vector2 lastMouseClickPos;
    engine::Vector3 playerOffsets;  // the step of the next fixed step

    template <class V>
    void Fields(V& v) {
        v("moveType", moveType);
        v("radius", radius);
        v("speedCircleIn", speedCircleIn);
        v("speedCircleOut", speedCircleOut);
    }

    void ControlStart(engine::Vector2 pos) { lastMouseClickPos = pos; }
    void ControlMove(engine::Vector2 pos);
    void ControlEnd(engine::Vector2) {}
    void FixedUpdate() override;
};

// Moves its object by the finger's offset from the touch's start point at each move.
class Player : public engine::Cloneable<Player> {
  public:
    engine::Vector2 lastMouseClickPos;

    void ControlStart(engine::Vector2 pos) { lastMouseClickPos = pos; }
    void ControlMove(engine::Vector2 pos);
    void ControlEnd(engine::Vector2) {}
};

// Walks its object with the arrow keys (or WASD) relative to a camera, turning it to face the
// walk.
class ThirdPlayerMove : public engine::Cloneable<ThirdPlayerMove> {
  public:
    float speed = 6, turnSpeed = 15;
    engine::Ref<engine::Transform> camTransform;
    float h = 0, v = 0;
    engine::Vector3 movement, camForward;

    template <class V>
    void Fields(V& f) {
        f("speed", speed);
        f("turnSpeed", turnSpeed);
        f("camTransform", camTransform);
    }

    void Update() override;
    // One frame of input axes `horizontal` and `vertical` over `dt` seconds.
    void Step(float horizontal, float vertical, float dt);
};
