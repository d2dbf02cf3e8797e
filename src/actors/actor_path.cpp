/*
 * Projects a target onto the plane through the start by removing the part of the offset that runs
 * along the normal.
 */
#include "actors/actor_path.hpp"

engine::Vector3 ActorPath::ProjectOnPlane(engine::Vector3 start, engine::Vector3 target,
                                          engine::Vector3 normal) {
    const float normalSquared = engine::Vector3::Dot(normal, normal);
    if (normalSquared == 0) return target;
    const engine::Vector3 v = target - start;
    // Dividing by the squared length lets the normal have any length: from the origin to (3, 0, 4)
    // with normal (0, 0, 2), 8 / 4 = 2 removes (0, 0, 4) and leaves (3, 0, 0).
    return start + v - normal * (engine::Vector3::Dot(v, normal) / normalSquared);
}
