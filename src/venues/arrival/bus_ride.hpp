#pragma once

#include <string>

#include "engine/math.hpp"

class Actor;
class Bus;

// What the cemetery's bus line and the shuttle cars do alike around a ride. `owner` names the
// venue in the log lines.
namespace BusRide {

// The fare's floating figure above `at`.
void ShowFare(engine::Vector3 at, int amount, bool vip);
// The riders leave the vehicle for the spawner's visitor spawn point: the leader keeps his place in
// the world, the family its placement under the point (its place in the world without one).
void SetDown(Actor& leader, const std::string& owner);
// The group goes on to its car in the parking lot.
void SendToCar(Actor& leader, const std::string& owner);
// The driver set out on a trip but has no rider, no way left and nothing to do on arrival: its
// rider vanished before boarding.
bool LostItsRider(const Bus& bus);

}  // namespace BusRide
