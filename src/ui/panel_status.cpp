#include "ui/panel_status.hpp"

#include <utility>

#include "game/world.hpp"
#include "ui/panel_haviour_handler.hpp"

namespace {
std::vector<PanelStatus::Queued>& QueueList() {
    static std::vector<PanelStatus::Queued> queue;
    return queue;
}
std::vector<engine::Ref<PanelHaviourHandler>>& PopUpList() {
    static std::vector<engine::Ref<PanelHaviourHandler>> popUps;
    return popUps;
}
bool& PopUpShow() {
    static bool show = false;
    return show;
}
}  // namespace

void PanelStatus::ShowPanelQueue(PanelHaviourHandler& handler, std::function<void()> showAction) {
    QueueList().push_back({engine::Ref<PanelHaviourHandler>(&handler), std::move(showAction)});
}

const std::vector<PanelStatus::Queued>& PanelStatus::Queue() {
    return QueueList();
}

void PanelStatus::Clean() {
    QueueList().clear();
    PopUpList().clear();
}

void PanelStatus::ShowPopQueue(PanelHaviourHandler& handler) {
    PopUpList().emplace_back(&handler);
}

void PanelStatus::HidePanelInform(PanelHaviourHandler& handler, bool isPanel) {
    if (isPanel) return;
    std::erase_if(PopUpList(), [&handler](const engine::Ref<PanelHaviourHandler>& p) {
        return !p || p.get() == &handler;
    });
}

const std::vector<engine::Ref<PanelHaviourHandler>>& PanelStatus::PopUps() {
    return PopUpList();
}

bool PanelStatus::IsPopUpShow() {
    return PopUpShow();
}

void PanelStatus::SetIsPopUpShow(bool show) {
    PopUpShow() = show;
    World* world = World::Current();
    if (!world) return;
    if (!world->context().newbieGuide) world->taps().m_bIsLockMouse = show;
}
