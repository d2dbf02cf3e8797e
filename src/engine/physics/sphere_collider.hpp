/*
 * Describes a sphere collider by its center, radius and trigger flag, and signals radius changes.
 */
#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    float radius() const { return radius_; }
    void set_radius(float value) {
        radius_ = value;
        ShapeChanged();
    }

    // A visitor that writes radius_ through here bypasses set_radius(), so the write itself calls
    // no ShapeChanged().
    template <class V>
    void Fields(V& v) {
        v("isTrigger", isTrigger_);
        v("center", center_);
        v("radius", radius_);
    }

    physics::WorldShape ShapeWith(const Transform& t) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
