#pragma once

#include "buildings/scene_build_base.hpp"

// The arrival road, where cars queue for the parking lot. So far only its place among the venues
// of a world scene and its day counter.
class HighWay : public engine::Cloneable<HighWay, SceneBuildBase> {
  public:
    int angryCount_Car_Day = 0;  // cars that left in anger today

    // So far only a stand-in for the VIP car leaving once its customer sits: it counts its calls.
    int vipCarLeaveCount = 0;
    void VIPLookAdsVIPCarLeave() { ++vipCarLeaveCount; }
};
