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

void Graphic::Awake() {
    rect_ = GetComponent<RectTransform>();
    if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
    rect_->graphic_ = this;
}

void Graphic::OnEnable() {
    UiSystem::MarkDirty();
}

void Graphic::OnDisable() {
    UiSystem::MarkDirty();
}

void Graphic::OnDestroy() {
    if (rect_ && rect_->graphic_ == this) rect_->graphic_ = nullptr;
}

}  // namespace engine
