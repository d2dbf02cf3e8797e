#pragma once

#include <functional>
#include <optional>

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/math.hpp"
#include "engine/ray.hpp"

namespace engine {

class Graphic;
class CanvasGroup;
class RectMask;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// The rectangle of a UI object within its parent's rectangle. The anchors mark a part of the
// parent's rect (0..1 on each axis); the pivot (0..1 of its own rect) is the point that
// anchoredPosition places relative to the anchors; sizeDelta is the size beyond the anchored part.
// The object's transform stays the truth for its position: anchoredPosition is read from and
// written to transform().localPosition. When a rect changes size, its children keep their
// anchored positions.
class RectTransform : public Cloneable<RectTransform> {
  public:
    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    // Own rect in local space (the pivot at the origin).
    Rect rect() const;
    // The same for a parent rect of `parentSize`.
    Rect RectIn(Vector2 parentSize) const;
    Vector2 size() const { return rect().size(); }
    // Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The rect transform of the parent object, or nullptr.
    RectTransform* parentRect() const;

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("pivot", pivot_);
        v("sizeDelta", sizeDelta_);
        v("anchoredPosition", authoredPosition_);
    }

    void Awake() override;
    void OnDestroy() override;

    // Parts of the same object that the UI system looks up often.
    Graphic* graphic() const;
    CanvasGroup* canvasGroup() const;
    RectMask* rectMask() const;

    RectTransform() = default;
    // Copies the rect; the parts of the object are found again when the copy wakes.
    RectTransform(const RectTransform& other);

  private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class RectMask;

    Vector2 AnchorReference() const;
    // Runs `change` while this rect's anchored position and every descendant's are kept.
    void KeepingPositions(const std::function<void()>& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    std::optional<Vector2> authoredPosition_;
    // Handles: a part may be destroyed without hearing of it (one that never woke).
    Ref<Graphic> graphic_;
    Ref<CanvasGroup> canvasGroup_;
    Ref<RectMask> rectMask_;
};

}  // namespace engine
