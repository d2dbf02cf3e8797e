#pragma once

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

class NPC;

// The props of one staff character: a barrow and the effect shown while a manager bonus works
// on it. Each is made on first use and then only shown and hidden.
class NPCModel {
  public:
    engine::Ref<NPC> npc;
    engine::Ref<engine::Transform> barrow;
    engine::Ref<engine::GameObject> inspireBuff;

    // Shows the barrow, made under `parent` on first use; once made it keeps its first parent.
    void ShowBarrow(engine::Transform& parent);
    void HideBarrow();

    void ShowInspireBuff();
    void HideInspireBuff();
};
