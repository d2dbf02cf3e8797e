#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"

// The daily-login panel under the HUD. So far only what the HUD asks of it: whether it shows, and
// its opening, which logs that the panel is not built.
class DailyLogin : public engine::Cloneable<DailyLogin> {
  public:
    bool isShowPanel = false;  // the panel is on screen

    void InitDailyLogin() {}
    void ShowPanel();

    static void RegisterType();
};
