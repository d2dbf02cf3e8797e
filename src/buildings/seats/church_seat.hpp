/*
 * A seat record that takes the placeholder wait time and charge with each level set; built from a
 * transform alone, it keeps the empty markers.
 */
#pragma once

#include <utility>

#include "buildings/seats/seat_actor.hpp"

// A church pew.
class ChurchSeat : public SeatActor {
  public:
    ChurchSeat() = default;
    // An empty record at that pew.
    explicit ChurchSeat(engine::Ref<engine::Transform> seat) { this->seat = std::move(seat); }
    ChurchSeat(engine::Ref<engine::Transform> seat, int unitId, int level)
        : SeatActor(std::move(seat), unitId, level) {
        ChurchSeat::SetLevel(level);
    }

    void SetLevel(int curLevel) override { SetPlaceholderLevel(curLevel); }
};
