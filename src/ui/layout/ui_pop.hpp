#pragma once

#include <functional>
#include <vector>

#include "engine/component.hpp"
#include "game/panel_haviour_handler.hpp"

// A small pop-up on the panel queue's pop-up list, so that the back key closes it. The panel
// that opens it may replace the close once by adding to `hideAction`.
class UIPop : public engine::Cloneable<UIPop, PanelHaviourHandler> {
  public:
    // Run in order, then emptied, by the next HidePanel in place of the plain close.
    std::vector<std::function<void()>> hideAction;

    static void RegisterType();
    template <class M>
    static void Methods(M& m) {
        m("HidePanel", &UIPop::HidePanel);
    }

    // Shows its object and lists it as the newest pop-up; a second show lists it twice.
    void ShowPanel();
    // With a replacement close added, runs it and forgets it, leaving the object and the list as
    // the callbacks leave them; else hides its object and takes it off the pop-up list.
    void HidePanel();
};
