#include "engine/smooth_damp.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// From rest, a critically damped spring leaves (1 + wt) e^(-wt) of the distance after t seconds,
// with w = 2 / smoothTime; the steps must follow that curve and never pass the target.
TEST(SmoothDampTest, FollowsTheCriticallyDampedCurveWithoutPassingTheTarget) {
    const Vector3 start(0, 0, 0), target(10, -4, 2);
    const float initial = Vector3::Distance(start, target);
    for (float smoothTime : {0.025f, 0.3f, 1.0f}) {
        Vector3 position = start, velocity;
        float lastDistance = initial;
        const float omega = 2.0f / smoothTime;
        for (int frame = 1; frame <= 240; ++frame) {
            position = SmoothDamp(position, target, velocity, smoothTime, kFrame);
            const float distance = Vector3::Distance(position, target);
            ASSERT_LE(distance, lastDistance) << "smoothTime " << smoothTime << " frame " << frame;
            ASSERT_GE(Vector3::Dot(target - start, target - position), 0.0f)
                << "passed the target, smoothTime " << smoothTime << " frame " << frame;
            lastDistance = distance;
            const float t = frame * kFrame;
            const float expected = initial * (1 + omega * t) * std::exp(-omega * t);
            EXPECT_NEAR(distance, expected, 0.02f * initial + 1e-4f)
                << "smoothTime " << smoothTime << " t " << t;
        }
    }
}

// A spring coming in fast would pass the target within one step: it stops on it instead.
TEST(SmoothDampTest, AFastArrivalStopsOnTheTarget) {
    Vector3 velocity(1000, 0, 0);
    const Vector3 target(5, 0, 0);
    EXPECT_EQ(SmoothDamp({0, 0, 0}, target, velocity, 0.3f, 0.1f), target);
    EXPECT_EQ(velocity, Vector3::Zero());
}

TEST(SmoothDampTest, MaxSpeedCapsEveryStep) {
    Vector3 position, velocity;
    const float maxSpeed = 3;
    for (int frame = 0; frame < 120; ++frame) {
        Vector3 next = SmoothDamp(position, {100, 0, 0}, velocity, 0.2f, kFrame, maxSpeed);
        EXPECT_LE(Vector3::Distance(position, next), maxSpeed * kFrame * 1.0001f) << frame;
        position = next;
    }
    EXPECT_GT(position.x, 0.9f * maxSpeed * 120 * kFrame - 1);  // and it does move near the cap
}

TEST(SmoothDampTest, NoTimeOrNoSmoothTimeGivesFiniteSteps) {
    Vector3 velocity(1, 2, 3);
    EXPECT_EQ(SmoothDamp({1, 1, 1}, {4, 4, 4}, velocity, 0.3f, 0.0f), Vector3(1, 1, 1));
    EXPECT_EQ(velocity, Vector3(1, 2, 3));

    velocity = {};
    Vector3 next = SmoothDamp({1, 1, 1}, {4, 4, 4}, velocity, 0.0f, kFrame);
    EXPECT_TRUE(std::isfinite(velocity.x));
    EXPECT_NEAR(Vector3::Distance(next, {4, 4, 4}), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
