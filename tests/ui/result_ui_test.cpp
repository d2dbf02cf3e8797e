// The result screen: hidden until asked for, and its retry plays the world scene anew.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "framework/test_world_controller.hpp"
#include "ui/result_ui.hpp"

namespace {

TEST(ResultUI, ShowsWhenAskedAndItsRetryReloadsTheWorld) {
    engine::Engine engine;
    auto& controller =
        engine::GameObject::Create("GameManager").AddComponent<TestWorldController>();
    engine::GameObject& screen = engine::GameObject::Create("Result");
    auto& result = screen.AddComponent<ResultUI>();
    screen.SetActive(false);
    result.ShowResult();
    EXPECT_TRUE(screen.activeSelf());
    result.Retry();
    EXPECT_EQ(controller.reloads, 1);
}

}  // namespace
