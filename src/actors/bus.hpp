#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

class Actor;
class BusStation;
class NPC;

enum class BusType { Bus = 0, Carrow = 1 };
// Content names the kind by its number.
inline void ReadValue(const engine::json::Json& j, BusType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// One vehicle of the cemetery's bus line or of the shuttle venue, on its depot spot. Its driver
// (the NPC on the child "Bus") carries the vehicle model and the seats, so whoever sits down rides
// along. The depot spot is the bus's own transform; "BusLock" shows while the bus is locked.
class Bus : public engine::Cloneable<Bus> {
  public:
    engine::Ref<engine::Transform> seat;  // the depot spot: where and which way the bus parks
    BusType busType = BusType::Bus;
    engine::Ref<NPC> driver;
    engine::Ref<engine::Transform> busModel;              // the driver's "Car_Minibus_1"
    std::vector<engine::Ref<engine::Transform>> busSeat;  // below the driver's "BusSeat"
    engine::Ref<BusStation> busStation;                   // the last stop reported
    engine::Ref<Actor> actor;                             // the customer on board
    bool unlock = false;
    bool IsPerform = false;  // on its one-time demonstration run
    engine::Ref<engine::GameObject> lockIcon;
    int peopleNumber = 0;
    int peopleNumberMax = 6;
    int speed = 8;

    template <class V>
    void Fields(V& v) {
        v("busType", busType);
        v("peopleNumberMax", peopleNumberMax);
        v("speed", speed);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // Finds the depot spot, the driver, the model, the seats and the lock icon.
    void Awake() override;
    // The driver becomes a driver at the bus's speed.
    void Start() override;

    // Hides the lock icon.
    void UnlockBus();
    // The customer walks to `stopPosition` − (1, 0, 0), appended and without colliding, the family
    // following; on his arrival the group boards.
    void AddActor(Actor& customer, engine::Vector3 stopPosition);
    // The group boards at once.
    void AddActor(Actor& customer);
    // The driver stands for `delay` seconds, then drives the points.
    void BusDepart(const std::vector<engine::Vector3>& points, float delay);

    void ArriveBusStation(BusStation& stop) { busStation = &stop; }
    // Whether the bus could take a customer at `stop`: it has a reported stop and room, and that
    // stop comes before `stop` on the line or the driver is idle.
    bool IsCanManned(const BusStation& stop) const;

    static void RegisterType();

  private:
    // The customer and the family sit down under the driver: the customer on seat 0, member k on
    // seat k + 1 while there are seats.
    void Board(Actor& customer);
};
