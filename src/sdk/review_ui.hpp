#pragma once

#include "engine/component.hpp"

// The store-review prompt. So far only its opening, which only counts its calls.
class ReviewUI : public engine::Cloneable<ReviewUI> {
  public:
    int showCount = 0;

    void ShowPanel() { ++showCount; }
};
