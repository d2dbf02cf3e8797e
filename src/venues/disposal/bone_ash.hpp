#pragma once

#include "buildings/scene_build_base.hpp"

// The columbarium. So far only its place among the venues of a world scene and its set-up, which
// only counts its calls.
class BoneAsh : public engine::Cloneable<BoneAsh, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }
};
