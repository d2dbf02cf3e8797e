#pragma once

#include "buildings/scene_build_base.hpp"

// The morgue, where bodies are made up. So far only its place among the venues of a world scene and
// its share of one visitor's price, as its building model last set it.
class Morgue : public engine::Cloneable<Morgue, SceneBuildBase> {
  public:
    int morgueCharge = 0;

    int GetMorgueCharge() const { return morgueCharge; }
};
