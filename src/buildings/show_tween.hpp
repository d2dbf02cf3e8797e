#pragma once

#include "engine/component.hpp"

// The show tween of a scene object, as the building models replay it; the UI's animation
// component implements it.
class ShowTween : public engine::Component {
  public:
    virtual void ShowAnimation(float waitTime) = 0;
};
