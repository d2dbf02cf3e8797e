#pragma once

#include <cstdint>
#include <map>
#include <vector>
#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "rewards/direcot_effect_data.hpp"
#include "venues/disposal/shipyard.hpp"

// The berth of one salute seat.
enum class ShipState : std::int32_t { NoShip = 0, ShipGoing = 1, CanUse = 2, Using = 3 };

// One salute seat: where a family mourns while its coffin goes onto a moored ship. So far only the
// fields the port's rite and the dispatch use.
struct PortSeat {
    ShipState shipState = ShipState::NoShip;
    static inline float mournTime = 0;  // seconds before bonuses, shared by every seat
    int id = 0;
    engine::Ref<engine::Transform> seat;  // where the coffin is set down and the family stands
    engine::Ref<engine::Transform> ship;  // the moored ship
    engine::Ref<engine::Transform> bar;   // the mourning bar
    bool unlock = false;
    bool use = false;
    engine::Ref<Actor> user;                    // the corpse whose rite holds the seat
    engine::Ref<Actor> waiter;                  // the corpse walking to the seat or lining up
    engine::Ref<engine::Transform> shipSeat;    // the mooring point and heading
    engine::Ref<engine::Transform> pathParent;  // its children: the ship's route out to sea
    int charge = 0;
};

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
    void SetMournTime(float time) {
        mournTime = time;
        PortSeat::mournTime = time;
    }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;

    // ---- so far only the seats and a dispatch that moors the ship on arrival ----
    std::vector<PortSeat> portSeats;

    // Sends the first docked ship to the first free seat; true when one was sent.
    bool ShipGotoBurySeatFromPort();
    int SaluteStandCharge(int baseCharge) const {
        return DirecotEffectData::Income(DirecotEffectData::saluteIncome, baseCharge);
    }
};
