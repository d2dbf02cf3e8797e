#pragma once

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/math.hpp"

namespace engine {

class RectTransform;
class Canvas;

// A visible UI element filling its object's rect. It takes part in hit tests while it is a
// raycast target, enabled and on an active object under a canvas. Its object gets a rect
// transform when it has none.
class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool value);

    // The rect of its object (made when the object has none).
    RectTransform& rectTransform();
    // The nearest canvas above or on the object, or nullptr.
    Canvas* canvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Component(other), color_(other.color_), raycastTarget_(other.raycastTarget_) {}

    Color color_ = Color::White();
    bool raycastTarget_ = true;

  private:
    Ref<RectTransform> rect_;  // a handle: the rect may be destroyed on its own
};

}  // namespace engine
