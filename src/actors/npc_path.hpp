#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/transform.hpp"

// An authored route: its waypoints in walking order.
struct NPCPath {
    std::vector<engine::Ref<engine::Transform>> pathList;
};
