/*
 * Interpolates one value between a start read from a getter and a given end, and writes the result
 * through a setter. The overloads in tween_detail supply blending, distance and addition for each
 * value type, so the one template serves floats, vectors, colours and rotations. Startup must run
 * before Apply, since it reads the start and settles the final end and duration.
 */
#pragma once

#include <cmath>
#include <functional>

#include "engine/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

namespace tween_detail {
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
inline Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return Quaternion::Slerp(a, b, t);
}
inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
inline float Distance(Vector2 a, Vector2 b) {
    return (b - a).Magnitude();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (b - a).Magnitude();
}
// The distance of two colours is their largest channel change: from (0, 0, 0, 1) to (0.5, 1, 0, 1)
// it is 1.
inline float Distance(Color a, Color b) {
    return std::max(
        {std::fabs(b.r - a.r), std::fabs(b.g - a.g), std::fabs(b.b - a.b), std::fabs(b.a - a.a)});
}
inline float Distance(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}
inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
// The order matters: the start rotation a is applied first and b turns the result.
inline Quaternion Add(Quaternion a, Quaternion b) {
    return b * a;
}
}  // namespace tween_detail

// A tween of one value read and written through a getter and a setter.
template <class T>
class Tweener final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Adjusts the end value once the start value is known (shortest turns, for example).
    using EndAdjust = T (*)(const T& start, const T& end);

    Tweener(Getter getter, Setter setter, T end, float duration, EndAdjust adjust = nullptr)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          adjust_(adjust) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

  protected:
    // The order of steps matters: a relative end becomes absolute before the adjustment, and the
    // distance is measured to the final end. A second run would add the start to a relative end
    // again.
    void Startup() override {
        start_ = getter_();
        if (relative_) end_ = tween_detail::Add(start_, end_);
        if (adjust_) end_ = adjust_(start_, end_);
        if (speedBased_) {
            // A speed-based tween holds units per second in duration_ until now: from 2 to 5 at
            // speed 1.5 it lasts 2 seconds. A speed of 0 or less gives a duration of 0.
            const float speed = duration_;
            duration_ = speed > 0 ? tween_detail::Distance(start_, end_) / speed : 0.0f;
        }
    }
    // Both ends skip the easing and the blend, so the last write is exactly end_, free of
    // rounding.
    void Apply(float progress) override {
        if (progress >= 1)
            setter_(end_);
        else if (progress <= 0)
            setter_(start_);
        else
            setter_(tween_detail::Lerp(start_, end_, Eased(progress)));
    }

  private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    EndAdjust adjust_;
};

}  // namespace engine
