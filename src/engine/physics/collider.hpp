#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/physics/shapes.hpp"

namespace engine {

class PhysicsWorld;

// A volume of its object that ray casts and overlap queries find and that reports trigger
// overlaps to the components of both objects. It takes part while it is enabled on an active
// object; its layer is the object's layer.
class Collider : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value) {
        if (isTrigger_ == value) return;
        isTrigger_ = value;
        ShapeChanged();
    }
    // The volume's centre in the object's local space.
    Vector3 center() const { return center_; }
    void set_center(Vector3 value);

    // The volume in world space, from the transform as it is now.
    physics::WorldShape ShapeInWorld() const { return ShapeWith(transform()); }
    // The same from `t`, which is this collider's transform: the physics world hands over the one
    // it keeps, so that taking the volume does not read the object.
    virtual physics::WorldShape ShapeWith(const Transform& t) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    ~Collider() override;

  protected:
    Collider() { isCollider_ = true; }
    Collider(const Collider& other)
        : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {
        isCollider_ = true;
    }
    void ShapeChanged();

    bool isTrigger_ = false;
    Vector3 center_;

  private:
    friend class PhysicsWorld;

    int worldIndex_ = -1;  // index in the physics world's list while it takes part
    int slot_ = -1;        // its body in the world, from its first Add until it is destroyed
    PhysicsWorld* world_ = nullptr;  // the world of that body
};

}  // namespace engine
