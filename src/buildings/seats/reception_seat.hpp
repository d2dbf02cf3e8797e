#pragma once

#include <vector>

#include "buildings/seats/seat_actor.hpp"

// A reception desk or the flower stand, with the staff who serve it.
class ReceptionSeat : public SeatActor {
  public:
    ReceptionSeat() = default;
    // A desk without staff.
    ReceptionSeat(engine::Ref<engine::Transform> seat, int unitId, int level);
    // A desk without a place of its own, served by `staff`; npcCount stays -1.
    ReceptionSeat(const std::vector<engine::Ref<NPC>>& staff, int unitId, int level);

    void SetLevel(int curLevel) override { SetPlaceholderLevel(curLevel); }
};
