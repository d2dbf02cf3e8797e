/*
 * Checks that adding the concrete controller to an object makes it findable through the base
 * type's static lookup, and that an action delayed by one second runs once, between 0.9 and 1.1
 * seconds of engine time.
 */
#include "game/game_manager.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace {

// The framework reaches the game controller only as its WorldController.
TEST(GameManager, IsTheWorldControllerTheFrameworkFinds) {
    engine::Engine engine;
    EXPECT_EQ(WorldController::Find(), nullptr);
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    WorldController* world = WorldController::Find();
    ASSERT_EQ(world, &game);

    int runs = 0;
    world->DelayAction(1, [&runs] { ++runs; });
    engine.RunFor(0.9);
    EXPECT_EQ(runs, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
