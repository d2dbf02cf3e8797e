#pragma once

#include <vector>

#include "actors/bus.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "venues/disposal/bus_station.hpp"

class Actor;

// A customer waiting at a stop for the line to send him a bus.
struct BusRider {
    engine::Ref<BusStation> stop;
    engine::Ref<Actor> customer;
};

// The cemetery's bus line. Its buses park at the depot (the children of the venue object's first
// child), its stops stand beside the cemetery rows (among the children of the second child). Once
// a second the customer who has waited longest, at whichever stop, is sent the first idle bus; the
// customer and his family board, ride back to the depot, the line earns its fare and the group
// walks on to its car.
class ElectricVehicle : public engine::Cloneable<ElectricVehicle, SceneBuildBase> {
  public:
    engine::Ref<engine::Transform> busInPath;     // children 0 and 1: back to the depot
    engine::Ref<engine::Transform> busOutPath;    // children 0 and 1: out from the depot
    engine::Ref<engine::Transform> actorOutPath;  // children 0 and 1: from the depot to the cars
    std::vector<engine::Ref<Bus>> buses;
    std::vector<engine::Ref<BusStation>> busStations;
    std::vector<BusRider> applyByBus;  // the waiting customers, first come first served
    int profit = 0;    // the base fare of one ride, set by the cemetery's building model
    int carCount = 0;  // buses in service

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("busInPath", busInPath);
        v("busOutPath", busOutPath);
        v("actorOutPath", actorOutPath);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // Collects the buses and the stops, numbering the stops 1, 2, 3, ...
    void Awake() override;
    // Joins the one-second list: the dispatch, then the waiting check.
    void Start() override;
    void OnDestroy() override;

    // The first `count` buses (as many as there are) are in service, the others' models hidden.
    void InitElectricVehicle(int count);
    // Puts the first locked bus in service; its index, or -1 when every bus already is.
    int AddBus();
    // Once ever (PrefKeys::FirstBusPerform): bus 0 drives out to the first stop and waits
    // there for its first customer.
    void BusPerform();
    // The stop of cemetery unit `unitId`; nothing, with an error line, when there is none.
    BusStation* GetBusStation(int unitId);
    // The depot spot of the next bus to put in service; false when none is left.
    bool GetNextCarPosition(engine::Vector3& position) const;
    // The fare of one ride with the manager bonuses.
    int GetEleccticCharge() const { return ElectricVehicleCharge(profit); }
    static int ElectricVehicleCharge(int baseCharge);
    bool IsHaveCar() const { return carCount > 0; }
    void SetProfit(int value) { profit = value; }

    // One-second handlers, in this order.
    void ApplyByBus();
    // The first customer arrived at each stop shows the bus bubble.
    void CheckWaitingCustomers();

    static void RegisterType();

  private:
    float IdleDriverWeight() const;
    float LoadedDriverWeight(const BusStation& stop) const;
    std::vector<engine::Vector3> OutRoute(const Bus& bus, const BusStation& stop) const;
    std::vector<engine::Vector3> InRoute(const Bus& bus) const;
    void PickUp(Bus& bus, BusStation& stop, Actor& customer);
    void DriveBack(Bus& bus);
    // A bus standing at a stop whose customer is gone drives home empty.
    void ReturnStrandedBuses();
    void DropOff(Bus& bus);

    bool noCarLogged_ = false;  // the missing-bus line is written once until buses come
};
