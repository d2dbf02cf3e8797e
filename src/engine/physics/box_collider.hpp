/*
 * Keeps a box's whole edge lengths, which ShapeWith scales and halves; the setter reports each
 * change so that the physics world takes the volume afresh.
 */
#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
  public:
    Vector3 size() const { return size_; }
    void set_size(Vector3 value) {
        size_ = value;
        ShapeChanged();
    }

    template <class V>
    void Fields(V& v) {
        v("isTrigger", isTrigger_);
        v("center", center_);
        v("size", size_);
    }

    physics::WorldShape ShapeWith(const Transform& t) const override;

  private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
