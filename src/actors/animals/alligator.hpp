#pragma once

#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"

// Plays one of its idle states at random every few seconds.
class Alligator : public engine::Cloneable<Alligator> {
  public:
    engine::Ref<engine::Animator> animator;
    std::vector<std::string> AniName{"Alligator_Stand_Idle_1", "Alligator_Walk_Idle_1",
                                     "Alligator_Walk_Idle_2"};
    engine::Ref<engine::Transform> self;

    template <class V>
    void Fields(V& v) {
        v("AniName", AniName);
    }

    // Takes the first animation controller among its children.
    void Start() override;

    static void RegisterType();

  private:
    engine::Routine PlayAtRandom();
};
