#pragma once

#include "engine/component.hpp"

// The input adapter that turns presses and drags into taps and camera pans. So far only the
// per-frame feed of the game controller, which only counts its calls.
class UserInput : public engine::Cloneable<UserInput> {
  public:
    int controlCount = 0;

    void UserControl() { ++controlCount; }
};
