#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"

// The parking lot venue. So far only its place among the venues of a world scene and its share of
// one visitor's price, as its building model last set it.
class ParkingLot : public engine::Cloneable<ParkingLot, SceneBuildBase> {
  public:
    int parkingCharge = 0;

    int GetParkingCharge() const { return parkingCharge; }

    // So far only a stand-in for the departure: it records who left, and who left in anger.
    std::vector<engine::Ref<Actor>> departures, angryDepartures;

    bool GetIntoParkingLotFromCemetery(Actor& actor, bool angry) {
        (angry ? angryDepartures : departures).emplace_back(actor);
        return true;
    }
};
