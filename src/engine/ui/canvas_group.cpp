/*
 * Links canvas groups and rect masks to the rect transform of their object at Awake, and marks the
 * UI system dirty when either is enabled or disabled or a group's raycast blocking changes.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {
// The rect transform is added when the object has none, so the back pointers always have a place
// to go.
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
    RectOf(*this).canvasGroup_ = this;
}
void CanvasGroup::OnEnable() {
    UiSystem::MarkDirty();
}
void CanvasGroup::OnDisable() {
    UiSystem::MarkDirty();
}

void RectMask::Awake() {
    RectOf(*this).rectMask_ = this;
}
void RectMask::OnEnable() {
    UiSystem::MarkDirty();
}
void RectMask::OnDisable() {
    UiSystem::MarkDirty();
}

}  // namespace engine
