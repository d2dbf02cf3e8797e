#pragma once

#include <string>

#include "engine/component.hpp"

// The click target of a HUD button whose panel the game does not have yet: the click only logs
// that the panel is not built.
class PanelNotBuilt : public engine::Cloneable<PanelNotBuilt> {
  public:
    std::string panel;  // the panel the button would open

    template <class V>
    void Fields(V& v) {
        v("panel", panel);
    }
    template <class M>
    static void Methods(M& m) {
        m("Click", &PanelNotBuilt::Click);
    }

    void Click();

    static void RegisterType();
};
