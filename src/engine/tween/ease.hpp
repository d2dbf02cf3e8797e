#pragma once

namespace engine {

// Easing curves: each maps the linear progress 0..1 of a tween to the progress it shows, with
// Ease(type, 0) = 0 and Ease(type, 1) = 1. The Back curves pass beyond the range by `overshoot`
// (1.70158 is about a 10% pass); the Elastic curves spring past it and settle.
enum class EaseType {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

inline constexpr float kDefaultOvershoot = 1.70158f;

float Ease(EaseType type, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
