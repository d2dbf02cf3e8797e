#include "game/ads_ctrl.hpp"

#include "engine/scene_loader.hpp"
#include "game/world_context.hpp"
#include "game/world_hud.hpp"

void AdsCtrl::RegisterType() {
    engine::ComponentRegistry::Register<AdsCtrl>("AdsCtrl");
}

void AdsCtrl::Update() {
    if (IsShowMap || !WorldContext::Current() || WorldContext::GuideRunning()) return;
    IsShowMap = true;
    if (WorldHud* hud = WorldHud::Current()) hud->ShowMapControls();
}
