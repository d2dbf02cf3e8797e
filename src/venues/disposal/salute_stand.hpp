#pragma once

#include "buildings/scene_build_base.hpp"

// The salute stand, where families mourn a sea burial. So far only its place among the venues of a
// world scene and its set-up, which only counts its calls.
class SaluteStand : public engine::Cloneable<SaluteStand, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }
};
