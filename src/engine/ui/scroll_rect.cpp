/*
 * Moves a content rect behind a view rect by dragging, by inertia or by a normalized position.
 * These paths meet in SetContentPosition, which applies the axis switches and the clamping and
 * tells listeners about a change. Geometry is compared in the view's local space through
 * ViewAndContentBounds. A drag records its start in OnBeginDrag and moves the content in OnDrag,
 * while LateUpdate measures the velocity that carries the content on after release.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/time.hpp"
#include "engine/ui/rect_utility.hpp"

namespace engine {

const RectTransform* ScrollRect::View() const {
    return viewport ? viewport.get() : GetComponent<RectTransform>();
}

bool ScrollRect::ViewAndContentBounds(Bounds& view, Bounds& contentBounds) const {
    const RectTransform* v = View();
    const RectTransform* c = content.get();
    if (!v || !c) return false;
    const Rect vr = v->rect();
    view = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starting from an inverted, infinite box lets the first corner set all the bounds. Taking
    // minimum and maximum over the corners also covers content that is rotated against the view.
    contentBounds = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector3& corner : corners) {
        const Vector3 p = v->transform().InverseTransformPoint(corner);
        contentBounds.min = {std::min(contentBounds.min.x, p.x),
                             std::min(contentBounds.min.y, p.y)};
        contentBounds.max = {std::max(contentBounds.max.x, p.x),
                             std::max(contentBounds.max.y, p.y)};
    }
    return true;
}

// 0 means the lower or left edges of content and view meet, 1 the upper or right ones. A view of 0
// to 100 over content of -50 to 250 has room 200 and gives 50 / 200 = 0.25. Content that doesn't
// exceed the view gives 0.
Vector2 ScrollRect::normalizedPosition() const {
    Bounds view, c;
    if (!ViewAndContentBounds(view, c)) return {};
    auto axis = [](float viewMin, float viewMax, float contentMin, float contentMax) {
        const float room = (contentMax - contentMin) - (viewMax - viewMin);
        return room > 0 ? (viewMin - contentMin) / room : 0.0f;
    };
    return {axis(view.min.x, view.max.x, c.min.x, c.max.x),
            axis(view.min.y, view.max.y, c.min.y, c.max.y)};
}

void ScrollRect::set_normalizedPosition(Vector2 n) {
    Bounds view, c;
    if (!ViewAndContentBounds(view, c)) return;
    const Vector2 room((c.max.x - c.min.x) - (view.max.x - view.min.x),
                       (c.max.y - c.min.y) - (view.max.y - view.min.y));
    // Inverts normalizedPosition: 0.25 with room 200 wants the content to start at 0 - 50 = -50.
    // An axis without room keeps its position.
    const Vector2 wantedMin(view.min.x - n.x * room.x, view.min.y - n.y * room.y);
    const Vector2 p = content->anchoredPosition();
    SetContentPosition({p.x + (room.x > 0 ? wantedMin.x - c.min.x : 0),
                        p.y + (room.y > 0 ? wantedMin.y - c.min.y : 0)});
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 before = c->anchoredPosition();
    if (!horizontal) anchored.x = before.x;
    if (!vertical) anchored.y = before.y;
    // The position is written first, because the clamping below measures the content where it now
    // stands.
    c->set_anchoredPosition(anchored);
    Bounds view, b;
    if (movementType == MovementType::Clamped && ViewAndContentBounds(view, b)) {
        Vector2 shift;
        // Content at least as large as the view may leave no gap at either edge: 20 to 220 over a
        // view of 0 to 100 shifts by -20. Smaller content is pinned to the left, and on y to the
        // top.
        if (b.max.x - b.min.x >= view.max.x - view.min.x)
            shift.x = b.min.x > view.min.x   ? view.min.x - b.min.x
                      : b.max.x < view.max.x ? view.max.x - b.max.x
                                             : 0;
        else
            shift.x = view.min.x - b.min.x;
        if (b.max.y - b.min.y >= view.max.y - view.min.y)
            shift.y = b.min.y > view.min.y   ? view.min.y - b.min.y
                      : b.max.y < view.max.y ? view.max.y - b.max.y
                                             : 0;
        else
            shift.y = view.max.y - b.max.y;
        if (shift != Vector2()) {
            c->set_anchoredPosition(c->anchoredPosition() + shift);
            // Hitting an edge stops inertia on that axis only.
            if (shift.x != 0) velocity.x = 0;
            if (shift.y != 0) velocity.y = 0;
        }
    }
    // Listeners run last, as they may destroy this object. A move that clamping undid entirely
    // raises no event.
    if (c->anchoredPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

// Tests only for a hit on the view's plane, not inside its rect, so a drag carries on outside the
// view.
bool ScrollRect::PointerInView(const PointerEventData& data, Vector2& local) const {
    const RectTransform* v = View();
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    *v, data.position, data.pressEventCamera.get(), local);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content || !PointerInView(data, pointerStart_)) return;
    dragging_ = true;
    velocity = {};
    contentStart_ = lastPosition_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || !content || !PointerInView(data, local)) return;
    // Measured from the start of the drag, not from the last event, so errors don't add up and
    // clamped content meets the pointer again when it returns.
    SetContentPosition(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept for LateUpdate to coast on.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    // Unscaled time keeps scrolling independent of the game's time scale. A zero step is refused
    // because dt is a divisor below.
    const float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0) return;
    const Vector2 position = c->anchoredPosition();
    if (dragging_) {
        if (inertia) {
            const Vector2 now = (position - lastPosition_) / dt;
            // Blends towards the newest speed to smooth out jitter: a step of 0.02 s weighs it
            // 0.2, and from 0.1 s on it replaces the old value.
            velocity = velocity + (now - velocity) * std::min(dt * 10, 1.0f);
        }
    } else if (inertia && velocity != Vector2()) {
        const Ref<ScrollRect> alive(this);
        SetContentPosition(position + velocity * dt);
        if (!alive) return;  // a listener destroyed the scroll view
        // The power makes slowing independent of frame rate: a rate of 0.25 halves the velocity in
        // half a second, however many frames that takes.
        velocity = velocity * std::pow(decelerationRate, dt);
        if (velocity.Magnitude() < 1) velocity = {};
    }
    if (content) lastPosition_ = content->anchoredPosition();  // a listener may destroy it
}

}  // namespace engine
