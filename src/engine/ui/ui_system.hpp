#pragma once

#include <map>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/ui_raycaster.hpp"

namespace engine {

class Canvas;
class LayoutGroup;
class ContentSizeFitter;

// The UI of an engine: its canvases and layout components, the hit-test snapshot and the
// pointers. At the start of every frame (after the input) it fits the canvases to the screen,
// lays out, and turns the mouse's primary button and each touch into pointer events; at the end
// of every frame it lays out again.
//
// Pointer events: a press goes to the pointer-down handler above the topmost graphic hit (or, if
// there is none, to the click handler, which then takes the press). Moving at least
// dragThreshold pixels from the press point begins a drag on the drag handler above the graphic
// pressed; when that is not the object that took the press, the press is let go (pointer up) and
// no click follows. A release sends pointer up to the object that took the press, then a click
// when the click handler above the graphic under the release is that object, then end-drag.
class UiSystem final : public EngineSubsystem {
  public:
    explicit UiSystem(Engine& engine);

    static UiSystem& Get() { return Engine::Current().Subsystem<UiSystem>(); }
    // Asks for a new hit-test snapshot before the next hit test.
    static void MarkDirty();

    // The canvases that are enabled, in the order they were enabled.
    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddLayoutGroup(LayoutGroup& group);
    void RemoveLayoutGroup(LayoutGroup& group);
    void AddFitter(ContentSizeFitter& fitter);
    void RemoveFitter(ContentSizeFitter& fitter);

    // Sizes content-size fitters (innermost first), then lets layout groups place their children
    // (outermost first).
    void RunLayout();
    void RefreshCanvases();

    std::vector<ui::UiRaycaster::Hit> RaycastAll(Vector2 screen);
    bool Raycast(Vector2 screen, ui::UiRaycaster::Hit& hit);
    // True when a graphic is under the pointer (-1: the mouse) where it was at the start of
    // this frame.
    bool IsPointerOver(int pointerId);

    float dragThreshold = 10;

  private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> press, rawPress, drag;
        bool down = false;
    };

    void BeginFrame();
    void EnsureSnapshot();
    void ProcessPointers();
    Ref<GameObject> HitObject(Vector2 screen, Ref<Camera>& camera);
    void Sync(Pointer& p);
    void Press(Pointer& p, Vector2 position, const Ref<GameObject>& hit, const Ref<Camera>& camera);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, const Ref<GameObject>& hit, bool canceled);

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<LayoutGroup>> groups_;
    std::vector<Ref<ContentSizeFitter>> fitters_;
    ui::UiRaycaster raycaster_;
    bool dirty_ = true;
    long long snapshotFrame_ = -1;
    std::map<int, Pointer> pointers_;
    std::map<int, bool> over_;  // touches of this frame, and the mouse once asked
    long long overFrame_ = -1;
};

// The event system of the current engine, in the form game code asks it.
class EventSystem {
  public:
    static bool IsPointerOverGameObject(int pointerId = -1) {
        return UiSystem::Get().IsPointerOver(pointerId);
    }
    // The objects of the graphics under a screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screen);
};

}  // namespace engine
