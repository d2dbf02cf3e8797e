#pragma once

#include "engine/math.hpp"

namespace engine {

class GameObject;
class Camera;

// One pointer (the mouse, id -1, or a finger) as the event system tracks it.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;                    // screen pixels
    Vector2 delta;                       // since the last event
    Vector2 pressPosition;               // where the press began
    GameObject* pointerEnter = nullptr;  // the topmost object under the pointer
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;   // the object that takes drags
    Camera* pressEventCamera = nullptr;  // the camera of the pressed canvas (none in screen space)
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
