#pragma once

#include "engine/component.hpp"
#include "engine/material.hpp"

namespace engine {

// Makes its object visible with the material given in the content.
class Renderer : public Component {
  public:
    Material material;

    template <class V>
    void Fields(V& v) {
        v("material", material);
    }
};

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {};

// Draws a fading trail behind a moving object.
class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {};

}  // namespace engine
