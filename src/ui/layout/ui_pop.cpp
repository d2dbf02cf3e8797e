#include "ui/layout/ui_pop.hpp"

#include <utility>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "ui/panel_status.hpp"

void UIPop::RegisterType() {
    engine::ComponentRegistry::Register<UIPop>("UIPop");
}

void UIPop::ShowPanel() {
    gameObject().SetActive(true);
    PanelStatus::ShowPopQueue(*this);
}

void UIPop::HidePanel() {
    if (hideAction.empty()) {
        gameObject().SetActive(false);
        PanelStatus::HidePanelInform(*this, false);
        return;
    }
    // Taken out first: a callback may add the override again, or destroy this pop-up.
    const std::vector<std::function<void()>> actions = std::exchange(hideAction, {});
    for (const std::function<void()>& action : actions)
        if (action) action();
}
