/*
 * Answers what size layout should give a rect, and applies that answer for content size fitters.
 * The LayoutUtility queries go through Measured, which tries the sources on the object in a fixed
 * order. Fitters register with the UI system while enabled, and Fit writes the measured sizes back
 * to the rect.
 */
#include "engine/ui/layout_element.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

enum class Kind { Min, Preferred, Flexible };

float Measured(const RectTransform& rect, RectAxis axis, Kind kind) {
    const GameObject& go = rect.gameObject();
    if (const LayoutElement* e = go.GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
        const bool h = axis == RectAxis::Horizontal;
        const float value = kind == Kind::Min         ? (h ? e->minWidth : e->minHeight)
                            : kind == Kind::Preferred ? (h ? e->preferredWidth : e->preferredHeight)
                                                      : (h ? e->flexibleWidth : e->flexibleHeight);
        // Zero counts as a set value and hides the group and text below; a negative one falls
        // through to them.
        if (value >= 0) return value;
    }
    if (kind == Kind::Flexible) return 0;
    if (const LayoutGroup* g = go.GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled())
        return kind == Kind::Min ? g->MinSize(axis) : g->PreferredSize(axis);
    // Text supplies a preferred size only, so its minimum is 0 unless a layout element sets one.
    if (const Text* t = go.GetComponent<Text>();
        t && t->isActiveAndEnabled() && kind == Kind::Preferred)
        return axis == RectAxis::Horizontal ? t->preferredWidth() : t->preferredHeight();
    return 0;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    return Measured(rect, axis, Kind::Min);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    // The preferred size never drops below the minimum: preferred 20 with minimum 50 gives 50.
    return std::max(Measured(rect, axis, Kind::Preferred), Measured(rect, axis, Kind::Min));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return Measured(rect, axis, Kind::Flexible);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate() {
    UiSystem::Get().RunLayout();
}

void ContentSizeFitter::OnEnable() {
    UiSystem::Get().AddFitter(*this);
}

void ContentSizeFitter::OnDisable() {
    UiSystem::Get().RemoveFitter(*this);
}

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // Width goes first because a height may depend on it, as in a flexible grid that counts its
    // rows from the present width.
    for (RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical}) {
        const FitMode mode = axis == RectAxis::Horizontal ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                    : LayoutUtility::GetPreferredSize(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis, size);
    }
}

}  // namespace engine
