#pragma once

#include "buildings/scene_build_base.hpp"

// The church, where families wait on the pews. So far only its place among the venues of a world
// scene and its share of one visitor's price, as its building model last set it.
class Church : public engine::Cloneable<Church, SceneBuildBase> {
  public:
    int churchCharge = 0;

    int GetChurchCharge() const { return churchCharge; }
};
