#pragma once

#include "engine/component.hpp"

// A reward pickup placed in the scene (diamonds or money). So far only its collection by a tap,
// which only counts its calls.
class ItemsBase : public engine::Cloneable<ItemsBase> {
  public:
    int clickCount = 0;

    virtual void OnClick() { ++clickCount; }
};
