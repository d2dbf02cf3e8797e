/*
 * Checks that BattlePassTimeText turns seconds into hours, minutes and seconds without wrapping at
 * a day: 360000 / 3600 gives 100 hours.
 */
#include "ui/battle_pass/battle_pass_time.hpp"

#include <gtest/gtest.h>

namespace {

TEST(BattlePassTime, HoursAreNotWrappedAndShortOnesGetALeadingZero) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{360000, "100:00:00"}, {1209599, "335:59:59"}, {36000, "10:00:00"},
                 {35999, "09:59:59"},   {3661, "01:01:01"},     {0, "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(BattlePassTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
