#pragma once

#include "buildings/show_tween.hpp"
#include "engine/component.hpp"

// The curve-driven show tween of a screen or scene object. So far only the request to replay the
// show animation, which only counts its calls.
class UIAnimation : public engine::Cloneable<UIAnimation, ShowTween> {
  public:
    int showCount = 0;

    void ShowAnimation(float /*waitTime*/) override { ++showCount; }

    static void RegisterType();
};
