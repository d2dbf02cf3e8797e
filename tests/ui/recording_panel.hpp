#pragma once

#include <string>
#include <vector>

#include "game/panel_haviour_handler.hpp"
#include "ui/panel_status.hpp"

// A panel of the queue that records its shows and hides in a shared log, by its object's name.
// As a main panel it reports its closing when hidden, as the game's panels do; as a pop-up
// (`popUp`) it registers when shown.
class RecordingPanel : public engine::Cloneable<RecordingPanel, PanelHaviourHandler> {
  public:
    std::vector<std::string>* log = nullptr;
    bool popUp = false;
    int shows = 0;

    void ShowPanel() override {
        ++shows;
        if (log) log->push_back("show " + gameObject().name());
        if (popUp) PanelStatus::ShowPopQueue(*this);
    }
    void HidePanel() override {
        if (log) log->push_back("hide " + gameObject().name());
        PanelStatus::HidePanelInform(*this, !popUp);
    }
};
