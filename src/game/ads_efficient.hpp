#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "game/ads_items.hpp"

namespace engine {
class Text;
}

// A timed boost offered on the HUD for a watched ad: faster service, cheaper upgrades, more
// customers, faster walking, bus parties, or a one-shot burst of extra customers. It cools down,
// waits for a place among the HUD's offer buttons, and on a watched ad starts its effect for the
// row's effective time (the burst instead keeps it busy until the spawner reports its end).
class AdsEfficient : public engine::Cloneable<AdsEfficient, AdsItems> {
  public:
    static void RegisterType();

    engine::Ref<engine::Button> XreturnBtn;  // a second decline button
    engine::Ref<engine::Text> UI_AdsExplain, UI_AdsTitle, UI_Percent;
    engine::Ref<engine::GameObject> UI_EffectTimerObj;  // the running effect's clock
    engine::Ref<engine::Text> UI_EffectTimer;

    // In use, its effect not yet running (a saved burst resumed at start-up).
    void SetClickOnceInit() {
        OnUse = true;
        IsEffective = false;
    }
    void SetADNoUse() { OnUse = false; }

    // The base set-up, the stored state restored and the one-second store of the clocks joined.
    void Init() override;
    // The row, then the stored effect and cool-down: the offline seconds count towards the
    // cool-down, a cool-down that would have ended meanwhile starts again, and a fresh one uses the
    // first-login length.
    void LoadData(int dataId) override;
    // The reading ring, the cool-down (which queues the offer when over) and the running effect.
    void AdsUpdate() override;
    void RefreshAdsNumber() override;
    void PanelShow() override;
    // Declined: the cool-down runs again.
    void PanelClose() override;
    // Asks for the ad; its reward starts the effect and counts the watch.
    void StartAds() override;
    void OnDestroy() override;

    // Every second: the cool-down progress and, while the effect runs, its time left, each
    // written when it changed.
    void UpdatePlayerPrefs();
    // The panel's title, explanation and figure for this kind.
    void UILoad();
    // The effect clock shows `seconds`; at 0 it hides.
    void EffectCountDown(float seconds);
    // "hh:mm:ss", the hours not wrapped.
    static std::string TimeFormat(int seconds);

    template <class V>
    void Fields(V& v) {
        ItemFields(v);
        v("XreturnBtn", XreturnBtn);
        v("UI_AdsExplain", UI_AdsExplain);
        v("UI_AdsTitle", UI_AdsTitle);
        v("UI_Percent", UI_Percent);
        v("UI_EffectTimerObj", UI_EffectTimerObj);
        v("UI_EffectTimer", UI_EffectTimer);
    }

  private:
    void EndEffect();
    float storedEffect_ = -1;  // the effect time last written
    bool joinedPerSecond_ = false;
};
