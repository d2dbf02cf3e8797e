#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/scroll_rect.hpp"

// Clamps the scroll view on its object: no scrolling left of the start (`isLimitMinX`), none
// past the top (`isLimitMinY`); the hint arrows tell where more content lies.
class ScrollViewLimit : public engine::Cloneable<ScrollViewLimit> {
  public:
    engine::Ref<engine::GameObject> leftTip;   // more content to the left
    engine::Ref<engine::GameObject> rightTip;  // more content to the right
    bool isLimitMinX = false;
    bool isLimitMinY = false;
    engine::Ref<engine::ScrollRect> scrollRect;  // taken from this object

    template <class V>
    void Fields(V& v) {
        v("leftTip", leftTip);
        v("rightTip", rightTip);
        v("isLimitMinX", isLimitMinX);
        v("isLimitMinY", isLimitMinY);
    }
    static void RegisterType();

    // Takes the scroll view and listens to its moves.
    void Awake() override;
    // `value` is the normalised scroll position.
    void OnValueChanged(engine::Vector2 value);
};
