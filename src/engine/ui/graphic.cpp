/*
 * Ties a graphic to its object's rect transform and marks the UI system dirty when its part in hit
 * tests may change.
 */
#include "engine/ui/graphic.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void Graphic::set_raycastTarget(bool value) {
    raycastTarget_ = value;
    UiSystem::MarkDirty();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

RectTransform& Graphic::rectTransform() {
    // The handle is empty at first, in a copy, and after the rect is destroyed; the next call then
    // finds or adds a rect and links it back.
    if (!rect_) {
        RectTransform* rect = GetComponent<RectTransform>();
        if (!rect) rect = &gameObject().AddComponent<RectTransform>();
        rect->graphic_ = this;
        rect_ = rect;
    }
    return *rect_;
}

void Graphic::Awake() {
    rectTransform();
}

void Graphic::OnEnable() {
    UiSystem::MarkDirty();
}

void Graphic::OnDisable() {
    UiSystem::MarkDirty();
}

}  // namespace engine
