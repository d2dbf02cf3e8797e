#pragma once

#include "engine/engine.hpp"
#include "engine/ray.hpp"

namespace engine {

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
};

// The size of the screen in pixels, a phone in portrait (1080 x 1920) unless set otherwise, and
// how long the device may sit idle before its screen dims. The headless platform only records the
// latter.
struct ScreenState final : EngineSubsystem {
    explicit ScreenState(Engine&) {}
    int width = 1080;
    int height = 1920;
    int sleepTimeout = SleepTimeout::kSystemSetting;
};

class Screen {
  public:
    static int width() { return State().width; }
    static int height() { return State().height; }
    // Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height);
    // The part of the screen clear of what the device reserves, in pixels from the lower-left
    // corner, as the video driver gives it, within the screen; the whole screen when the driver
    // reserves nothing.
    static Rect safeArea();

    // Seconds of idling before the screen dims, or a SleepTimeout value.
    static int sleepTimeout() { return State().sleepTimeout; }
    static void SetSleepTimeout(int value) { State().sleepTimeout = value; }

  private:
    static ScreenState& State() { return Engine::Current().Subsystem<ScreenState>(); }
};

}  // namespace engine
