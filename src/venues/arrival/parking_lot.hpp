#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

// The parking lot venue. So far only its place among the venues of a world scene, its share of
// one visitor's price, as its building model last set it, and a stand-in for parking a car.
class ParkingLot : public engine::Cloneable<ParkingLot, SceneBuildBase> {
  public:
    int parkingCharge = 0;

    int GetParkingCharge() const { return parkingCharge; }

    // So far only a count of free spaces for the arrival road's queue head: each granted request
    // takes one, and every request is kept.
    int freeSpaces = 0;
    std::vector<engine::Ref<Actor>> parkingRequests;
    bool GetIntoParkingLot(Actor& actor) {
        parkingRequests.emplace_back(&actor);
        if (freeSpaces <= 0) return false;
        --freeSpaces;
        return true;
    }
};
