#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

// A cylinder with rounded ends along one local axis (`direction`: 0 x, 1 y, 2 z); `height` is
// the whole length, end caps included.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
  public:
    float radius() const { return radius_; }
    void set_radius(float value) {
        radius_ = value;
        ShapeChanged();
    }
    float height() const { return height_; }
    void set_height(float value) {
        height_ = value;
        ShapeChanged();
    }
    int direction() const { return direction_; }
    void set_direction(int axis) {
        direction_ = axis;
        ShapeChanged();
    }

    template <class V>
    void Fields(V& v) {
        v("isTrigger", isTrigger_);
        v("center", center_);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_);
    }

    physics::WorldShape ShapeWith(const Transform& t) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
