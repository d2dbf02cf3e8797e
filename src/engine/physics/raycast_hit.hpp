/*
 * A plain record of one ray hit, its collider null until set.
 */
#pragma once

#include "engine/math.hpp"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Transform* transform() const;
};

}  // namespace engine
