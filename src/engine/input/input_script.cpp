/*
 * Builds a list of timed input events, kept sorted by time. The gesture helpers break a tap or
 * drag into single events and pass them to At, so gestures added in any order, even overlapping
 * ones, interleave correctly.
 */
#include "engine/input/input_script.hpp"

#include <algorithm>

namespace engine {

InputScript& InputScript::At(double time, const InputEvent& event) {
    // Finds the place after steps of equal time, so a press added before a release stays ahead of
    // it even with a hold of 0 seconds.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), time,
                               [](double t, const Step& s) { return t < s.time; });
    steps_.insert(at, Step{time, event});
    return *this;
}

InputScript& InputScript::Tap(double time, Vector2 position, double holdSeconds) {
    At(time, InputEvent::Mouse(InputEvent::Kind::MouseDown, position));
    return At(time + holdSeconds, InputEvent::Mouse(InputEvent::Kind::MouseUp, position));
}

InputScript& InputScript::Drag(double time, Vector2 from, Vector2 to, double seconds, int moves) {
    At(time, InputEvent::Mouse(InputEvent::Kind::MouseDown, from));
    // From x = 0 to 100 in 1 second with 5 moves, the moves land at 0.2 s on 20, 0.4 s on 40, and
    // so on. The last shares the release's time and precedes it; with 0 moves the loop, and its
    // division, are skipped.
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        At(time + seconds * t,
           InputEvent::Mouse(InputEvent::Kind::MouseMove, from + (to - from) * t));
    }
    return At(time + seconds, InputEvent::Mouse(InputEvent::Kind::MouseUp, to));
}

InputScript& InputScript::TouchTap(double time, int finger, Vector2 position, double holdSeconds) {
    At(time, InputEvent::Finger(InputEvent::Kind::TouchDown, finger, position));
    return At(time + holdSeconds, InputEvent::Finger(InputEvent::Kind::TouchUp, finger, position));
}

InputScript& InputScript::TouchDrag(double time, int finger, Vector2 from, Vector2 to,
                                    double seconds, int moves) {
    At(time, InputEvent::Finger(InputEvent::Kind::TouchDown, finger, from));
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        At(time + seconds * t,
           InputEvent::Finger(InputEvent::Kind::TouchMove, finger, from + (to - from) * t));
    }
    // Carries `to` itself, so the touch ends there even without moves.
    return At(time + seconds, InputEvent::Finger(InputEvent::Kind::TouchUp, finger, to));
}

}  // namespace engine
