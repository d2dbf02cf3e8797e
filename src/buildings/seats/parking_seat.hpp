/*
 * A seat record whose wait time and charge go back to the placeholders whenever its level is set,
 * construction included.
 */
#pragma once

#include <utility>

#include "buildings/seats/seat_actor.hpp"

// A parking space.
class ParkingSeat : public SeatActor {
  public:
    ParkingSeat() = default;
    ParkingSeat(engine::Ref<engine::Transform> seat, int unitId, int level)
        : SeatActor(std::move(seat), unitId, level) {
        ParkingSeat::SetLevel(level);
    }

    void SetLevel(int curLevel) override { SetPlaceholderLevel(curLevel); }
};
