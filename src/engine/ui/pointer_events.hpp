#pragma once

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace engine {

class GameObject;
class Camera;

// One pointer (the mouse, id -1, or a finger) as the event system tracks it. It outlives the
// objects it names, so it names them by handle.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;              // screen pixels
    Vector2 delta;                 // since the last event
    Vector2 pressPosition;         // where the press began
    Ref<GameObject> pointerEnter;  // the topmost object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;   // the object that takes drags
    Ref<Camera> pressEventCamera;  // the camera of the pressed canvas (none in screen space)
    bool eligibleForClick = false;
    bool dragging = false;
};

// Interfaces that components implement to receive pointer events. An event goes to the first
// object, from the one hit upwards, with an active component implementing its interface, and to
// every such component on that object.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
