#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"

class ReviewUI;

// One star of the store-review prompt: its click chooses that many stars.
class ReviewStarBtn : public engine::Cloneable<ReviewStarBtn> {
  public:
    engine::Ref<ReviewUI> reviewUI;
    int m_index = 0;  // the star's place in the row, from 0

    static void RegisterType();
    // Takes its place and prompt, and binds its own button to the prompt's star click.
    void Init(int index, ReviewUI& rui);
};
