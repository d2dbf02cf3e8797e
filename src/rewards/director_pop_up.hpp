#pragma once

#include <functional>

#include "engine/component.hpp"
#include "game/panel_haviour_handler.hpp"

// One of the manager panel's pop-ups (the detail and the diamond top-up) on the panel queue's
// pop-up list, so that the back key closes it. The panel gives its close as `closeAction`; the
// pop-up is listed once however often it is shown.
class DirectorPopUp : public engine::Cloneable<DirectorPopUp, PanelHaviourHandler> {
  public:
    std::function<void()> closeAction;

    static void RegisterType();

    // Lists the pop-up unless it is listed.
    void ShowPanel() override;
    // The back key or a close button: runs `closeAction`.
    void HidePanel() override;
    // Takes the pop-up off the list (its close reports there).
    void Unlist();

  private:
    bool listed_ = false;
};
