#pragma once

#include "engine/component.hpp"

// The settings panel. So far only its opening, which only counts its calls.
class SettingsUI : public engine::Cloneable<SettingsUI> {
  public:
    int showCount = 0;

    void Show() { ++showCount; }
};
