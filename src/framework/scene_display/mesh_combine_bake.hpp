#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/mesh_combiner.hpp"
#include "engine/object.hpp"

// Authoring: hands the mesh-combining tool the parts of a building to merge.
class MeshCombineBake : public engine::Cloneable<MeshCombineBake> {
  public:
    engine::Ref<engine::MeshCombiner> mB;
    engine::Ref<engine::GameObject> build;

    template <class V>
    void Fields(V& v) {
        v("mB", mB);
        v("build", build);
    }

    // The tool's list becomes every direct child of `build` that has a mesh renderer.
    void Bake();

    static void RegisterType();
};
