#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"

namespace engine {

// Merges the meshes of the objects on its list into one for drawing. Headless nothing is drawn;
// the tool keeps the list that a video driver will combine.
class MeshCombiner : public Cloneable<MeshCombiner> {
  public:
    std::vector<Ref<GameObject>> objectsToCombine;

    template <class V>
    void Fields(V& v) {
        v("objectsToCombine", objectsToCombine);
    }
};

}  // namespace engine
