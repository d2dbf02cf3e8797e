#pragma once

#include <limits>

#include "engine/math.hpp"

namespace engine {

// One step of a critically damped spring from `current` towards `target`: the value eases in
// without ever passing the target. `velocity` carries the spring's speed from call to call (start
// it at zero); `smoothTime` is roughly the time the value needs to get there (at least 0.0001);
// the speed never exceeds `maxSpeed` units per second. A step of no time changes nothing.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
