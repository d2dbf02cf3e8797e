/*
 * Listens to a scroll view and writes back a corrected position when the content is dragged past a
 * limited edge; the same callback switches the hint arrows.
 */
#include "ui/layout/scroll_view_limit.hpp"

#include "engine/scene_loader.hpp"

namespace {
// The top edge is let go a little past 1 before it is pulled back.
constexpr float kTopSlack = 1.001f;
}  // namespace

void ScrollViewLimit::RegisterType() {
    engine::ComponentRegistry::Register<ScrollViewLimit>("ScrollViewLimit");
}

void ScrollViewLimit::Awake() {
    scrollRect = GetComponent<engine::ScrollRect>();
    if (engine::ScrollRect* view = scrollRect.get())
        view->onValueChanged.AddListener(
            [self = engine::Ref<ScrollViewLimit>(this)](engine::Vector2 value) {
                // The handle is looked up on each call, so a listener that outlives the component
                // does nothing.
                if (ScrollViewLimit* limit = self.get()) limit->OnValueChanged(value);
            });
}

void ScrollViewLimit::OnValueChanged(engine::Vector2 value) {
    engine::ScrollRect* view = scrollRect.get();
    if (!view) return;
    if (isLimitMinX) {
        if (value.x < 0) {
            value.x = 0;
            view->set_normalizedPosition({0, value.y});
        }
        // Uses the corrected x: at 0.5 both arrows show, at 0 just the right one.
        if (engine::GameObject* tip = leftTip.get()) tip->SetActive(value.x > 0);
        if (engine::GameObject* tip = rightTip.get()) tip->SetActive(value.x < 1);
    }
    // A y of 1.0005 is left alone, 1.01 goes back to 1.
    if (value.y > kTopSlack && isLimitMinY) view->set_normalizedPosition({value.x, 1});
}
