#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/material.hpp"
#include "engine/mesh.hpp"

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

// The mesh of an object drawn by its MeshRenderer. So far only the record.
class MeshFilter : public Cloneable<MeshFilter> {
  public:
    Mesh mesh;

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
    }
};

// A renderer of a mesh with blend shapes. So far only the mesh, the material array and the shape
// weights as records a later video driver will draw with.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
  public:
    Mesh sharedMesh;
    std::vector<Material> materials;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sharedMesh", sharedMesh);
        v("materials", materials);
    }

    // A shape outside the mesh's is logged and skipped.
    void SetBlendShapeWeight(int index, float weight) {
        if (index < 0 || index >= sharedMesh.blendShapeCount) {
            LogWarning("SkinnedMeshRenderer on '" + gameObject().name() + "': mesh '" +
                       sharedMesh.name + "' has no blend shape " + std::to_string(index));
            return;
        }
        if (weights_.size() < static_cast<std::size_t>(sharedMesh.blendShapeCount))
            weights_.resize(sharedMesh.blendShapeCount, 0);
        weights_[index] = weight;
    }
    // 0 outside the mesh's shapes.
    float GetBlendShapeWeight(int index) const {
        if (index < 0 || index >= sharedMesh.blendShapeCount) return 0;
        return static_cast<std::size_t>(index) < weights_.size() ? weights_[index] : 0;
    }

  private:
    std::vector<float> weights_;
};

}  // namespace engine
