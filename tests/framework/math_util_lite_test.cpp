/*
 * Checks the time, easing, geometry, colour, enum, hierarchy and screen helpers of MathUtilLite.
 * The time tests install a ManualClock through ScopedClock, so the test fixes both the current
 * instant and the time zone. Expected times are mostly built with the calendar overload of
 * GetTimeStamp, which one test pins to a plain number. The hierarchy and projection tests create
 * an Engine first, because they work on game objects.
 */
#include "framework/math_util_lite.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/camera.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "framework/haptics.hpp"

namespace {

std::int64_t UtcMs(int y, int mo, int d, int h, int mi, int s, int ms) {
    return MathUtilLite::GetTimeStamp(y, mo, d, h, mi, s, ms);
}

// Reads a wall clock as if it showed UTC, in seconds. GetTimeStampSecond returns this form, so it
// differs from the true UTC count by the zone's offset.
std::int64_t LocalSeconds(int y, int mo, int d, int h, int mi, int s) {
    return UtcMs(y, mo, d, h, mi, s, 0) / 1000;
}

}  // namespace

TEST(TimeStamps, LocalSecondsAcrossAMidnightWithTiesToEven) {
    // Berlin is one hour ahead of UTC in winter.
    engine::ManualClock clock(0, "Europe/Berlin");
    engine::ScopedClock scoped(clock);
    struct Case {
        std::int64_t utcMs;
        std::int64_t localSeconds;
    };
    // Halves go to the even second. A minute has an even number of seconds, so the seconds field
    // decides: 58.5 falls back to 58, while 59.5 rises to 60 and with it to the next local day.
    const std::vector<Case> cases = {
        {UtcMs(2026, 3, 27, 22, 59, 58, 499), LocalSeconds(2026, 3, 27, 23, 59, 58)},
        {UtcMs(2026, 3, 27, 22, 59, 58, 500), LocalSeconds(2026, 3, 27, 23, 59, 58)},  // to even
        {UtcMs(2026, 3, 27, 22, 59, 59, 500), LocalSeconds(2026, 3, 28, 0, 0, 0)},     // to even
        {UtcMs(2026, 3, 27, 22, 59, 59, 501), LocalSeconds(2026, 3, 28, 0, 0, 0)},
        {UtcMs(2026, 3, 27, 23, 0, 0, 0), LocalSeconds(2026, 3, 28, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        clock.Set(c.utcMs);
        EXPECT_EQ(MathUtilLite::GetTimeStampSecond(), c.localSeconds) << c.utcMs;
        EXPECT_EQ(MathUtilLite::GetTimeStamp(), c.utcMs);
    }
}

TEST(TimeStamps, LocalSecondsJumpAtADaylightSavingChange) {
    // On 2026-03-29 at 01:00 UTC Berlin moves from UTC+1 to UTC+2.
    engine::ManualClock clock(UtcMs(2026, 3, 29, 0, 59, 59, 0), "Europe/Berlin");
    engine::ScopedClock scoped(clock);
    const std::int64_t before = MathUtilLite::GetTimeStampSecond();
    EXPECT_EQ(before, LocalSeconds(2026, 3, 29, 1, 59, 59));
    EXPECT_EQ(before - MathUtilLite::GetTimeStamp() / 1000, 3600);
    clock.Advance(1000);
    const std::int64_t after = MathUtilLite::GetTimeStampSecond();
    EXPECT_EQ(after, LocalSeconds(2026, 3, 29, 3, 0, 0));
    // One second of real time plus the hour that the local clock skips.
    EXPECT_EQ(after - before, 3601);
    EXPECT_EQ(after - MathUtilLite::GetTimeStamp() / 1000, 7200);
}

TEST(TimeStamps, DatesAreCountedWithoutZoneConversion) {
    engine::LocalDateTime berlinMorning{2026, 3, 29, 3, 0, 0, 500, 7200};
    // The offset of 7200 seconds does not enter the result. The half second again goes to even:
    // 0.5 becomes 0 and, below, 1.5 becomes 2.
    EXPECT_EQ(MathUtilLite::GetTimeStamp(berlinMorning), LocalSeconds(2026, 3, 29, 3, 0, 0));
    engine::LocalDateTime nextHalf{2026, 3, 29, 3, 0, 1, 500, 7200};
    EXPECT_EQ(MathUtilLite::GetTimeStamp(nextHalf), LocalSeconds(2026, 3, 29, 3, 0, 2));
    EXPECT_EQ(MathUtilLite::GetTimeStamp(1970, 1, 2, 0, 0, 0, 5), 86400005);

    // Today is the UTC date, also where the local date is already the next day.
    engine::ManualClock clock(UtcMs(2026, 3, 28, 23, 30, 0, 0), "Europe/Berlin");
    engine::ScopedClock scoped(clock);
    // Berlin already shows 00:30 on the 29th, yet noon is taken on the 28th.
    EXPECT_EQ(MathUtilLite::GetTodayTimeStamp(12, 0, 0, 0), UtcMs(2026, 3, 28, 12, 0, 0, 0));
}

TEST(Easing, EveryCurveRunsFromStartToEnd) {
    // The curve types are numbered 0 to 31. The tolerance also admits a curve that merely comes
    // close to its end values.
    for (int type = 0; type < 32; ++type) {
        const auto ease = static_cast<EaseType>(type);
        EXPECT_NEAR(MathUtilLite::GetEaseValue(ease, 0, 1, 0), 0, 1e-3) << type;
        EXPECT_NEAR(MathUtilLite::GetEaseValue(ease, 0, 1, 1), 1, 1e-3) << type;
    }
    EXPECT_EQ(MathUtilLite::GetEaseValue(static_cast<EaseType>(32), 0, 1, 0.5f), 0);
}

TEST(Easing, CurvesAndTheirParticulars) {
    struct Case {
        EaseType type;
        float start, end, value, expected;
    };
    // By hand, easeInQuad is 10 * 0.5 * 0.5 = 2.5 and easeInOutCubic is 4 * 0.25 * 0.25 * 0.25 =
    // 0.0625. easeInBack dips below its start and spring passes its end on the way, so a result
    // may lie outside the range.
    const std::vector<Case> cases = {
        {EaseType::linear, 0, 10, 1.5f, 10},  // clamped
        {EaseType::linear, 0, 10, -1, 0},
        {EaseType::easeInQuad, 0, 10, 0.5f, 2.5f},
        {EaseType::easeOutQuad, 0, 10, 0.5f, 7.5f},
        {EaseType::easeInOutCubic, 0, 1, 0.25f, 0.0625f},
        {EaseType::easeOutBounce, 0, 1, 0.5f, 0.765625f},
        {EaseType::easeInBack, 0, 1, 0.5f, -0.0876975f},
        {EaseType::spring, 0, 1, 0.5f, 1.0510158f},
        {EaseType::spring, 0, 1, 2, 1},  // clamped
        {EaseType::easeInOutSine, 4, 8, 0.5f, 6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MathUtilLite::GetEaseValue(c.type, c.start, c.end, c.value), c.expected, 1e-5)
            << static_cast<int>(c.type);
    // The elastic curves end exactly.
    EXPECT_EQ(MathUtilLite::GetEaseValue(EaseType::easeInElastic, 2, 5, 1), 5);
    EXPECT_EQ(MathUtilLite::easeOutElastic(2, 5, 1), 5);
    EXPECT_EQ(MathUtilLite::easeInOutElastic(2, 5, 0), 2);

    // From 350 to 10 the short way is 20 degrees forward, so halfway is 360. The reverse goes 10
    // degrees back from 10 and ends at 0.
    EXPECT_FLOAT_EQ(MathUtilLite::clerp(350, 10, 0.5f), 360);  // the short way, not wrapped
    EXPECT_FLOAT_EQ(MathUtilLite::clerp(10, 350, 0.5f), 0);
    EXPECT_EQ(MathUtilLite::punch(2, 0), 0);
    EXPECT_EQ(MathUtilLite::punch(2, 1), 0);
}

TEST(MathUtilLite, GeometryHelpers) {
    using engine::Vector3;
    // The angle is that of the direction from the first point to the second, counted from the x
    // axis; the height of 5 plays no part.
    EXPECT_FLOAT_EQ(MathUtilLite::GetAngleXZ({0, 5, 0}, {0, 0, 2}), 90);
    EXPECT_FLOAT_EQ(MathUtilLite::GetAngleXY({1, 1, 0}, {0, 1, 0}), 180);
    EXPECT_FLOAT_EQ(MathUtilLite::DistanceXZ({0, 0, 0}, {3, 9, 4}), 5);
    EXPECT_FLOAT_EQ(MathUtilLite::DistancePow(Vector3{0, 0, 0}, Vector3{1, 2, 2}), 9);

    Vector3 zero;
    // Normalize works in place and returns the former length. A zero vector has no direction, so
    // it stays as it is and gives 0.
    EXPECT_EQ(MathUtilLite::Normalize(zero), 0);
    EXPECT_EQ(zero, Vector3());
    Vector3 v{0, 3, 4};
    EXPECT_FLOAT_EQ(MathUtilLite::Normalize(v), 5);
    EXPECT_FLOAT_EQ(v.z, 0.8f);

    bool arrived = true;
    // The target comes first, then the current position. Speed 2 over 0.5 s allows a step of 1;
    // with 0.5 left to go, the second call lands on the target itself instead of passing it.
    Vector3 step = MathUtilLite::TryToMoveToPosWithSpeed({10, 0, 0}, {0, 0, 0}, 2, 0.5f, arrived);
    EXPECT_FALSE(arrived);
    EXPECT_FLOAT_EQ(step.x, 1);
    step = MathUtilLite::TryToMoveToPosWithSpeed({10, 0, 0}, {9.5f, 0, 0}, 2, 0.5f, arrived);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(step, Vector3(10, 0, 0));
    EXPECT_TRUE(MathUtilLite::IsEqualVector3({1, 2, 3}, {1.0005f, 2, 3}, MathUtilLite::EPSILON));
    EXPECT_FALSE(MathUtilLite::IsEqualVector3({1, 2, 3}, {1, 2, 3.01f}, MathUtilLite::EPSILON));
}

TEST(MathUtilLite, ColourTexts) {
    const engine::Color orange = MathUtilLite::Color16ToColor("#FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1);
    EXPECT_FLOAT_EQ(orange.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0);
    EXPECT_FLOAT_EQ(orange.a, 1);
    // Short forms double each digit: 8 becomes 88 in hex, which is 136.
    EXPECT_FLOAT_EQ(MathUtilLite::Color16ToColor("#0F08").a, 136 / 255.0f);
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#GG0000", "#FF80001", "red"})
        EXPECT_EQ(MathUtilLite::Color16ToColor(bad), engine::Color::Clear()) << bad;
    // The text comes back without the leading #, which must be added before Color16ToColor accepts
    // it again.
    EXPECT_EQ(MathUtilLite::ColorToColor16(orange), "FF8000");
    // Channels are clamped to the range 0 to 1; 0.5 * 255 = 127.5 is rounded to 128, hex 80.
    EXPECT_EQ(MathUtilLite::ColorToColor16({2, -1, 0.5f}), "FF0080");
}

TEST(MathUtilLite, SwitchingTextToEnum) {
    EaseType ease = EaseType::linear;
    EXPECT_TRUE(MathUtilLite::TrySwitchStrToEnum("easeOutBounce", ease));
    EXPECT_EQ(ease, EaseType::easeOutBounce);
    EXPECT_FALSE(MathUtilLite::TrySwitchStrToEnum("", ease));
    EXPECT_FALSE(MathUtilLite::TrySwitchStrToEnum("easeoutbounce", ease));
    EXPECT_EQ(ease, EaseType::easeOutBounce);  // left unchanged
    EXPECT_TRUE(engine::Logger::ConsoleContains("EaseType has no member easeoutbounce"));
}

TEST(MathUtilLite, ChildIndexInParent) {
    engine::Engine e;
    engine::Transform& parent = engine::GameObject::Create("parent").transform();
    engine::GameObject::Create("a", &parent);
    engine::GameObject::Create("b", &parent);
    engine::Transform& child = engine::GameObject::Create("child").transform();
    // A negative index leaves the child without this parent; an index past the end, as below, puts
    // it last, here at 2 behind a and b.
    MathUtilLite::SetChildIndexInParent(parent, child, -1);
    EXPECT_EQ(child.parent(), nullptr);
    MathUtilLite::SetChildIndexInParent(parent, child, 0);
    EXPECT_EQ(parent.GetChild(0), &child);
    MathUtilLite::SetChildIndexInParent(parent, child, 9);
    EXPECT_EQ(parent.GetChild(2), &child);
}

TEST(MathUtilLite, ProjectToScreenGivesThePixelOfAWorldPoint) {
    engine::Engine e;
    engine::GameObject& camObject = engine::GameObject::Create("Main Camera");
    camObject.transform().set_position({2, 1, -10});
    engine::Camera& cam = camObject.AddComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5;
    const float w = static_cast<float>(cam.pixelWidth());
    const float h = static_cast<float>(cam.pixelHeight());
    const float halfWidth = 5 * cam.aspect();
    // World point → share of the screen, origin at the bottom left.
    struct Case {
        engine::Vector3 world;
        float x, y;
    };
    // The camera sees 5 units up and down from y = 1, so y = 6 gives (6 - 1 + 5) / 10 = 1 and y =
    // -4 gives 0.
    const std::vector<Case> cases = {
        {{2, 1, 0}, 0.5f, 0.5f},         // straight ahead: the centre
        {{2, 6, 40}, 0.5f, 1},           // the top edge, whatever the depth
        {{2 - halfWidth, -4, 0}, 0, 0},  // the bottom left corner
        {{2 + halfWidth / 2, 1, 0}, 0.75f, 0.5f},
    };
    for (const Case& c : cases) {
        const engine::Vector2 screen = MathUtilLite::ProjectToScreen(cam, c.world);
        EXPECT_NEAR(screen.x, c.x * w, 0.01f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(screen.y, c.y * h, 0.01f) << c.world.x << "," << c.world.y;
    }
    // In perspective the same height above the axis reaches the top edge only at its distance.
    cam.orthographic = false;
    cam.fieldOfView = 90;
    // At 90 degrees the half height equals the distance: 10 at z = 0, so the top edge is at y =
    // 11, and 5 at z = -5, so it is at y = 6. At distance 10, y = 6 is halfway from centre to
    // edge: 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(MathUtilLite::ProjectToScreen(cam, {2, 11, 0}).y, h, 0.01f);
    EXPECT_NEAR(MathUtilLite::ProjectToScreen(cam, {2, 6, -5}).y, h, 0.01f);
    EXPECT_NEAR(MathUtilLite::ProjectToScreen(cam, {2, 6, 0}).y, 0.75f * h, 0.01f);
}
