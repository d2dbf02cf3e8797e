/*
 * Lists a pop-up on the panel queue and takes it off again, with `listed_` keeping the two calls
 * paired; closing itself is left to `closeAction`.
 */
#include "rewards/director_pop_up.hpp"

#include "engine/scene_loader.hpp"
#include "game/panel_queue.hpp"

void DirectorPopUp::RegisterType() {
    engine::ComponentRegistry::Register<DirectorPopUp>("DirectorPopUp");
}

void DirectorPopUp::ShowPanel() {
    if (listed_) return;
    listed_ = true;
    if (PanelQueue* queue = PanelQueue::Current()) queue->ShowPopQueue(*this);
}

void DirectorPopUp::HidePanel() {
    if (closeAction) {
        const std::function<void()> action = closeAction;  // it may replace itself
        action();
    }
}

void DirectorPopUp::Unlist() {
    if (!listed_) return;
    // Cleared before the queue is told, so a nested call returns at once.
    listed_ = false;
    if (PanelQueue* queue = PanelQueue::Current()) queue->HidePanelInform(*this, false);
}
