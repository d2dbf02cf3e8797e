#pragma once

#include "engine/math.hpp"

namespace engine {

class RectTransform;
class Camera;

class RectTransformUtility {
  public:
    // The point of the rect's plane under a screen point, in the rect's local space. `camera` is
    // the canvas's event camera (nullptr in screen space). False when the plane is not hit.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                             const Camera* camera);
};

}  // namespace engine
