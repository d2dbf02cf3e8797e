#pragma once

#include "engine/component.hpp"

// The HUD's ad-offer controller. So far only the boost flags the income pop-up, the game
// controller and the building models read, the map-controls flag, and the daily reset of the
// offers' counts, which only counts its calls.
class AdsCtrl : public engine::Cloneable<AdsCtrl> {
  public:
    bool IsADSDouble = false;       // the double-income boost runs
    bool IsADSReduceCosts = false;  // the cost-reduction boost runs
    bool IsShowMap = false;         // the HUD's map controls show (the newbie guide is over)
    int resetAdsNumberCount = 0;

    void ResetAdsNumber() { ++resetAdsNumberCount; }
};
