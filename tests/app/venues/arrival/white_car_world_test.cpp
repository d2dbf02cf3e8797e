// The shuttle cars of the crematorium worlds as shipped: the cars with their drivers and lock
// icons, the three paths, and one ride from the end of the columbarium walk to the drop-off.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "app/game_manager.hpp"
#include "app/venues/shipped_world.hpp"
#include "data/data_test_support.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/white_car.hpp"

namespace {

class ShuttleWorld : public ShippedWorld, public ::testing::WithParamInterface<int> {};

TEST_P(ShuttleWorld, TheCarsAreFoundAndOneCarriesAFamilyToTheDropOffForItsFare) {
    ASSERT_NO_FATAL_FAILURE(StartShippedWorld(GetParam()));
    const GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    ASSERT_TRUE(registry && registry->whiteCar);
    WhiteCar& venue = *registry->whiteCar;
    venue.Init();
    ASSERT_EQ(venue.buses.size(), 4u) << "one per car the count unit opens at its top level";
    for (const auto& car : venue.buses) {
        ASSERT_TRUE(car->driver && car->busModel && car->lockIcon && !car->busSeat.empty());
        EXPECT_FALSE(car->busModel->gameObject().activeSelf()) << "hidden while locked";
    }
    for (int path = 0; path < 3; ++path)
        EXPECT_FALSE(venue.GetActorPath(path).empty()) << "path " << path;
    engine::Vector3 target;
    float size = 0;
    CallBack<> finish;
    ASSERT_TRUE(venue.TryGetCameraPosition(21, CameraView::Overview, target, size, finish));
    EXPECT_EQ(size, 25);

    venue.AddCar();
    venue.whiteCarCharge = 10;
    engine::GameObject& body = engine::GameObject::Create("Leader");
    body.transform().set_position(venue.GetActorPath(0).front());
    Actor& leader = body.AddComponent<Actor>();
    venue.ApplyDriveCar(leader);
    const int before = game->wallet().money();
    int frames = RunUntilAtSpawnPoint(leader, 60 * 50);
    ASSERT_EQ(leader.transform().parent(), SpawnPoint()) << data_test::ConsoleText();
    EXPECT_EQ(game->wallet().money() - before, 10);
    EXPECT_EQ(data_test::CountConsole("WhiteCar"), 0) << data_test::ConsoleText();
    NPC& driver = *venue.buses[0]->driver;
    EXPECT_LT((driver.transform().position() - venue.GetActorPath(1).back()).Magnitude(), 0.5f);
    for (; frames < 120 * 50 && driver.npcState != NPCState::Idle; ++frames)
        RunFixedSteps(1);
    EXPECT_EQ(driver.npcState, NPCState::Idle) << "back on its spot";
}

INSTANTIATE_TEST_SUITE_P(CrematoriumWorlds, ShuttleWorld, ::testing::Values(1, 2));

}  // namespace
