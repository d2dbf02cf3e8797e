#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "framework/logic_interfaces.hpp"

class OfflinePanel;

// The offline clock of the world: stamped every second while the game runs with focus, and
// checked when the player comes back (at world start once the daily login is done, on a return of
// focus, or after a suspension) to open the offer of the pop-up beside it. One offer per absence:
// no check runs while an offer waits.
class OfllineCtrl : public engine::Cloneable<OfllineCtrl>, public IEventListener {
  public:
    engine::Ref<OfflinePanel> offlineView;  // on the same object
    bool IsStartChange = false;             // the clock may be stamped
    bool FocusOnce = true;                  // a check is owed when focus returns
    float NextTime = 0;                     // real time at the last one-second tick

    static void RegisterType();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override { focused_ = hasFocus; }

    // The one-second handler.
    void Tick();
    // The check: opens the offer for the stored absence, or starts stamping.
    void OfflineBonus();
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }
    void GetRewardStartChange() { IsStartChange = true; }

  private:
    bool focused_ = true;
};
