/*
 * Reads and sets the clocks of the current engine; nothing is stored here, so the values follow
 * whichever engine is current.
 */
#include "engine/time.hpp"

#include "engine/engine.hpp"

namespace engine {

namespace {
TimeState& State() {
    return Engine::Current().time();
}
}  // namespace

// Code shared by frame and fixed updates can call this in both: the flag picks the step that
// applies.
float Time::deltaTime() {
    const TimeState& t = State();
    return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
// A negative scale becomes 0.
void Time::set_timeScale(float scale) {
    State().timeScale = scale < 0 ? 0 : scale;
}
float Time::time() {
    const TimeState& t = State();
    // The clocks add up in double; only the value handed out is narrowed.
    return static_cast<float>(t.inFixedTimeStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
long long Time::frameCount() {
    return State().frameCount;
}
int Time::targetFrameRate() {
    return State().targetFrameRate;
}
void Time::set_targetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

}  // namespace engine
