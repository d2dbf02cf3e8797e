// The chest panel's 3D stage as shipped: a chest of one kind at a time with the stage's camera,
// and a lid that stays open once "Open" is fired after the chest was shown closed.
#include <gtest/gtest.h>

#include "app/start_up.hpp"
#include "app/world_fixture.hpp"
#include "engine/builtin_components.hpp"
#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "rewards/chest_open_ctrl.hpp"

namespace {

class ChestStage : public WorldFixture {};

TEST_F(ChestStage, ShowsOneChestWithItsCameraAndItsLidStaysOpen) {
    StartUpGame();
    engine::RegisterEngineComponents();
    engine::GameObject* root = engine::InstantiatePrefab("Prefabs/Props/ChestOpenCtrl");
    ASSERT_TRUE(root);
    RunFixedSteps(1);
    ChestOpenCtrl* stage = ChestOpenCtrl::Existing();
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->chestItems.size(), 5u);
    EXPECT_FALSE(stage->cameraParent->activeSelf()) << "hidden until a chest shows";

    stage->ShowChest(ChestType::Rare);
    EXPECT_TRUE(stage->cameraParent->activeSelf());
    ASSERT_EQ(engine::Camera::allCameras().size(), 1u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stage->chestItems[i]->activeSelf(), i == 1) << "chest " << i + 1;
    // The lid's middle: 1.65 m up when shut, over 2 m once turned up about its hinge.
    engine::Transform* lid = stage->chestItems[1]->transform().Find("Lid/Top");
    ASSERT_TRUE(lid);
    const float shut = lid->position().y;
    RunFixedSteps(25);
    stage->Open();  // the first item, the chest shown closed half a second before
    RunFixedSteps(50);
    EXPECT_GT(lid->position().y, shut + 0.4f) << "open, and not closed again by the show";
    stage->ShowChest(ChestType::Free);
    RunFixedSteps(25);
    EXPECT_NEAR(stage->chestItems[0]->transform().Find("Lid/Top")->position().y, shut, 0.01f);
    stage->HideCamera();
    EXPECT_TRUE(engine::Camera::allCameras().empty());
}

}  // namespace
