#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"

// The church, where families wait on the pews. So far only its place among the venues of a world
// scene and its share of one visitor's price, as its building model last set it.
class Church : public engine::Cloneable<Church, SceneBuildBase> {
  public:
    int churchCharge = 0;

    int GetChurchCharge() const { return churchCharge; }

    // So far only a stand-in for seating: the class-wide flag that holds families at the
    // reception while no pew is free, and the acceptance of every family while it is down.
    static inline bool full = false;
    std::vector<engine::Ref<Actor>> seatedLeaders;

    bool ApplyIntoChurch(Actor& leader) {
        if (full) return false;
        seatedLeaders.emplace_back(leader);
        return true;
    }
};
