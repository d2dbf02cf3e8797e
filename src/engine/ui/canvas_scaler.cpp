/*
 * Turns the screen size and the reference resolution into one canvas scale factor, or passes the
 * set factor through in constant pixel mode.
 */
#include "engine/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/screen.hpp"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps the divisors at 1 or more, so a zero reference size cannot divide by zero.
    const float rw = std::max(referenceResolution.x, 1.0f),
                rh = std::max(referenceResolution.y, 1.0f);
    const float wr = static_cast<float>(Screen::width()) / rw;
    const float hr = static_cast<float>(Screen::height()) / rh;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float m = mathf::Clamp01(matchWidthOrHeight);
            // Blending logarithms makes doubling and halving cancel: ratios 2 and 0.5 at m = 0.5
            // give 1, where a plain average gives 1.25.
            return std::pow(2.0f, std::log2(wr) * (1 - m) + std::log2(hr) * m);
        }
        case ScreenMatchMode::Expand:
            return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
            return std::max(wr, hr);
    }
    return 1;
}

}  // namespace engine
