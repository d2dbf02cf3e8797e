#pragma once

#include "buildings/show_tween.hpp"
#include "engine/component.hpp"

// A show tween that counts the plays asked of it, in place of the UI's animation.
class CountingShowTween : public engine::Cloneable<CountingShowTween, ShowTween> {
  public:
    int showCount = 0;
    void ShowAnimation(float /*waitTime*/) override { ++showCount; }
};
