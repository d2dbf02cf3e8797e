#pragma once

#include "buildings/seats/dressing_room_seat.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"

// The relic drops of the morgue's dressing rooms. So far only their preparation at the start of a
// world scene, which only counts its calls, and the relic roll after a makeup, which only counts.
class Jewel : public engine::Cloneable<Jewel> {
  public:
    int initCount = 0;
    int rollCount = 0;

    void InitJewelCs() { ++initCount; }
    void ShowJewel(const DressingRoomSeat& /*room*/, engine::Vector3 /*position*/) { ++rollCount; }
};
