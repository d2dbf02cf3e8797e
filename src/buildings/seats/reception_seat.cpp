/*
 * Builds the two kinds of desk record, with a place or with staff; both end up with the
 * placeholder wait time and charge.
 */
#include "buildings/seats/reception_seat.hpp"

#include <utility>

ReceptionSeat::ReceptionSeat(engine::Ref<engine::Transform> seat, int unitId, int level)
    : SeatActor(std::move(seat), unitId, level) {
    ReceptionSeat::SetLevel(level);
    npcList.clear();
}

ReceptionSeat::ReceptionSeat(const std::vector<engine::Ref<NPC>>& staff, int unitId, int level) {
    this->unitId = unitId;
    this->level = level;
    npcList.insert(npcList.end(), staff.begin(), staff.end());
    ReceptionSeat::SetLevel(level);
}
