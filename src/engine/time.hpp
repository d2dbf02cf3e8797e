#pragma once

namespace engine {

// The engine's clocks, advanced by the frame loop. Inside a fixed step deltaTime() is the fixed
// step. Real time here is the unscaled time fed to the loop, so headless runs are repeatable.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedTimeStep = false;
    int targetFrameRate = -1;
    int maxFixedStepsPerFrame = 8;
};

// Static view of the current engine's clocks, in the form game code reads them.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void set_timeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static long long frameCount();
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
};

}  // namespace engine
