#pragma once

#include "engine/game_object.hpp"
#include "engine/object.hpp"

class NPC;

// The props of one staff character. So far only the effect shown while a manager bonus works on
// it; it is made on first use and then only shown and hidden.
class NPCModel {
  public:
    engine::Ref<NPC> npc;
    engine::Ref<engine::GameObject> inspireBuff;

    void ShowInspireBuff();
    void HideInspireBuff();
};
