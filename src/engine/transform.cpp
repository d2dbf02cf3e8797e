/*
 * Turns local placements into world ones by walking up the parents, and keeps each world value
 * until something above it changes. The getters fill the cache on demand and mark the way to the
 * root through Keep; Changed() takes a new tick and clears the marked part of the subtree through
 * DropWorldCache. World setters convert into the parent's space and store local values only. The
 * child lists, or the scene's root list for a transform without a parent, hold the sibling order
 * that reparenting, indexing and Find work on.
 */
#include "engine/transform.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"

namespace engine {
namespace {
// A scale of zero inverts to 0 rather than infinity, so a flattened axis gives 0: (2, 0, 4)
// becomes (0.5, 0, 0.25).
Vector3 SafeInverseScale(Vector3 s) {
    auto inv = [](float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset; InverseTransformPoint must undo them in the reverse
    // order.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    if (!parent_) return p;
    // A point that lands on the transform's own place (a collider's centre at the origin, say)
    // is its world position: the kept one, worked out by this same walk up the parents.
    if (std::bit_cast<std::array<std::uint32_t, 3>>(p) ==
        std::bit_cast<std::array<std::uint32_t, 3>>(localPosition_))
        return position();
    return parent_->TransformPoint(p);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The outermost parent is undone first, so `p` is in the parent's space before this
    // transform's own placement is removed.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Vector3::Scale(SafeInverseScale(localScale_),
                          localRotation_.Inverse() * (p - localPosition_));
}

void Transform::DropWorldCache() {
    // An unmarked transform has nothing kept below it, so the whole branch can be skipped. This
    // holds only because Keep marks every ancestor.
    if (!keepsBelow_) return;
    keepsBelow_ = false;
    kept_ = 0;
    for (Transform* child : children_)
        child->DropWorldCache();
}

void Transform::Keep(WorldValue value) const {
    kept_ |= value;
    // The walk stops at the first marked transform, as its ancestors are marked already.
    for (const Transform* t = this; t && !t->keepsBelow_; t = t->parent_)
        t->keepsBelow_ = true;
}

Vector3 Transform::position() const {
    if (!(kept_ & kPosition)) {
        worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        Keep(kPosition);
    }
    return worldPosition_;
}

void Transform::set_position(Vector3 world) {
    Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (!(kept_ & kRotation)) {
        // Normalized at each level so that rounding does not build up down a deep hierarchy.
        worldRotation_ =
            parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
        Keep(kRotation);
    }
    return worldRotation_;
}

void Transform::set_rotation(Quaternion world) {
    Assign(localRotation_,
           parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world.Normalized());
}

std::uint64_t Transform::WorldChangeTick() const {
    if (!(kept_ & kChangeTick)) {
        // With an own change at tick 5 and a parent's at tick 9 the result is 9.
        worldChangeTick_ = parent_ ? std::max(changedAt_, parent_->WorldChangeTick()) : changedAt_;
        Keep(kChangeTick);
    }
    return worldChangeTick_;
}

Vector3 Transform::lossyScale() const {
    if (!(kept_ & kLossyScale)) {
        lossyScale_ = parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
        Keep(kLossyScale);
    }
    return lossyScale_;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 dir = worldTarget - position();
    // Within about a millionth of a unit there is no usable direction, so the rotation stays.
    if (dir.SqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, up));
}

std::vector<Transform*>& Transform::Siblings() {
    return parent_ ? parent_->children_ : gameObject().scene()->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        LogError("Transform::SetParent: \"" + gameObject().name() +
                 "\" cannot become a child of its own descendant");
        return;
    }
    // Read before the parent changes; afterwards the getters would answer for the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    // Siblings() depends on parent_: here it is the old list, and after the assignment below the
    // new one.
    std::erase(Siblings(), this);
    parent_ = parent;
    // Must follow the new link: it clears the values worked out under the old parent, and with
    // them the marks that the new ancestors may not have.
    Changed();
    if (parent) {
        // Children follow their parent's scene.
        Scene* scene = parent->gameObject().scene();
        ForEachInSubtree([scene](Transform& t) { t.gameObject().scene_ = scene; });
    }
    Siblings().push_back(this);
    gameObject().RefreshDestroying();

    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. The field is
        // written directly, hence the Changed() after it.
        localScale_ = Vector3::Scale(worldScale, SafeInverseScale(parentScale));
        Changed();
    }
    gameObject().RefreshActive();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so a transform counts as its own child here.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        LogError("Transform::GetChild: index " + std::to_string(index) + " is out of range on \"" +
                 gameObject().name() + "\" with " + std::to_string(childCount()) + " children");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = const_cast<Transform*>(this)->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == this) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal, so the index counts the other siblings: with three in the list,
    // 10 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    siblings.push_back(this);
}

// An empty path gives this transform. Among children of the same name the first is taken, and the
// search does not go back to try another if the rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
