#pragma once

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

// A value between minValue and maxValue, set by pressing or dragging along its rect. The fill
// rect's anchors cover the part up to the value and the handle's anchors sit at it.
class Slider : public Cloneable<Slider, Selectable>,
               public IPointerDownHandler,
               public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float n);

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
        v("direction", direction);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value_);
        v("onValueChanged", onValueChanged);
    }

    void Start() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);

    float value_ = 0;
};

}  // namespace engine
