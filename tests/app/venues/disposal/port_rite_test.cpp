/*
 * Checks the sea burial from the port's queue to the family's departure, with rites run as
 * coroutines over simulated time. A coffin waits at a seat, a docked ship is called to the berth,
 * the coffin flies aboard, the family mourns and pays, and the ship sails under the archers' fire.
 * Seat, dock and tower share this state through the registry, so the tests steer a rite by editing
 * seat fields, ship hit points or the dock directly. The last tests check that the loaded world 3
 * has the paths and models this flow needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/venues/disposal/cemetery_scene.hpp"
#include "engine/log.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/bartizan.hpp"
#include "venues/disposal/carriage.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/shipyard.hpp"

namespace {

using namespace cemetery_test;

// A port of `seats` salute seats 10 apart along x, each with an entry path from the entrance, a
// mooring point 10 behind it and a short route out to sea; a shipyard with an empty dock and an
// archer tower of `archers` archers.
struct PortScene : CemeteryScene {
    // Plain pointers into components owned by their game objects; the constructor fills all four.
    Port* port = nullptr;
    SaluteStand* stand = nullptr;
    Shipyard* yard = nullptr;
    Bartizan* tower = nullptr;

    PortScene(int seats, int archers) {
        // Static timings, shared by all scenes. Tests that need others overwrite them after the
        // scene is built, and the destructor puts them back to 0.
        BartizanSeat::fireTime = 2;
        PortSeat::mournTime = 10;
        engine::GameObject& area = engine::GameObject::Create("Port");
        // The area stays inactive while the port's paths and the registry are filled, and is
        // activated as the constructor's last step, so the port does not run half set up.
        area.SetActive(false);
        port = &area.AddComponent<Port>();
        // The index selects the way: 1 for the bearers going out, 2 for families walking to their
        // cars, 3 for families going to the carriage. Index 0 just holds the place, so the order
        // matters.
        port->actorPath = {&Path(area.transform(), "Unused", {{0, 0, 0}}),
                           &Path(area.transform(), "BearersOut", {{-20, 0, 0}, {-30, 0, 0}}),
                           &Path(area.transform(), "ToCars", {{0, 0, -20}, {0, 0, -30}}),
                           &Path(area.transform(), "ToCarriage", {{20, 0, -20}, {30, 0, -30}})};
        engine::GameObject& quay = engine::GameObject::Create("SaluteStand");
        stand = &quay.AddComponent<SaluteStand>();
        for (int i = 0; i < seats; ++i) {
            // For seat 1, x is 10: its entry path ends at z 4, the coffin rests at z 6, the ship
            // moors at z 10 and the route runs from z 12 to z 14. Tests tell a waiting coffin from
            // a seated one by z 4 against z 6.
            const float x = 10.0f * i;
            port->seatInPath.push_back(
                &Path(area.transform(), "In_" + std::to_string(i), {{0, 0, 2}, {x, 0, 4}}));
            PortSeat seat;
            seat.id = 25011 + i;
            seat.unlock = true;
            seat.charge = 100;
            seat.seat = &Child(quay.transform(), "Seat_" + std::to_string(i), {x, 0, 6});
            seat.shipSeat = &Child(quay.transform(), "ShipSeat_" + std::to_string(i), {x, 0, 10});
            seat.pathParent =
                &Path(quay.transform(), "Route_" + std::to_string(i), {{x, 0, 12}, {x, 0, 14}});
            seat.bar = &Child(quay.transform(), "Bar_" + std::to_string(i));
            // Starts hidden, because the mourning test times the stretch in which the bar is
            // active.
            seat.bar->gameObject().SetActive(false);
            stand->portSeats.push_back(seat);
        }
        engine::GameObject& dock = engine::GameObject::Create("Shipyard");
        yard = &dock.AddComponent<Shipyard>();
        // The dock record starts without slots; DockShip adds one per ship.
        yard->shipSeats = std::make_unique<ShipSeat>();
        tower = &engine::GameObject::Create("Bartizan").AddComponent<Bartizan>();
        for (int i = 0; i < archers; ++i) {
            BartizanSeat archer;
            archer.id = 26011 + i;
            archer.unlock = true;
            tower->bartizanSeats.push_back(archer);
        }
        registry.port = port;
        registry.saluteStand = stand;
        registry.shipyard = yard;
        registry.bartizan = tower;
        area.SetActive(true);
    }
    ~PortScene() {
        BartizanSeat::fireTime = 0;
        PortSeat::mournTime = 0;
        ShipSeat::isInterchange = false;
    }

    // A ship in the dock's next slot, near the quay.
    Actor& DockShip(bool withHold = true) {
        engine::GameObject& object = engine::GameObject::Create("Ship");
        object.transform().set_position({0, 0, 9});
        Actor& ship = object.AddComponent<Actor>();
        // The coffin is parented to this child when it boards. Leaving it out gives the faulty
        // ship that the rite has to report and let go.
        if (withHold) Child(object.transform(), "Corpse", {0, 1, 0});
        Child(Child(object.transform(), "Canvas"), "BarObj").gameObject().SetActive(false);
        // The three lists run in parallel, slot i being entry i of each, so they must grow
        // together.
        yard->shipSeats->use.push_back(true);
        yard->shipSeats->unlock.push_back(true);
        yard->shipSeats->shipActor.emplace_back(ship);
        return ship;
    }
    // A coffin with its family leader at the entrance, queued at the port.
    Actor& Queue() {
        Actor& leader = MakeLeader(AcotrDemand::Port);
        Actor& corpse = *leader.relatedPerson.get();
        // Only queues the coffin. It gets a seat when IntoPort next runs.
        port->ApplyIntoPort(corpse);
        return corpse;
    }
    // A coffin standing at seat `index`, taken for it, whose rite starts now.
    Actor& StartRite(int index) {
        Actor& leader = MakeLeader(AcotrDemand::Port);
        Actor& corpse = *leader.relatedPerson.get();
        // Bypassing the queue means making its reservation by hand: IntoPort marks a seat used
        // when it hands it out, and the rite is expected to clear the mark at its end.
        Seat(index).use = true;
        port->StartCoroutine(port->SeaBurial(index, &corpse));
        return corpse;
    }
    PortSeat& Seat(int index) { return stand->portSeats[index]; }
    engine::Transform& Coffin(Actor& corpse) { return *corpse.actorModel.coffin.get(); }
};

// IntoPort is called directly, one call standing for one second's tick, so the test needs no
// simulated time. Each call moves at most one coffin.
TEST(PortQueue, EachSecondTheHeadTakesTheFirstFreeSeatAndTheRestWait) {
    PortScene s(2, 1);
    Actor& first = s.Queue();
    Actor& second = s.Queue();
    Actor& third = s.Queue();
    s.port->IntoPort();
    EXPECT_EQ(s.Seat(0).waiter.get(), &first);
    EXPECT_EQ(s.Seat(1).waiter.get(), nullptr);
    s.port->IntoPort();
    EXPECT_EQ(s.Seat(1).waiter.get(), &second);
    s.port->IntoPort();  // both seats have a waiter: the third stays at the head
    ASSERT_EQ(s.port->actors.size(), 1u);
    EXPECT_EQ(s.port->actors[0].get(), &third);
    // Both seats count as used as soon as they are promised, before either coffin has arrived.
    EXPECT_TRUE(s.Seat(0).use && s.Seat(1).use);
    EXPECT_EQ(first.pathNode.back(), (Vector3{0, 0, 4}));
}

// A seat has two places, the user in the rite and one waiter behind it. What bars a newcomer is a
// waiter, not a running rite.
TEST(PortQueue, AWaiterLinesUpBehindTheRunningRiteAndThenTakesTheSeat) {
    PortScene s(1, 1);
    Actor& running = s.StartRite(0);
    s.Step(2);
    ASSERT_EQ(s.Seat(0).user.get(), &running);
    Actor& next = s.Queue();
    s.port->IntoPort();  // the only seat is in a rite: the new coffin becomes its waiter
    EXPECT_EQ(s.Seat(0).waiter.get(), &next);
    // No ship is docked, so the running rite cannot board and keeps its seat throughout. The
    // waiter must therefore stop at z 4, the end of the entry path.
    s.Step(1000);  // long past the walk of the entry path
    EXPECT_EQ(next.transform().position(), (Vector3{0, 0, 4}));
    EXPECT_EQ(s.Seat(0).waiter.get(), &next);
    // Clearing the user by hand stands in for the end of the rite. The waiter then moves up from z
    // 4 to z 6 and leaves the waiting place empty for the next coffin.
    s.Seat(0).user = nullptr;  // the running rite releases the seat
    EXPECT_GE(s.RunUntil([&] { return s.Seat(0).user.get() == &next; }), 0);
    EXPECT_EQ(s.Seat(0).waiter.get(), nullptr);
    EXPECT_EQ(next.transform().position(), (Vector3{0, 0, 6}));
}

// The hold and the flight each last one second divided by the service speed. At speed 2 the coffin
// holds still until 0.5 s and lands at 1 s.
TEST(PortRite, TheCoffinHoldsStillThenFliesDuringTheLastSecondOfTheServiceTime) {
    const struct { float serviceSpeed, still, landed; } cases[] = {{1, 1, 2}, {2, 0.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceSpeed);
        PortScene s(1, 1);
        SpeedManager::serviceSpeed = c.serviceSpeed;
        Actor& ship = s.DockShip();
        Actor& corpse = s.StartRite(0);
        ASSERT_GE(s.RunUntil([&] { return s.Seat(0).shipState == ShipState::Using; }), 0);
        const Vector3 start = s.Coffin(corpse).position();
        // Timing starts when the ship turns to Using. The second wait starts where this one ends,
        // so the landing time is the sum of both.
        const float moved = s.RunUntil([&] { return s.Coffin(corpse).position() != start; });
        const float landed = s.RunUntil(
            [&] { return s.Coffin(corpse).parent() == ship.transform().Find("Corpse"); });
        EXPECT_NEAR(moved, c.still, 2 * kFrame);
        EXPECT_NEAR(moved + landed, c.landed, 2 * kFrame);
    }
}

// The bonus divides the time instead of being subtracted from it: 10 / (1 + 0.25) = 8 seconds,
// where taking off a quarter would give 7.5.
TEST(PortRite, MourningIsShortenedByTheSaluteBonusAndPaysTheStand) {
    PortScene s(1, 1);
    DirecotEffectData::directorEffect[DirecotEffectData::saluteEfficiency] = 0.25f;
    s.DockShip();
    s.StartRite(0);
    engine::GameObject& bar = s.Seat(0).bar->gameObject();
    // The bar's appearance marks the start of mourning and its disappearance the end, so the wait
    // for the ship and the flight are not measured.
    ASSERT_GE(s.RunUntil([&] { return bar.activeSelf(); }), 0);
    EXPECT_NEAR(s.RunUntil([&] { return !bar.activeSelf(); }), 8, 2 * kFrame);
    EXPECT_EQ(CemeteryScene::Paid("salute_stand"), 1);
}

// Two separate releases are checked. The seat frees once hit points fall below half, while the
// ship needs both zero hit points and the end of its route before it is removed.
TEST(PortRite, TheSeatIsFreedAtHalfHpAndTheShipRemovedOnceSunkAndAtItsRouteEnd) {
    PortScene s(1, 1);
    BartizanSeat::fireTime = 5;
    // A Ref turns false once its object is destroyed, so the test can still ask about the ship
    // after it is gone.
    const engine::Ref<Actor> ship(&s.DockShip());
    s.StartRite(0);
    ASSERT_GE(s.RunUntil([&] { return !s.tower->bartizanShipSeats.empty(); }), 0);
    s.Step(2);
    ASSERT_TRUE(ship);
    EXPECT_FLOAT_EQ(ship->speed, 1);  // min(25 / (5 × 5), 2)
    // Refers to an entry of the tower's list and is valid only while that entry lives, so nothing
    // reads it after the sinking steps.
    BartizanShipSeat& target = *s.tower->bartizanShipSeats[0];
    EXPECT_EQ(target.hp, 5);
    // Half of 5 is 2.5, so 3 hit points must still hold the seat and 2 must free it.
    target.hp = 3;
    s.Step(200);
    EXPECT_TRUE(s.Seat(0).use);
    EXPECT_EQ(s.Seat(0).shipState, ShipState::Using);
    target.hp = 2;  // below half of 5
    s.Step(3);
    EXPECT_FALSE(s.Seat(0).use);
    EXPECT_FALSE(s.Seat(0).user);
    EXPECT_EQ(s.Seat(0).shipState, ShipState::NoShip);
    ASSERT_TRUE(ship);
    EXPECT_FLOAT_EQ(ship->speed, 1.8f);  // min(45 / (5 × 5), 2)
    s.Step(300);                         // at the route's end but afloat
    // An empty path alone does not remove the ship; it waits at the end of its route until it is
    // sunk.
    EXPECT_TRUE(ship && ship->PathZero());
    target.hp = 0;
    s.Step(60);
    EXPECT_FALSE(ship);
}

// With no archer there are no hit points to lose, so the seat must be freed and the ship removed
// without any shot. The family still pays once.
TEST(PortRite, WithoutArchersTheShipSailsUnfiredAndTheSeatIsFreed) {
    PortScene s(1, 0);
    const engine::Ref<Actor> ship(&s.DockShip());
    s.StartRite(0);
    EXPECT_GE(s.RunUntil([&] { return !s.Seat(0).use; }), 0);
    EXPECT_EQ(CemeteryScene::Paid("salute_stand"), 1);
    EXPECT_GE(s.RunUntil([&] { return !ship; }), 0);
}

// A rite that cannot board must not block its berth: the seat goes back to unused, without user or
// ship, and the ship is removed.
TEST(PortRite, AShipWithoutItsCoffinHoldIsLoggedAndReleasesTheSeat) {
    PortScene s(1, 1);
    engine::Logger::ClearConsole();
    const engine::Ref<Actor> ship(&s.DockShip(false));
    s.StartRite(0);
    EXPECT_GE(s.RunUntil([&] { return !s.Seat(0).use; }), 0);
    EXPECT_TRUE(engine::Logger::ConsoleContains("\"Corpse\""));
    EXPECT_EQ(s.Seat(0).shipState, ShipState::NoShip);
    EXPECT_FALSE(s.Seat(0).user);
    // Gives the ship's destruction a step to take effect before the Ref is tested.
    s.Step();
    EXPECT_FALSE(ship);
}

// A ship is sent to the first free berth, not to the rite that asked, so a rite can lose the ship
// it called and has to keep asking.
TEST(PortRite, ARiteWhoseShipWentToAnotherSeatAsksAgainItself) {
    PortScene s(2, 2);
    s.DockShip();
    s.StartRite(1);
    // The one docked ship goes to the first free seat, which has no rite.
    ASSERT_GE(s.RunUntil([&] { return s.Seat(0).shipState == ShipState::CanUse; }), 0);
    EXPECT_EQ(s.Seat(1).shipState, ShipState::NoShip);
    // Seat 0 already has its ship, so the second one goes to seat 1. The test makes no dispatch
    // call here; the waiting rite must make it.
    s.DockShip();
    EXPECT_GE(s.RunUntil([&] { return s.Seat(1).shipState == ShipState::Using; }), 0);
}

// A ship destroyed elsewhere (another handler, a scene reload) before boarding leaves its berth
// to the next ship.
TEST(PortRite, ABerthWhoseShipWasDestroyedBeforeBoardingTakesTheNextShip) {
    // The two states a ship passes through before boarding; the loss is tested in both.
    const struct {
        const char* name;
        ShipState lostAt;
    } cases[] = {{"on its way to the seat", ShipState::ShipGoing},
                 {"moored before a rite", ShipState::CanUse}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PortScene s(1, 1);
        Actor& lost = s.DockShip();
        // The mooring is at z 10, so the ship has 30 units to sail and ShipGoing lasts long enough
        // to be caught.
        lost.transform().set_position({0, 0, -20});  // a way to sail before it moors
        // A running rite would board the ship as soon as it moored. For the moored case the test
        // therefore dispatches the ship itself and starts the rite after the loss.
        if (c.lostAt == ShipState::ShipGoing)
            s.StartRite(0);
        else
            ASSERT_TRUE(s.stand->ShipGotoBurySeatFromPort());
        ASSERT_GE(s.RunUntil([&] { return s.Seat(0).shipState == c.lostAt; }), 0);
        engine::Destroy(&lost.gameObject());
        s.Step();
        const engine::Ref<Actor> next(&s.DockShip());
        if (c.lostAt == ShipState::CanUse) s.StartRite(0);
        ASSERT_GE(s.RunUntil([&] { return s.Seat(0).shipState == ShipState::Using; }), 0);
        // The berth must point at the new ship, not at the destroyed one.
        EXPECT_EQ(s.Seat(0).ship.get(), &next->transform());
    }
}

// Here the ship is lost after boarding has begun, so no replacement is awaited: the rite runs on
// to the payment and frees the seat.
TEST(PortRite, AShipDestroyedAtItsRiteStillEndsTheRiteAndFreesTheSeat) {
    PortScene s(1, 1);
    const engine::Ref<engine::Transform> coffin(&s.Coffin(s.StartRite(0)));
    Actor& ship = s.DockShip();
    ASSERT_GE(s.RunUntil([&] { return s.Seat(0).shipState == ShipState::Using; }), 0);
    engine::Destroy(&ship.gameObject());
    EXPECT_GE(s.RunUntil([&] { return !s.Seat(0).use; }), 0);
    EXPECT_EQ(CemeteryScene::Paid("salute_stand"), 1) << "the family mourned and paid";
    EXPECT_EQ(s.Seat(0).shipState, ShipState::NoShip);
    EXPECT_TRUE(s.tower->bartizanShipSeats.empty()) << "no target without a ship";
    // The coffin may have been destroyed or merely hidden; both count as gone.
    EXPECT_TRUE(!coffin || !coffin->gameObject().activeInHierarchy()) << "no coffin left behind";
}

// The last path node tells the ways apart: (30, 0, -30) ends way 3 to the carriage, (0, 0, -30)
// ends way 2 to the cars.
TEST(PortLeave, FamiliesTakeTheCarriageWhenItIsOpenElseWalkToTheirCars) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        PortScene s(1, 1);
        WhiteCar& carriage = engine::GameObject::Create("Carriage").AddComponent<WhiteCar>();
        carriage.unlock = open;
        s.port->whiteCar = &carriage;
        Actor& leader = s.MakeLeader(AcotrDemand::Port);
        s.port->ActorLeave(leader);
        EXPECT_EQ(leader.pathNode.back(), open ? (Vector3{30, 0, -30}) : (Vector3{0, 0, -30}));
    }
}

}  // namespace

namespace {

using PortWorld = cemetery_test::CemeteryWorld;

TEST_P(PortWorld, ThePortHasItsWaysAndTheCarriageItsShuttleAndModels) {
    const Port* port = engine::FindObjectOfType<Port>();
    const Carriage* carriage = engine::FindObjectOfType<Carriage>();
    ASSERT_TRUE(port && carriage);
    ASSERT_EQ(port->actorPath.size(), 4u);
    for (int path = 1; path <= 3; ++path)
        EXPECT_FALSE(port->GetActorPath(path).empty()) << path;
    ASSERT_FALSE(port->seatInPath.empty());
    for (std::size_t seat = 0; seat < port->seatInPath.size(); ++seat)
        EXPECT_FALSE(port->GetActorInPath(static_cast<int>(seat)).empty()) << seat;
    ASSERT_TRUE(carriage->whiteCar);
    // Both must refer to the same car object, because the port picks the families' way by that
    // car's unlock flag.
    EXPECT_EQ(port->whiteCar.get(), carriage->whiteCar.get());
    EXPECT_EQ(carriage->whiteCar->whiteCarType, WhiteCarType::Carriage);
    const engine::Transform* models =
        carriage->transform().Find("Bus/Carriage_1/Bus/Car_Minibus_1/Carrow");
    ASSERT_TRUE(models);
    EXPECT_EQ(models->childCount(), static_cast<int>(carriage->scenes.size()));
}

// The archers shoot at the smallest z, so every ship's way out to sea runs towards smaller z: it
// leaves its mooring out of reach and comes below every archer's range line on the way.
TEST_P(PortWorld, EveryShipSailsOutTowardsSmallerZAndIntoTheArchersReach) {
    const SaluteStand* stand = engine::FindObjectOfType<SaluteStand>();
    const Bartizan* tower = engine::FindObjectOfType<Bartizan>();
    ASSERT_TRUE(stand && tower);
    ASSERT_FALSE(stand->builds.empty());
    // Archer i needs an entry in both lists, so the shorter one sets how many can be checked. The
    // assertion after it keeps the loop from passing with nothing tested.
    const std::size_t archers = std::min(tower->builds.size(), tower->ArcheryRangeMin.size());
    ASSERT_GT(archers, 0u);
    for (const BuildId& item : stand->builds) {
        SCOPED_TRACE(item.unitId);
        ASSERT_TRUE(item.build);
        const engine::Transform* mooring = item.build->Find("ShipSeat");
        const engine::Transform* route = item.build->Find("Path");
        ASSERT_TRUE(mooring && route);
        ASSERT_GE(route->childCount(), 2);
        EXPECT_LT((route->GetChild(0)->position() - mooring->position()).Magnitude(), 1e-4f)
            << "the way starts at the mooring";
        // Compares neighbouring points, so a route that bends back midway fails even if its end
        // lies far enough out.
        for (int k = 1; k < route->childCount(); ++k)
            EXPECT_LT(route->GetChild(k)->position().z, route->GetChild(k - 1)->position().z)
                << "point " << k;
        const float end = route->GetChild(route->childCount() - 1)->position().z;
        for (std::size_t i = 0; i < archers; ++i) {
            // An archer reaches what lies below its line. With a line at 10, a mooring at z 10 is
            // still out of reach and the route must end below 10.
            const auto line = static_cast<float>(tower->ArcheryRangeMin[i]);
            EXPECT_GE(mooring->position().z, line) << "archer " << i << " reaches the quay";
            EXPECT_LT(end, line) << "archer " << i << " never reaches the ship";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(World3, PortWorld, ::testing::Values(3));

}  // namespace
