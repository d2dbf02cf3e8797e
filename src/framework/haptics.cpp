/*
 * Turns an intensity into a level and the level into a device constant. Feedback and Success both
 * end in Perform, which consults the player's setting before each pulse.
 */
#include "framework/haptics.hpp"

#include <cmath>

#include "engine/preference_store.hpp"
#include "framework/g.hpp"
#include "framework/haptic_device.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"

namespace {

// Set by the first pulse the setting lets through, so the set-up line is logged once until
// ResetForTests.
bool g_initialised = false;

HapticDevice::Constant ConstantOf(HapticIntensity level) {
    switch (level) {
        case HapticIntensity::Light:
            return HapticDevice::Constant::LONG_PRESS;
        case HapticIntensity::Medium:
            return HapticDevice::Constant::VIRTUAL_KEY;
        case HapticIntensity::Heavy:
            break;
    }
    return HapticDevice::Constant::KEYBOARD_TAP;
}

// One pulse while the "Haptics" setting is on.
void Perform(HapticDevice::Constant constant) {
    // The second argument is the default, so a player who never touched the setting gets pulses.
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::Haptics, 1) == 0) return;
    if (!g_initialised) {
        g_initialised = true;
        Log::Debug("Haptics: vibrator initialised");
    }
    HapticDevice::PerformHapticFeedback(constant);
}

}  // namespace

HapticIntensity Haptics::LevelOf(float intensity) {
    const float steps = std::fabs(intensity) / 0.33f;
    // Written as a negation so that NaN, which fails every comparison, also gives Heavy, and no
    // huge value reaches the cast. For -0.5 the quotient is about 1.52, which the cast cuts to 1,
    // Medium.
    if (!(steps < 2)) return HapticIntensity::Heavy;
    return static_cast<HapticIntensity>(static_cast<int>(steps));
}

void Haptics::Feedback(float intensity) {
    Perform(ConstantOf(LevelOf(intensity)));
}

void Haptics::Success() {
    Perform(HapticDevice::Constant::CONFIRM);
}

void Haptics::ResetForTests() {
    g_initialised = false;
}
