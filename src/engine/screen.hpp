#pragma once

#include "engine/engine.hpp"

namespace engine {

// The size of the screen in pixels; a phone in portrait (1080 x 1920) unless set otherwise.
struct ScreenState final : EngineSubsystem {
    explicit ScreenState(Engine&) {}
    int width = 1080;
    int height = 1920;
};

class Screen {
  public:
    static int width() { return State().width; }
    static int height() { return State().height; }
    // Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height);

  private:
    static ScreenState& State() { return Engine::Current().Subsystem<ScreenState>(); }
};

}  // namespace engine
