#pragma once

#include <vector>

#include "engine/camera.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"

// The developers' fly-through camera: while on, the game camera stands still and the camera of
// the first child (the rig), started at the game camera's pose, is flown by two on-screen
// sticks, one moving it along its forward and right axes inside a box, one turning it with the
// pitch held in a range.
class FreeCamera : public engine::Cloneable<FreeCamera> {
  public:
    bool StartFreeCamera = false;
    bool IsShowRocker = true;                // the sticks show while the mode is on
    engine::Ref<engine::GameObject> panel;   // the sticks; its parent holds it
    std::vector<float> RotaXLimit{-80, 80};  // pitch range, degrees
    std::vector<engine::Vector3> MoveLimit{{-100, 1, -100}, {100, 100, 100}};  // the box
    float RotaSpeed = 5;  // degrees a second at full deflection
    float MoveSpeed = 5;  // units a second at full deflection
    engine::Vector3 nowrota, nowmove;
    engine::Ref<engine::Camera> FreeCameraObject;

    template <class V>
    void Fields(V& v) {
        v("StartFreeCamera", StartFreeCamera);
        v("IsShowRocker", IsShowRocker);
        v("panel", panel);
        v("RotaXLimit", RotaXLimit);
        v("MoveLimit", MoveLimit);
        v("RotaSpeed", RotaSpeed);
        v("MoveSpeed", MoveSpeed);
        v("FreeCameraObject", FreeCameraObject);
    }
    static void RegisterType();

    // The scene's free camera, or null.
    static FreeCamera* Ins();

    // Switches the mode: the rig, the game camera's freeze and the sticks follow; either way the
    // free camera takes the game camera's pose, so each start begins there.
    void SetFreeShow(bool on);
    void SetRockerShow(bool show) { IsShowRocker = show; }
    // A held move stick: along forward and right at full speed outside a dead zone of 0.3 of the
    // stick's radius, each axis then held in the box.
    void CameraMove(engine::Vector2 stick, float radius);
    // A held turn stick: pitch and yaw outside a dead zone of 0.2 of the radius, the pitch held in
    // its range.
    void CameraRota(engine::Vector2 stick, float radius);

    void Update() override;
};

// One stick of the free camera: its pad jumps to a press, its knob follows the finger within the
// pad's radius (the pad following a finger that leaves the rim), and while held it moves or turns
// the camera.
class FreeRock : public engine::Cloneable<FreeRock>,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    engine::Ref<engine::RectTransform> rocker;    // the knob, centred on the pad
    engine::Ref<engine::RectTransform> rockerBg;  // the pad
    float radius = 0;                             // half the pad's width, taken at start
    bool IsStart = false;
    bool IsMove = true;  // moves the camera, else turns it
    engine::Ref<FreeCamera> freeCamera;
    engine::Vector2 EndPos, oldpos;

    template <class V>
    void Fields(V& v) {
        v("rocker", rocker);
        v("rockerBg", rockerBg);
        v("IsMove", IsMove);
    }

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // A knob at or past the rim goes onto it, and the pad moves by the overshoot.
    void Limit(engine::RectTransform& knob);
    // The knob's position from the pad's centre.
    engine::Vector2 Stick() const;
};
