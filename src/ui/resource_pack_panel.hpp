#pragma once

#include "engine/component.hpp"

// The resource pack's offer on the HUD. So far only a stand-in that counts how often it was asked
// to see whether the pack may now be offered.
class ResourcePackPanel : public engine::Cloneable<ResourcePackPanel> {
  public:
    int inits = 0;
    void Init() { ++inits; }
};
