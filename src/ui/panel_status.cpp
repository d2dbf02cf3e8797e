#include "ui/panel_status.hpp"

#include <string>
#include <typeinfo>
#include <utility>

#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/type_name.hpp"
#include "framework/world_controller.hpp"
#include "game/panel_haviour_handler.hpp"
#include "game/world.hpp"
#include "ui/return_game_ui.hpp"

namespace {

// The handler as log lines name it: its object's name and its type.
std::string Describe(const PanelHaviourHandler& handler) {
    return handler.gameObject().name() + " (" + TypeName(typeid(handler)) + ")";
}

}  // namespace

void PanelStatus::ShowPanelQueue(PanelHaviourHandler& handler, std::function<void()> showAction) {
    Request(engine::Ref<PanelHaviourHandler>(handler), std::move(showAction));
}

void PanelStatus::Request(const engine::Ref<PanelHaviourHandler>& handler,
                          std::function<void()> showAction) {
    PanelHaviourHandler* panel = handler.get();
    if (!panel) {
        Log::Warn("打开面板的是null");
        return;
    }
    std::optional<PanelHaviour>& current = curPanel.value();
    if (current && current->panelHaviourHandler == panel) {
        Log::Debug("已打开面版");
        return;
    }
    for (const PanelHaviour& waiting : showQueue.value()) {
        if (waiting.panelHaviourHandler == panel) {
            Log::Debug("同一个面板只显示一次 " + Describe(*panel));
            return;
        }
    }
    PanelHaviour record{handler, true, std::move(showAction)};
    if (current && current->show) {
        showQueue.push_back(std::move(record));
        return;
    }
    current = std::move(record);
    // The action may close or replace the panel; what it shows next is read again.
    if (current->showAction) {
        const std::function<void()> action = current->showAction;
        action();
    }
    if (PanelHaviourHandler* live = handler.get()) live->ShowPanel();
}

void PanelStatus::HidePanelInform(PanelHaviourHandler& handler, bool isPanel) {
    if (!isPanel) {
        std::vector<engine::Ref<PanelHaviourHandler>>& list = popUpList.value();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == &handler) {
                list.erase(it);
                return;
            }
        }
        return;
    }
    std::optional<PanelHaviour>& current = curPanel.value();
    if (!current) {
        Log::Warn("当前隐藏的面板变量为Null");
        return;
    }
    // Another panel's report would close the one on screen while it stays there, and start the
    // next one over it: it is logged and changes nothing.
    if (current->panelHaviourHandler != &handler) {
        Log::Warn("当前隐藏的面板和记录的不一致");
        return;
    }
    current->show = false;
    current.reset();
    if (showQueue.empty()) return;
    if (WorldController* controller = WorldController::Find()) {
        controller->DelayAction(kNextPanelDelay, [] { ShowNextWaiting(); });
    } else {
        Log::Warn("PanelStatus: no game controller, the waiting panels stay queued");
    }
}

void PanelStatus::ShowNextWaiting() {
    if (showQueue.empty()) return;
    PanelHaviour next = std::move(showQueue.front());
    showQueue.pop_front();
    Request(next.panelHaviourHandler, std::move(next.showAction));
}

void PanelStatus::ShowPopQueue(PanelHaviourHandler& handler) {
    popUpList.emplace_back(&handler);
}

void PanelStatus::HideCurPlane() {
    // A pop-up destroyed without its report can no longer close; it would hold the key for ever.
    std::erase_if(popUpList.value(),
                  [](const engine::Ref<PanelHaviourHandler>& popUp) { return !popUp; });
    if (!popUpList.empty()) {
        popUpList.back()->HidePanel();
        return;
    }
    if (curPanel.value()) {
        if (PanelHaviourHandler* panel = curPanel.value()->panelHaviourHandler.get()) {
            panel->HidePanel();
        } else {
            Log::Warn("PanelStatus::HideCurPlane: the current panel no longer exists");
        }
        return;
    }
    if (ReturnGameUI* quit = ReturnGameUI::Existing()) {
        quit->ShowPanel();
    } else {
        Log::Warn("PanelStatus::HideCurPlane: the scene has no quit dialog");
    }
}

void PanelStatus::Clean() {
    showQueue.clear();
    popUpList.clear();
    curPanel.value().reset();
    // The flags of the previous scene's panels go with them. They are cleared as values only:
    // the new scene's taps start unlocked and its upgrade panel is closed.
    isPopUpShow = false;
    IsUpgradePanelShow = false;
}

void PanelStatus::SetIsPopUpShow(bool value) {
    if (value && IsUpgradePanelShow)
        LogicNodeMgr::Instance().SendNow(GameEvents::HideUpgradePanel{true});
    if (World* world = World::Current()) {
        if (!world->context().newbieGuide) world->taps().m_bIsLockMouse = value;
    }
    isPopUpShow = value;
}

namespace {

class StatusQueue final : public PanelQueue {
  public:
    void ShowPanelQueue(PanelHaviourHandler& handler, std::function<void()> showAction) override {
        PanelStatus::ShowPanelQueue(handler, std::move(showAction));
    }
    void ShowPopQueue(PanelHaviourHandler& handler) override { PanelStatus::ShowPopQueue(handler); }
    void HidePanelInform(PanelHaviourHandler& handler, bool isPanel) override {
        PanelStatus::HidePanelInform(handler, isPanel);
    }
    void SetPopUpShow(bool shown) override { PanelStatus::SetIsPopUpShow(shown); }
};

}  // namespace

PanelQueue& PanelStatus::AsQueue() {
    static StatusQueue queue;
    return queue;
}
