/*
 * Refills the combiner's input list from the building's direct children; the merging itself is not
 * started here.
 */
#include "framework/scene_display/mesh_combine_bake.hpp"

#include "engine/renderer.hpp"
#include "engine/scene_loader.hpp"

void MeshCombineBake::Bake() {
    if (!mB || !build) return;
    // Without this, a second bake would list the same parts twice.
    mB->objectsToCombine.clear();
    engine::Transform& parent = build->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::GameObject& part = parent.GetChild(i)->gameObject();
        if (part.GetComponent<engine::MeshRenderer>()) mB->objectsToCombine.emplace_back(&part);
    }
}

void MeshCombineBake::RegisterType() {
    engine::ComponentRegistry::Register<MeshCombineBake>("MeshCombineBake");
}
