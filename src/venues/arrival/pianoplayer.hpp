#pragma once

#include "engine/component.hpp"

// The church pianist. So far only its preparation at the start of a world scene, which only counts
// its calls.
class Pianoplayer : public engine::Cloneable<Pianoplayer> {
  public:
    int initCount = 0;

    void InitPianoCs() { ++initCount; }
};
