/*
 * Checks that a new engine starts with the system's sleep timeout, whatever an earlier engine set,
 * and that a set value reads back.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/screen.hpp"

namespace engine {
namespace {

TEST(ScreenSleepTimeout, StartsAtTheSystemSettingAndReadsBackWhatWasSet) {
    for (int value : {SleepTimeout::kNeverSleep, 30, SleepTimeout::kSystemSetting}) {
        Engine engine;
        EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::kSystemSetting);
        Screen::SetSleepTimeout(value);
        EXPECT_EQ(Screen::sleepTimeout(), value);
    }
}

}  // namespace
}  // namespace engine
