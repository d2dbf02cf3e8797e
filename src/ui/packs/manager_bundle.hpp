#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/panel_haviour_handler.hpp"

// The pop-up offering the bundle of no-ads with the offline manager, the HUD's child
// "Manager_Bundle": opened by the HUD's bundle button and, a few times a day, after a rewarded ad.
class ManagerBundle : public engine::Cloneable<ManagerBundle, PanelHaviourHandler> {
  public:
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> rewardDiamond;
    engine::Ref<engine::Text> rewardCoin;

    template <class V>
    void Fields(V& v) {
        v("buyButton", buyButton);
        v("rewardDiamond", rewardDiamond);
        v("rewardCoin", rewardCoin);
    }
    static void RegisterType();

    void Start() override;
    void ShowPanel() override;
    void HidePanel() override;
    void Init();
    void reloadlanguage();
};
