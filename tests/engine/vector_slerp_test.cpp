/*
 * Checks spherical interpolation of vectors, in which direction turns along the arc while length
 * blends linearly, including clamped t and inputs without a usable angle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math.hpp"

namespace engine {
namespace {

TEST(VectorSlerp, TurnsAlongTheArcAndBlendsTheLength) {
    // The x and y of a unit vector at 45 degrees. Halfway from length 1 to length 3 is length 2,
    // hence 2 * h, about 1.414, on each axis.
    const float h = std::sqrt(0.5f);
    const struct {
        const char* label;
        Vector3 a, b;
        float t;
        Vector3 expected;
    } cases[] = {
        {"start", {1, 0, 0}, {0, 2, 0}, 0.0f, {1, 0, 0}},
        {"end", {1, 0, 0}, {0, 2, 0}, 1.0f, {0, 2, 0}},
        {"half a right angle, length halfway", {1, 0, 0}, {0, 3, 0}, 0.5f, {2 * h, 2 * h, 0}},
        {"t below 0 is the start", {1, 0, 0}, {0, 1, 0}, -1.0f, {1, 0, 0}},
        {"t above 1 is the end", {1, 0, 0}, {0, 1, 0}, 2.0f, {0, 1, 0}},
        {"same direction is a straight line", {1, 0, 0}, {3, 0, 0}, 0.5f, {2, 0, 0}},
        {"from zero is a straight line", {0, 0, 0}, {0, 0, 4}, 0.25f, {0, 0, 1}},
        {"to zero is a straight line", {0, 4, 0}, {0, 0, 0}, 0.5f, {0, 2, 0}},
    };
    for (const auto& c : cases) {
        Vector3 got = Vector3::Slerp(c.a, c.b, c.t);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.label;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.label;
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f) << c.label;
    }
}

TEST(VectorSlerp, OppositeDirectionsTurnThroughAPerpendicularKeepingTheLength) {
    // Opposite vectors do not define a plane to turn in, so any perpendicular will do. The checks
    // fix only the length and the right angle, not which way it turns.
    Vector3 half = Vector3::Slerp({2, 0, 0}, {-2, 0, 0}, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(half, {1, 0, 0}), 0.0f, 1e-4f);
    Vector3 end = Vector3::Slerp({2, 0, 0}, {-2, 0, 0}, 1.0f);
    EXPECT_NEAR(end.x, -2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
