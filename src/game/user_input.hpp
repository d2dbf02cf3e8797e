#pragma once

#include <functional>

#include "engine/math.hpp"

// The input adapter of a world scene: turns the pointer (the mouse, or the first touch when there
// are touches) into start, move, stationary and end calls with the screen position, skipping
// pointers over screen controls. Polled once per frame by the game controller.
class UserInput {
  public:
    using Control = std::function<void(engine::Vector2)>;

    bool moving = false;      // a mouse press is being tracked
    engine::Vector3 prevPos;  // the mouse position of the previous frame
    float threshold = 1;      // a held mouse that moved less than this (pixels) is stationary
    Control controlStart, controlMove, controlStationary, controlEnd;  // each may be empty

    UserInput(Control start, Control move, Control stationary, Control end);
    UserInput(Control start, Control move, Control end);

    void UserControl();

  private:
    void ReadMouse();
    void ReadFirstTouch();
    static void Call(const Control& control, engine::Vector2 position);
};
