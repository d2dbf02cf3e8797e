#pragma once

#include "buildings/scene_build_base.hpp"

// The farewell rooms. So far only its place among the venues of a world scene and its set-up, which
// only counts its calls.
class Memorial : public engine::Cloneable<Memorial, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }
};
