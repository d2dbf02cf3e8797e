/*
 * Registers a canvas with the UI system while it is enabled and fits a screen-space root canvas to
 * the screen. Refresh takes the scale factor from an enabled scaler first, then derives the
 * transform and the rect from it. Component lookups are remembered between frames, because Refresh
 * runs in every one.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiSystem::Get().AddCanvas(*this);
    Refresh();
}

void Canvas::OnDisable() {
    UiSystem::Get().RemoveCanvas(*this);
}

// The lower bound keeps the divisions in Refresh away from zero.
void Canvas::set_scaleFactor(float value) {
    scaleFactor_ = std::max(value, 1e-4f);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Camera* Canvas::eventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return worldCamera ? worldCamera.get() : Camera::main();
}

template <class T>
T* Canvas::OwnComponent(Ref<T>& kept, std::uint64_t& noneAt) {
    // A copied canvas may still refer to the original's component, so the owner is compared before
    // the kept one is used.
    if (T* c = kept.get(); c && !c->IsDestroying() && &c->gameObject() == &gameObject()) return c;
    // Every component made, attached or destroyed moves the count.
    if (noneAt == Component::LifeChanges()) return nullptr;
    T* found = GetComponent<T>();
    kept = found;
    // A find clears the mark, so losing that component leads to a new search.
    noneAt = found ? ~std::uint64_t{0} : Component::LifeChanges();
    return found;
}

void Canvas::Refresh() {
    if (const CanvasScaler* scaler = OwnComponent(scaler_, noScalerAt_);
        scaler && scaler->enabled())
        set_scaleFactor(scaler->ComputeScaleFactor());
    if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    RectTransform* rt = OwnComponent(rect_, noRectAt_);
    if (!rt) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Transform& t = transform();
    // On a 1920x1080 screen with factor 2, the centre is (960, 540) and the size below is 960x540
    // units.
    const Vector3 position(w * 0.5f, h * 0.5f, 0), scale(scaleFactor_, scaleFactor_, 1);
    // Each value is written only when it differs, which spares the transform needless changes
    // every frame.
    if (t.localPosition() != position) t.set_localPosition(position);
    if (t.localScale() != scale) t.set_localScale(scale);
    if (t.localRotation() != Quaternion::Identity()) t.set_localRotation(Quaternion::Identity());
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_sizeDelta({w / scaleFactor_, h / scaleFactor_});
}

}  // namespace engine
