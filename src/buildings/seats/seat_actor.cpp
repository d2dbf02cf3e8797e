/*
 * Fills seat records with either the empty marker or the placeholder values.
 */
#include "buildings/seats/seat_actor.hpp"

#include <utility>

namespace {
constexpr int kEmpty = -1;
}

SeatActor::SeatActor() {
    MarkEmpty();
}

SeatActor::SeatActor(engine::Ref<engine::Transform> seat, int unitId, int level)
    : seat(std::move(seat)), unitId(unitId), level(level) {
    // During base construction this reaches the base SetLevel, not an override, so subclasses call
    // their own again.
    SetLevel(level);
}

void SeatActor::MarkEmpty() {
    unitId = kEmpty;
    level = kEmpty;
    charge = kEmpty;
    npcCount = kEmpty;
    waitTime = kEmpty;
}

void SeatActor::SetPlaceholderLevel(int curLevel) {
    level = curLevel;
    waitTime = kPlaceholderWaitTime;
    charge = kPlaceholderCharge;
}
