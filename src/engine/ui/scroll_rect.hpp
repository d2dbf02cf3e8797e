#pragma once

#include "engine/ui/event_binding.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

// Moves `content` within `viewport` (its own rect when none is set) by drags, with a glide after
// the release while `inertia` is on. The content should be a child of the viewport. Clamped
// movement keeps the content covering the viewport (a content smaller than the viewport stays
// at its top left). Normalized positions run from 0 (left, bottom) to 1 (right, top).
class ScrollRect : public Cloneable<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UIEvent<Vector2> onValueChanged;
    Vector2 velocity;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("movementType", movementType);
        v("inertia", inertia);
        v("decelerationRate", decelerationRate);
        v("onValueChanged", onValueChanged);
    }

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float x) {
        set_normalizedPosition({x, normalizedPosition().y});
    }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float y) {
        set_normalizedPosition({normalizedPosition().x, y});
    }
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;

  private:
    struct Bounds {
        Vector2 min, max;
    };
    const RectTransform* View() const;
    bool ViewAndContentBounds(Bounds& view, Bounds& content) const;
    // Moves the content to `anchored`, clamped as the movement type asks.
    void SetContentPosition(Vector2 anchored);
    bool PointerInView(const PointerEventData& data, Vector2& local) const;

    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_, lastPosition_;
};

}  // namespace engine
