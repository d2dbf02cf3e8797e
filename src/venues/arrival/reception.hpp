#pragma once

#include "buildings/scene_build_base.hpp"

// The reception hall with its desks and flower stand. So far only its place among the venues of a
// world scene and its share of one visitor's price, as its building model last set it.
class Reception : public engine::Cloneable<Reception, SceneBuildBase> {
  public:
    int receptionCharge = 0;

    int GetReceptionCharge() const { return receptionCharge; }
};
