#pragma once

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

// Sizes that layout groups use for its object instead of the measured ones; a negative value
// leaves that size measured.
class LayoutElement : public Cloneable<LayoutElement> {
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    template <class V>
    void Fields(V& v) {
        v("ignoreLayout", ignoreLayout);
        v("minWidth", minWidth);
        v("minHeight", minHeight);
        v("preferredWidth", preferredWidth);
        v("preferredHeight", preferredHeight);
        v("flexibleWidth", flexibleWidth);
        v("flexibleHeight", flexibleHeight);
    }
};

// The sizes of a rect as layout sees them: a layout element's values, else those of the layout
// group on the object (from its children), else a text's measured size, else 0 (flexible 0).
class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform& rect, RectAxis axis);
    static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
};

// Lays out every layout component of the current engine now instead of at the next frame.
class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate();
};

}  // namespace engine
