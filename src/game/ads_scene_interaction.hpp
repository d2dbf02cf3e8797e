#pragma once

#include "engine/component.hpp"

// An ad offer placed in the scene (the ad plane, the VIP car). So far only whether its button was
// shown, whether its cool-down was let run again and how often its panel was opened.
class AdsSceneInteraction : public engine::Cloneable<AdsSceneInteraction> {
  public:
    bool isShow = false;
    bool IsEnable = false;

    void BtnShow() { isShow = true; }
    void StartEnable() { IsEnable = true; }

    int panelShows = 0;
    void PanelShow() { ++panelShows; }
};
