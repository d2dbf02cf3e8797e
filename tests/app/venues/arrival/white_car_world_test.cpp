// The shuttle cars of the crematorium worlds and the port's carriages as shipped: the cars with
// their drivers and lock icons, the three paths, the upgrade points, one ride from the end of the
// columbarium walk to the drop-off, and the carriages' horses and coachmen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "app/game_manager.hpp"
#include "app/venues/shipped_world.hpp"
#include "data/data_test_support.hpp"
#include "engine/animator.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/carriage.hpp"
#include "venues/disposal/port.hpp"

namespace {

// The parameter is the number of the shipped world to load.
class ShuttleWorld : public ShippedWorld, public ::testing::WithParamInterface<int> {};

TEST_P(ShuttleWorld, TheCarsAreFoundAndOneCarriesAFamilyToTheDropOffForItsFare) {
    // A fatal failure inside the helper only leaves the helper; this macro stops the test too,
    // instead of letting it go on with a world that did not load.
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
    // A ride uses all three paths, so an empty one would leave the walk, the drive out or the
    // drive back without points.
    for (int path = 0; path < 3; ++path)
        EXPECT_FALSE(venue.GetActorPath(path).empty()) << "path " << path;
    engine::Vector3 target;
    float size = 0;
    CallBack<> finish;
    ASSERT_TRUE(venue.TryGetCameraPosition(21, CameraView::Overview, target, size, finish));
    EXPECT_EQ(size, 25);

    engine::Vector3 point;
    EXPECT_TRUE(venue.TryGetUpgradeFxPosition(21011, point));
    EXPECT_TRUE(venue.TryGetUpgradeFxPosition(21021, point));
    ASSERT_TRUE(venue.TryGetTipPosition(2101, 21011, point)) << "the first car, still locked";
    EXPECT_LT((point - venue.buses[0]->transform().position()).Magnitude(), 1e-4f);

    // Opening the first car moves the tip from buses[0] to buses[1], so the tip follows the lock
    // state and is not tied to one place.
    venue.AddCar();
    ASSERT_TRUE(venue.TryGetTipPosition(2101, 21011, point));
    EXPECT_LT((point - venue.buses[1]->transform().position()).Magnitude(), 1e-4f)
        << "the next car to open";
    venue.whiteCarCharge = 10;
    engine::GameObject& body = engine::GameObject::Create("Leader");
    // Starts the leader where the walking path begins, the place from which he would go on foot if
    // the venue were closed.
    body.transform().set_position(venue.GetActorPath(0).front());
    Actor& leader = body.AddComponent<Actor>();
    venue.ApplyDriveCar(leader);
    // Reading the balance after the request is early enough, since the fare is paid at the
    // drop-off.
    const int before = game->wallet().money();
    int frames = RunUntilAtSpawnPoint(leader, 60 * 50);
    ASSERT_EQ(leader.transform().parent(), SpawnPoint()) << data_test::ConsoleText();
    EXPECT_EQ(game->wallet().money() - before, 10);
    EXPECT_EQ(data_test::CountConsole("WhiteCar"), 0) << data_test::ConsoleText();
    NPC& driver = *venue.buses[0]->driver;
    // The car is still near the end of path 1 when the leader is handed over; half a unit allows
    // for where it stops.
    EXPECT_LT((driver.transform().position() - venue.GetActorPath(1).back()).Magnitude(), 0.5f);
    // Continues counting from the ride out, so the whole trip has to fit into 6000 steps.
    for (; frames < 120 * 50 && driver.npcState != NPCState::Idle; ++frames)
        RunFixedSteps(1);
    EXPECT_EQ(driver.npcState, NPCState::Idle) << "back on its spot";
}

INSTANTIATE_TEST_SUITE_P(CrematoriumWorlds, ShuttleWorld, ::testing::Values(1, 2));

class CarriageWorld : public ShippedWorld {};

// The carriage owns a WhiteCar and passes its cars and charge on to it, so the ride is requested
// from that shuttle and its first car is the one observed.
TEST_F(CarriageWorld, TheCarriagesHorsesAndCoachmenWalkWhileItDrivesAFamilyAndRestOtherwise) {
    ASSERT_NO_FATAL_FAILURE(LoadShippedWorld(3, {{PrefKeys::NewbieGuide(3)}}));
    ASSERT_NO_FATAL_FAILURE(OpenPlacesByHand());
    RunFixedSteps(1);
    // The port is unlocked before the carriage is given its car.
    Venue<Port>().Unlock();
    Carriage& carriage = Venue<Carriage>();
    carriage.AddCar(true);
    carriage.SetCharge(15);
    ASSERT_TRUE(carriage.whiteCar);
    WhiteCar& shuttle = *carriage.whiteCar;
    engine::Vector3 tip;
    ASSERT_TRUE(carriage.TryGetTipPosition(2701, 27011, tip));
    // The first car was just opened, so the tip stands at the second.
    EXPECT_LT((tip - shuttle.buses[1]->transform().position()).Magnitude(), 1e-4f);

    const Bus& car = *shuttle.buses[0];
    ASSERT_EQ(car.busType, BusType::Carrow);
    std::vector<const engine::Animator*> parts;
    for (const char* path : {"Car_Minibus_1/horse/Carrow_Left", "Car_Minibus_1/horse/Carrow_Right",
                             "Car_Minibus_1/rider"}) {
        const engine::Transform* part = car.driver->transform().Find(path);
        ASSERT_TRUE(part) << path;
        // The animator may sit on a child of the named part, so the first child is used where
        // there is one, and the part itself otherwise.
        if (part->childCount() > 0) part = part->GetChild(0);
        parts.push_back(part->gameObject().GetComponent<engine::Animator>());
        ASSERT_TRUE(parts.back()) << path;
    }
    const auto all = [&](const char* state) {
        for (const engine::Animator* a : parts)
            if (a->currentState() != state) return false;
        return true;
    };
    EXPECT_TRUE(all("Idle"));
    EXPECT_GT(parts[0]->normalizedTime(), 0) << "a horse rests from a random point of its clip";

    engine::GameObject& body = engine::GameObject::Create("Leader");
    body.transform().set_position(shuttle.GetActorPath(0).front());
    Actor& leader = body.AddComponent<Actor>();
    shuttle.ApplyDriveCar(leader);
    int frames = 0;
    // Ends on boarding or after 3000 steps. If nobody boarded, the check for walking below fails,
    // as the parts are still at rest.
    for (; frames < 60 * 50 && leader.transform().parent() != &car.driver->transform(); ++frames)
        RunFixedSteps(1);
    // One more step gives the animators time to take up the walk after the boarding.
    RunFixedSteps(1);
    EXPECT_TRUE(all("Walk")) << "driving the family";
    RunUntilAtSpawnPoint(leader, 60 * 50);
    ASSERT_EQ(leader.transform().parent(), SpawnPoint()) << data_test::ConsoleText();
    EXPECT_TRUE(all("Idle")) << "at the drop-off";
    // Counts from zero again, so the way back has 6000 steps of its own.
    for (frames = 0; frames < 120 * 50 && car.driver->npcState != NPCState::Idle; ++frames)
        RunFixedSteps(1);
    EXPECT_TRUE(all("Idle")) << "back on its spot";
    // The shipped carriage has all its parts, so the message about missing ones must not appear.
    EXPECT_EQ(data_test::CountConsole("carriage needs"), 0) << data_test::ConsoleText();
}

}  // namespace
