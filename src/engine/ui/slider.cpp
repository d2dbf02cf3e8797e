/*
 * Keeps a slider's value inside its range and mirrors it in the anchors of the fill and handle
 * rects. A press or drag becomes a fraction along the slider's rect, then a value, and passes
 * through Set like a value set from code. Set stores and redraws before it notifies, so listeners
 * see the slider already updated.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/rect_utility.hpp"

namespace engine {

float Slider::normalizedValue() const {
    // An empty range gives 0 and avoids dividing by zero.
    return maxValue != minValue ? mathf::Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
}

void Slider::set_normalizedValue(float n) {
    set_value(minValue + (maxValue - minValue) * mathf::Clamp01(n));
}

void Slider::Set(float v, bool notify) {
    // Ordering the limits lets minValue exceed maxValue, since std::clamp needs its low bound
    // first.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        // The anchors are refreshed even for an unchanged value, as the range or direction may
        // differ since the last call.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::Start() {
    Set(value_, false);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 min(0, 0), max(1, 1);
        float& lo = horizontal ? min.x : min.y;
        float& hi = horizontal ? max.x : max.y;
        // At n = 0.3 a left-to-right fill spans x 0 to 0.3, a right-to-left one 0.7 to 1.
        if (reversed)
            lo = 1 - n;
        else
            hi = n;
        fill->set_anchorMin(min);
        fill->set_anchorMax(max);
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed ? 1 - n : n;
        Vector2 min(0, 0), max(1, 1);
        (horizontal ? min.x : min.y) = at;
        (horizontal ? max.x : max.y) = at;
        handle->set_anchorMin(min);
        handle->set_anchorMax(max);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    const RectTransform* rt = GetComponent<RectTransform>();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   *rt, data.position, data.pressEventCamera.get(), local))
        return;
    const Rect r = rt->rect();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0) return;
    // Subtracting the rect's own origin makes the pivot irrelevant: with r.x = -100 and width 200,
    // local x = -50 gives 0.25.
    float n = horizontal ? (local.x - r.x) / length : (local.y - r.y) / length;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    FollowPointer(data);
}

}  // namespace engine
