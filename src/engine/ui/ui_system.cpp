/*
 * Drives the UI through a frame: canvases are refreshed, layout runs, then the mouse and the
 * touches become handler calls, and layout runs once more at the end of the frame. Hit tests go
 * through a snapshot that EnsureSnapshot rebuilds lazily, when the frame has changed or MarkDirty
 * was called. What a pointer holds between frames lives in pointers_, where Press sets it, Move
 * turns it into a drag and Release clears it. Handlers may destroy objects at any of these steps,
 * so objects are kept as Ref and looked at again after the calls.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/event_dispatch.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"

namespace engine {
namespace {
// Counts the ancestors of a component's transform, so a root gives 0 and its grandchild 2.
// RunLayout sorts by it.
int Depth(const Component& c) {
    int depth = 0;
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        ++depth;
    return depth;
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine.Subsystem<InputSystem>();  // the input's frame start runs first
    engine.frameStartHooks.push_back([this] { BeginFrame(); });
    engine.endOfFrameHooks.push_back([this] { RunLayout(); });
}

void UiSystem::MarkDirty() {
    // Without an engine or a UI system the request can be dropped, since dirty_ starts out true in
    // a new system.
    if (!Engine::HasCurrent()) return;
    if (UiSystem* ui = Engine::Current().FindSubsystem<UiSystem>()) ui->dirty_ = true;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice keeps its first place, and the order of this list breaks ties when
    // canvases are drawn.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.emplace_back(canvas);
    dirty_ = true;
}
void UiSystem::RemoveCanvas(Canvas& canvas) {
    // Entries whose canvas is already gone are dropped along the way.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
    dirty_ = true;
}
void UiSystem::AddLayoutGroup(LayoutGroup& group) {
    // Duplicates are not filtered here as they are for canvases: a group added twice is laid out
    // twice in a pass, and RemoveLayoutGroup drops both entries.
    groups_.emplace_back(group);
}
void UiSystem::RemoveLayoutGroup(LayoutGroup& group) {
    std::erase_if(groups_, [&](const Ref<LayoutGroup>& g) { return !g || g == &group; });
}
void UiSystem::AddFitter(ContentSizeFitter& fitter) {
    fitters_.emplace_back(fitter);
}
void UiSystem::RemoveFitter(ContentSizeFitter& fitter) {
    std::erase_if(fitters_, [&](const Ref<ContentSizeFitter>& f) { return !f || f == &fitter; });
}

void UiSystem::RefreshCanvases() {
    // Walks a copy, so the loop stays valid if a refresh adds or removes a canvas.
    const std::vector<Ref<Canvas>> canvases = canvases_;
    for (const Ref<Canvas>& c : canvases)
        if (c) c->Refresh();
}

void UiSystem::RunLayout() {
    std::vector<std::pair<int, ContentSizeFitter*>> fitters;
    for (const Ref<ContentSizeFitter>& f : fitters_)
        if (f) fitters.emplace_back(Depth(*f), f.get());
    // Deepest first, so an outer fitter finds the fitters inside it already sized. The stable sort
    // keeps equal depths in the order they were added.
    std::stable_sort(fitters.begin(), fitters.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, f] : fitters)
        f->Fit();
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (const Ref<LayoutGroup>& g : groups_)
        if (g) groups.emplace_back(Depth(*g), g.get());
    // The opposite order to the fitters: an outer group must settle its children's rects before a
    // group among them divides its own.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, g] : groups)
        g->SetLayout();
}

// The order matters: layout works within refreshed canvases, and presses must be tested against
// the layout of this frame.
void UiSystem::BeginFrame() {
    RefreshCanvases();
    RunLayout();
    ProcessPointers();
}

void UiSystem::EnsureSnapshot() {
    // Several hit tests in one frame share one snapshot as long as nothing marks it dirty between
    // them.
    if (!dirty_ && snapshotFrame_ == engine_.time().frameCount) return;
    raycaster_.Build(canvases_);
    dirty_ = false;
    snapshotFrame_ = engine_.time().frameCount;
}

std::vector<ui::UiRaycaster::Hit> UiSystem::RaycastAll(Vector2 screen) {
    EnsureSnapshot();
    std::vector<ui::UiRaycaster::Hit> hits;
    raycaster_.RaycastAll(screen, hits);
    return hits;
}

bool UiSystem::Raycast(Vector2 screen, ui::UiRaycaster::Hit& hit) {
    EnsureSnapshot();
    return raycaster_.Raycast(screen, hit);
}

bool UiSystem::IsPointerOver(int pointerId) {
    // Answers last for one frame. ProcessPointers resets them too, and this check covers a call
    // that comes before it.
    if (overFrame_ != engine_.time().frameCount) {
        over_.clear();
        overFrame_ = engine_.time().frameCount;
    }
    if (auto it = over_.find(pointerId); it != over_.end()) return it->second;
    const InputSystem& input = engine_.Subsystem<InputSystem>();
    ui::UiRaycaster::Hit hit{};
    if (pointerId == -1) return over_[-1] = Raycast(input.mousePosition(), hit);
    for (const Touch& touch : input.touches())
        if (touch.fingerId == pointerId) return over_[pointerId] = Raycast(touch.position, hit);
    // An id with no touch this frame gives false and is not stored.
    return false;
}

Ref<GameObject> UiSystem::HitObject(Vector2 screen, Ref<Camera>& camera) {
    ui::UiRaycaster::Hit hit{};
    // Cleared first, so a miss does not leave the caller an old camera.
    camera = nullptr;
    if (!Raycast(screen, hit)) return nullptr;
    camera = hit.canvas->eventCamera();
    return &hit.graphic->gameObject();
}

void UiSystem::ProcessPointers() {
    const InputSystem& input = engine_.Subsystem<InputSystem>();
    over_.clear();
    overFrame_ = engine_.time().frameCount;
    {
        // Pointers are hit-tested only when a press or release needs it; whether they are over
        // the UI is found when asked.
        Pointer& mouse = pointers_[-1];
        mouse.data.pointerId = -1;
        const Vector2 pos = input.mousePosition();
        const bool down = input.GetMouseButtonDown(0);
        // A release counts only if its press was seen, in an earlier frame or in this one. A click
        // that starts and ends within a frame gives both down and up, and so runs Press and then
        // Release.
        const bool up = input.GetMouseButtonUp(0) && (mouse.down || down);
        // Handles: the handlers run in between may destroy the object or the camera.
        Ref<Camera> camera;
        Ref<GameObject> hit;
        if (down || up) {
            hit = HitObject(pos, camera);
            over_[-1] = hit != nullptr;
            mouse.data.pointerEnter = hit;
        }
        if (down) Press(mouse, pos, hit, camera);
        // After a Press in this frame the position already equals pos, so no move is sent and the
        // delta is zero.
        if (pos != mouse.data.position)
            Move(mouse, pos);
        else
            mouse.data.delta = {};
        // Comes after the move, so the drag handler gets the last position before its end-drag.
        if (up) Release(mouse, hit, false);
    }
    for (const Touch& touch : input.touches()) {
        Pointer& p = pointers_[touch.fingerId];
        p.data.pointerId = touch.fingerId;
        const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        Ref<Camera> camera;
        Ref<GameObject> hit;
        if (touch.phase == TouchPhase::Began || ends) {
            hit = HitObject(touch.position, camera);
            over_[touch.fingerId] = hit != nullptr;
            p.data.pointerEnter = hit;
        }
        if (touch.phase == TouchPhase::Began) Press(p, touch.position, hit, camera);
        if (touch.position != p.data.position)
            Move(p, touch.position);
        else
            p.data.delta = {};
        if (ends) {
            // A touch first seen as it ends has no press to release.
            if (p.down) Release(p, hit, touch.phase == TouchPhase::Canceled);
            // Forgetting the finger makes a reused id start with a fresh Pointer. The reference p
            // is dead from here on.
            pointers_.erase(touch.fingerId);
        }
    }
}

// Copies the pointer's own handles into the event data that handlers receive. Decisions are taken
// from the handles, so this must run after they change and before the next handler call.
void UiSystem::Sync(Pointer& p) {
    p.data.pointerPress = p.press;
    p.data.rawPointerPress = p.rawPress;
    p.data.pointerDrag = p.drag;
}

void UiSystem::Press(Pointer& p, Vector2 position, const Ref<GameObject>& hit,
                     const Ref<Camera>& camera) {
    PointerEventData& d = p.data;
    d.position = d.pressPosition = position;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    d.pressEventCamera = camera;
    p.down = true;
    // Drops what the previous press left, so pointer-down handlers see no pressed or dragged
    // object yet.
    p.press = p.rawPress = p.drag = nullptr;
    Sync(p);
    Ref<GameObject> press = ui::FindHandler<IPointerDownHandler>(hit.get());
    if (press)
        ui::Send<IPointerDownHandler>(press.get(),
                                      [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else
        press = ui::FindHandler<IPointerClickHandler>(hit.get());
    p.press = press;
    p.rawPress = hit;
    // Looked up after the pointer-down handlers ran: if they destroyed the hit object, no drag can
    // start.
    p.drag = ui::FindHandler<IDragHandler>(hit.get());
    Sync(p);
}

void UiSystem::Move(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    if (!p.down) return;
    Sync(p);
    // Measured from the press point, not from the last position. With a threshold of 10, a press
    // at (100, 100) moved to (106, 107) is about 9.2 away and waits, while (106, 108) is exactly
    // 10 and starts the drag.
    if (p.drag && !d.dragging && (position - d.pressPosition).Magnitude() >= dragThreshold) {
        ui::Send<IBeginDragHandler>(p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        d.dragging = true;
        // An object that takes both press and drag keeps its press, and can still be clicked when
        // released over itself.
        if (p.press != p.drag) {
            ui::Send<IPointerUpHandler>(p.press.get(),
                                        [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            p.press = nullptr;
        }
        Sync(p);
    }
    // Also runs in the move that began the drag. The handle is checked again because the begin
    // handler may have destroyed its object.
    if (d.dragging && p.drag)
        ui::Send<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void UiSystem::Release(Pointer& p, const Ref<GameObject>& hit, bool canceled) {
    PointerEventData& d = p.data;
    Sync(p);
    ui::Send<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // After the pointer-up handlers: they may have destroyed the object under the release.
    GameObject* click = ui::FindHandler<IPointerClickHandler>(hit.get());
    // A canceled touch gets its pointer-up and end-drag but no click.
    if (p.press && p.press.get() == click && d.eligibleForClick && !canceled)
        ui::Send<IPointerClickHandler>(click,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (p.drag && d.dragging)
        ui::Send<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared only after the last handler, so all of them could read what was pressed and dragged.
    p.press = p.rawPress = p.drag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    p.down = false;
    Sync(p);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> out;
    for (const auto& hit : UiSystem::Get().RaycastAll(screen))
        out.push_back(&hit.graphic->gameObject());
    return out;
}

}  // namespace engine
