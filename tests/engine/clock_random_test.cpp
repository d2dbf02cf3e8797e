/*
 * Tests the sources of values a game reads from outside its own state: the clock, random numbers
 * and text resources. A manual clock is installed as the current one and advanced by hand, so
 * local time can be checked without waiting. Random generators are seeded so that their sequences
 * repeat, and one engine's draws must not disturb another's. Resource lookups report a missing
 * text through an empty result.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"

namespace engine {
namespace {

TEST(Clock, ManualClockReadsLocalTimeAcrossADaylightSavingChange) {
    // 2026-03-29 00:30 UTC is 01:30 in Berlin (UTC+1); an hour later clocks have moved to UTC+2.
    const std::int64_t beforeChange = (DaysFromCivil(2026, 3, 29) * 86400 + 30 * 60) * 1000LL;
    ManualClock clock(beforeChange, "Europe/Berlin");
    // Declared after the clock it installs, so it is destroyed first and the clock outlives its
    // time as the current one.
    ScopedClock installed(clock);
    LocalDateTime t = Clock::Current().Local();
    EXPECT_EQ(t.hour, 1);
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.utcOffsetSeconds, 3600);
    clock.Advance(3600 * 1000);
    t = Clock::Current().Local();
    // One hour on it is 01:30 UTC, which at UTC+2 reads 03:30: the local hour from 2 to 3 does not
    // exist that night.
    EXPECT_EQ(t.hour, 3);
    EXPECT_EQ(t.utcOffsetSeconds, 7200);
    EXPECT_EQ(Clock::Current().LocalMilliseconds(), clock.UtcMilliseconds() + 7200 * 1000);
}

TEST(Clock, CivilDatesRoundTrip) {
    ManualClock utc(0);
    for (auto [y, m, d] : {std::tuple{1970, 1, 1}, {2000, 2, 29}, {2026, 12, 31}, {1969, 12, 31}}) {
        // Day counts before 1970 are negative: 1969-12-31 is day -1, or -86400000 ms. Each time is
        // a midnight, so a zone west of UTC would show the day before.
        LocalDateTime t = utc.ToLocal(DaysFromCivil(y, m, d) * 86400000LL);
        EXPECT_EQ(std::tuple(t.year, t.month, t.day), std::tuple(y, m, d));
    }
}

TEST(Random, IntegerRangeRuleAndRepeatability) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    // The upper bound 7 is left out. With 2000 draws over four values, a missing one would point
    // to the range rule rather than to chance.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // Equal bounds leave no integer in a half-open range, so the bound itself is the result.
    EXPECT_EQ(r.Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        int v = r.Range(7, 3);  // reversed bounds: (3, 7]
        ASSERT_GT(v, 3);
        ASSERT_LE(v, 7);
        float f = r.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        // Unlike the integer form, the float form may return its upper bound.
        ASSERT_LE(f, 1.5f);
    }
    Random a(9), b(9);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(Random, EachEngineDrawsItsOwnStreamFromItsSeed) {
    auto draw = [](Random& source) {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(source.Range(0, 1000000));
        return out;
    };
    Engine first;
    first.random().Seed(7);
    const std::vector<int> expected = draw(first.random());
    // Seeding again rewinds the first engine's stream to the numbers just recorded, before the
    // second engine exists.
    first.random().Seed(7);
    Engine second;  // now the current engine
    second.random().Seed(7);
    EXPECT_EQ(draw(first.random()), expected);     // the second engine's seed left it alone
    // Had both engines shared one generator, the eight draws above would have moved it on and this
    // would give the ninth to sixteenth numbers instead.
    EXPECT_EQ(draw(Random::Current()), expected);  // and the first one's draws left this alone
}

TEST(Resources, TextsAreFoundWithoutExtensionAndMissingOnesGiveNothing) {
    EXPECT_TRUE(Resources::LoadText("Scenes/StartScene").has_value());
    EXPECT_FALSE(Resources::LoadText("Scenes/NoSuchScene").has_value());
    EXPECT_FALSE(
        Resources::LoadText("../CMakeLists").has_value());  // no climbing out of the folder
}

}  // namespace
}  // namespace engine
