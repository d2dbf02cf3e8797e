/*
 * Hands customers who reach a stop over to the stop's bus line and builds the walk that leads to
 * the stop. The waiting list lives in the line: a stop appends itself together with the customer,
 * so a stop without a line logs an error and queues nobody.
 */
#include "venues/disposal/bus_station.hpp"

#include <string>

#include "actors/actor.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "venues/disposal/electric_vehicle.hpp"

// Fields() remaps the fields; these are not fields: the line that set itself here.
void BusStation::RemapReferences(const engine::CloneMap& map) {
    map.Remap(electricVehicle);
}

void BusStation::ActorArrivalBusStation(Actor& actor) {
    ElectricVehicle* line = electricVehicle.get();
    if (!line) {
        Log::Error("BusStation '" + gameObject().name() + "' belongs to no bus line");
        return;
    }
    line->applyByBus.push_back({*this, actor});
}

std::vector<engine::Vector3> BusStation::GetGotoBusStationPath() const {
    std::vector<engine::Vector3> points;
    if (const engine::Transform* path = gotoBusStationPath.get())
        for (int i = 0; i < path->childCount(); ++i)
            points.push_back(path->GetChild(i)->position());
    if (points.empty()) points.push_back(transform().position());
    // The fallback above ensures there is a last point to shift, even when the path is absent or
    // has no children.
    points.back() = points.back() - transform().right();
    return points;
}

void BusStation::RegisterType() {
    engine::ComponentRegistry::Register<BusStation>("BusStation");
}
