#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/material.hpp"
#include "engine/mesh.hpp"

namespace engine {

// Makes its object visible with its materials, one per part of the mesh. There is always at
// least one: content gives "materials" for the whole list and "material" for the first one.
class Renderer : public Component {
  public:
    std::vector<Material> materials = std::vector<Material>(1);

    // The first material. On a list that game code emptied, this one puts a default material back
    // and the const one reads a default.
    Material& material();
    const Material& material() const;

    template <class V>
    void Fields(V& v) {
        v("materials", materials);
        if (materials.empty()) materials.emplace_back();  // content gave an empty list
        v("material", materials.front());
    }
};

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {};

// Draws a fading trail behind a moving object.
class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {};

// Gives its object the mesh a mesh renderer beside it draws.
class MeshFilter : public Cloneable<MeshFilter> {
  public:
    Mesh mesh;

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
    }
};

// Draws a mesh that bends by its blend shapes, each with a weight (0 to 100 by convention). The
// weights belong to the mesh they were set on: after `sharedMesh` changes to a different mesh,
// every weight reads 0 until set again.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
  public:
    Mesh sharedMesh;

    // An index outside the mesh's blend shapes is logged and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    // 0 for an index outside the mesh's blend shapes.
    float GetBlendShapeWeight(int index) const;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sharedMesh", sharedMesh);
    }

  private:
    bool HasBlendShape(int index) const;

    Mesh weightsMesh_;  // the mesh the weights were set on
    std::vector<float> weights_;
};

}  // namespace engine
