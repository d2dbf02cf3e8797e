#pragma once

#include "engine/math.hpp"

// The input axes the demo movers read, made from the engine's keys and mouse: the arrow keys
// or WASD as -1, 0 or 1, a mouse move in axis units and the wheel's turn.
namespace demo_input {

float Horizontal();
float Vertical();
// A mouse move of `pixels`, a tenth of a unit per pixel.
engine::Vector2 MouseAxes(engine::Vector2 pixels);
float ScrollWheel();

}  // namespace demo_input
