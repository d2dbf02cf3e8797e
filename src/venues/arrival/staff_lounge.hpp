#pragma once

#include <memory>

#include "actors/actor_model.hpp"
#include "buildings/scene_build_base.hpp"

// The staff lounge of the pallbearer teams. So far only its place among the venues of a world
// scene, its share of one visitor's price, as its building model last set it, and the teams sent
// home from the farewell rooms, which it records and empties.
class StaffLounge : public engine::Cloneable<StaffLounge, SceneBuildBase> {
  public:
    int staffCharge = 0;
    int teamsHomeFromCrematorium = 0;
    std::size_t bearersHomeFromCrematorium = 0;

    int GetStaffCharge() const { return staffCharge; }
    void BlackMenGoHomeFromCrematorium(std::shared_ptr<ActorModel::Lifters> team) {
        ++teamsHomeFromCrematorium;
        if (!team) return;
        bearersHomeFromCrematorium += team->size();
        team->clear();
    }
};
