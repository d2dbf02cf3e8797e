#pragma once

#include "engine/component.hpp"

// The relic drops of the morgue's dressing rooms. So far only their preparation at the start of a
// world scene, which only counts its calls.
class Jewel : public engine::Cloneable<Jewel> {
  public:
    int initCount = 0;

    void InitJewelCs() { ++initCount; }
};
