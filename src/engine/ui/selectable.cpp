/*
 * Turns clicks into button events and toggle flips, each gated by the control being enabled and by
 * a walk up the hierarchy for canvas groups that forbid it.
 */
#include "engine/ui/selectable.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group is passed over: it neither blocks the control nor ends the walk.
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::set_isOn(bool value) {
    if (value == isOn_) return;
    // State and graphic change before the event, so a listener already reads the new value.
    isOn_ = value;
    ShowGraphic();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->set_enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) set_isOn(!isOn_);
}

}  // namespace engine
