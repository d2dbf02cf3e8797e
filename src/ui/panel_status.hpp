#pragma once

#include <functional>
#include <vector>

#include "engine/object.hpp"
#include "framework/process_static.hpp"

class PanelHaviourHandler;

// The class-wide queue of panels and pop-ups. So far only the pop-up flag, a record of the
// panels queued, with their show actions, for whoever takes them from the queue, and a count of
// the requests to close the top panel.
class PanelStatus {
  public:
    struct Queued {
        engine::Ref<PanelHaviourHandler> handler;
        std::function<void()> showAction;  // run when the panel is shown
    };

    static void ShowPanelQueue(PanelHaviourHandler& handler, std::function<void()> showAction);
    static const std::vector<Queued>& Queue();
    // Empties the queue and the pop-up list.
    static void Clean();

    // A small pop-up is open. Outside the newbie guide world input is locked while one shows.
    static bool IsPopUpShow();
    static void SetIsPopUpShow(bool show);

    // So far only a list of the open pop-ups: a pop-up is pushed when it opens and removed when
    // it reports closing (isPanel false); a panel's report does nothing yet.
    static void ShowPopQueue(PanelHaviourHandler& handler);
    static void HidePanelInform(PanelHaviourHandler& handler, bool isPanel);
    static const std::vector<engine::Ref<PanelHaviourHandler>>& PopUps();

    // Closes the newest pop-up, else the current panel, else opens the quit dialog; so far only
    // counted.
    static void HideCurPlane() { ++hideRequests; }
    static inline ProcessStatic<int> hideRequests = 0;
};
