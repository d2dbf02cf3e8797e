/*
 * Checks how a keyframe curve turns a time into a value: at the keys, between them, outside them
 * and for times that are not finite. Curves are built from keys of time, value, in tangent and out
 * tangent, or read from JSON, and then evaluated. The wrap mode matters only where a time falls
 * outside the span of the keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/curve.hpp"
#include "engine/json.hpp"

namespace engine {
namespace {

TEST(CurveTest, KeysGiveTheirValuesAndTangentsShapeTheSpanBetween) {
    // The keys are given out of order on purpose; evaluation needs them sorted by time.
    KeyframeCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys().front().time, 0.0f);  // sorted
    EXPECT_EQ(curve.Evaluate(0), 0.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 1.2f);
    EXPECT_EQ(curve.Evaluate(1), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.6f);  // flat tangents: symmetric between two keys

    KeyframeCurve line = KeyframeCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    KeyframeCurve steep({{0, 0, 0, 4}, {1, 1, 0, 0}});
    // Only the out tangent of 4 sets this apart from a flat start. With cubic Hermite weights the
    // value is 0.71875, against about 0.156 for flat tangents.
    EXPECT_GT(steep.Evaluate(0.25f), 0.5f);  // leaves the first key rising fast
    KeyframeCurve step({{0, 0, 0, INFINITY}, {1, 1, 0, 0}});
    // An infinite tangent makes the span a step: the first key's value holds until the next key is
    // reached.
    EXPECT_EQ(step.Evaluate(0.9f), 0.0f);
}

TEST(CurveTest, WrapModesDecideTheValueOutsideTheKeys) {
    struct Case {
        CurveWrapMode mode;
        float time, value;
    };
    // On this line value equals time from 0 to 2. Loop takes 2.5 to 2.5 - 2 = 0.5 and -0.5 to 1.5.
    // PingPong repeats every 4, so 3 runs back to 4 - 3 = 1.
    const Case cases[] = {
        {CurveWrapMode::Once, -1, 0},      {CurveWrapMode::Once, 3.5f, 2},
        {CurveWrapMode::Loop, 2.5f, 0.5f}, {CurveWrapMode::Loop, -0.5f, 1.5f},
        {CurveWrapMode::PingPong, 3, 1},   {CurveWrapMode::PingPong, 3.5f, 0.5f},
        {CurveWrapMode::PingPong, 4, 0},
    };
    for (const Case& c : cases) {
        KeyframeCurve curve = KeyframeCurve::Linear(0, 0, 2, 2);
        curve.set_wrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(CurveTest, TimesThatAreNotFiniteGiveAnEndKeyInEveryWrapMode) {
    for (CurveWrapMode mode : {CurveWrapMode::Once, CurveWrapMode::Loop, CurveWrapMode::PingPong}) {
        KeyframeCurve curve = KeyframeCurve::Linear(0, 1, 2, 3);
        curve.set_wrapMode(mode);
        // An infinite time has no usable remainder, so the repeating modes cannot wrap it and take
        // the last key, as Once does. Negative infinity and NaN take the first.
        EXPECT_EQ(curve.Evaluate(INFINITY), 3.0f) << static_cast<int>(mode);
        EXPECT_EQ(curve.Evaluate(-INFINITY), 1.0f) << static_cast<int>(mode);
        EXPECT_EQ(curve.Evaluate(NAN), 1.0f) << static_cast<int>(mode);
    }
}

TEST(CurveTest, ContentGivesKeysAndWrapMode) {
    KeyframeCurve curve;
    auto result = json::Read(R"({"keys": [{"time": 1, "value": 3}, {"time": 0, "value": 1}],
                                 "wrapMode": 1})",
                             curve);
    ASSERT_TRUE(result.ok()) << result.Describe();
    EXPECT_EQ(curve.wrapMode(), CurveWrapMode::Loop);
    EXPECT_EQ(curve.Evaluate(0), 1.0f);
    // The last key's own time is not wrapped: taking 1 back to 0 would give 1 instead of 3.
    EXPECT_EQ(curve.Evaluate(1), 3.0f);
}

}  // namespace
}  // namespace engine
