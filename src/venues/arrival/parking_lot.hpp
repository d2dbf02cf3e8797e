#pragma once

#include <algorithm>

#include "buildings/scene_build_base.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"

// The parking lot venue. So far only its place among the venues of a world scene, its share of
// one visitor's price, as its building model last set it, and the count of cars that were parked
// when the game last closed.
class ParkingLot : public engine::Cloneable<ParkingLot, SceneBuildBase> {
  public:
    int parkingCharge = 0;

    int GetParkingCharge() const { return parkingCharge; }
    // The stored car count of world `world` less one, never below 0.
    int ReadParkingLotCarCount(int world) const {
        const int stored =
            engine::PreferenceStore::Current().GetInt(PrefKeys::ParkingCarCount(world));
        return std::max(stored - 1, 0);
    }
};
