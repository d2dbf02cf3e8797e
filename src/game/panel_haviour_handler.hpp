#pragma once

#include "engine/component.hpp"

// A panel or pop-up that the panel queue shows and hides. A main panel asks the queue to be shown
// and waits for its ShowPanel; a pop-up shows itself and registers. Either reports its closing
// to the queue, also when the back key closed it through HidePanel.
class PanelHaviourHandler : public engine::Component {
  public:
    virtual void ShowPanel() = 0;
    virtual void HidePanel() = 0;
};
