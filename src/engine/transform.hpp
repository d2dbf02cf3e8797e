#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

// Position, rotation and scale relative to a parent, and the ordered list of children.
class Transform final : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 p) { Assign(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) { Assign(localRotation_, q.Normalized()); }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s) { Assign(localScale_, s); }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void set_localEulerAngles(Vector3 e) { Assign(localRotation_, Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(Vector3 world);
    Quaternion rotation() const;
    void set_rotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    void Translate(Vector3 delta) { set_position(position() + delta); }  // in world space
    void Rotate(Vector3 eulerDegrees) {
        Assign(localRotation_, (localRotation_ * Quaternion::Euler(eulerDegrees)).Normalized());
    }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, or nullptr (with a log line) when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names below this transform ("A/B/C").
    Transform* Find(std::string_view path) const;
    // Calls fn on this transform and then, depth first in sibling order, on every descendant.
    // fn must not reparent or destroy transforms of the subtree.
    template <class Fn>
    void ForEachInSubtree(Fn&& fn) {
        fn(*this);
        for (Transform* child : children_)
            child->ForEachInSubtree(fn);
    }

    // Change tracking of the world placement: every change of a transform's local position,
    // rotation, scale or parent (a value set again as it was is none) takes the next tick of one
    // clock shared by all transforms. A world placement read at tick T is still current while
    // WorldChangeTick() <= T.
    static std::uint64_t ChangeClock() { return changeClock_; }
    // The latest change of this transform or of any of its ancestors.
    std::uint64_t WorldChangeTick() const;

  private:
    friend class GameObject;
    friend class Engine;

    unsigned HooksWithoutOverride() const override { return kAllFrameHooks; }
    std::vector<Transform*>& Siblings();
    void Changed() {
        changedAt_ = ++changeClock_;
        DropWorldCache();
    }
    // Sets a local value; one that keeps every bit as it was is no change.
    template <class T>
    void Assign(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Changed();
    }
    // The world placement is worked out once and kept until this transform or an ancestor
    // changes. A transform that keeps something has every ancestor marked as keeping something,
    // so a change stops at the first one below it that keeps nothing.
    enum WorldValue : unsigned { kPosition = 1, kRotation = 2, kLossyScale = 4, kChangeTick = 8 };
    void DropWorldCache();
    void Keep(WorldValue value) const;

    inline static std::uint64_t changeClock_ = 0;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changedAt_ = 0;

    mutable unsigned kept_ = 0;        // the WorldValues below that are current
    mutable bool keepsBelow_ = false;  // this transform or one below keeps something
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 lossyScale_;
    mutable std::uint64_t worldChangeTick_ = 0;
};

}  // namespace engine
