/*
 * A seat record that takes the placeholder wait time and charge each time its level is set, from
 * construction on.
 */
#pragma once

#include <utility>

#include "buildings/seats/seat_actor.hpp"

// A grave.
class CemeterySeat : public SeatActor {
  public:
    CemeterySeat() = default;
    CemeterySeat(engine::Ref<engine::Transform> seat, int unitId, int level)
        : SeatActor(std::move(seat), unitId, level) {
        CemeterySeat::SetLevel(level);
    }

    void SetLevel(int curLevel) override { SetPlaceholderLevel(curLevel); }
};
