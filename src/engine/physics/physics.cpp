/*
 * Forwards static calls to the physics world of the current engine, which is looked up anew on
 * each call, so no state is held here. The overlap queries turn their arguments into a world-space
 * shape and share one Overlap path.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {
PhysicsWorld& World() {
    return Engine::Current().Subsystem<PhysicsWorld>();
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return World().Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    // The nearest hit is still worked out in full and then discarded.
    RaycastHit hit;
    return World().Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return World().RaycastAll(ray, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    return World().Overlap(physics::WorldShape::Sphere(center, radius), layerMask);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                           int layerMask) {
    // Half extents are half the edge lengths, unlike BoxCollider's size: a box of size 2 matches 1
    // here.
    return World().Overlap(physics::WorldShape::Box(center, rotation, halfExtents), layerMask);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // Layers outside 0 to 31 never collide, so they are reported as ignored.
    return !World().LayersCollide(layerA, layerB);
}

void Physics::SyncTransforms() {
    World().SyncTransforms();
}

}  // namespace engine
