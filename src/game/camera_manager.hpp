#pragma once

#include <vector>

#include "engine/camera.hpp"
#include "engine/input/touch.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/tween/tween.hpp"
#include "framework/callback.hpp"
#include "framework/single_instance.hpp"

// The world's orthographic camera, seen from a fixed angle. Pans and scripted moves move the
// camera's parent (the camera root); zooms change the camera's orthographic size. One-finger pans
// (with inertia after release) come from the tap routing; pinch and wheel zoom are read from the
// engine's input each frame. The root is kept inside bounds that widen as the view zooms out.
// While `NoShow` is set the camera is switched off: input, zoom, clamping and most scripted moves
// do nothing.
class CameraManager : public SingleInstance<CameraManager> {
  public:
    // ---- scene values ----
    float moveSpeed = 1;
    float inertialDecaySpeed = 1;  // per second (times inertialIndexSpeed); below 1 slows it
    float inertialIndexSpeed = 1;
    int inertialMoveCount = 5;  // size of the inertia sample ring
    float smoothTime = 0.025f;
    // Each read as x min, x max, z min, z max: the root's area at the largest size (min) and at
    // the smallest size (max). The world's values replace them when it has any.
    engine::Vector4 minBoundary, maxBoundary;

    // ---- state ----
    engine::Ref<engine::Transform> cameraRoot, self;
    engine::Ref<engine::Camera> camera;
    engine::Vector3 cameraMoveOffset;   // the last pan step
    engine::Vector3 inertialMoveSpeed;  // the inertia step of a frame
    engine::Vector3 currentVelocity;    // of the smoothed pan
    engine::Vector3 downPos;            // root position when a smoothed drag began
    std::vector<engine::Vector3> inertialMoveSpeeds;
    engine::Vector3 cameraPoint;  // the last clamped root position
    engine::Touch oneTouch, twoTouch;
    float minSize = 10, maxSize = 30;  // the world's values at start
    float cameraScaleSpeed = 20;
    float screenAdjust = 1.0f / 1080;  // 1 / screen width in pixels
    float twoTouchDistance = 0;        // pixels, between the two fingers
    float followSpeed = 144;           // units per second of the follow moves
    float cameraMoveRatio = 1;         // pan factor of the current size
    float mouseScrollWheel = 0;
    int inertialMoveSpeedsIndex = 0;
    bool inertialMove = false;
    bool isCanMoveCamera = true;  // one-finger pans allowed (not while two fingers are down)
    bool m_bIsCanScale = true;    // zoom allowed; panels turn it off while open
    bool IsUpdateCamera = true;   // scripted "look at" moves and size moves allowed
    bool IsRecordCamera = true;
    bool NoShow = false;
    engine::Vector3 lastTargetPostion;  // target of the running "look at" move; zero when none
    bool m_bIsMove = false;             // a scripted root move runs

    template <class V>
    void Fields(V& v) {
        v("moveSpeed", moveSpeed);
        v("inertialDecaySpeed", inertialDecaySpeed);
        v("inertialIndexSpeed", inertialIndexSpeed);
        v("inertialMoveCount", inertialMoveCount);
        v("smoothTime", smoothTime);
        v("minBoundary", minBoundary);
        v("maxBoundary", maxBoundary);
    }
    static void RegisterType();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    float CameraOrthoSize() const;
    bool ScaleOrthoSize() const { return m_bIsCanScale; }
    void set_ScaleOrthoSize(bool canScale) { m_bIsCanScale = canScale; }
    void SetNoShow(bool istrue) { NoShow = istrue; }

    // ---- pan, inertia and zoom ----
    void CleanInertialMoveSpeeds() { inertialMoveSpeeds.clear(); }
    // One pan step by a finger movement in screen pixels: the scene follows the finger.
    void CameraMove(engine::Vector2 mouseOffset);
    void CameraMove2();
    // A pan smoothed towards `downPos` - step.
    void CameraMove2(engine::Vector2 mouseOffset);
    void StartInertialMove();
    void InertialMoveSpeedsAdd(engine::Vector3 sample);
    // A zoom step (pinch distance change or wheel value, in pixels): positive zooms out.
    void SetCameraSize(float addValue);
    void LimitCameraPoint();

    // ---- scripted moves ----
    // Stops every scripted move and zoom.
    void StopCamraMove();
    // "Look at" moves, ignored while switched off or while IsUpdateCamera is off. A request for
    // the point the running "look at" is heading to does not restart the move: its callback
    // joins that move and runs when the camera arrives. Once that move has been stopped or taken
    // over by another move, the same point is a new request.
    void MoveToLookatPointBySpeed(engine::Vector3 point, float speed, CallBack<> callback);
    void MoveToStartReturnBySpeed(engine::Vector3 lastTarget, float speed, CallBack<> callback);
    void MoveToLookatPointByTime(engine::Vector3 point, float duration, CallBack<> callback);
    void ADS_MoveToLookatPointByTime(engine::Vector3 point, float duration, CallBack<> callback);
    // Size moves (the by-time one does nothing while the player's "Camera" setting is not 0).
    // With `isStretch` and a smaller current size, overshoots by 0.9 and springs back in 0.25 s;
    // the callback runs on reaching the overshoot, without waiting for the return.
    void MoveSizeByTime(float targetSize, float duration, CallBack<> callback, bool isStretch);
    void MoveSizeBySpeed(float targetSize, float speed, CallBack<> callback);

    // Glides the root to `position` in 0.5 s (also while switched off).
    void SetPosition(engine::Vector3 position);
    engine::Vector3 GetPosition() const;
    // Puts the root at `tpos` at once.
    void SetCameraPos(engine::Vector3 tpos);
    bool GetCameraInNearby(engine::Vector3 tpos) const;
    // One follow step towards `point` at `speed` units per second (0: the follow speed); nothing
    // while the player's "Camera" setting is not 0.
    void MoveToTarget(engine::Vector3 point, float speed);
    void MoveToVipCemetery(engine::Vector3 point);

    // ---- area views (venues/area_camera_views): glides to a venue that a star reward opened ----
    // Glides the root to `point` at one and a half times the follow speed.
    void MoveToAreaView(engine::Vector3 point);

  private:
    void ReadTouches();
    // The root's displacement for a finger movement in screen pixels.
    engine::Vector3 PanStep(engine::Vector2 mouseOffset) const;
    void StopInertia();
    bool AutomaticCameraOff() const;
    // Adds the callback to the running "look at" when the request heads for the same point.
    bool JoinRunningLookAt(bool samePoint, const CallBack<>& callback);
    void BeginLookAt(engine::Vector3 point, engine::Tween& move, CallBack<> callback,
                     bool clearInertia);
    void FinishLookAt(long long serial, bool clearInertia);
    void MoveRootBySpeed(engine::Vector3 point, float speed);

    engine::Ref<engine::Tween> lookAtMove_;  // the running "look at" move
    CallBack<> lookAtCallbacks_;             // what runs when it arrives
    long long moveSerial_ = 0;               // counts the scripted root moves begun
};
