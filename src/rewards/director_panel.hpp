#pragma once

#include "engine/component.hpp"

// The HUD's manager panel. So far only the badge recompute and the openings, counted.
class DirectorPanel : public engine::Cloneable<DirectorPanel> {
  public:
    int redNodeUpdates = 0;
    int openings = 0;

    void ShowRedNode() { ++redNodeUpdates; }
    void ShowPanel(bool /*shift*/) { ++openings; }
};
