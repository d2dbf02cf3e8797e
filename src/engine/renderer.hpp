#pragma once

#include <string>

#include "engine/component.hpp"

namespace engine {

// Makes its object visible with a material named in the content. Nothing is drawn headless; the
// material name is what a later video driver will draw with, and what game code swaps.
class Renderer : public Component {
  public:
    std::string material;

    template <class V>
    void Fields(V& v) {
        v("material", material);
    }
};

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {};

// Draws a fading trail behind a moving object.
class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {};

}  // namespace engine
