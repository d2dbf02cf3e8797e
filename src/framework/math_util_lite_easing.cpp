/*
 * Computes the easing curves without any stored state: each takes its progress, shapes it, scales
 * it by end - start and adds start. GetEaseValue picks the curve by enum, while clerp and punch
 * are reached only by calling them directly. Apart from the sine one, the in-out curves double the
 * progress and join two half-size curves in the middle. Only linear and spring clamp the progress;
 * the others compute with whatever they get, so callers keep it within 0 to 1.
 */
#include <cmath>

#include "framework/math_util_lite.hpp"

// The classic easing equations in start / end / value form: value runs from 0 to 1 and the
// result from start to end.

namespace {

constexpr float kPi = engine::mathf::kPi;
constexpr float kBackOvershoot = 1.70158f;
// Bigger than kBackOvershoot because each half of the in-out curve is scaled by one half; both
// constants give an overshoot of about 10% of the range.
constexpr float kBackOvershootInOut = 2.5949094f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the sine at -1 where the decay factor is 1, which is what makes the
// elastic curves meet their end point or midpoint.
constexpr float kElasticPhase = kElasticPeriod / 4;

}  // namespace

// There is no default case, so the compiler can warn about an enum member left out. A number cast
// to EaseType that matches no member gets 0, not start.
float MathUtilLite::GetEaseValue(EaseType easeType, float start, float end, float value) {
    switch (easeType) {
        case EaseType::easeInQuad:
            return easeInQuad(start, end, value);
        case EaseType::easeOutQuad:
            return easeOutQuad(start, end, value);
        case EaseType::easeInOutQuad:
            return easeInOutQuad(start, end, value);
        case EaseType::easeInCubic:
            return easeInCubic(start, end, value);
        case EaseType::easeOutCubic:
            return easeOutCubic(start, end, value);
        case EaseType::easeInOutCubic:
            return easeInOutCubic(start, end, value);
        case EaseType::easeInQuart:
            return easeInQuart(start, end, value);
        case EaseType::easeOutQuart:
            return easeOutQuart(start, end, value);
        case EaseType::easeInOutQuart:
            return easeInOutQuart(start, end, value);
        case EaseType::easeInQuint:
            return easeInQuint(start, end, value);
        case EaseType::easeOutQuint:
            return easeOutQuint(start, end, value);
        case EaseType::easeInOutQuint:
            return easeInOutQuint(start, end, value);
        case EaseType::easeInSine:
            return easeInSine(start, end, value);
        case EaseType::easeOutSine:
            return easeOutSine(start, end, value);
        case EaseType::easeInOutSine:
            return easeInOutSine(start, end, value);
        case EaseType::easeInExpo:
            return easeInExpo(start, end, value);
        case EaseType::easeOutExpo:
            return easeOutExpo(start, end, value);
        case EaseType::easeInOutExpo:
            return easeInOutExpo(start, end, value);
        case EaseType::easeInCirc:
            return easeInCirc(start, end, value);
        case EaseType::easeOutCirc:
            return easeOutCirc(start, end, value);
        case EaseType::easeInOutCirc:
            return easeInOutCirc(start, end, value);
        case EaseType::linear:
            return linear(start, end, value);
        case EaseType::spring:
            return spring(start, end, value);
        case EaseType::easeInBounce:
            return easeInBounce(start, end, value);
        case EaseType::easeOutBounce:
            return easeOutBounce(start, end, value);
        case EaseType::easeInOutBounce:
            return easeInOutBounce(start, end, value);
        case EaseType::easeInBack:
            return easeInBack(start, end, value);
        case EaseType::easeOutBack:
            return easeOutBack(start, end, value);
        case EaseType::easeInOutBack:
            return easeInOutBack(start, end, value);
        case EaseType::easeInElastic:
            return easeInElastic(start, end, value);
        case EaseType::easeOutElastic:
            return easeOutElastic(start, end, value);
        case EaseType::easeInOutElastic:
            return easeInOutElastic(start, end, value);
    }
    return 0;
}

// A value of 1.5 gives end and -1 gives start, unlike the polynomial curves, which run past the
// range.
float MathUtilLite::linear(float start, float end, float value) {
    return start + (end - start) * engine::mathf::Clamp01(value);
}

// From 350 to 10 the difference is -340, so the path is 350 + 20 * value, ending at 370 rather
// than 10. From 10 to 350 it runs down to -10. A difference of exactly 180 takes the plain line.
// The shorter arc is found only for angles less than a full turn apart.
float MathUtilLite::clerp(float start, float end, float value) {
    if (end - start < -180) return start + (360 - start + end) * value;
    if (end - start > 180) return start - (360 - end + start) * value;
    return start + (end - start) * value;
}

float MathUtilLite::spring(float start, float end, float value) {
    // The clamp also protects the power below: a negative base with exponent 2.2 gives NaN.
    value = engine::mathf::Clamp01(value);
    // At 0 the sine and the value vanish, at 1 the power and the last factor's extra vanish, so
    // both ends are exact. In between the result overshoots: 0.5 becomes about 1.05.
    value =
        (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1 - value, 2.2f) +
         value) *
        (1 + 1.2f * (1 - value));
    return start + (end - start) * value;
}

// Starts slowly: from 0 to 100, value 0.5 gives 25.
float MathUtilLite::easeInQuad(float start, float end, float value) {
    return (end - start) * value * value + start;
}

// The mirror of easeInQuad: from 0 to 100, value 0.5 gives 75.
float MathUtilLite::easeOutQuad(float start, float end, float value) {
    return -(end - start) * value * (value - 2) + start;
}

float MathUtilLite::easeInOutQuad(float start, float end, float value) {
    const float change = end - start;
    // Now 0 to 2, with below 1 meaning the first half. From 0 to 100, value 0.25 becomes 0.5 and
    // gives 12.5; value 0.75 becomes 1.5 and gives 87.5.
    value /= 0.5f;
    if (value < 1) return change / 2 * value * value + start;
    // Shifts by 1, not by 2 as the higher powers do, because the product below already contains
    // value - 2.
    value -= 1;
    return -change / 2 * (value * (value - 2) - 1) + start;
}

float MathUtilLite::easeInCubic(float start, float end, float value) {
    return (end - start) * value * value * value + start;
}

float MathUtilLite::easeOutCubic(float start, float end, float value) {
    // Moves the progress to -1 to 0, where the cube climbs from -1 to 0 and flattens out; value
    // 0.5 covers 0.875 of the way.
    value -= 1;
    return (end - start) * (value * value * value + 1) + start;
}

float MathUtilLite::easeInOutCubic(float start, float end, float value) {
    const float change = end - start;
    value /= 0.5f;
    if (value < 1) return change / 2 * value * value * value + start;
    // The second half also runs from -1 to 0, so it begins at change / 2, exactly where the first
    // half ends.
    value -= 2;
    return change / 2 * (value * value * value + 2) + start;
}

float MathUtilLite::easeInQuart(float start, float end, float value) {
    return (end - start) * value * value * value * value + start;
}

float MathUtilLite::easeOutQuart(float start, float end, float value) {
    value -= 1;
    // An even power loses the sign of the shifted value, so the whole term is negated here, unlike
    // in the cubic and quintic curves.
    return -(end - start) * (value * value * value * value - 1) + start;
}

float MathUtilLite::easeInOutQuart(float start, float end, float value) {
    const float change = end - start;
    value /= 0.5f;
    if (value < 1) return change / 2 * value * value * value * value + start;
    value -= 2;
    // Negated for the same even power; at the join this gives -change / 2 * (1 - 2), half the
    // change.
    return -change / 2 * (value * value * value * value - 2) + start;
}

float MathUtilLite::easeInQuint(float start, float end, float value) {
    return (end - start) * value * value * value * value * value + start;
}

float MathUtilLite::easeOutQuint(float start, float end, float value) {
    value -= 1;
    // The odd power keeps the minus sign, so the bracket rises from 0 to 1.
    return (end - start) * (value * value * value * value * value + 1) + start;
}

float MathUtilLite::easeInOutQuint(float start, float end, float value) {
    const float change = end - start;
    value /= 0.5f;
    if (value < 1) return change / 2 * value * value * value * value * value + start;
    value -= 2;
    return change / 2 * (value * value * value * value * value + 2) + start;
}

float MathUtilLite::easeInSine(float start, float end, float value) {
    const float change = end - start;
    // The cosine falls from 1 to 0 over a quarter turn, cancelling change at the start and leaving
    // it whole at the end.
    return -change * std::cos(value * (kPi / 2)) + change + start;
}

float MathUtilLite::easeOutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * (kPi / 2)) + start;
}

// Half a cosine turn is slow at both ends by itself, so no split into halves is needed.
float MathUtilLite::easeInOutSine(float start, float end, float value) {
    return -(end - start) / 2 * (std::cos(kPi * value) - 1) + start;
}

// Reaches end exactly, but value 0 yields start plus 1/1024 of the range, since the power never
// becomes 0.
float MathUtilLite::easeInExpo(float start, float end, float value) {
    return (end - start) * std::pow(2.0f, 10 * (value - 1)) + start;
}

// Leaves start exactly; value 1 stops 1/1024 of the range short of end.
float MathUtilLite::easeOutExpo(float start, float end, float value) {
    return (end - start) * (-std::pow(2.0f, -10 * value) + 1) + start;
}

// Both ends are off by 1/2048 of the range: from 0 to 100, about 0.05 and 99.95. The halves meet
// exactly at the middle.
float MathUtilLite::easeInOutExpo(float start, float end, float value) {
    const float change = end - start;
    value /= 0.5f;
    if (value < 1) return change / 2 * std::pow(2.0f, 10 * (value - 1)) + start;
    value -= 1;
    return change / 2 * (-std::pow(2.0f, -10 * value) + 2) + start;
}

// A quarter circle, so value must lie within -1 to 1; beyond that the root's argument is negative
// and the result is NaN.
float MathUtilLite::easeInCirc(float start, float end, float value) {
    return -(end - start) * (std::sqrt(1 - value * value) - 1) + start;
}

float MathUtilLite::easeOutCirc(float start, float end, float value) {
    // After the shift the root accepts original values from 0 to 2.
    value -= 1;
    return (end - start) * std::sqrt(1 - value * value) + start;
}

float MathUtilLite::easeInOutCirc(float start, float end, float value) {
    const float change = end - start;
    value /= 0.5f;
    if (value < 1) return -change / 2 * (std::sqrt(1 - value * value) - 1) + start;
    value -= 2;
    return change / 2 * (std::sqrt(1 - value * value) + 1) + start;
}

// Four parabolas of the same steepness. 7.5625 is 2.75 squared, so the first reaches the full
// change at 1 / 2.75. Each later branch shifts value to the lowest point of its arc and adds that
// point's height: 0.75, 0.9375, 0.984375, so the dips shrink to a quarter each time. From 0 to
// 100, value 0.5 falls in the second arc and gives 76.5625.
float MathUtilLite::easeOutBounce(float start, float end, float value) {
    const float change = end - start;
    if (value < 1 / 2.75f) return change * (7.5625f * value * value) + start;
    if (value < 2 / 2.75f) {
        value -= 1.5f / 2.75f;
        return change * (7.5625f * value * value + 0.75f) + start;
    }
    if (value < 2.5f / 2.75f) {
        value -= 2.25f / 2.75f;
        return change * (7.5625f * value * value + 0.9375f) + start;
    }
    value -= 2.625f / 2.75f;
    return change * (7.5625f * value * value + 0.984375f) + start;
}

float MathUtilLite::easeInBounce(float start, float end, float value) {
    const float change = end - start;
    // Plays the bounce backwards and upside down. The inner call starts at 0 so that start is
    // added only once.
    return change - easeOutBounce(0, change, 1 - value) + start;
}

float MathUtilLite::easeInOutBounce(float start, float end, float value) {
    const float change = end - start;
    // Each half runs a full bounce over the whole change and is then halved; the second is lifted
    // by change * 0.5 to continue where the first ends.
    if (value < 0.5f) return easeInBounce(0, change, value * 2) * 0.5f + start;
    return easeOutBounce(0, change, value * 2 - 1) * 0.5f + change * 0.5f + start;
}

float MathUtilLite::easeInBack(float start, float end, float value) {
    const float s = kBackOvershoot;
    // The bracket is negative while value is below s / (s + 1), about 0.63, so the curve first
    // backs away from end, by up to a tenth of the range near 0.42.
    return (end - start) * value * value * ((s + 1) * value - s) + start;
}

float MathUtilLite::easeOutBack(float start, float end, float value) {
    const float s = kBackOvershoot;
    value -= 1;
    // Mirrors easeInBack: it passes end by about a tenth of the range, then returns, so a caller
    // must tolerate results outside start to end.
    return (end - start) * (value * value * ((s + 1) * value + s) + 1) + start;
}

float MathUtilLite::easeInOutBack(float start, float end, float value) {
    const float s = kBackOvershootInOut;
    const float change = end - start;
    value /= 0.5f;
    if (value < 1) return change / 2 * (value * value * ((s + 1) * value - s)) + start;
    value -= 2;
    return change / 2 * (value * value * ((s + 1) * value + s) + 2) + start;
}

float MathUtilLite::easeInElastic(float start, float end, float value) {
    const float amplitude = end - start;
    // The ends are returned directly because the wave still has a small remainder at value 0. The
    // tests are exact, so values merely close to 0 or 1 go through the formula.
    if (value == 0) return start;
    if (value == 1) return end;
    value -= 1;
    return -(amplitude * std::pow(2.0f, 10 * value) *
             std::sin((value - kElasticPhase) * (2 * kPi) / kElasticPeriod)) +
           start;
}

float MathUtilLite::easeOutElastic(float start, float end, float value) {
    const float amplitude = end - start;
    if (value == 0) return start;
    if (value == 1) return end;
    // The swing around end starts at full amplitude below it and shrinks to 1/1024, passing end
    // several times on the way.
    return amplitude * std::pow(2.0f, -10 * value) *
               std::sin((value - kElasticPhase) * (2 * kPi) / kElasticPeriod) +
           amplitude + start;
}

float MathUtilLite::easeInOutElastic(float start, float end, float value) {
    const float amplitude = end - start;
    if (value == 0) return start;
    if (value == 1) return end;
    // Now -1 to 1 with 0 in the middle. The swing grows up to there and decays after it; both
    // branches give half the amplitude at 0, so they join.
    value = value * 2 - 1;
    if (value < 0)
        return -0.5f * (amplitude * std::pow(2.0f, 10 * value) *
                        std::sin((value - kElasticPhase) * (2 * kPi) / kElasticPeriod)) +
               start;
    return amplitude * std::pow(2.0f, -10 * value) *
               std::sin((value - kElasticPhase) * (2 * kPi) / kElasticPeriod) * 0.5f +
           amplitude + start;
}

// An offset that swings around 0 and dies away, to be added to a resting value. Without a phase
// shift it starts at 0; the first crest of the sine, at value 0.075, gives about 0.59 of the
// amplitude. The explicit 0 at value 1 removes the remaining swing.
float MathUtilLite::punch(float amplitude, float value) {
    if (value == 0 || value == 1) return 0;
    const float period = 0.3f;
    return std::pow(2.0f, -10 * value) * amplitude * std::sin(value * (2 * kPi) / period);
}
