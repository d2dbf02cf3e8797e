#include "ui/panel_status.hpp"

#include <utility>

#include "game/game_manager.hpp"
#include "ui/panel_haviour_handler.hpp"

namespace {
std::vector<PanelStatus::Queued>& QueueList() {
    static std::vector<PanelStatus::Queued> queue;
    return queue;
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
}

bool PanelStatus::IsPopUpShow() {
    return PopUpShow();
}

void PanelStatus::SetIsPopUpShow(bool show) {
    PopUpShow() = show;
    if (GameManager::InstanceNull()) return;
    GameManager& game = GameManager::Instance();
    if (!game.m_bIsNewbieGuide) game.m_bIsLockMouse = show;
}
