#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/object.hpp"
#include "framework/process_static.hpp"
#include "game/panel_queue.hpp"

class PanelHaviourHandler;

// The one coordinator of the panels: the main panel on screen, the main panels waiting for their
// turn (each shown 0.5 s of game time after the one before it closed), and the open pop-ups over
// them, which the back key closes newest first.
class PanelStatus {
  public:
    // One request to show a main panel.
    struct PanelHaviour {
        engine::Ref<PanelHaviourHandler> panelHaviourHandler;
        bool show = true;                  // false once the panel reported closing
        std::function<void()> showAction;  // run once, just before the panel's ShowPanel
    };

    // Shows the panel at once when no main panel is on screen, else queues it; a request for the
    // panel on screen or for one already waiting is dropped.
    static void ShowPanelQueue(PanelHaviourHandler& handler, std::function<void()> showAction);
    // A panel (isPanel) or a pop-up has closed. The closing of the current main panel starts the
    // next waiting one 0.5 s later; a pop-up leaves the list and starts nothing.
    static void HidePanelInform(PanelHaviourHandler& handler, bool isPanel);
    // Registers an open pop-up, newest last.
    static void ShowPopQueue(PanelHaviourHandler& handler);
    // The back key: closes the newest pop-up, else the current main panel, else opens the quit
    // dialog. The closed panel's own report changes the state.
    static void HideCurPlane();
    // At the start of a world scene: forgets every record and pop-up of the previous scene and
    // clears both flags; nothing is hidden.
    static void Clean();

    // A panel that blocks the scene is open. Setting it true closes the upgrade panel first;
    // outside the newbie guide it also locks or frees the scene's taps and drags.
    static bool IsPopUpShow() { return isPopUpShow; }
    static void SetIsPopUpShow(bool value);
    // The building upgrade panel is on screen; written by that panel.
    static inline ProcessStatic<bool> IsUpgradePanelShow = false;

    // The queue as code below the UI reaches it.
    static PanelQueue& AsQueue();

    // ---- inspection ----
    static const std::optional<PanelHaviour>& CurrentPanel() { return curPanel; }
    static const std::deque<PanelHaviour>& WaitingPanels() { return showQueue; }
    static const std::vector<engine::Ref<PanelHaviourHandler>>& PopUps() { return popUpList; }

    static constexpr float kNextPanelDelay = 0.5f;

  private:
    static void Request(const engine::Ref<PanelHaviourHandler>& handler,
                        std::function<void()> showAction);
    static void ShowNextWaiting();

    static inline ProcessStatic<bool> isPopUpShow = false;
    static inline ProcessStatic<std::deque<PanelHaviour>> showQueue;
    static inline ProcessStatic<std::optional<PanelHaviour>> curPanel;
    static inline ProcessStatic<std::vector<engine::Ref<PanelHaviourHandler>>> popUpList;
};
