/*
 * Turns press, move and release calls into camera drags and taps. onClick links the three:
 * ControlStart sets it, ControlMove pans only while it holds, and ControlEnd clears it, so a
 * release without an accepted press taps nothing. BanMouseClick blocks new gestures, drags and
 * taps for a time through m_bIsLockMouse.
 */
#include "game/tap_router.hpp"

#include "game/camera_manager.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"

namespace {

constexpr float kThingTapPixels = 100;
constexpr float kBuildingTapPixels = 50;

}  // namespace

TapRouter* TapRouter::Current() {
    World* world = World::Current();
    return world ? &world->taps() : nullptr;
}

void TapRouter::ControlStart(engine::Vector2 pos) {
    if (m_bIsLockMouse || !targets_) return;
    m_bIsUnFollow = true;
    targets_->Pressed(pos);
    mouseOriginalPoint = mouseLastPoint = pos;
    onClick = true;
    targets_->Camera().CleanInertialMoveSpeeds();
}

void TapRouter::ControlMove(engine::Vector2 pos) {
    if (m_bIsLockMouse || m_BGLockMouseMove || !targets_) return;
    if (onClick && !world_.newbieGuide) {
        CameraManager& camera = targets_->Camera();
        // The zero vector stands for no last position; taking pos as the start makes the delta
        // below zero, so the view does not jump.
        if (mouseLastPoint == engine::Vector2{}) {
            mouseLastPoint = pos;
            camera.CameraMove2();
        }
        camera.CameraMove(pos - mouseLastPoint);
    }
    mouseLastPoint = pos;
}

void TapRouter::ControlEnd(engine::Vector2 pos) {
    mouseLastPoint = {};
    if (m_bIsLockMouse || !targets_) {
        // The gesture ends here too: a later drag or release without a new press is no gesture.
        onClick = false;
        return;
    }
    CameraManager& camera = targets_->Camera();
    const bool pressed = onClick;
    if (!world_.newbieGuide && pressed) camera.StartInertialMove();
    onClick = false;
    // A release whose press was ignored, or whose gesture a locked release ended, taps nothing.
    if (!pressed || camera.NoShow) return;
    const float distance = engine::Vector2::Distance(pos, mouseOriginalPoint);
    // Things come first and have the wider radius: a release 70 pixels from the press can still
    // hit a thing but no longer reaches TapOnBuildings.
    if (distance < kThingTapPixels && targets_->TapOnThings(pos)) return;
    if (distance < kBuildingTapPixels) targets_->TapOnBuildings(pos);
    // A tap handler may have switched the camera off.
    if (targets_->Camera().NoShow || targets_->HitsBuilding(pos)) return;
    if (ClickEndNotBuildingCallback) ClickEndNotBuildingCallback();
}

void TapRouter::BanMouseClick(float time) {
    if (!targets_) return;
    targets_->ShowInputMask(true);
    m_bIsLockMouse = true;
    // Read after the lock is set, so it includes that write. If a 2 s ban is followed 1 s later by
    // a 5 s one, the first timer finds another count and leaves the lock to the second.
    const unsigned ownWrite = m_bIsLockMouse.writes();
    // Kept for the timer, so the mask is hidden on the targets that showed it even if SetTargets
    // has run since.
    TapTargets* targets = targets_;
    targets->DelayAction(time, [this, targets, ownWrite] {
        if (m_bIsLockMouse.writes() != ownWrite) return;
        targets->ShowInputMask(false);
        m_bIsLockMouse = false;
    });
}
