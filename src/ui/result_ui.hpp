#pragma once

#include "engine/component.hpp"

// The result screen. So far only its opening, which only counts its calls.
class ResultUI : public engine::Cloneable<ResultUI> {
  public:
    int showCount = 0;

    void ShowResult() { ++showCount; }
};
