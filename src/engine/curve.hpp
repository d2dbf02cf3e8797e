#pragma once

#include <vector>

#include "engine/content_values.hpp"

namespace engine {

// A key of a curve: its value at a time and the slopes (value per second) on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// What a curve gives outside the span of its keys.
enum class CurveWrapMode {
    Once,     // the first or last key's value
    Loop,     // the span repeated
    PingPong  // the span forward, then backward
};

// A value over time through keys, cubic between two keys (Hermite, from the first key's out
// tangent and the second's in tangent). An infinite tangent holds the earlier key's value
// until the next key.
class KeyframeCurve {
  public:
    KeyframeCurve() = default;
    explicit KeyframeCurve(std::vector<Keyframe> keys);
    // A straight line between two keys.
    static KeyframeCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Inserts the key in time order; returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    // Removes the key at `index`; an index out of range logs and changes nothing.
    void RemoveKey(int index);

    // The value at `time`; past the last key an infinite time gives the last key's value, and
    // any other time that is not finite the first key's.
    float Evaluate(float time) const;

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    CurveWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(CurveWrapMode mode) { wrapMode_ = mode; }

    template <class V>
    void Fields(V& v) {
        v("keys", keys_);
        v("wrapMode", wrapMode_);
    }
    void OnAfterRead();

  private:
    std::vector<Keyframe> keys_;
    CurveWrapMode wrapMode_ = CurveWrapMode::Once;
};

}  // namespace engine
