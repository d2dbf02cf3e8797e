#pragma once

#include "engine/math.hpp"

// Geometry with which venues square off their routes.
class ActorPath {
  public:
    // The point that keeps the start's coordinate along the normal and takes the target's
    // across it: with a venue's right or forward axis, the corner of an L-shaped route. A zero
    // normal gives the target.
    static engine::Vector3 ProjectOnPlane(engine::Vector3 start, engine::Vector3 target,
                                          engine::Vector3 normal);
};
