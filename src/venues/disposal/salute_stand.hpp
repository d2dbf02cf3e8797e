#pragma once

#include <cstdint>
#include <vector>

#include "actors/actor.hpp"
#include "buildings/build_id.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/seats/seat_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/process_static.hpp"

// The berth of one salute seat.
enum class ShipState : std::int32_t { NoShip = 0, ShipGoing = 1, CanUse = 2, Using = 3 };

// One salute seat: where a family mourns while its coffin is put on the moored ship.
struct PortSeat : SeatBase {
    ShipState shipState = ShipState::NoShip;
    static inline ProcessStatic<float> mournTime =
        0;                                // shared by every seat, seconds before bonuses
    int id = 0;                           // the unit data id the seat was opened for
    engine::Ref<engine::Transform> seat;  // "Seat": the coffin's and the family's place
    engine::Ref<engine::Transform> ship;  // the ship on its way here or moored; none once gone
    engine::Ref<engine::Transform> bar;   // the mourning bar, hidden until a rite shows it
    bool unlock = false;
    bool use = false;  // taken by a procession on its way or by a rite
    engine::Ref<Actor> user;
    engine::Ref<Actor> waiter;
    engine::Ref<engine::Transform> shipSeat;    // "ShipSeat": the ship's mooring point and heading
    engine::Ref<engine::Transform> pathParent;  // "Path": the ship's route out to sea
    int charge = 0;
};

// The salute stand (building 25) of the sea burials in world 3: opens one seat per bought item of
// unit 2501, sends the docked ships of the shipyard to its free seats and prices a seat's rite.
class SaluteStand : public engine::Cloneable<SaluteStand, SceneBuildBase> {
  public:
    std::vector<BuildId> builds;  // one per seat item
    // The opened seats in opening order; others keep a seat by its index.
    std::vector<PortSeat> portSeats;
    engine::Ref<engine::Transform> cameraOffsetPoint;
    std::vector<BuildId> upgradePointList;
    engine::Vector3 barPoint{2, 3, 0};  // a seat's bar above its "Seat"
    engine::Vector3 lastTargetPosition{};
    int initCount = 0;  // set-ups by the port area's start

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("builds", builds);
        v("cameraOffsetPoint", cameraOffsetPoint);
        v("upgradePointList", upgradePointList);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Init() { ++initCount; }
    // Opens the seat of a unit data id; unless `init` its unlock effect plays. Refused with a log
    // line beyond the seat entries or for an id without one.
    void AddPortSeat(int unit, bool init);
    void SetCharge(int unit, int charge);
    void SetMournTime(float time) { PortSeat::mournTime = time; }

    // Sends the docked ship of the lowest slot to the first free seat; false when no ship can
    // leave or no seat is free. A berth whose ship was destroyed on its way or at its mooring is
    // free again.
    bool ShipGotoBurySeatFromPort();
    // `baseCharge` with "salute_income" and "all_module_income", truncated.
    int SaluteStandCharge(int baseCharge) const;
    // SaluteStandCharge of the dearest seat.
    int Charge() override;

    bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                              CallBack<>& finish) override;
    bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;

    static void RegisterType();
};
