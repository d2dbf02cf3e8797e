#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

class Director;

// The HUD's manager panel. So far only the HUD badge of managers ready to be hired or upgraded;
// the cards, the arrows and the openings are counted or lend nothing.
class DirectorPanel : public engine::Cloneable<DirectorPanel> {
  public:
    bool rewardStatus = false;  // the badge flag
    int openings = 0;

    void Start() override;
    void ShowPanel(bool /*shift*/) { ++openings; }
    // Recomputes the badge: lit while a manager of this world can be hired or upgraded.
    void ShowRedNode();
    void UpdataDirectorUI(const Director& /*director*/) {}
    void ShowPointArrows(int /*id*/) {}
    std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int /*build*/) { return {}; }
};
