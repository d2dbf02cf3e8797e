/*
 * Measures and places the children of a layout group, one axis at a time. Enabling a group
 * registers it with the UI system and disabling it takes it out. ChildSizes turns a child into
 * minimum, preferred and flexible sizes, Total adds these up into what the group itself reports,
 * and SetLayout compares the totals with the group's current rect and hands the results to
 * PlaceChild. The child list is gathered afresh from the hierarchy on each call, so sibling order
 * decides the order along the line.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {
float On(Vector2 v, RectAxis axis) {
    return axis == RectAxis::Horizontal ? v.x : v.y;
}
RectAxis Other(RectAxis axis) {
    return axis == RectAxis::Horizontal ? RectAxis::Vertical : RectAxis::Horizontal;
}
}  // namespace

void LayoutGroup::OnEnable() {
    UiSystem::Get().AddLayoutGroup(*this);
}

void LayoutGroup::OnDisable() {
    UiSystem::Get().RemoveLayoutGroup(*this);
}

// Adds a rect transform when the object has none, so even this const call can change the object.
RectTransform& LayoutGroup::rect() const {
    RectTransform* rt = GetComponent<RectTransform>();
    return rt ? *rt : gameObject().AddComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.activeInHierarchy()) continue;
        RectTransform* rt = child.GetComponent<RectTransform>();
        if (!rt) continue;
        const LayoutElement* e = child.GetComponent<LayoutElement>();
        // Only an active, enabled layout element can take its child out of the layout; a disabled
        // one is disregarded.
        if (e && e->isActiveAndEnabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::PaddingOn(RectAxis axis) const {
    return static_cast<float>(axis == RectAxis::Horizontal ? padding.left + padding.right
                                                           : padding.top + padding.bottom);
}

float LayoutGroup::AlignmentOn(RectAxis axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == RectAxis::Horizontal ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

void LayoutGroup::PlaceChild(RectTransform& child, RectAxis axis, float position, float size) {
    // With both anchors on one point the parent's size drops out, so sizeDelta below is the
    // child's whole size.
    child.set_anchorMin({0, 1});
    child.set_anchorMax({0, 1});
    Vector2 delta = child.sizeDelta();
    (axis == RectAxis::Horizontal ? delta.x : delta.y) = size;
    child.set_sizeDelta(delta);
    // Only the component on this axis is replaced, which lets SetLayout place the two axes in
    // separate passes. Y points up, so distances from the top are negative: position 10, size 40
    // and pivot 0.5 give -10 - 20 = -30.
    Vector2 p = child.anchoredPosition();
    if (axis == RectAxis::Horizontal)
        p.x = position + size * child.pivot().x;
    else
        p.y = -position - size * (1 - child.pivot().y);
    child.set_anchoredPosition(p);
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(
    const RectTransform& child, RectAxis axis) const {
    Sizes s{};
    if (Controls(axis)) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        // Preferred is never below minimum, so the blend in SetLayout can't shrink a slot under
        // its minimum.
        s.preferred = std::max(LayoutUtility::GetPreferredSize(child, axis), s.min);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        s.min = s.preferred = On(child.size(), axis);
        s.flexible = 0;
    }
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::Total(RectAxis axis, bool preferred) const {
    const auto children = LayoutChildren();
    float total = 0;
    for (const RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        const float size = preferred ? s.preferred : s.min;
        // Sizes add up along the line, while across it the largest child decides. Three children
        // of 50 with spacing 10 and padding 5 + 5 need 150 + 20 + 10 = 180 along the line.
        total = axis == along_ ? total + size : std::max(total, size);
    }
    if (axis == along_ && children.size() > 1)
        total += spacing * static_cast<float>(children.size() - 1);
    return total + PaddingOn(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Vector2 own = rect().size();
    const RectAxis across = Other(along_);
    const bool horizontal = along_ == RectAxis::Horizontal;
    const float startAlong = static_cast<float>(horizontal ? padding.left : padding.top);
    const float startAcross = static_cast<float>(horizontal ? padding.top : padding.left);

    // Along the line.
    const float size = On(own, along_);
    const float totalMin = MinSize(along_), totalPreferred = PreferredSize(along_);
    float totalFlexible = 0;
    // Sizes are collected before any child is placed, because placing one changes its anchors and
    // size.
    std::vector<Sizes> sizes;
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSizes(*child, along_));
        totalFlexible += sizes.back().flexible;
    }
    // How far the slots grow from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5. Both totals include padding and spacing, as does the size they are compared with.
    // Equal totals would divide by zero, hence the test.
    const float lerp = totalPreferred > totalMin
                           ? mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin))
                           : 0.0f;
    const float flexMultiplier =
        size > totalPreferred && totalFlexible > 0 ? (size - totalPreferred) / totalFlexible : 0;
    // Spare space moves the whole line only if no child is flexible; otherwise the slots absorb
    // it.
    float position = startAlong;
    if (totalFlexible == 0 && totalPreferred < size)
        position += (size - totalPreferred) * AlignmentOn(along_);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Sizes& s = sizes[i];
        const float slot = s.min + (s.preferred - s.min) * lerp + s.flexible * flexMultiplier;
        if (Controls(along_)) {
            PlaceChild(*children[i], along_, position, slot);
        } else {
            // An uncontrolled child keeps its size and is aligned within its slot: 40 in a slot of
            // 100 at alignment 0.5 starts 30 in.
            const float actual = On(children[i]->size(), along_);
            PlaceChild(*children[i], along_, position + (slot - actual) * AlignmentOn(along_),
                       actual);
        }
        position += slot + spacing;
    }

    // Across the line.
    const float inner = On(own, across) - PaddingOn(across);
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, across);
        float childSize = On(child->size(), across);
        // The upper bound is raised to the minimum because std::clamp needs its bounds in order. A
        // child whose minimum exceeds the inner space therefore overflows it.
        if (Controls(across))
            childSize =
                std::clamp(inner, s.min,
                           s.flexible > 0 ? std::max(inner, s.min) : std::max(s.preferred, s.min));
        PlaceChild(*child, across, startAcross + (inner - childSize) * AlignmentOn(across),
                   childSize);
    }
}

}  // namespace engine
