#include "engine/ui/canvas_group.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {
RectTransform& RectOf(Component& c) {
    RectTransform* rt = c.GetComponent<RectTransform>();
    return rt ? *rt : c.gameObject().AddComponent<RectTransform>();
}
}  // namespace

void CanvasGroup::set_blocksRaycasts(bool value) {
    blocksRaycasts_ = value;
    UiSystem::MarkDirty();
}

void CanvasGroup::Awake() {
    rect_ = RectOf(*this);
    rect_->canvasGroup_ = this;
}
void CanvasGroup::OnEnable() {
    UiSystem::MarkDirty();
}
void CanvasGroup::OnDisable() {
    UiSystem::MarkDirty();
}
void CanvasGroup::OnDestroy() {
    if (rect_ && rect_->canvasGroup_ == this) rect_->canvasGroup_ = nullptr;
}

void RectMask::Awake() {
    rect_ = RectOf(*this);
    rect_->rectMask_ = this;
}
void RectMask::OnEnable() {
    UiSystem::MarkDirty();
}
void RectMask::OnDisable() {
    UiSystem::MarkDirty();
}
void RectMask::OnDestroy() {
    if (rect_ && rect_->rectMask_ == this) rect_->rectMask_ = nullptr;
}

}  // namespace engine
