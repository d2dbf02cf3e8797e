#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/transform.hpp"

// One authored route of waypoints. So far only the waypoints.
struct NPCPath {
    std::vector<engine::Ref<engine::Transform>> pathList;

    template <class V>
    void Fields(V& v) {
        v("pathList", pathList);
    }
};
