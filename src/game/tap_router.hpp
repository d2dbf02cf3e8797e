#pragma once

#include <functional>

#include "engine/math.hpp"
#include "framework/callback.hpp"
#include "game/write_counted_flag.hpp"

class CameraManager;
struct WorldContext;

// What a press, a drag and a tap reach in the world above the router: the controller fills it.
class TapTargets {
  public:
    virtual ~TapTargets() = default;
    // A gesture starts at `pos`: camera follows stop, the HUD's rocker moves under the finger.
    virtual void Pressed(engine::Vector2 pos) = 0;
    // The tap on actors, staff, ad props, pickups and repair points; true when it ends the tap.
    virtual bool TapOnThings(engine::Vector2 pos) = 0;
    virtual void TapOnBuildings(engine::Vector2 pos) = 0;
    // Whether the ray through `pos` hits a building collider.
    virtual bool HitsBuilding(engine::Vector2 pos) const = 0;
    // Shows or hides the HUD's input mask.
    virtual void ShowInputMask(bool shown) = 0;
    virtual CameraManager& Camera() = 0;
    // Runs `action` once after `time` seconds of scaled game time.
    virtual void DelayAction(float time, std::function<void()> action) = 0;
};

// The tap and drag routing of a world scene. The input adapter's four calls come with the screen
// position in pixels (origin bottom left). A press stops any camera follow and starts a gesture;
// a drag pans the camera; a release near the press point is a tap, routed to what it hits. A
// release while input is locked ends the gesture without a tap.
class TapRouter {
  public:
    explicit TapRouter(const WorldContext& world) : world_(world) {}

    // The world the taps reach; none by default, and then nothing is tapped.
    void SetTargets(TapTargets* targets) { targets_ = targets; }

    void ControlStart(engine::Vector2 pos);
    void ControlMove(engine::Vector2 pos);
    void ControlStationary(engine::Vector2 pos) { ControlMove(pos); }
    void ControlEnd(engine::Vector2 pos);
    // Locks world input behind the HUD's input mask for `time` seconds of game time. The timer
    // lifts only the lock this call set: a lock written by anybody after it stays.
    void BanMouseClick(float time);

    WriteCountedFlag m_bIsLockMouse = false;  // world input locked
    bool m_bIsUnFollow = false;               // a gesture released the camera's follow
    bool m_BGLockMouseMove = false;           // drags do not pan
    bool onClick = false;                     // a gesture is under way
    engine::Vector2 mouseOriginalPoint, mouseLastPoint;
    CallBack<> ClickCallBack;                // every press of the primary button
    CallBack<> ClickEndNotBuildingCallback;  // a tap that hit no building

    // The router of the live world scene; null outside one.
    static TapRouter* Current();

  private:
    const WorldContext& world_;
    TapTargets* targets_ = nullptr;
};
