#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"

class Actor;
class NPC;

// On character models: plays tearing and dust effects when the model's animation calls for them.
class EffectEvent : public engine::Cloneable<EffectEvent> {
  public:
    engine::Ref<NPC> npc;
    engine::Ref<Actor> actor;

    void Start() override;
    // Tears above the actor: at standing height, or seated height when `sit` > 0.
    void ShowTearingEffect(int sit);
    // Dust in front of the staff character.
    void ShowDustEffect();

    // Also makes the two operations callable from animation events.
    static void RegisterType();
};
