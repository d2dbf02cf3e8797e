// The furnaces of the shipped crematorium worlds: every furnace unit of the world's tables has
// its furnace object, porters, porter paths and tray, and each level's model its furnaces.
#include <gtest/gtest.h>

#include <string>

#include "app/venues/shipped_world.hpp"
#include "data/data_center.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "venues/disposal/cremation.hpp"

namespace {

// Runs each test once per world number, on the world's own data and objects instead of a
// hand-built scene.
class CremationWorld : public ShippedWorld, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // An ASSERT inside a helper leaves just that helper, so the wrapper is needed to stop
        // SetUp when loading fails.
        ASSERT_NO_FATAL_FAILURE(LoadShippedWorld(GetParam()));
        engine::GameObject* object = engine::GameObject::Find("Cremation");
        ASSERT_TRUE(object);
        furnaces = object->GetComponent<Cremation>();
        ASSERT_TRUE(furnaces);
    }
    // Not owned; it points into the loaded world and is set by SetUp.
    Cremation* furnaces = nullptr;
};

TEST_P(CremationWorld, EveryFurnaceUnitHasItsFurnaceWithPortersPathsAndTray) {
    int units = 0;
    // The comparison adds 1 for a furnace row and 0 for another.
    for (const auto& row : DataCenter::Instance().gd->unitData)
        units += row.unitID == GameDataID::CremationStove;
    // With no furnace rows the size checks could match at 0 and the loops below would test
    // nothing.
    ASSERT_GT(units, 0);
    furnaces->Init();
    ASSERT_EQ(furnaces->cremationRooms.size(), static_cast<std::size_t>(units));
    ASSERT_EQ(furnaces->buildIds.size(), static_cast<std::size_t>(units));
    // Levels count from 1 up to and including the number of scenes, and every furnace is checked
    // again after each upgrade, since the models change with the level.
    for (int level = 1; level <= static_cast<int>(furnaces->scenes.size()); ++level) {
        furnaces->UpgradeScene(level, true);
        for (std::size_t k = 0; k < furnaces->cremationRooms.size(); ++k) {
            SCOPED_TRACE("level " + std::to_string(level) + ", furnace " + std::to_string(k));
            const CremationRoom& room = furnaces->cremationRooms[k];
            EXPECT_EQ(room.unitId, 18011 + static_cast<int>(k));
            EXPECT_EQ(furnaces->buildIds[k].unitId, room.unitId);
            EXPECT_TRUE(room.npcCoffin && room.npcBoneAsh && room.door && room.cryNode);
            // One path each for the way out, the way back and the way to the lounge.
            ASSERT_EQ(room.npcPath.size(), 3u);
            for (const auto& path : room.npcPath)
                EXPECT_GE(path.size(), 2u);
            // Assertions rather than expectations, because the lines after them dereference the
            // seat and its first child.
            ASSERT_TRUE(room.furnace) << "the level's furnace model";
            ASSERT_TRUE(room.stoveSeat && room.stoveSeat->childCount() > 0);
            const engine::Transform& tray = *room.stoveSeat->GetChild(0);
            ASSERT_GT(tray.childCount(), 0) << "the tray holds the level's tray model";
            EXPECT_EQ(tray.GetChild(0)->gameObject().name(), "TrayModel");
        }
    }
    engine::Vector3 at;
    EXPECT_TRUE(furnaces->TryGetUpgradeFxPosition(18011, at));
    EXPECT_GT(furnaces->GetActorPath(1).size(), 1u) << "the family's way to the lounge";
}

INSTANTIATE_TEST_SUITE_P(CrematoriumWorlds, CremationWorld, ::testing::Values(1, 2));

}  // namespace
