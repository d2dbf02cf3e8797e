#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// The on-screen drag joystick of the HUD, whose base the tap routing puts at each press. It is a
// control, not a pop-up: showing it leaves world input free.
class RockerPanel : public engine::Cloneable<RockerPanel> {
  public:
    bool isActive = true;  // the joystick shows at each press
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Transform> rockerBg;  // the joystick's base

    // Shows the joystick when active, and puts its base at the screen position.
    void SetRockerBgPos(engine::Vector2 pos);
    void ShowRocker();
    void SetRcokerPanel(bool isTrue);
};
