#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

// The arrival road, where cars queue for the parking lot. So far only its place among the venues
// of a world scene, its day counter, the customers handed to it in arrival order and the VIP now
// on it.
class HighWay : public engine::Cloneable<HighWay, SceneBuildBase> {
  public:
    int angryCount_Car_Day = 0;  // cars that left in anger today
    std::vector<engine::Ref<Actor>> arrivals;
    engine::Ref<Actor> vipActor;

    // Takes a spawned customer (a VIP onto the VIP lanes) with its car and body.
    void ApplyHightWay(Actor& actor, bool isVip) {
        arrivals.emplace_back(actor);
        if (isVip) vipActor = &actor;
    }
};
