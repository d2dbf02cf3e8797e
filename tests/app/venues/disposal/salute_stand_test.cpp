/*
 * Checks the salute stand on its own: opening seats, pricing them, sending docked ships to berths
 * and choosing camera views. Seats are opened from the scene's items by unit id, and dispatch
 * moves a ship from the dock's slots into a seat whose state then goes from NoShip through
 * ShipGoing to CanUse. The dispatch tests fill the dock by hand, so the shipyard's building plays
 * no part.
 */
#include "venues/disposal/salute_stand.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/venues/disposal/port_dock_scene.hpp"
#include "data/data_test_support.hpp"

namespace {

using data_test::CountConsole;

// The stand with its seats open and a dock of `ships_` slots, each in use and holding a ship.
struct StandScene : PortDockScene {
    // Keeps hold of the ships after a dispatch has emptied their dock slots.
    std::vector<engine::Ref<Actor>> ships;

    StandScene(int seats, int ships_) : PortDockScene(0, seats) {
        OpenSeats();
        // The size gives shipActor its entries, which are assigned by index below, while unlock
        // and use are appended to. All three must end up with one entry per ship.
        yard.shipSeats = std::make_unique<ShipSeat>(ships_);
        // The longest test waits at most 20 + 20 seconds, well under this.
        ShipSeat::makeTime = 60;  // a freed slot starts no ship within the test
        for (int k = 0; k < ships_; ++k) {
            Actor& ship =
                engine::GameObject::Create("Ship_" + std::to_string(k + 1)).AddComponent<Actor>();
            ship.transform().set_position({4.0f * static_cast<float>(k), 0, 24});
            dock().shipActor[static_cast<std::size_t>(k)] = &ship;
            dock().unlock.push_back(true);
            dock().use.push_back(true);
            ships.emplace_back(ship);
        }
    }
    std::vector<ShipState> States() const {
        std::vector<ShipState> states;
        for (const PortSeat& seat : stand.portSeats)
            states.push_back(seat.shipState);
        return states;
    }
};

// Seats are listed in the order they were opened, not by id: 25012 comes first and so is
// portSeats[0]. An unknown id is refused, and so is a third seat when the scene has two items.
TEST(SaluteStand, SeatsOpenForTheirItemsAndRefuseWhatTheSceneLacks) {
    PortDockScene s(0, 2);
    s.stand.AddPortSeat(25012, true);
    s.stand.AddPortSeat(25099, false);
    s.stand.AddPortSeat(25011, false);
    s.stand.AddPortSeat(25011, false);
    ASSERT_EQ(s.stand.portSeats.size(), 2u);
    EXPECT_EQ(CountConsole("添加敬礼台失败！找不到unit id为：25099 的单位"), 1);
    EXPECT_EQ(CountConsole("海葬位置超过上限"), 1);
    const PortSeat& second = s.stand.portSeats[0];
    EXPECT_EQ(second.id, 25012);
    EXPECT_TRUE(second.unlock);
    EXPECT_EQ(second.shipState, ShipState::NoShip);
    EXPECT_EQ(second.ship.get(), s.stand.builds[1].build->Find("ShipSeat/Ship"));
    EXPECT_FALSE(second.seat->Find("Lock")->gameObject().activeSelf());
    EXPECT_FALSE(second.bar->gameObject().activeSelf());
    EXPECT_EQ(second.bar->position(), second.seat->position() + s.stand.barPoint);

    // Charges go by unit id, not by list position. The unknown 25013 is logged and changes neither
    // seat.
    s.stand.SetCharge(25012, 70);
    s.stand.SetCharge(25011, 40);
    s.stand.SetCharge(25013, 90);
    EXPECT_EQ(s.stand.portSeats[0].charge, 70);
    EXPECT_EQ(s.stand.portSeats[1].charge, 40);
    EXPECT_EQ(CountConsole("敬礼台没有找到要更改的收入"), 1);
}

// The two bonuses are added before multiplying: 100 × (1 + 0.2 + 0.1) = 130, where applying them
// in turn would give 132. Fractions are dropped, as 9 × 1.15 = 10.35 becomes 10.
TEST(SaluteStand, ChargesCarryTheStandsAndTheAllVenueBonus) {
    PortDockScene s(0, 2);
    const struct {
        float own, all;
        int base, income;
    } cases[] = {{0, 0, 100, 100}, {0.2f, 0.1f, 100, 130}, {0.5f, 0, 70, 105}, {0.15f, 0, 9, 10}};
    for (const auto& c : cases) {
        DirecotEffectData::directorEffect[DirecotEffectData::saluteIncome] = c.own;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = c.all;
        EXPECT_EQ(s.stand.SaluteStandCharge(c.base), c.income) << c.own << "/" << c.all;
    }
    DirecotEffectData::directorEffect[DirecotEffectData::saluteIncome] = 0.5f;
    DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = 0;
    EXPECT_EQ(s.stand.Charge(), 0) << "no seat";
    s.stand.AddPortSeat(25011, true);
    s.stand.AddPortSeat(25012, true);
    s.stand.SetCharge(25011, 40);
    s.stand.SetCharge(25012, 70);
    // The highest seat charge is 70, and 70 × 1.5 = 105.
    EXPECT_EQ(s.stand.Charge(), 105) << "the dearest seat";
}

// One call sends at most one ship. Its slot is emptied at once, while the seat becomes usable only
// when the ship has arrived.
TEST(SaluteStand, EachDispatchSendsTheLowestDockedShipToTheFirstFreeSeat) {
    StandScene s(2, 3);
    ASSERT_TRUE(s.stand.ShipGotoBurySeatFromPort());
    EXPECT_EQ(s.States(), (std::vector<ShipState>{ShipState::ShipGoing, ShipState::NoShip}));
    EXPECT_EQ(s.dock().use, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(s.dock().shipActor[0]);

    const PortSeat& first = s.stand.portSeats[0];
    ASSERT_GT(s.SecondsUntil([&] { return first.shipState == ShipState::CanUse; }, 20), 0);
    EXPECT_EQ(first.ship.get(), &s.ships[0]->transform());
    EXPECT_EQ(s.ships[0]->transform().position(), first.shipSeat->position());

    ASSERT_TRUE(s.stand.ShipGotoBurySeatFromPort());
    EXPECT_EQ(s.States(), (std::vector<ShipState>{ShipState::CanUse, ShipState::ShipGoing}));
    // A refused dispatch must leave the dock untouched, or the third ship would be lost without a
    // berth.
    EXPECT_FALSE(s.stand.ShipGotoBurySeatFromPort()) << "no seat is free";
    EXPECT_EQ(s.dock().use, (std::vector<bool>{false, false, true})) << "the dock kept its ship";
    ASSERT_GT(
        s.SecondsUntil([&] { return s.stand.portSeats[1].shipState == ShipState::CanUse; }, 20), 0);
    EXPECT_EQ(s.stand.portSeats[1].ship.get(), &s.ships[1]->transform());
}

TEST(SaluteStand, NoShipLeavesWhileTheDockShiftsOrWithoutADockedShip) {
    const struct {
        const char* name;
        int ships;
        bool shifting, dock;
    } cases[] = {
        {"the dock queue shifting", 1, true, true},
        {"an empty dock", 0, false, true},
        {"no dock record", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandScene s(1, c.ships);
        ShipSeat::isInterchange = c.shifting;
        // Done after the scene is built, since its constructor fills the record. dock() must not
        // be called from here on.
        if (!c.dock) s.yard.shipSeats.reset();
        EXPECT_FALSE(s.stand.ShipGotoBurySeatFromPort());
        EXPECT_EQ(s.States(), std::vector<ShipState>{ShipState::NoShip});
    }
}

// The mode is either a small view number or a seat's unit id. Seat 25012 gets its own closer view
// of size 15, while the unknown 25019 falls back to the first seat at size 18.
TEST(SaluteStand, CameraViewsOfTheStandAndItsSeats) {
    PortDockScene s(0, 2);
    s.game.context().worldId = 3;
    PortDockScene::Child(s.stand.transform(), "CameraPoint", {10, 0, 10});
    s.stand.cameraOffsetPoint = s.stand.transform().Find("CameraPoint");
    for (int k = 0; k < 2; ++k)
        s.stand.upgradePointList.push_back({s.stand.builds[k].build, 25011 + k});
    const engine::Vector3 look = s.stand.cameraOffsetPoint->position();
    const engine::Vector3 seat2 = s.stand.builds[1].build->position();
    const engine::Vector3 seat1 = s.stand.builds[0].build->position();
    const engine::Vector3 seatView{-20, 20, 18};
    const struct {
        int unitKey, mode;
        engine::Vector3 target;
        float size;
    } cases[] = {
        {2502, 0, look + engine::Vector3{-20, 20, 22}, 32},
        {2502, 1, look + engine::Vector3{-12, 20, 14}, 24},
        {2501, 1, seat1 + seatView, 18},
        {2501, 25012, seat2 + seatView, 15},
        {2501, 25019, seat1 + seatView, 18},
        {25, 0, {60, 20, -60}, 32},
        {25, -1, {60, 20, -60}, 20},
        {25, 7, {0, 0, 0}, 16},
        {2503, 0, {0, 0, 0}, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unitKey) + "/" + std::to_string(c.mode));
        // Starts at values no case expects, so a view that leaves its outputs unset fails, even
        // where the expected target is zero.
        engine::Vector3 target{9, 9, 9};
        float size = 0;
        CallBack<> finish;
        EXPECT_TRUE(s.stand.TryGetCameraPosition(c.unitKey, c.mode, target, size, finish));
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(size, c.size);
    }
}

}  // namespace
