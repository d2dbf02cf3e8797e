#pragma once

#include "engine/component.hpp"

// The tappable collider of a venue pickup (a piano note, a morgue relic). So far only the effect
// a tap plays, which only counts its calls.
class Prop : public engine::Cloneable<Prop> {
  public:
    int triggerCount = 0;

    void TriggerEffect() { ++triggerCount; }
};
