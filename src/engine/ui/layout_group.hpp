#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

// Places the active children of its object (those with a rect transform and not ignoring
// layout) inside its rect, measured from the rect's top-left corner minus the padding. The
// children's anchors and pivots are set to its top-left corner.
class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual float MinSize(RectAxis axis) const = 0;
    virtual float PreferredSize(RectAxis axis) const = 0;
    // Places the children in the rect as it is now.
    virtual void SetLayout() = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectTransform& rect() const;
    std::vector<RectTransform*> LayoutChildren() const;
    float PaddingOn(RectAxis axis) const;
    // 0 for the left or top, 0.5 for the centre, 1 for the right or bottom.
    float AlignmentOn(RectAxis axis) const;
    // Puts a child at `position` from the rect's left or top edge, `size` long on the axis.
    static void PlaceChild(RectTransform& child, RectAxis axis, float position, float size);
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart. Along the line,
// controlled children get their preferred sizes (down to their minimum when space is short) and
// share space beyond that by their flexible sizes; force-expand makes every child at least
// flexible 1. Across the line, controlled children fill the space (force-expand) or take their
// preferred size within it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    float MinSize(RectAxis axis) const override { return Total(axis, false); }
    float PreferredSize(RectAxis axis) const override { return Total(axis, true); }
    void SetLayout() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(RectAxis along) : along_(along) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    template <class V>
    void GroupFields(V& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
        v("spacing", spacing);
        v("childControlWidth", childControlWidth);
        v("childControlHeight", childControlHeight);
        v("childForceExpandWidth", childForceExpandWidth);
        v("childForceExpandHeight", childForceExpandHeight);
    }

  private:
    struct Sizes {
        float min, preferred, flexible;
    };
    Sizes ChildSizes(const RectTransform& child, RectAxis axis) const;
    float Total(RectAxis axis, bool preferred) const;
    bool Controls(RectAxis axis) const {
        return axis == RectAxis::Horizontal ? childControlWidth : childControlHeight;
    }
    bool Expands(RectAxis axis) const {
        return axis == RectAxis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    }

    RectAxis along_;
};

class HorizontalLayoutGroup
    : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
  public:
    HorizontalLayoutGroup() : Cloneable(RectAxis::Horizontal) {}
    template <class V>
    void Fields(V& v) {
        GroupFields(v);
    }
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
  public:
    VerticalLayoutGroup() : Cloneable(RectAxis::Vertical) {}
    template <class V>
    void Fields(V& v) {
        GroupFields(v);
    }
};

}  // namespace engine
