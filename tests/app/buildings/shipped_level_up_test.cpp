// A building level-up in a shipped world scene: the scene carries the shared level-up object, so
// the level-up swells the new model without a complaint.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/continued_world.hpp"
#include "buildings/building_base.hpp"
#include "buildings/building_level_data.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

class ShippedLevelUp : public ContinuedWorld, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelUp, ABuildingLevelUpFindsTheSharedLevelUpObject) {
    GameManager* game = Continue(GetParam());
    ASSERT_TRUE(game && game->m_upgradeCtrl);
    BuildingBase* parking = game->m_upgradeCtrl->Model(10);
    ASSERT_TRUE(parking);
    const int level = BuildingLevelData::GetLevelByID(10, 1);
    engine::Logger::ClearConsole();
    parking->SetBuildingCost(0);
    parking->Upgarde();
    ASSERT_EQ(BuildingLevelData::GetLevelByID(10, 1), level + 1);
    // The level-up shows 0.7 s later and swells for a second: the shared object's scale, which
    // the new model follows, rises to 1.2 and is back to 1 at the end.
    const engine::Ref<engine::GameObject> shared = engine::GameObject::Find("BuildUpgrade");
    ASSERT_TRUE(shared);
    float peak = 0;
    for (int frame = 0; frame < 50 * 3; ++frame) {
        RunFixedSteps(1);
        peak = std::max(peak, shared->transform().localScale().x);
    }
    EXPECT_NEAR(peak, 1.2f, 0.01f);
    EXPECT_EQ(shared->transform().localScale(), engine::Vector3::One());
    EXPECT_FALSE(engine::Logger::ConsoleContains("no shared level-up object"));
    EXPECT_FALSE(engine::Logger::ConsoleContains("has no show tween"));
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedLevelUp, ::testing::Values(1, 2, 3));

}  // namespace
