#include "game/rocker_panel.hpp"

void RockerPanel::SetRockerBgPos(engine::Vector2 pos) {
    if (isActive) ShowRocker();
    if (engine::Transform* base = rockerBg.get()) base->set_position({pos.x, pos.y, 0});
}

void RockerPanel::ShowRocker() {
    SetRcokerPanel(true);
}

void RockerPanel::SetRcokerPanel(bool isTrue) {
    gameObject().SetActive(true);
    if (engine::GameObject* shown = panel.get()) shown->SetActive(isTrue);
}
