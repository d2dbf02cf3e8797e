#pragma once

#include <cmath>
#include <cstdint>

#include "engine/clock.hpp"

namespace game {

// The wall clock of a simulated run: it starts at a given moment and moves only as the run
// advances it, in the local time zone of the machine.
class SteppedClock final : public engine::Clock {
  public:
    explicit SteppedClock(std::int64_t startUtcMilliseconds) : start_(startUtcMilliseconds) {}

    void Advance(double seconds) { elapsedSeconds_ += seconds; }

    std::int64_t UtcMilliseconds() const override {
        return start_ + std::llround(elapsedSeconds_ * 1000.0);
    }
    int UtcOffsetSeconds(std::int64_t utcMilliseconds) const override {
        return zone_.UtcOffsetSeconds(utcMilliseconds);
    }

  private:
    std::int64_t start_;
    double elapsedSeconds_ = 0;
    engine::SystemClock zone_;
};

}  // namespace game
