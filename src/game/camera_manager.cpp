/*
 * Drives the orthographic camera by changing two things, the root's position and the camera's
 * size, from finger input, inertia and tweens. Pans move the root and leave samples in a ring;
 * StartInertialMove averages them into a step that LateUpdate applies and decays. LateUpdate also
 * clamps the root to bounds that depend on the current size, so the movers need not check them.
 * "Look at" moves share one target, one callback list and a serial number, which tells a finishing
 * move whether a newer one has replaced it.
 */
#include "game/camera_manager.hpp"

#include <cmath>

#include "data/data_center.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/smooth_damp.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/g.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/pref_keys.hpp"
#include "game/world_context.hpp"

using engine::Vector2;
using engine::Vector3;
namespace tweens = engine::tweens;

namespace {

constexpr float kRootHeight = 20;      // the root's height at start
constexpr float kMaxInertialStep = 5;  // a faster flick gets no inertia
constexpr float kInertiaStopStep = 0.001f;
constexpr float kWheelDeadZone = 0.01f;
constexpr float kWheelToPixels = -300;  // a wheel step up zooms in
constexpr float kStretchOvershoot = 0.9f;
constexpr float kStretchReturnTime = 0.25f;
constexpr float kGlideTime = 0.5f;
constexpr float kAreaViewSpeedFactor = 1.5f;

}  // namespace

void CameraManager::RegisterType() {
    engine::ComponentRegistry::Register<CameraManager>("CameraManager");
}

void CameraManager::Awake() {
    self = &transform();
    camera = GetComponent<engine::Camera>();
    if (!camera)
        engine::LogError("CameraManager on '" + gameObject().name() +
                         "': the object has no Camera; zoom and bounds are off");
    // Without a parent the camera's own transform serves as the root, so panning and clamping
    // still work.
    cameraRoot = transform().parent() ? transform().parent() : &transform();
    if (!transform().parent())
        engine::LogWarning("CameraManager on '" + gameObject().name() +
                           "': no parent to move, the camera moves itself");
}

void CameraManager::Start() {
    // Scales finger pixels by the screen width, so a drag across the full width pans by moveSpeed
    // times cameraMoveRatio on any resolution.
    screenAdjust = 1.0f / static_cast<float>(engine::Screen::width());
    const GameData* gd = G::dc.gd.get();
    if (!gd) {
        engine::LogError(
            "CameraManager: no world configuration is loaded; CameraBoundary keeps "
            "the camera's own values");
        return;
    }
    const CameraBoundary& world = gd->cameraBoundary;
    minSize = world.minSize;
    maxSize = world.maxSize;
    if (camera) camera->orthographicSize = world.startSize;
    // The start position is two-dimensional: its y becomes the root's z, and the height is fixed.
    if (cameraRoot)
        cameraRoot->set_position(
            {world.CameraStartPosition.x, kRootHeight, world.CameraStartPosition.y});
    // A minBoundary of practically zero length means the world has no bounds, and the component's
    // own values stay. Both vectors are replaced together because LimitCameraPoint blends between
    // them.
    const engine::Vector4& b = world.minBoundary;
    if (b.x * b.x + b.y * b.y + b.z * b.z + b.w * b.w >= 1e-10f) {
        minBoundary = world.minBoundary;
        maxBoundary = world.maxBoundary;
    }
}

float CameraManager::CameraOrthoSize() const {
    return camera ? camera->orthographicSize : 0.0f;
}

// ---- per-frame input and clamping ----

void CameraManager::Update() {
    if (NoShow) return;
    ReadTouches();
    mouseScrollWheel = engine::Input::mouseScrollDelta().y;
    if (std::fabs(mouseScrollWheel) > kWheelDeadZone)
        SetCameraSize(mouseScrollWheel * kWheelToPixels);
}

// Tells a one-finger pan from a pinch. With no touches isCanMoveCamera keeps its last value, so
// after a pinch panning stays off until a frame with exactly one finger.
void CameraManager::ReadTouches() {
    const std::vector<engine::Touch>& touches = engine::Input::System().touches();
    if (touches.size() == 1) {
        isCanMoveCamera = true;
        return;
    }
    if (touches.size() < 2) return;
    isCanMoveCamera = false;
    oneTouch = touches[0];
    twoTouch = touches[1];
    const float distance = Vector2::Distance(oneTouch.position, twoTouch.position);
    // Taking the distance as the second finger lands gives the first move a baseline; otherwise
    // the zoom would jump by the whole gap between the fingers.
    if (twoTouch.phase == engine::TouchPhase::Began) twoTouchDistance = distance;
    if (oneTouch.phase == engine::TouchPhase::Moved ||
        twoTouch.phase == engine::TouchPhase::Moved) {
        // Fingers going from 200 to 260 pixels apart give -60, which shrinks the size. The
        // baseline then moves on, so the next call adds just the new change.
        SetCameraSize(twoTouchDistance - distance);  // spreading the fingers zooms in
        twoTouchDistance = distance;
    }
    if (twoTouch.phase == engine::TouchPhase::Ended) twoTouchDistance = 0;
}

void CameraManager::LateUpdate() {
    if (NoShow || !cameraRoot) return;
    if (inertialMove) {
        cameraRoot->set_position(cameraRoot->position() - inertialMoveSpeed);
        LimitCameraPoint();
        // The exponent grows with the frame time, which keeps the decay independent of the frame
        // rate: at 0.5 with an index speed of 1, two frames of half a second halve the step just
        // as one frame of a second does. A decay value of 1 leaves the step unchanged.
        inertialMoveSpeed *=
            std::pow(inertialDecaySpeed, engine::Time::deltaTime() * inertialIndexSpeed);
        if (inertialMoveSpeed.Magnitude() < kInertiaStopStep) inertialMove = false;
    }
    // Needed without inertia too, since pans, zooms and tweens can leave the root outside the
    // bounds of the current size.
    LimitCameraPoint();
}

void CameraManager::LimitCameraPoint() {
    if (NoShow || !cameraRoot || !camera) return;
    // 1 at the smallest size, 0 at the largest; equal limits leave only the smallest size.
    const float range = maxSize - minSize;
    // With limits 10 and 30, a size of 15 gives t = 1 - 5/20 = 0.75, so every edge lies three
    // quarters of the way from minBoundary to maxBoundary. The clamp on t keeps a size outside the
    // limits from pushing the edges further.
    const float t =
        range > 0 ? engine::mathf::Clamp01(1 - (camera->orthographicSize - minSize) / range) : 1;
    const float xLow = engine::mathf::LerpUnclamped(minBoundary.x, maxBoundary.x, t);
    const float xHigh = engine::mathf::LerpUnclamped(minBoundary.y, maxBoundary.y, t);
    const float zLow = engine::mathf::LerpUnclamped(minBoundary.z, maxBoundary.z, t);
    const float zHigh = engine::mathf::LerpUnclamped(minBoundary.w, maxBoundary.w, t);
    Vector3 p = cameraRoot->position();
    if (p.x < xLow)
        p.x = xLow;
    else if (p.x > xHigh)
        p.x = xHigh;
    if (p.z < zLow)
        p.z = zLow;
    else if (p.z > zHigh)
        p.z = zHigh;
    cameraPoint = p;
    cameraRoot->set_position(p);
}

// ---- pan, inertia and zoom ----

void CameraManager::SetCameraSize(float addValue) {
    if (NoShow || !m_bIsCanScale || !camera) return;
    if (WorldContext::GuideRunning()) return;
    // On a screen 1000 pixels wide with a scale speed of 20, an addValue of 100 changes the size
    // by 2.
    float size = camera->orthographicSize + cameraScaleSpeed * addValue * screenAdjust;
    size = engine::mathf::Clamp(size, minSize, maxSize);
    // Pans speed up as the view widens, so the scene keeps pace with the finger: size 10 gives
    // 0.5, size 20 gives 1 and size 30 gives 1.5. The result stays between 0.1 and 2.
    cameraMoveRatio = engine::mathf::Clamp(0.05f * (size - 20), -0.9f, 1.0f) + 1;
    camera->orthographicSize = size;
    cameraMoveOffset = Vector3::Zero();
}

Vector3 CameraManager::PanStep(Vector2 mouseOffset) const {
    const float a = screenAdjust * moveSpeed;
    // The camera looks down at an angle, so its up vector is flattened and brought back to unit
    // length. Vertical drags then move along the ground at a rate that does not depend on the
    // tilt.
    Vector3 groundUp = self->up();
    groundUp.y = 0;
    return (self->right() * (mouseOffset.x * a) + groundUp.Normalized() * (mouseOffset.y * a)) *
           cameraMoveRatio;
}

void CameraManager::CameraMove(Vector2 mouseOffset) {
    if (NoShow || !isCanMoveCamera || !cameraRoot || !self) return;
    // A running tween would go on writing the root's position and fight the finger, so a pan ends
    // scripted moves and drops their callbacks.
    StopCamraMove();
    // Done just while gliding, because StopInertia empties the ring and the samples of the current
    // drag must survive for its release.
    if (inertialMove) StopInertia();
    const Vector3 step = PanStep(mouseOffset);
    cameraMoveOffset = step;
    cameraRoot->set_position(cameraRoot->position() - step);  // the scene follows the finger
    InertialMoveSpeedsAdd(step);
}

// Call this when a smoothed drag begins. The other overload measures from downPos, so its
// mouseOffset must be the whole offset since that moment, not the change since the last call.
void CameraManager::CameraMove2() {
    if (cameraRoot) downPos = cameraRoot->position();
}

void CameraManager::CameraMove2(Vector2 mouseOffset) {
    if (NoShow || !isCanMoveCamera || !cameraRoot || !self) return;
    Vector3 step = PanStep(mouseOffset);
    step.y = 0;
    cameraMoveOffset = step;
    const Vector3 before = cameraRoot->position();
    cameraRoot->set_position(engine::SmoothDamp(before, downPos - step, currentVelocity, smoothTime,
                                                engine::Time::deltaTime()));
    // The sample is the distance really covered after smoothing, with the same sign as a pan step,
    // because LateUpdate subtracts it from the position.
    InertialMoveSpeedsAdd(before - cameraRoot->position());
}

void CameraManager::InertialMoveSpeedsAdd(Vector3 sample) {
    if (inertialMoveCount <= 0) return;
    if (static_cast<int>(inertialMoveSpeeds.size()) < inertialMoveCount) {
        inertialMoveSpeeds.push_back(sample);
        return;
    }
    // Guards against inertialMoveCount having been lowered since the last sample. In normal use
    // the ring fills first, then overwrites its oldest entry: with a count of 5 the sixth sample
    // goes into slot 0.
    if (inertialMoveSpeedsIndex >= inertialMoveCount) inertialMoveSpeedsIndex = 0;
    inertialMoveSpeeds[static_cast<std::size_t>(inertialMoveSpeedsIndex)] = sample;
    inertialMoveSpeedsIndex = (inertialMoveSpeedsIndex + 1) % inertialMoveCount;
}

void CameraManager::StartInertialMove() {
    if (NoShow || inertialMoveSpeeds.empty()) return;
    Vector3 sum;
    for (const Vector3& sample : inertialMoveSpeeds)
        sum += sample;
    // Divides by the samples present, so a short drag that has not filled the ring still gets a
    // true average.
    inertialMoveSpeed = sum / static_cast<float>(inertialMoveSpeeds.size());
    inertialMove = inertialMoveSpeed.Magnitude() <= kMaxInertialStep;
}

void CameraManager::StopInertia() {
    inertialMove = false;
    CleanInertialMoveSpeeds();
    inertialMoveSpeedsIndex = 0;
}

// ---- scripted moves ----

void CameraManager::StopCamraMove() {
    if (NoShow) return;
    if (cameraRoot) tweens::Kill(*cameraRoot);
    if (camera) tweens::Kill(*camera);
    m_bIsMove = false;
    lastTargetPostion = Vector3::Zero();
    lookAtCallbacks_ = nullptr;  // the stopped move never arrives
}

bool CameraManager::JoinRunningLookAt(bool samePoint, const CallBack<>& callback) {
    // lastTargetPostion is zero when no move runs, so a request for the origin looks like the same
    // point. Checking the tween keeps its callback from joining a move that has already ended.
    if (!samePoint || !lookAtMove_ || !lookAtMove_->IsActive()) return false;
    lookAtCallbacks_ += callback;
    return true;
}

// Records the move as the running "look at" and hooks up its arrival. Both callers kill the root's
// earlier tweens first; callbacks still waiting for a replaced move are overwritten here.
void CameraManager::BeginLookAt(Vector3 point, engine::Tween& move, CallBack<> callback,
                                bool clearInertia) {
    m_bIsMove = true;
    lastTargetPostion = point;
    lookAtMove_ = &move;
    lookAtCallbacks_ = std::move(callback);
    // The serial identifies this move when it completes, and the reference lets the handler do
    // nothing if the manager is gone by then.
    const long long serial = ++moveSerial_;
    engine::Ref<CameraManager> me(this);
    move.OnComplete([me, serial, clearInertia] {
        if (CameraManager* camera = me.get()) camera->FinishLookAt(serial, clearInertia);
    });
}

void CameraManager::FinishLookAt(long long serial, bool clearInertia) {
    // The list is taken out and emptied before it runs, because a callback may begin another move,
    // which stores its own callbacks in the same field.
    const CallBack<> arrived = std::move(lookAtCallbacks_);
    lookAtCallbacks_ = nullptr;
    arrived();
    if (serial != moveSerial_) return;  // a callback started the next move: leave it be
    m_bIsMove = false;
    if (clearInertia) StopInertia();
    lastTargetPostion = Vector3::Zero();
    lookAtMove_ = nullptr;
}

void CameraManager::MoveToLookatPointBySpeed(Vector3 point, float speed, CallBack<> callback) {
    if (NoShow || !IsUpdateCamera || !cameraRoot) return;
    const bool samePoint = (point - lastTargetPostion).SqrMagnitude() < 1e-10f;
    if (JoinRunningLookAt(samePoint, callback)) return;
    tweens::Kill(*cameraRoot);
    // With SetSpeedBased the tween's third argument is units per second instead of a duration.
    BeginLookAt(point, tweens::Move(*cameraRoot, point, speed).SetSpeedBased(), std::move(callback),
                false);
}

void CameraManager::MoveToLookatPointByTime(Vector3 point, float duration, CallBack<> callback) {
    if (NoShow || !IsUpdateCamera || !cameraRoot) return;
    const bool samePoint =
        MathUtilLite::IsEqualVector3(point, lastTargetPostion, MathUtilLite::EPSILON);
    if (JoinRunningLookAt(samePoint, callback)) return;
    // Inertia must end first, or LateUpdate would keep subtracting its step from the position the
    // tween sets.
    StopInertia();
    tweens::Kill(*cameraRoot);
    BeginLookAt(point, tweens::Move(*cameraRoot, point, duration), std::move(callback), true);
}

// Works even while IsUpdateCamera is off, and leaves m_bIsMove and the "look at" state alone.
void CameraManager::MoveToStartReturnBySpeed(Vector3 lastTarget, float speed, CallBack<> callback) {
    if (NoShow || !cameraRoot) return;
    tweens::Move(*cameraRoot, lastTarget, speed).SetSpeedBased().OnComplete([callback] {
        callback();
    });
}

void CameraManager::ADS_MoveToLookatPointByTime(Vector3 point, float duration,
                                                CallBack<> callback) {
    if (NoShow || !IsUpdateCamera || !cameraRoot) return;
    m_bIsMove = true;
    tweens::Kill(*cameraRoot);
    engine::Ref<CameraManager> me(this);
    // Shares the counter with the "look at" moves: if the callback starts one of them, the serial
    // differs and m_bIsMove stays set for it.
    const long long serial = ++moveSerial_;
    tweens::Move(*cameraRoot, point, duration).OnComplete([me, callback, serial] {
        callback();
        CameraManager* camera = me.get();
        if (camera && camera->moveSerial_ == serial) camera->m_bIsMove = false;
    });
}

void CameraManager::MoveSizeByTime(float targetSize, float duration, CallBack<> callback,
                                   bool isStretch) {
    if (NoShow || AutomaticCameraOff() || !IsUpdateCamera || !camera) return;
    tweens::Kill(*camera);
    // Overshoots just when the size grows: from 15 to 20 it runs to 20.9 and then back to 20,
    // while from 25 to 20 it goes straight there.
    const bool overshoot = isStretch && camera->orthographicSize < targetSize;
    engine::Ref<engine::Camera> eye = camera;
    tweens::OrthoSize(*camera, overshoot ? targetSize + kStretchOvershoot : targetSize, duration)
        .OnComplete([eye, overshoot, targetSize, callback] {
            if (overshoot && eye)
                tweens::OrthoSize(*eye, targetSize, kStretchReturnTime)
                    .SetEase(engine::EaseType::Linear);
            callback();
        });
}

void CameraManager::MoveSizeBySpeed(float targetSize, float speed, CallBack<> callback) {
    if (NoShow || !IsUpdateCamera || !camera) return;
    tweens::OrthoSize(*camera, targetSize, speed).SetSpeedBased().OnComplete([callback] {
        callback();
    });
}

void CameraManager::SetPosition(Vector3 position) {
    if (cameraRoot) tweens::Move(*cameraRoot, position, kGlideTime);
}

Vector3 CameraManager::GetPosition() const {
    return cameraRoot ? cameraRoot->position() : Vector3::Zero();
}

// The jump itself is unchecked; the next LateUpdate pulls the root back inside the bounds.
void CameraManager::SetCameraPos(Vector3 tpos) {
    if (NoShow || !cameraRoot) return;
    cameraRoot->set_position(tpos);
}

bool CameraManager::GetCameraInNearby(Vector3 tpos) const {
    // Height counts as well: a ground point right below a root at height 20 is 20 away and so not
    // nearby.
    return cameraRoot && Vector3::Distance(cameraRoot->position(), tpos) < 1;
}

void CameraManager::MoveToTarget(Vector3 point, float speed) {
    if (NoShow || AutomaticCameraOff() || !cameraRoot) return;
    if (speed == 0) speed = followSpeed;
    // Meant to be called every frame. At speed 144 and 60 frames a second a step is 2.4 units, and
    // MoveTowards stops at the point instead of passing it.
    cameraRoot->set_position(
        Vector3::MoveTowards(cameraRoot->position(), point, speed * engine::Time::deltaTime()));
}

void CameraManager::MoveToVipCemetery(Vector3 point) {
    if (NoShow) return;
    MoveRootBySpeed(point, followSpeed);
}

// Does not test NoShow; MoveToVipCemetery does so before calling, whereas MoveToAreaView glides
// even while the camera is switched off.
void CameraManager::MoveRootBySpeed(Vector3 point, float speed) {
    if (cameraRoot) tweens::Move(*cameraRoot, point, speed).SetSpeedBased();
}

bool CameraManager::AutomaticCameraOff() const {
    return engine::PreferenceStore::Current().GetInt(PrefKeys::Camera, 0) != 0;
}

// ---- area views ----

void CameraManager::MoveToAreaView(Vector3 point) {
    MoveRootBySpeed(point, kAreaViewSpeedFactor * followSpeed);
}
