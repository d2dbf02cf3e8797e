#pragma once

#include <limits>
#include <vector>

#include "engine/math.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/ray.hpp"

namespace engine {

class Collider;

// Queries and settings of the current engine's physics world. Layer masks have bit n set for
// layer n; ray casts and overlaps see triggers too.
class Physics {
  public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance on a layer of the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kAllLayers);
    // The colliders touching the volume, in instance id order.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                int layerMask = kAllLayers);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion rotation = Quaternion::Identity(),
                                             int layerMask = kAllLayers);

    // The layer collision matrix: whether triggers on the two layers report overlaps.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Takes the colliders' volumes from their transforms now instead of at the next fixed step.
    static void SyncTransforms();
};

}  // namespace engine
