/*
 * Computes the easing curves from closed formulas. Ease settles both ends first and then picks the
 * formula by type; the bounce and elastic families are each built from one helper by mirroring. An
 * out curve is the in curve turned around, 1 - f(1 - t), and an in-out curve joins two half-size
 * copies at t = 0.5.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/math.hpp"

namespace engine {
namespace {

constexpr float kPi = mathf::kPi;

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d, about 0.36.
// The second has its low point of 0.75 at t = 1.5/d and is back at 1 at 2/d; the later ones dip
// only to 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t) {  // the in curve
    constexpr float period = 0.3f;
    // The quarter-period shift puts the sine at -1 when t is 1, so the curve ends at exactly 1 in
    // theory, while the power shrinks the swings towards t = 0.
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * (2 * kPi) / period);
}

}  // namespace

float Ease(EaseType type, float t, float s) {
    // Some formulas only come near their ends: InExpo would give 2^-10 at 0. The early returns
    // make both ends exact and keep out-of-range input from the roots and powers below.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = EaseType;
    switch (type) {
        case E::Linear:
            return t;
        case E::InSine:
            return 1 - std::cos(t * kPi / 2);
        case E::OutSine:
            return std::sin(t * kPi / 2);
        case E::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case E::InQuad:
            return t * t;
        case E::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case E::InOutQuad:
            // At 0.25 the first half gives 0.125; at 0.75 the second gives 1 - 0.25 / 2 = 0.875,
            // its mirror image.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case E::InCubic:
            return t * t * t;
        case E::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case E::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case E::InQuart:
            return t * t * t * t;
        case E::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case E::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case E::InQuint:
            return t * t * t * t * t;
        case E::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case E::InOutQuint:
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case E::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case E::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case E::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case E::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case E::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case E::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case E::InBack:
            // Negative while t is below s / (s + 1): with the default overshoot, t = 0.5 gives
            // about -0.088.
            return t * t * ((s + 1) * t - s);
        case E::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
        case E::InOutBack: {
            // Each half is drawn at half height, which would shrink the overshoot too. The larger
            // s2, about 2.59 by default, brings it back to roughly 10%.
            float s2 = s * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
        }
        case E::InElastic:
            return Elastic(t);
        case E::OutElastic:
            return 1 - Elastic(1 - t);
        case E::InOutElastic:
            return t < 0.5f ? Elastic(2 * t) / 2 : 1 - Elastic(2 - 2 * t) / 2;
        case E::InBounce:
            return 1 - OutBounce(1 - t);
        case E::OutBounce:
            return OutBounce(t);
        case E::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators; it eases linearly.
    return t;
}

}  // namespace engine
