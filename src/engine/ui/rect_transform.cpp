/*
 * Derives a UI rectangle from its anchors, pivot and sizeDelta and from the parent's rectangle,
 * walking up the hierarchy on demand without caching. Position is not stored here: it is converted
 * to and from the transform's local position through AnchorReference. Since that reference moves
 * when a rect or its parent changes shape, the shape setters go through KeepingPositions, which
 * reads the anchored positions before the change and writes them back after it. Writing a position
 * also marks the UI system dirty, so those setters need no marking of their own.
 */
#include "engine/ui/rect_transform.hpp"

#include <vector>

#include "engine/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

// The part handles are left out, so they start empty instead of pointing at the parts of the
// source object.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      authoredPosition_(other.authoredPosition_) {}

// The authored position can only be applied here, as turning it into a local position takes the
// parent's rect. It is then cleared, so a copy made later takes its place from the transform and
// not from an outdated value.
void RectTransform::Awake() {
    if (authoredPosition_) {
        set_anchoredPosition(*authoredPosition_);
        authoredPosition_.reset();
    }
}

void RectTransform::OnDestroy() {
    UiSystem::MarkDirty();
}

Graphic* RectTransform::graphic() const {
    return graphic_.get();
}
CanvasGroup* RectTransform::canvasGroup() const {
    return canvasGroup_.get();
}
RectMask* RectTransform::rectMask() const {
    return rectMask_.get();
}

// As GetComponent<RectTransform>() on the parent, passing over its transform, which is never one:
// the layout asks this for every rect on the way up, and a failed cast costs most of the search.
RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return nullptr;
    for (const auto& c : parent->gameObject().components()) {
        if (c.get() == parent) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(c.get()); rect && !rect->IsDestroying())
            return rect;
    }
    return nullptr;
}

// Recurses up to the topmost rect. Without a parent rect the parent size is zero, which leaves
// sizeDelta as the size.
Rect RectTransform::rect() const {
    const RectTransform* p = parentRect();
    return RectIn(p ? p->rect().size() : Vector2());
}

Rect RectTransform::RectIn(Vector2 parentSize) const {
    // A parent 800 wide, anchors 0 to 1 and a sizeDelta of -20 give a width of 780; with pivot 0.5
    // the rect then starts at x = -390.
    const Vector2 size(parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's local space from which anchoredPosition is measured: the pivot's share
// of the way between the anchors. In a parent spanning -100 to 100, anchors 0.25 and 0.75 with
// pivot 0 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    Rect parent;
    if (const RectTransform* p = parentRect()) parent = p->rect();
    const Vector2 anchor(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform().localPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    const Vector2 at = AnchorReference() + v;
    const Vector3 local = transform().localPosition();
    // Depth is kept, since anchors work on x and y only.
    transform().set_localPosition({at.x, at.y, local.z});
    UiSystem::MarkDirty();
}

// If a parent with pivot 0.5 widens from 100 to 200, a child anchored to its left edge at 10 must
// go from local x -40 to -90. Stretched children change size too, so the whole subtree is covered.
void RectTransform::KeepingPositions(const std::function<void()>& change) {
    struct Kept {
        RectTransform* rect;
        Vector2 position;
    };
    std::vector<Kept> kept{{this, anchoredPosition()}};
    // The list grows while it is walked, so it is indexed: push_back may move its elements. The
    // walk doesn't go below an object without a rect transform.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const Transform& t = kept[i].rect->transform();
        for (int c = 0; c < t.childCount(); ++c)
            if (auto* child = t.GetChild(c)->gameObject().GetComponent<RectTransform>())
                kept.push_back({child, child->anchoredPosition()});
    }
    change();
    for (const Kept& k : kept)
        k.rect->set_anchoredPosition(k.position);
}

void RectTransform::set_anchorMin(Vector2 v) {
    // An unchanged value returns early and saves the walk over the subtree.
    if (v == anchorMin_) return;
    KeepingPositions([&] { anchorMin_ = v; });
}

void RectTransform::set_anchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    KeepingPositions([&] { anchorMax_ = v; });
}

void RectTransform::set_pivot(Vector2 v) {
    if (v == pivot_) return;
    KeepingPositions([&] { pivot_ = v; });
}

void RectTransform::set_sizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    KeepingPositions([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 p = anchoredPosition();
    return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

// Moves the lower-left corner and leaves the upper-right one where it is. Width 100, pivot 0.5 and
// position 0 span -50 to 50; setting the minimum to -30 makes the width 80 and the position 10,
// spanning -30 to 50.
void RectTransform::set_offsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 p = anchoredPosition();
    set_sizeDelta(sizeDelta_ - offset);
    set_anchoredPosition({p.x + offset.x * (1 - pivot_.x), p.y + offset.y * (1 - pivot_.y)});
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 p = anchoredPosition();
    return {p.x + sizeDelta_.x * (1 - pivot_.x), p.y + sizeDelta_.y * (1 - pivot_.y)};
}

// The mirror case: the pivot's own share of the offset goes into the position, which holds the
// lower-left corner still.
void RectTransform::set_offsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 p = anchoredPosition();
    set_sizeDelta(sizeDelta_ + offset);
    set_anchoredPosition({p.x + offset.x * pivot_.x, p.y + offset.y * pivot_.y});
}

// Solves the size formula of RectIn for sizeDelta. With a parent of 400, anchors 0 to 0.5 and a
// wanted size of 150, delta is 150 - 200 = -50.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Vector2 parentSize;
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vector2 delta = sizeDelta_;
    if (axis == RectAxis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    set_sizeDelta(delta);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
}

}  // namespace engine
