#pragma once

#include <vector>

#include "buildings/building_type.hpp"
#include "engine/math.hpp"
#include "framework/singleton_auto_mono.hpp"

// The upgrade effects and next-upgrade markers of the scene. So far only the effects asked for,
// recorded in order on the scene's instance.
class UpgradeTips : public SingletonAutoMono<UpgradeTips> {
  public:
    struct Fx {
        BuildingType building;
        int unitId;
        engine::Vector3 position;
    };
    std::vector<Fx> shownFx;

    static void ShowUpgradeFx(BuildingType building, int unitId, engine::Vector3 tipPostion) {
        Instance().shownFx.push_back({building, unitId, tipPostion});
    }
};
