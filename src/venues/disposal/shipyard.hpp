#pragma once

#include "buildings/scene_build_base.hpp"

// The shipyard of the sea-burial ships. So far only its place among the venues of a world scene and
// its set-up, which only counts its calls.
class Shipyard : public engine::Cloneable<Shipyard, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }
};
