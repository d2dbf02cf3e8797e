#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "buildings/seats/seat_base.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// One place of service of a venue (a parking space, a desk, a pew, a dressing room, a grave), and
// the record in which a building model hands one unit's values to its venue.
class SeatActor : public SeatBase {
  public:
    engine::Ref<engine::Transform> seat;
    engine::Ref<Actor> actor;  // the customer using the place; none when free
    engine::Ref<engine::Transform> ornament;
    engine::Ref<engine::Transform> bar;  // the place's world-space progress bar
    std::vector<engine::Ref<NPC>> npcList;
    int unitId = 0;  // a unit data id, or a place id of the venue such as a parking space id
    int level = 0;
    float waitTime = 0;   // service time in seconds
    float waitTime2 = 0;  // a second time in seconds
    int charge = 0;       // income of one service
    int npcCount = 0;
    int seatCount = 0;  // places the record covers (a cemetery row)
    bool unlock = false;
    bool vip = false;
    int pathIndex = 0;  // the waypoint path the place is reached by

    // An empty record: unitId, level, charge, npcCount and waitTime are -1.
    SeatActor();
    // Stores the three values and calls SetLevel; every other field stays zero.
    SeatActor(engine::Ref<engine::Transform> seat, int unitId, int level);
    virtual ~SeatActor() = default;
    SeatActor(const SeatActor&) = default;
    SeatActor& operator=(const SeatActor&) = default;

    // Applies a unit level; the base keeps nothing of it. A subclass's constructor calls its own.
    virtual void SetLevel(int /*curLevel*/) {}

  protected:
    // The values every level of the places below starts from, until the venue sets its own from
    // the building model.
    static constexpr float kPlaceholderWaitTime = 5;
    static constexpr int kPlaceholderCharge = 5;

    void MarkEmpty();
    void SetPlaceholderLevel(int curLevel);
};
