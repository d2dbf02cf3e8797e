// The shipped level models: generated and current, one for every building level of every venue of
// each world, with the seat roots the church and the staff lounge look for.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"

namespace {

constexpr int kChurch = 12, kStaffLounge = 15;
constexpr int kPewUnitData = 12011, kLoungeRoomUnitData = 15011;
constexpr int kSofasPerRoom = 2;

// The venue object of each building, whose name the level models carry.
const std::map<int, std::string> kVenueNames = {
    {10, "ParkingLot"},         {11, "Reception"},     {12, "Church"},      {13, "Morgue"},
    {14, "Cemetery"},           {15, "StaffLounge"},   {16, "Vault"},       {17, "Memorial"},
    {18, "Cremation"},          {19, "CremationIdle"}, {20, "BoneAsh"},     {21, "WhiteCar"},
    {23, "SubsidiaryCemetery"}, {24, "Shipyard"},      {25, "SaluteStand"}, {26, "Bartizan"},
    {27, "Carriage"},
};

// Every place a unit's unlock-count table can ever open, on top of the starting count.
int AllPlaces(const GameData& gd, int unitDataId, int start) {
    auto it = gd.idUnlockCountTableDict.find(unitDataId);
    if (it == gd.idUnlockCountTableDict.end() || it->second.unlockCountTableMsgs.empty())
        return start;
    const UnlockCountTableMsg& last = it->second.unlockCountTableMsgs.back();
    return start + last.curLevelCount + last.count;
}

class ShippedLevelModels : public data_test::DataTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::RegisterEngineComponents();
    }

    engine::Engine engine;
};

TEST_P(ShippedLevelModels, EveryBuildingLevelHasItsModel) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    ASSERT_TRUE(dc().Load(world)) << dc().LastError();
    const GameData& gd = *dc().gd;
    const int pews = AllPlaces(gd, kPewUnitData, gd.originBuildData.churchSeatCount);
    const int sofas =
        kSofasPerRoom * AllPlaces(gd, kLoungeRoomUnitData, gd.originBuildData.staffLoungeCount);
    engine::Logger::ClearConsole();
    for (const BuildingModle& building : gd.buildingModle) {
        SCOPED_TRACE(building.buildingID);
        auto name = kVenueNames.find(building.buildingID);
        ASSERT_NE(name, kVenueNames.end());
        const std::vector<BuildingDataTable>* levels = gd.BuildingTable(building.buildingID);
        ASSERT_TRUE(levels && !levels->empty());
        for (std::size_t level = 1; level <= levels->size(); ++level) {
            const std::string path = "Model/World" + std::to_string(world) + "_Scenes/" +
                                     name->second + "_" + std::to_string(level);
            SCOPED_TRACE(path);
            engine::GameObject* model = engine::InstantiatePrefab(path);
            ASSERT_TRUE(model);
            if (building.buildingID == kChurch) {
                // The church's seat root is "Seat" under the model's first child.
                const engine::Transform* root = model->transform().GetChild(0)->Find("Seat");
                ASSERT_TRUE(root);
                EXPECT_GE(root->childCount(), pews);
            }
            if (building.buildingID == kStaffLounge) {
                const engine::Transform* root = model->transform().Find("Seat");
                ASSERT_TRUE(root);
                EXPECT_GE(root->childCount(), sofas);
            }
            engine::Destroy(model);
        }
    }
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedLevelModels, ::testing::Values(1, 2, 3));

}  // namespace
