/*
 * Turns held keys and mouse movement into axis values for the demo movers, reading the engine's
 * input at the moment of the call and keeping no state.
 */
#include "game/demo/demo_input.hpp"

#include "engine/input/input.hpp"

namespace demo_input {

namespace {

constexpr float kMouseUnit = 0.1f;  // pixels to axis units

float Axis(engine::KeyCode minus, engine::KeyCode minusAlt, engine::KeyCode plus,
           engine::KeyCode plusAlt) {
    using engine::Input;
    const bool down = Input::GetKey(minus) || Input::GetKey(minusAlt);
    const bool up = Input::GetKey(plus) || Input::GetKey(plusAlt);
    // Opposite keys cancel to 0, and holding both keys of one direction still gives 1, since each
    // side is reduced to a yes or no first.
    return static_cast<float>(up) - static_cast<float>(down);
}

}  // namespace

float Horizontal() {
    using engine::KeyCode;
    return Axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
}

float Vertical() {
    using engine::KeyCode;
    return Axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
}

engine::Vector2 MouseAxes(engine::Vector2 pixels) {
    return pixels * kMouseUnit;
}

float ScrollWheel() {
    return engine::Input::mouseScrollDelta().y * kMouseUnit;
}

}  // namespace demo_input
