#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/shapes.hpp"
#include "engine/physics/spatial_grid.hpp"

namespace engine {

class Collider;

// The colliders that take part, their volumes as of the last sync, and the trigger overlaps.
//
// Volumes are taken from the transforms at every fixed step (before the overlaps are found) and
// when SyncTransforms() is called; a collider that was enabled or reshaped since is picked up by
// the next query. Each fixed step reports, in ascending order of the pair of the colliders'
// instance ids, OnTriggerEnter, OnTriggerStay or OnTriggerExit to the active components of both
// objects of every pair in which at least one collider is a trigger and whose layers collide.
// A collider that stops taking part (disabled, deactivated, destroyed) ends its overlaps at once
// with OnTriggerExit to the other side, and to its own side while that is still active.
class PhysicsWorld final : public EngineSubsystem {
  public:
    static constexpr int kLayers = 32;

    explicit PhysicsWorld(Engine& engine);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkDirty() { dirty_ = true; }

    void SyncTransforms();
    // Finds the overlaps and reports their changes; runs at every fixed step.
    void Step();

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
    std::vector<Collider*> Overlap(const physics::WorldShape& shape, int layerMask);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;

    std::size_t colliderCount() const { return colliders_.size(); }

  private:
    struct Pair {
        std::int64_t idA, idB;  // idA < idB
        Ref<Collider> a, b;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    };
    enum class Report { Enter, Stay, Exit };

    void SyncIfDirty() {
        if (dirty_) SyncTransforms();
    }
    bool Overlapping(int i, int j) const;
    void Send(Collider& to, Collider& other, Report report);
    void Deliver(const Pair& pair, Report report);

    std::vector<Collider*> colliders_;
    std::vector<physics::WorldShape> shapes_;
    std::vector<physics::Aabb> bounds_;
    physics::SpatialGrid grid_;
    bool dirty_ = true;
    std::vector<Pair> overlaps_;  // sorted
    std::array<std::uint32_t, kLayers> collisionMatrix_;
};

}  // namespace engine
