// A building level-up in a shipped world scene: the scene carries the shared level-up object, so
// the level-up swells the new model without a complaint.
#include <gtest/gtest.h>

#include "app/continued_world.hpp"
#include "buildings/building_base.hpp"
#include "buildings/building_level_data.hpp"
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
    RunFixedSteps(50 * 3);  // the level-up shows 0.7 s later and swells for a second
    EXPECT_FALSE(engine::Logger::ConsoleContains("no shared level-up object"));
    EXPECT_FALSE(engine::Logger::ConsoleContains("has no show tween"));
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedLevelUp, ::testing::Values(1, 2, 3));

}  // namespace
