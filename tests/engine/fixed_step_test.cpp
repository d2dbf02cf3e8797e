/*
 * Checks how many fixed steps a frame runs and what the clocks show during and after it. Each
 * frame adds its scaled time to a store that is paid out in steps of 0.02 s, at most eight per
 * frame. Components count or sample these steps through FixedUpdate, and the tests compare them
 * with the engine's time values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"

namespace engine {
namespace {

struct FixedCounter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

struct FixedStepCase {
    const char* name;
    std::vector<float> frames;
    float timeScale;
    int expected;
};

TEST(FixedSteps, CountFollowsScaledTimeAndTheCatchUpCap) {
    // What is left after whole steps carries over: four frames of 0.015 s make 0.06 s, or 3 steps.
    // Time beyond the cap does not: 0.3 s holds 15 steps, 8 run, and the next 0.02 s adds one,
    // giving 9.
    const FixedStepCase cases[] = {
        {"one step per 0.02 s frame", {0.02f, 0.02f, 0.02f}, 1.0f, 3},
        {"half-size frames pay every other frame", {0.01f, 0.01f, 0.01f, 0.01f}, 1.0f, 2},
        {"time carries over between frames", {0.015f, 0.015f, 0.015f, 0.015f}, 1.0f, 3},
        {"time scale 0 stops fixed steps", {0.02f, 0.02f, 0.1f}, 0.0f, 0},
        {"time scale 2 doubles them", {0.02f, 0.02f}, 2.0f, 4},
        {"a long frame is capped at eight steps", {0.3f}, 1.0f, 8},
        {"the backlog beyond the cap is dropped", {0.3f, 0.02f}, 1.0f, 9},
        {"frames beyond the maximum frame time are clamped", {1.0f}, 1.0f, 8},
    };
    for (const auto& c : cases) {
        // A new engine for each case starts with no stored time, so no remainder leaks into the
        // next count.
        Engine e;
        auto& counter = GameObject::Create("c").AddComponent<FixedCounter>();
        e.time().timeScale = c.timeScale;
        // A frame of zero length adds no time, so it leaves the step counts at 0.
        e.StepFrame(0.0f);  // Start
        for (float dt : c.frames)
            e.StepFrame(dt);
        EXPECT_EQ(counter.steps, c.expected) << c.name;
        EXPECT_EQ(e.time().fixedStepCount, c.expected) << c.name;
    }
}

TEST(FixedSteps, DeltaTimeInsideAFixedStepIsTheStep) {
    struct Probe : Component {
        float seen = 0;
        void FixedUpdate() override { seen = Time::deltaTime(); }
    };
    Engine e;
    auto& probe = GameObject::Create("p").AddComponent<Probe>();
    e.StepFrame(0.0f);
    e.StepFrame(0.05f);
    EXPECT_FLOAT_EQ(probe.seen, 0.02f);
    // After the fixed steps, deltaTime must return to the length of the frame.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
}

TEST(FixedSteps, TimeKeepsScaledAndUnscaledClocks) {
    Engine e;
    e.time().timeScale = 0.5f;
    e.RunFor(1.0, 0.1f);
    EXPECT_NEAR(e.time().time, 0.5, 1e-6);
    EXPECT_NEAR(e.time().unscaledTime, 1.0, 1e-6);
    // Real time here is the sum of the stepped frames, not the wall clock, so ten frames of 0.1 s
    // give 1.0 however fast the test runs.
    EXPECT_NEAR(e.time().realtimeSinceStartup, 1.0, 1e-6);
    EXPECT_EQ(e.time().frameCount, 10);
}

}  // namespace
}  // namespace engine
