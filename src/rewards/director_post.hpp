#pragma once

#include "actors/npc.hpp"
#include "data/progress_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"

class Director;

// A manager's post in the scene: a staff character whose figure stands near the manager's
// building, strolls when idle and selects the building when tapped. Only a shown post writes its
// manager's effects into the effect table.
class DirectorPost : public engine::Cloneable<DirectorPost, NPC> {
  public:
    static constexpr const char* modelPath = "Model/Director/";
    static constexpr int kTapLayer = 11;

    int id = 0;          // the manager of this post
    bool show = true;    // the post is used in this world
    bool bound = false;  // Init gave it its manager
    DirectorData directorData;
    engine::Ref<engine::GameObject> directorModel;

    template <class V>
    void Fields(V& v) {
        NPC::Fields(v);
        v("id", id);
    }

    static void RegisterType();

    // Binds the post to `director` and creates his figure, shown when he is hired and his
    // building is open.
    void Init(const Director& director);
    // Shows the figure and writes the effects of the manager's level, when his building is open
    // and he is hired.
    void ShowDirector();
    // Writes the effects of the manager's current level.
    void Effect() const;
    void Start() override;

  private:
    int Level() const;
    void TakeStrollPaths();
};
