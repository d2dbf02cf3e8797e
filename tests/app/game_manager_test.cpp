#include "app/game_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "game/process_state.hpp"
#include "world_fixture.hpp"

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

namespace {

class GameManagerCore : public WorldFixture {};

// The one-second list runs on the 3rd fixed step after the controller is created, then on every
// 51st: the 54th, the 105th.
TEST_F(GameManagerCore, OneSecondListRunsOnFixedSteps3_54And105) {
    Add<GameManager>("GameManager");
    std::vector<long long> ticks;
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>([&] { ticks.push_back(engine.time().fixedStepCount); });
    RunFixedSteps(156);
    EXPECT_EQ(ticks, (std::vector<long long>{3, 54, 105, 156}));
}

// Handlers added or removed while the list runs take effect from the next tick; removing takes the
// last equal entry, a handler added twice runs twice, removing one that is not there changes
// nothing.
TEST_F(GameManagerCore, OneSecondListChangesDuringATickApplyFromTheNext) {
    GameManager& game = Add<GameManager>("GameManager");
    std::string log;
    CallBack<> a([&] { log += 'A'; });
    CallBack<> c([&] { log += 'C'; });
    CallBack<> absent([&] { log += 'X'; });
    bool first = true;
    CallBack<> b([&] {
        log += 'B';
        if (!first) return;
        first = false;
        ProcessState::Current().perSecondUpdataAction -= a;
        ProcessState::Current().perSecondUpdataAction += c;
    });
    ProcessState::Current().perSecondUpdataAction += a;
    ProcessState::Current().perSecondUpdataAction += a;
    ProcessState::Current().perSecondUpdataAction += b;
    ProcessState::Current().perSecondUpdataAction -= absent;
    for (int tick = 0; tick < 3; ++tick) {
        game.fixedUpdataCount = 50;
        game.FixedUpdate();
        log += '|';
    }
    EXPECT_EQ(log, "AAB|ABC|ABC|");
}

}  // namespace
