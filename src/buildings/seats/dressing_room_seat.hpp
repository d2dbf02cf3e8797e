#pragma once

#include <utility>

#include "buildings/seats/seat_actor.hpp"
#include "framework/process_static.hpp"

// A dressing room of the morgue. Its service time is the makeup time every room shares, set
// through the morgue from its building model; each record's own time stays as it was made.
class DressingRoomSeat : public SeatActor {
  public:
    // The makeup time of every room, in seconds; it hides the record's own `waitTime`.
    static inline ProcessStatic<float> waitTime = 0;

    DressingRoomSeat() = default;
    DressingRoomSeat(engine::Ref<engine::Transform> seat, int unitId, int level)
        : SeatActor(std::move(seat), unitId, level) {
        DressingRoomSeat::SetLevel(level);
    }

    void SetLevel(int curLevel) override { level = curLevel; }
};
