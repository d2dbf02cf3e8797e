#pragma once

#include "buildings/scene_build_base.hpp"

// The carriage that brings coffins to the port. So far only its place among the venues of a world
// scene and its set-up, which only counts its calls.
class Carriage : public engine::Cloneable<Carriage, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }
};
