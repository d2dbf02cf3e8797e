/*
 * Supplies a first material even when the list is empty, and ties blend shape weights to the mesh
 * they were set on.
 */
#include "engine/renderer.hpp"

#include "engine/game_object.hpp"
#include "engine/log.hpp"

namespace engine {

Material& Renderer::material() {
    // Adds a default so that there is an element to refer to; later growth of the vector can
    // invalidate the reference.
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

const Material& Renderer::material() const {
    // A const renderer cannot add an element, so empty ones share this default.
    static const Material kDefault;
    return materials.empty() ? kDefault : materials.front();
}

bool SkinnedMeshRenderer::HasBlendShape(int index) const {
    return index >= 0 && index < sharedMesh.blendShapeCount;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!HasBlendShape(index)) {
        LogWarning("SkinnedMeshRenderer on " + gameObject().name() + ": no blend shape " +
                   std::to_string(index) + " on mesh \"" + sharedMesh.name + "\" (it has " +
                   std::to_string(sharedMesh.blendShapeCount) + ")");
        return;
    }
    // After a change of mesh the old weights are dropped, and the vector is sized so that index
    // fits.
    if (weightsMesh_ != sharedMesh) {
        weightsMesh_ = sharedMesh;
        weights_.assign(static_cast<std::size_t>(sharedMesh.blendShapeCount), 0.0f);
    }
    weights_[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!HasBlendShape(index) || weightsMesh_ != sharedMesh) return 0.0f;
    return weights_[static_cast<std::size_t>(index)];
}

}  // namespace engine
