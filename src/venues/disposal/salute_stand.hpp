#pragma once

#include <cstdint>
#include <map>
#include <vector>
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

class Actor;

// ---- So far only the shape of a salute seat that the port and the archer tower share ----
enum class ShipState : std::int32_t { NoShip = 0, ShipGoing = 1, CanUse = 2, Using = 3 };

struct PortSeat {
    engine::Ref<engine::Transform> build;
    ShipState shipState = ShipState::NoShip;
    static inline float mournTime = 0;
    engine::Ref<engine::Transform> seat;
    engine::Ref<engine::Transform> ship;
    engine::Ref<engine::Transform> bar;
    bool unlock = false;
    bool use = false;
    engine::Ref<Actor> user;
    engine::Ref<Actor> waiter;
    engine::Ref<engine::Transform> shipSeat;
    engine::Ref<engine::Transform> pathParent;
    int charge = 0;
};
// ---- end of the shared seat shape ----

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
