#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/rect_transform.hpp"

// The on-screen drag joystick of the HUD, whose base the tap routing puts at each press. It is a
// control, not a pop-up: showing it leaves world input free.
class RockerPanel : public engine::Cloneable<RockerPanel> {
  public:
    // How far from the base's centre a knob pushed past the base's rim is held, in pixels.
    static constexpr float kKnobReach = 100;

    bool isActive = true;  // the joystick shows at each press
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::RectTransform> rocker;    // the knob, a child of the base
    engine::Ref<engine::RectTransform> rockerBg;  // the joystick's base
    float radius = 0;                             // half the base's width, taken at start

    template <class V>
    void Fields(V& v) {
        v("isActive", isActive);
        v("panel", panel);
        v("rocker", rocker);
        v("rockerBg", rockerBg);
    }
    static void RegisterType();

    void Start() override;
    // Shows the joystick when active, and puts its base at the screen position.
    void SetRockerBgPos(engine::Vector2 pos);
    void ShowRocker();
    void HideRocker();
    void SetRcokerPanel(bool isTrue);
    // Puts the knob at the screen position, held within the base's reach.
    void SetRockerPos(engine::Vector2 pos);
    // A knob at or past the base's rim is pulled in to `kKnobReach` from the centre, in the same
    // direction.
    void Limit(engine::RectTransform& knob) const;
};
