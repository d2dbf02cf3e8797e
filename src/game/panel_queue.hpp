#pragma once

#include <functional>

class PanelHaviourHandler;

// The panel queue as code below the UI reaches it: the UI's queue implements it, and the world
// scene's controller sets how it is found. Without one (outside a world scene) a panel shows at
// once and its reports go nowhere.
class PanelQueue {
  public:
    virtual ~PanelQueue() = default;

    // Shows `handler` as a main panel when its turn comes: `showAction`, then its ShowPanel.
    virtual void ShowPanelQueue(PanelHaviourHandler& handler, std::function<void()> showAction) = 0;
    // `handler` opened as a pop-up, which the back key closes newest first.
    virtual void ShowPopQueue(PanelHaviourHandler& handler) = 0;
    // `handler` closed, as a main panel (`isPanel`) or a pop-up.
    virtual void HidePanelInform(PanelHaviourHandler& handler, bool isPanel) = 0;
    // A panel that blocks the scene is open.
    virtual void SetPopUpShow(bool shown) = 0;

    static PanelQueue* Current() { return locator_ ? locator_() : nullptr; }
    static void SetLocator(PanelQueue* (*locator)()) { locator_ = locator; }

  private:
    static inline PanelQueue* (*locator_)() = nullptr;
};
