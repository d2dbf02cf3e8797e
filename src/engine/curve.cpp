/*
 * Keeps keyframes sorted by time and evaluates them as a piecewise cubic. Construction, reading
 * and AddKey each maintain the order that the binary search in Evaluate relies on. Evaluate first
 * clamps or folds a time outside the span by wrap mode, then blends the two keys around it.
 */
#include "engine/curve.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"

namespace engine {
namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    OnAfterRead();
}

void KeyframeCurve::OnAfterRead() {
    // Stable, so keys sharing a time keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

KeyframeCurve KeyframeCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd) {
    // Two keys at the same time get slope 0 instead of a division by zero.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0;
    return KeyframeCurve(
        {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

int KeyframeCurve::AddKey(const Keyframe& key) {
    // Lands after existing keys of equal time, as the stable sort would.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, Earlier);
    return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

void KeyframeCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        LogError("KeyframeCurve.RemoveKey: index " + std::to_string(index) + " is out of range");
        return;
    }
    keys_.erase(keys_.begin() + index);
}

float KeyframeCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    const float first = keys_.front().time, last = keys_.back().time;
    // No wrap mode places an infinite or undefined time inside the span.
    if (!std::isfinite(time)) return time > 0 ? keys_.back().value : keys_.front().value;
    const float span = last - first;
    if (span > 0 && (time < first || time > last)) {
        switch (wrapMode_) {
            case CurveWrapMode::Once:
                return time < first ? keys_.front().value : keys_.back().value;
            case CurveWrapMode::Loop: {
                float u = std::fmod(time - first, span);
                // fmod keeps the sign of its first argument: with keys at 0 and 2, time -0.5 gives
                // -0.5, then 1.5.
                if (u < 0) u += span;
                time = first + u;
                break;
            }
            case CurveWrapMode::PingPong: {
                float u = std::fmod(time - first, 2 * span);
                if (u < 0) u += 2 * span;
                // With keys at 0 and 2, time 3 gives u = 3, folded back to 1.
                time = first + (u > span ? 2 * span - u : u);
                break;
            }
        }
    }
    if (time <= first) return keys_.front().value;
    if (time >= last) return keys_.back().value;
    // The returns above leave time strictly inside the span, so next has a key before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, Earlier);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt, s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2,
                h11 = s3 - s2;
    // Tangents are slopes over time; dt rescales them to s, which runs 0 to 1.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
