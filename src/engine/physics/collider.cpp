/*
 * Connects colliders to the physics world and computes the world-space volumes of box, sphere and
 * capsule. Enabling adds a collider to the world's list and disabling removes it, but its body
 * slot lasts from the first Add until the destructor releases it.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace engine {
namespace {
// A mirrored object has negative scale, while extents and radii must not be negative.
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
}  // namespace

Collider::~Collider() {
    // The world outlives the engine's objects.
    if (world_) world_->Release(*this);
}

void Collider::set_center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void Collider::OnEnable() {
    Engine::Current().Subsystem<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = Engine::Current().FindSubsystem<PhysicsWorld>()) world->Remove(*this);
}

void Collider::ShapeChanged() {
    // Outside the list there is nothing to report: the volume is taken when the collider joins.
    if (worldIndex_ >= 0) world_->ShapeChanged(static_cast<std::size_t>(worldIndex_));
}

physics::WorldShape BoxCollider::ShapeWith(const Transform& t) const {
    Vector3 half = Vector3::Scale(size_, Abs(t.lossyScale())) * 0.5f;
    return physics::WorldShape::Box(t.TransformPoint(center_), t.rotation(), half);
}

physics::WorldShape SphereCollider::ShapeWith(const Transform& t) const {
    Vector3 s = Abs(t.lossyScale());
    // A sphere stays a sphere under uneven scale, so the largest axis decides.
    return physics::WorldShape::Sphere(t.TransformPoint(center_),
                                       radius_ * std::max({s.x, s.y, s.z}));
}

physics::WorldShape CapsuleCollider::ShapeWith(const Transform& t) const {
    Vector3 s = Abs(t.lossyScale());
    const int axis = std::clamp(direction_, 0, 2);
    const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    const float across = axis == 0   ? std::max(s.y, s.z)
                         : axis == 1 ? std::max(s.x, s.z)
                                     : std::max(s.x, s.y);
    const float radius = radius_ * across;
    // Half the distance between the cap centres. Height 2 and radius 0.5 at scale 1 give 0.5; a
    // height under twice the radius gives 0, which leaves a sphere.
    const float half = std::max(height_ * along * 0.5f - radius, 0.0f);
    Vector3 dir(axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f);
    Vector3 c = t.TransformPoint(center_);
    Vector3 offset = t.rotation() * dir * half;
    return physics::WorldShape::Capsule(c - offset, c + offset, radius);
}

}  // namespace engine
