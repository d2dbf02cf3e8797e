#pragma once

#include <map>
#include <vector>
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// The salute stand, where families mourn a sea burial. So far only its place among the venues of a
// world scene and its set-up, which only counts its calls.
class SaluteStand : public engine::Cloneable<SaluteStand, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    std::vector<int> seats;          // opened seat data ids in order
    std::map<int, int> seatCharges;  // seat data id → charge
    float mournTime = 0;

    void AddPortSeat(int unit, bool /*init*/) { seats.push_back(unit); }
    void SetCharge(int unit, int charge) { seatCharges[unit] = charge; }
    void SetMournTime(float time) { mournTime = time; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;
};
