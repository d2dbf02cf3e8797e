/*
 * Connects the button on a star's object to the prompt, so that a click passes the star's place on
 * to ReviewUI::StarClick.
 */
#include "ui/review_star_btn.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/log.hpp"
#include "ui/review_ui.hpp"

void ReviewStarBtn::RegisterType() {
    engine::ComponentRegistry::Register<ReviewStarBtn>("ReviewStarBtn");
}

void ReviewStarBtn::Init(int index, ReviewUI& rui) {
    m_index = index;
    reviewUI = &rui;
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) {
        Log::Warn("ReviewStarBtn: the star " + gameObject().name() + " has no button");
        return;
    }
    // Both refs are resolved at click time: if the star or the prompt is gone, the click does
    // nothing.
    button->onClick.AddListener([self = engine::Ref<ReviewStarBtn>(this)] {
        if (ReviewStarBtn* star = self.get())
            if (ReviewUI* prompt = star->reviewUI.get()) prompt->StarClick(star->m_index);
    });
}
