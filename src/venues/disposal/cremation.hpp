#pragma once

#include "buildings/scene_build_base.hpp"

// The crematorium furnaces. So far only its place among the venues of a world scene and its set-up,
// which only counts its calls.
class Cremation : public engine::Cloneable<Cremation, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }
};
