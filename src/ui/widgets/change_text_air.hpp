#pragma once

#include <string>

#include "engine/component.hpp"

// An authoring tool: gives every text beneath its object one font.
class ChangeTextAir : public engine::Cloneable<ChangeTextAir> {
  public:
    std::string font;

    template <class V>
    void Fields(V& v) {
        v("font", font);
    }
    static void RegisterType();

    // Sets `font` on every text at any depth below the object, hidden ones included, but not on
    // the object's own.
    void ChangeText();
};
