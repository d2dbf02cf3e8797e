#pragma once

#include <vector>

// The device's haptic feedback. This build has no vibrator: the stand-in records every pulse it
// is asked for, for tests and the debug view.
class HapticDevice {
  public:
    // The feedback constants of the device's views; CONFIRM is the success pulse.
    enum class Constant { LONG_PRESS, VIRTUAL_KEY, KEYBOARD_TAP, CONFIRM };

    static void PerformHapticFeedback(Constant constant);
    static const std::vector<Constant>& Performed();
    static void ClearPerformed();
};
