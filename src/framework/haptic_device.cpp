/*
 * Keeps all pulses in one function-local list that is created on first use. Performed returns a
 * reference to it, so later pulses and ClearPerformed show through a reference already held.
 */
#include "framework/haptic_device.hpp"

namespace {

std::vector<HapticDevice::Constant>& Pulses() {
    static std::vector<HapticDevice::Constant> pulses;
    return pulses;
}

}  // namespace

void HapticDevice::PerformHapticFeedback(Constant constant) {
    Pulses().push_back(constant);
}

const std::vector<HapticDevice::Constant>& HapticDevice::Performed() {
    return Pulses();
}

void HapticDevice::ClearPerformed() {
    Pulses().clear();
}
