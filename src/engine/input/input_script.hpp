#pragma once

#include <vector>

#include "engine/input/input_event.hpp"

namespace engine {

// Timed input for tests and the simulator: each event takes effect at the start of the first frame
// whose unscaled time since the script started reaches the event's time.
class InputScript {
  public:
    struct Step {
        double time = 0;
        InputEvent event;
    };

    InputScript& At(double time, const InputEvent& event);
    // A primary mouse press at `position`, released `holdSeconds` later at the same place.
    InputScript& Tap(double time, Vector2 position, double holdSeconds = 0.05);
    // A primary mouse press at `from`, `moves` moves spread over `seconds`, a release at `to`.
    InputScript& Drag(double time, Vector2 from, Vector2 to, double seconds, int moves = 5);
    // The same with a finger.
    InputScript& TouchTap(double time, int finger, Vector2 position, double holdSeconds = 0.05);
    InputScript& TouchDrag(double time, int finger, Vector2 from, Vector2 to, double seconds,
                           int moves = 5);

    // Steps in time order; steps of equal time keep the order they were added in.
    const std::vector<Step>& steps() const { return steps_; }

  private:
    std::vector<Step> steps_;
};

}  // namespace engine
