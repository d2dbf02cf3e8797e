#pragma once

#include "framework/singleton_auto_mono.hpp"

// The spawner of the scene's reward pickups. So far only its start flag, which the HUD's feature
// gate sets.
class SceneItemRandomManager : public SingletonAutoMono<SceneItemRandomManager> {
  public:
    bool isStartGrowAdsItems = false;  // the pickups may grow
};
