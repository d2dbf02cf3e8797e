#pragma once

#include <map>
#include <vector>
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// The archer tower of the sea burials. So far only its place among the venues of a world scene and
// its set-up, which only counts its calls.
class Bartizan : public engine::Cloneable<Bartizan, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    std::vector<int> towers;          // opened tower data ids in order
    std::map<int, int> towerCharges;  // tower data id → charge
    float arrowTime = 0;

    void AddBartizan(int unit, bool /*init*/) { towers.push_back(unit); }
    void SetCharge(int unit, int charge) { towerCharges[unit] = charge; }
    void BartizanArrowTime(float time) { arrowTime = time; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;
};
