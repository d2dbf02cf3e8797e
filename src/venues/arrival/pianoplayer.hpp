#pragma once

#include "engine/component.hpp"

// The church pianist. So far only its preparation at the start of a world scene and its showing
// when the church has grown past its first level, which only count their calls.
class Pianoplayer : public engine::Cloneable<Pianoplayer> {
  public:
    int initCount = 0;
    int showCount = 0;

    void InitPianoCs() { ++initCount; }
    void ShowPianoPlayer() { ++showCount; }
};
