/*
 * Places the joystick's base and knob at screen positions and holds the knob near the base. Start
 * measures the radius that Limit compares against.
 */
#include "game/rocker_panel.hpp"

#include "engine/scene_loader.hpp"

void RockerPanel::RegisterType() {
    engine::ComponentRegistry::Register<RockerPanel>("RockerPanel");
}

void RockerPanel::Start() {
    if (const engine::RectTransform* base = rockerBg.get()) radius = base->size().x / 2;
}

void RockerPanel::SetRockerBgPos(engine::Vector2 pos) {
    if (isActive) ShowRocker();
    // The base moves even when the joystick is inactive and stays unshown.
    if (engine::RectTransform* base = rockerBg.get())
        base->transform().set_position({pos.x, pos.y, 0});
}

void RockerPanel::ShowRocker() {
    SetRcokerPanel(true);
}

void RockerPanel::HideRocker() {
    SetRcokerPanel(false);
}

void RockerPanel::SetRcokerPanel(bool isTrue) {
    // This object is switched on even when hiding; `isTrue` decides just the inner panel.
    gameObject().SetActive(true);
    if (engine::GameObject* shown = panel.get()) shown->SetActive(isTrue);
}

void RockerPanel::SetRockerPos(engine::Vector2 pos) {
    engine::RectTransform* knob = rocker.get();
    if (!knob) return;
    knob->transform().set_position({pos.x, pos.y, 0});
    // Limit reads the anchored offset, so the position must be set first.
    Limit(*knob);
}

void RockerPanel::Limit(engine::RectTransform& knob) const {
    const engine::Vector2 offset = knob.anchoredPosition();
    const float distance = offset.Magnitude();
    if (distance < radius || distance <= 0) return;
    // Example: radius 80 and offset (120, 160) give distance 200, factor 0.5 and a knob at (60,
    // 80).
    knob.set_anchoredPosition(offset * (kKnobReach / distance));
}
