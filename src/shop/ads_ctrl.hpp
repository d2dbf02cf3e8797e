#pragma once

#include "engine/component.hpp"

// The HUD's ad-offer controller. So far only the flag the income pop-up reads.
class AdsCtrl : public engine::Cloneable<AdsCtrl> {
  public:
    bool IsADSDouble = false;  // the double-income boost runs
};
