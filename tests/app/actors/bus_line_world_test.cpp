// The bus line of each world as shipped: its buses, a stop per cemetery row with the walk to it,
// and a ride from a stop back to the depot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "app/game_manager.hpp"
#include "app/venues/shipped_world.hpp"
#include "data/data_test_support.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/electric_vehicle.hpp"

namespace {

class BusLineWorld : public ShippedWorld, public ::testing::WithParamInterface<int> {};

TEST_P(BusLineWorld, EveryRowHasAStopAndABusCarriesACustomerFromItToTheDepot) {
    ASSERT_NO_FATAL_FAILURE(StartShippedWorld(GetParam()));
    ASSERT_EQ(game->context().worldId, GetParam());
    engine::GameObject* object = engine::GameObject::Find("ElectricVehicle");
    ASSERT_TRUE(object);
    ElectricVehicle* line = object->GetComponent<ElectricVehicle>();
    ASSERT_TRUE(line);
    ASSERT_EQ(line->buses.size(), 3u);
    const Cemetery* cemetery = engine::FindObjectOfType<Cemetery>();
    ASSERT_TRUE(cemetery);
    // One stop per row slot, the second cemetery's slots included.
    const int rows = static_cast<int>(cemetery->builds.size());
    ASSERT_GT(rows, 0);
    ASSERT_EQ(line->busStations.size(), static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        BusStation* stop = line->GetBusStation(14011 + row);
        ASSERT_TRUE(stop) << "row " << row;
        EXPECT_EQ(stop->GetGotoBusStationPath().size(), 3u) << "the walk from the row";
    }
    for (const auto& bus : line->buses)
        ASSERT_TRUE(bus->driver && bus->busModel && bus->lockIcon && !bus->busSeat.empty());

    line->InitElectricVehicle(1);
    line->SetProfit(10);
    // World 3's ride starts at a stop of the second cemetery, the far side of the depot.
    BusStation& stop = *line->GetBusStation(GetParam() == 3 ? 14017 : 14013);
    const std::vector<engine::Vector3> walk = stop.GetGotoBusStationPath();
    engine::GameObject& body = engine::GameObject::Create("Leader");
    body.transform().set_position(walk.back());
    Actor& leader = body.AddComponent<Actor>();
    stop.ActorArrivalBusStation(leader);
    const int before = game->wallet().money();
    RunUntilAtSpawnPoint(leader, 60 * 50);
    ASSERT_EQ(leader.transform().parent(), SpawnPoint()) << data_test::ConsoleText();
    EXPECT_EQ(game->wallet().money() - before, 10);
    ASSERT_FALSE(leader.PathZero());
    EXPECT_LT((leader.pathNode.back() - line->actorOutPath->GetChild(1)->position()).Magnitude(),
              1e-4f)
        << "on towards the cars";
    for (const char* owner : {"ElectricVehicle", "Bus '", "BusStation"})
        EXPECT_EQ(data_test::CountConsole(owner), 0) << owner;
}

INSTANTIATE_TEST_SUITE_P(Worlds, BusLineWorld, ::testing::Values(1, 2, 3));

}  // namespace
