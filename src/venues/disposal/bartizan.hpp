#pragma once

#include "buildings/scene_build_base.hpp"

// The archer tower of the sea burials. So far only its place among the venues of a world scene and
// its set-up, which only counts its calls.
class Bartizan : public engine::Cloneable<Bartizan, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }
};
