// The bus line of each world as shipped: its buses, a stop per cemetery row with the walk to it,
// and a ride from a stop back to the depot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/electric_vehicle.hpp"
#include "actors/npc.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_manager.hpp"
#include "game/start_up.hpp"
#include "game/world_fixture.hpp"
#include "rewards/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

// Loads one whole world per test, with the test parameter as the world number.
class BusLineWorld : public WorldFixture, public ::testing::WithParamInterface<int> {
  protected:
    // The effect table and the data centre are shared by the whole process, so both are emptied
    // before the base teardown; otherwise one world's data would reach the next test.
    void TearDown() override {
        DirecotEffectData::directorEffect.clear();
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }
    // The order matters: component types are registered before the scene text that names them is
    // read, and the world's preference and data are in place before its objects are created.
    void LoadWorld(int world) {
        engine::RegisterEngineComponents();
        StartUpGame();
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        prefs->SetInt(PrefKeys::World, world);
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(world));
        DirecotEffectData::Init({});
        // A fixed seed makes each run of a world repeat the same random choices.
        engine::Random::Current().Seed(7);
        const std::string name =
            world == 1 ? "Scenes/PlayScene" : "Scenes/PlayScene_" + std::to_string(world);
        const auto scene = engine::Resources::LoadText(name);
        ASSERT_TRUE(scene);
        ASSERT_TRUE(engine::LoadSceneContent(*scene, name));
        game = engine::FindObjectOfType<GameManager>();  // the scene's controller
        ASSERT_TRUE(game);
        ASSERT_EQ(game->m_iWorldID, world);
        RunFixedSteps(1);  // everything starts
    }
    GameManager* game = nullptr;
};

TEST_P(BusLineWorld, EveryRowHasAStopAndABusCarriesACustomerFromItToTheDepot) {
    // Cleared before loading, so the message counts at the end cover the load as well as the ride.
    engine::Logger::ClearConsole();
    LoadWorld(GetParam());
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
        // Stop ids run on from 14011 by row: row 2 is 14013 and row 6 is 14017.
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
    // The leader starts on the last point of the walk, so its arrival can be reported at once
    // without walking there.
    body.transform().set_position(walk.back());
    Actor& leader = body.AddComponent<Actor>();
    stop.ActorArrivalBusStation(leader);
    // Read just before the ride, so that the difference later is the income of this one trip,
    // equal to the profit of 10 set above.
    const int before = game->curMoney;
    const engine::Transform* spawn =
        engine::GameObject::Find("Factory")->GetComponent<Factory>()->visitorCreatePoint.get();
    int frames = 0;
    // The ride counts as over when the leader is put under the visitor spawn point. The limit of
    // 3000 steps keeps a bus that never arrives from hanging the test; the assertion after the
    // loop then prints the console.
    for (; frames < 60 * 50 && leader.transform().parent() != spawn; ++frames)
        RunFixedSteps(1);
    ASSERT_EQ(leader.transform().parent(), spawn) << data_test::ConsoleText();
    EXPECT_EQ(game->curMoney - before, 10);
    ASSERT_FALSE(leader.PathZero());
    // After getting off, the leader must already have a path, and it must end at the second child
    // of the line's exit path.
    EXPECT_LT((leader.pathNode.back() - line->actorOutPath->GetChild(1)->position()).Magnitude(),
              1e-4f)
        << "on towards the cars";
    // Only messages about the bus line count against the ride. The space and quote in the second
    // text keep it from also matching BusStation.
    for (const char* owner : {"ElectricVehicle", "Bus '", "BusStation"})
        EXPECT_EQ(data_test::CountConsole(owner), 0) << owner;
}

INSTANTIATE_TEST_SUITE_P(Worlds, BusLineWorld, ::testing::Values(1, 2, 3));

}  // namespace
