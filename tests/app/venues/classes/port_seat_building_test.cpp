/*
 * Checks that a seat of the salute stand has its charge from the moment it is bought. The fixture
 * loads world 3, builds a stand with two seat items and creates the building model last; the test
 * then runs the start, which opens the first seat, and buys the second through the model.
 */
#include "venues/classes/port_seat_buildings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/buildings/building_world_fixture.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/classes/building_models.hpp"
#include "venues/disposal/salute_stand.hpp"

namespace {

using L = BuildingLevelData;

// World 3's tables with the salute stand's building model and a stand of two seat items.
class SaluteStandModel : public BuildingWorld {
  public:
    // The base set-up comes first, then its loaded data is replaced by the tables of world 3. The
    // unit levels are initialised after that load, since they have to match those tables.
    void SetUp() override {
        BuildingWorld::SetUp();
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(3));
        L::InitUnitLevel(3);
        game.context().worldId = 3;
        game.context().newbieGuide = false;
        game.wallet().Put(ResourcesType::Money, 1'000'000'000);
        game.wallet().Put(ResourcesType::Coin, 1'000'000'000);
        registry.saluteStand = &stand;
        // The items carry the data ids 25011 and 25012. The lock hangs below the seat and not
        // directly below the item.
        for (int k = 0; k < 2; ++k) {
            engine::Transform& item =
                engine::GameObject::Create("SeatItem_" + std::to_string(k), &stand.transform())
                    .transform();
            engine::GameObject::Create("Lock",
                                       &engine::GameObject::Create("Seat", &item).transform());
            engine::GameObject::Create("ShipSeat", &item);
            engine::GameObject::Create("Path", &item);
            stand.builds.push_back({&item, 25011 + k});
        }
        model = CreateBuildingModel(GameDataID::SaluteStand);
        ASSERT_TRUE(model);
        model->InitValue(GameDataID::SaluteStand);
    }
    void TearDown() override {
        // A static value that would otherwise outlive the stand and reach the next test.
        PortSeat::mournTime = 0;
        BuildingWorld::TearDown();
    }

    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    SaluteStand& stand = engine::GameObject::Create("SaluteStand").AddComponent<SaluteStand>();
    std::unique_ptr<BuildingBase> model;
};

// A seat earns the charge of its level from its purchase on, not only after its next upgrade.
TEST_F(SaluteStandModel, ABoughtSeatEarnsItsLevelsChargeAtOnce) {
    // The start opens 25011 alone; 25012 must still be at level 0, or the purchase below would not
    // be its first.
    model->InitShowUnitBuilding();
    ASSERT_EQ(stand.portSeats.size(), 1u) << "the start's seat";
    EXPECT_EQ(stand.portSeats[0].charge, L::GetChargeByDataID(25011));
    ASSERT_EQ(L::GetLevelByDataID(25012), 0);

    model->UpgardeUnit(25012, CostStatus::Buy);
    ASSERT_EQ(stand.portSeats.size(), 2u);
    EXPECT_EQ(stand.portSeats[1].id, 25012);
    // Rules out that the next comparison passes with 0 on both sides. The stand's own charge is
    // then worked out from the higher of the two seat charges, not from their sum.
    EXPECT_GT(stand.portSeats[1].charge, 0);
    EXPECT_EQ(stand.portSeats[1].charge, L::GetChargeByDataID(25012));
    EXPECT_EQ(stand.Charge(), stand.SaluteStandCharge(
                                  std::max(stand.portSeats[0].charge, stand.portSeats[1].charge)));
}

}  // namespace
