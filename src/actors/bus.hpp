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
class NPC;

// A motor bus, or the port's horse carriage, whose horses, riders and carriage models animate.
enum class BusType { Bus = 0, Carrow = 1 };
// Content names the kind by its number.
inline void ReadValue(const engine::json::Json& j, BusType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// One vehicle of the cemetery's bus line or of the shuttle venue, on its depot spot. Its driver
// (the NPC on the child "Bus") carries the vehicle model and the seats, so whoever sits down rides
// along. The depot spot is the bus's own transform; "BusLock" shows while the bus is locked. A
// carriage's model "Car_Minibus_1" also holds its two horses ("horse/Carrow_Left" and
// "horse/Carrow_Right"), its two riders (the first children of "rider") and its level models
// (the children of "Carrow").
class Bus : public engine::Cloneable<Bus> {
  public:
    BusType busType = BusType::Bus;
    engine::Ref<NPC> driver;
    engine::Ref<engine::Transform> busModel;              // the driver's "Car_Minibus_1"
    std::vector<engine::Ref<engine::Transform>> busSeat;  // below the driver's "BusSeat"
    engine::Ref<Actor> actor;                             // the customer on board
    bool unlock = false;
    bool IsPerform = false;  // on its one-time demonstration run
    engine::Ref<engine::GameObject> lockIcon;
    int speed = 8;

    template <class V>
    void Fields(V& v) {
        v("busType", busType);
        v("speed", speed);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // Finds the driver, the model, the seats and the lock icon.
    void Awake() override;
    // The driver becomes a driver at the bus's speed.
    void Start() override;

    // The bus takes riders: its driver weighs `driverWeight` in the give-way, its model shows and
    // its lock icon hides.
    void PutInService(float driverWeight);
    // The customer walks to `stopPosition` − (1, 0, 0), appended and without colliding, the family
    // following; on his arrival the group boards.
    void AddActor(Actor& customer, engine::Vector3 stopPosition);
    // The group boards at once.
    void AddActor(Actor& customer);
    // The driver stands for `delay` seconds, then drives the points.
    void BusDepart(const std::vector<engine::Vector3>& points, float delay);

    // A carriage at rest: the horses play "Idle" each from a random point of its clip, the riders
    // and every shown carriage model with an animator from the start. A bus has no such parts.
    void CarriageIdle();
    // A carriage on the move: the horses, the riders and every shown carriage model with an
    // animator play "Walk" from the start. A bus has no such parts.
    void CarriageWalk();

    static void RegisterType();

  private:
    // The customer and the family sit down under the driver: the customer on seat 0, member k on
    // seat k + 1 while there are seats.
    void Board(Actor& customer);
    // The carriage's horses, riders and models play `state`, the horses from a random point with
    // `randomStart`. Missing horses or riders are logged once.
    void PlayCarriage(const char* state, bool randomStart);

    bool carriagePartsReported_ = false;
};
