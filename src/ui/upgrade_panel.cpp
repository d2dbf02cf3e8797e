#include "ui/upgrade_panel.hpp"

#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/listener_keys.hpp"

namespace {

constexpr std::uint32_t kKeys[] = {GameEventKey::UpdateUpgradePanel};

}  // namespace

void UpgradePanel::RegisterType() {
    engine::ComponentRegistry::Register<UpgradePanel>("UpgradePanel");
}

void UpgradePanel::Awake() {
    AttachListenerToKeys(*this, kKeys);
}

void UpgradePanel::OnDestroy() {
    DetachListenerFromKeys(*this, kKeys);
}

bool UpgradePanel::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
    if (key == GameEventKey::UpdateUpgradePanel) ++refreshes;
    return true;
}
