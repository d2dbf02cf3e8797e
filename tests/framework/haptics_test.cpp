/*
 * Checks how an intensity becomes a strength level, and how a pulse travels from Haptics through
 * the stored setting to the device. The device's record of performed constants and the current
 * preference store are shared state, so the second test prepares both before its first pulse.
 */
#include "framework/haptics.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/haptic_device.hpp"

TEST(Haptics, StrengthFromIntensityIgnoringTheSign) {
    struct Case {
        float intensity;
        HapticIntensity level;
    };
    // Medium starts between 0.32 and 0.33, and 0.66 already counts as Heavy; -0.7 is treated like
    // 0.7.
    const std::vector<Case> cases = {
        {0, HapticIntensity::Light},      {0.32f, HapticIntensity::Light},
        {0.33f, HapticIntensity::Medium}, {0.5f, HapticIntensity::Medium},
        {0.66f, HapticIntensity::Heavy},  {-0.7f, HapticIntensity::Heavy},
        {1e30f, HapticIntensity::Heavy},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Haptics::LevelOf(c.intensity), c.level) << c.intensity;
}

TEST(Haptics, PulsesReachTheDeviceOnlyWhileTheSettingIsOn) {
    auto store = engine::PreferenceStore::OpenInMemory();
    engine::PreferenceStore::SetCurrent(store.get());
    HapticDevice::ClearPerformed();
    Haptics::ResetForTests();  // the first pulse of the process sets the vibrator up

    Haptics::Feedback(0.5f);  // no setting stored: on by default
    Haptics::Feedback(0.1f);
    Haptics::Feedback(-0.9f);
    EXPECT_EQ(HapticDevice::Performed(),
              (std::vector<HapticDevice::Constant>{HapticDevice::Constant::VIRTUAL_KEY,
                                                   HapticDevice::Constant::LONG_PRESS,
                                                   HapticDevice::Constant::KEYBOARD_TAP}));
    EXPECT_TRUE(engine::Logger::ConsoleContains("Haptics: vibrator initialised"));

    store->SetInt("Haptics", 0);
    Haptics::Feedback(0.5f);
    // Still the three pulses from above: the one sent with the setting at 0 is dropped.
    EXPECT_EQ(HapticDevice::Performed().size(), 3u);
    store->SetInt("Haptics", 1);
    Haptics::Feedback(0.5f);
    EXPECT_EQ(HapticDevice::Performed().size(), 4u);
    // The store was made current by raw pointer, so it is withdrawn before the local owner
    // destroys it.
    engine::PreferenceStore::SetCurrent(nullptr);
}
