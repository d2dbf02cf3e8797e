/*
 * Counts show and refresh requests as they arrive by event. Awake attaches the component to both
 * keys and OnDestroy detaches it through the same array, so a key added to kKeys is covered on
 * both sides.
 */
#include "progression/municipal_panel.hpp"

#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/listener_keys.hpp"

namespace {

constexpr std::uint32_t kKeys[] = {GameEventKey::ShowMunicipalPanel,
                                   GameEventKey::UpdateMunicipalPanel};

}  // namespace

void MunicipalPanel::RegisterType() {
    engine::ComponentRegistry::Register<MunicipalPanel>("MunicipalPanel");
}

void MunicipalPanel::Awake() {
    AttachListenerToKeys(*this, kKeys);
}

void MunicipalPanel::OnDestroy() {
    DetachListenerFromKeys(*this, kKeys);
}

bool MunicipalPanel::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
    if (key == GameEventKey::ShowMunicipalPanel) ++shows;
    if (key == GameEventKey::UpdateMunicipalPanel) ++refreshes;
    return true;
}
