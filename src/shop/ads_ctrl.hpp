#pragma once

#include "engine/component.hpp"

// The HUD's ad-offer controller. So far only the boost flags the income pop-up and the game
// controller read, and the daily reset of the offers' counts, which only counts its calls.
class AdsCtrl : public engine::Cloneable<AdsCtrl> {
  public:
    bool IsADSDouble = false;       // the double-income boost runs
    bool IsADSReduceCosts = false;  // the cost-reduction boost runs
    int resetAdsNumberCount = 0;

    void ResetAdsNumber() { ++resetAdsNumberCount; }
};
