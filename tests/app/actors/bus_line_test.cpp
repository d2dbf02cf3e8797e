/*
 * Plays whole bus rides in a scene built from code: customers queue at stops, buses fetch them and
 * set them down at the depot, and fares reach the wallet. BusLineScene lays out buses, stops and
 * routes before it adds the line component. Tests then put buses in service, queue actors and step
 * fixed frames until a condition holds. They follow a ride through the queue in applyByBus, the
 * driver's npcState and pathNode, and the parent of the passenger's transform. The dispatch runs
 * on a one-second tick, so several tests set fixedUpdataCount first to know when the next tick
 * falls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "app/start_up.hpp"
#include "app/wallet_fixture.hpp"
#include "data/data_test_support.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/process_state.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/disposal/electric_vehicle.hpp"

namespace {

using data_test::CountConsole;
using engine::Vector3;

constexpr float kFrame = 0.02f;  // one fixed step per frame: 50 make the one-second tick

// A bus line with `busCount` buses of `seats` seats at the depot along +x and `stopCount` stops
// at x = -10, one every 10 m northwards; a spawner ticks the customers.
struct BusLineScene : WalletScene {
    // Member initialisers run before the constructor body, so the factory and the canvas exist by
    // the time StartUpGame is called.
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    SceneCanvas& canvas = engine::GameObject::Create("Canvas").AddComponent<SceneCanvas>();
    ElectricVehicle* line = nullptr;

    // Leaves the buses out of service: a test calls InitElectricVehicle or AddBus itself. The line
    // component is added last, once its buses, stops and routes are in the tree, and one frame is
    // stepped before the test looks at it.
    BusLineScene(int busCount, int stopCount, int seats = 3) {
        StartUpGame();
        game.context().newbieGuide = false;
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::Init({});
        engine::Logger::ClearConsole();
        // Customers who are set down become children of this point, which is how the tests
        // recognise a finished ride.
        factory.visitorCreatePoint = &engine::GameObject::Create("VisitorCreatePoint").transform();

        engine::GameObject& venue = engine::GameObject::Create("ElectricVehicle");
        engine::Transform& depot = Child(venue.transform(), "Buses", {0, 0, 0});
        for (int b = 0; b < busCount; ++b) {
            // Spots lie 2 m apart, so bus 0 is at x = 0 and bus 2 at x = 4.
            engine::Transform& spot =
                Child(depot, "Bus_" + std::to_string(b + 1), {2.0f * b, 0, 0});
            engine::Transform& body = Child(spot, "Bus", {0, 0, 0});
            Child(body, "Car_Minibus_1", {0, 0, 0});
            engine::Transform& seatRoot = Child(body, "BusSeat", {0, 0, 0});
            // Seats lie 1 m apart along z, far more than the 1e-4 tolerance, so a position tells
            // which seat is taken.
            for (int s = 0; s < seats; ++s)
                Child(seatRoot, "Seat_" + std::to_string(s), {0, 0.5f, 1.0f * s});
            Child(spot, "BusLock", {0, 2.5f, 0});
            // The NPC sits on the body and the Bus on the spot. The body drives off with its
            // seats, while the spot and the lock stay behind and mark where the bus belongs.
            body.gameObject().AddComponent<NPC>();
            spot.gameObject().AddComponent<Bus>();
        }
        engine::Transform& stops = Child(venue.transform(), "BusStations", {0, 0, 0});
        for (int s = 0; s < stopCount; ++s) {
            engine::Transform& stop =
                Child(stops, "BusStation_" + std::to_string(s + 1), {-10, 0, 10.0f + 10 * s});
            // Ids follow the row: with two stops the first gets 14011 at z = 10 and the second
            // 14012 at z = 20.
            stop.gameObject().AddComponent<BusStation>().cemeteryUnitId = 14011 + s;
        }
        Route(venue.transform(), "BusInPath", {-8, 0, 8}, {-8, 0, 3});
        Route(venue.transform(), "BusOutPath", {0, 0, 5}, {-8, 0, 5});
        // The last point, (20, 0, -5), is where the path of a customer who was set down must end.
        Route(venue.transform(), "ActorOutPath", {10, 0, -5}, {20, 0, -5});
        line = &venue.AddComponent<ElectricVehicle>();
        line->busInPath = venue.transform().Find("BusInPath");
        line->busOutPath = venue.transform().Find("BusOutPath");
        line->actorOutPath = venue.transform().Find("ActorOutPath");
        engine.StepFrame(kFrame);
    }
    // The effect map is static and outlives the scene, so bonuses set by one case are cleared
    // before the next. This body runs before the members and the WalletScene base are destroyed.
    ~BusLineScene() {
        ProcessState::Current().perSecondUpdataAction = nullptr;
        DirecotEffectData::directorEffect.clear();
    }

    // The position is local to the parent, so nested offsets add up.
    static engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                    Vector3 local) {
        engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
        t.set_localPosition(local);
        return t;
    }
    static void Route(engine::Transform& venue, const char* name, Vector3 a, Vector3 b) {
        // The route node has no offset, so the points given are in the venue's own coordinates.
        engine::Transform& route = Child(venue, name, {0, 0, 0});
        Child(route, "P0", a);
        Child(route, "P1", b);
    }
    // The index is not checked: it must be below the number of buses built. Driver also needs a
    // living driver, so the lost-driver case reads only the Bus once the driver is destroyed.
    Bus& BusAt(int i) const { return *line->buses[static_cast<std::size_t>(i)]; }
    NPC& Driver(int i) const { return *BusAt(i).driver; }
    BusStation& Stop(int i) const { return *line->busStations[static_cast<std::size_t>(i)]; }

    // A customer with `family` members standing at stop `stop`, queued there.
    Actor& Queue(int stop, int family = 0) {
        const Vector3 at = Stop(stop).transform().position();
        Actor& leader = MakeActor("Customer", at);
        // The family is attached before the arrival is reported, so the stop already sees the
        // complete group.
        for (int k = 0; k < family; ++k)
            leader.actorModel.familys.emplace_back(&MakeActor("Member", at));
        Stop(stop).ActorArrivalBusStation(leader);
        return leader;
    }
    static Actor& MakeActor(const std::string& name, Vector3 at) {
        // Created without a parent. The parent therefore changes twice on a ride: to the driver on
        // boarding and to the spawn point on being set down.
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().set_position(at);
        return object.AddComponent<Actor>();
    }
    // Steps frames until `done` holds; the frames it took, or -1 after `limit` frames.
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        // The step comes before the check, so a condition that already holds still costs one frame
        // and returns 1. The default limit of 2000 frames is 40 seconds, and the -1 makes the
        // callers' greater-than-zero checks fail on a timeout.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.StepFrame(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
    // Looks at the buses out of service too, and is true for a line without buses.
    bool AllIdle() const {
        for (const auto& bus : line->buses)
            if (bus->driver->npcState != NPCState::Idle) return false;
        return true;
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

TEST(BusLine, CustomersAreServedInQueueOrderOnePerSecondAndWaitWhileEveryBusIsOut) {
    BusLineScene s(2, 2);
    s.line->InitElectricVehicle(2);
    s.line->SetProfit(10);
    Actor& first = s.Queue(0);
    Actor& second = s.Queue(0);
    Actor& third = s.Queue(1);
    ASSERT_EQ(s.line->applyByBus.size(), 3u) << "one entry per waiting customer";
    EXPECT_EQ(s.line->applyByBus[0].stop.get(), s.line->applyByBus[1].stop.get());
    // Restarts the count towards the next tick, so the first dispatch comes after about 50 frames
    // and fits the limit of 60.
    s.game.fixedUpdataCount = 0;
    const int moneyBefore = s.game.wallet().money();

    ASSERT_GT(s.FramesUntil([&] { return s.BusAt(0).actor.get() == &first; }, 60), 0);
    EXPECT_FALSE(s.BusAt(1).actor) << "one customer per second";
    const int gap = s.FramesUntil([&] { return s.BusAt(1).actor.get() == &second; }, 60);
    // A gap of 50 frames times 0.02 is 1.0 s; the tolerance allows about one frame either way.
    EXPECT_NEAR(gap * kFrame, 1.0f, 0.03f);
    ASSERT_EQ(s.line->applyByBus.size(), 1u);
    EXPECT_EQ(s.line->applyByBus.front().stop.get(), &s.Stop(1))
        << "every bus out: the third waits";

    // At the stop the driver gets lighter, the farther stop's the lightest: S - i + 1.
    ASSERT_GT(s.FramesUntil([&] { return first.transform().parent() == &s.Driver(0).transform(); }),
              0);
    // With S = 2 stops, the first stop gives 2 - 1 + 1 = 2. The second stop gives 1 further down,
    // and the depot gives 3.
    EXPECT_FLOAT_EQ(s.Driver(0).meetWeight, 2.0f);
    EXPECT_EQ(s.line->applyByBus.size(), 1u) << "still no bus free";

    // The first bus back takes the third customer, from where it waits.
    ASSERT_GT(s.FramesUntil([&] { return s.BusAt(0).actor.get() == &third; }), 0);
    EXPECT_TRUE(s.line->applyByBus.empty());
    EXPECT_EQ(first.transform().parent(), s.factory.visitorCreatePoint.get()) << "set down";
    // A path still to walk shows that the customer was sent on and not just dropped at the spawn
    // point.
    ASSERT_FALSE(first.PathZero());
    EXPECT_LT(BusLineScene::Distance(first.pathNode.back(), {20, 0, -5}), 1e-4f)
        << "on towards the cars";
    ASSERT_GT(s.FramesUntil([&] { return third.transform().parent() == &s.Driver(0).transform(); }),
              0);
    EXPECT_FLOAT_EQ(s.Driver(0).meetWeight, 1.0f);

    // Idle alone does not prove that a bus has finished: in the demonstration a driver is Idle
    // with a path still ahead. The bus must have lost its customer as well.
    ASSERT_GT(s.FramesUntil([&] { return s.AllIdle() && !s.BusAt(0).actor; }), 0);
    // Three rides at 10 make 30, although only two buses were in service.
    EXPECT_EQ(s.game.wallet().money() - moneyBefore, 30) << "one fare per ride";
    for (int b = 0; b < 2; ++b) {
        EXPECT_FLOAT_EQ(s.Driver(b).meetWeight, 3.0f) << "back at the depot: S + 1";
        EXPECT_LT(BusLineScene::Distance(s.Driver(b).transform().position(),
                                         s.BusAt(b).transform().position()),
                  1e-3f);
    }
}

TEST(BusLine, TheGroupTakesTheSeatsInOrderAndTheBusLeavesHalfASecondAfterBoarding) {
    // With three seats the leader takes seat 0 and members take seats 1 and 2. A family of four
    // therefore seats two, and the other two ride without a seat.
    const struct {
        int family;
        int seated;  // members on a seat; the rest ride where they are
    } cases[] = {{0, 0}, {2, 2}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family));
        BusLineScene s(1, 1, 3);
        s.line->InitElectricVehicle(1);
        Actor& leader = s.Queue(0, c.family);
        NPC& driver = s.Driver(0);
        const int boarded =
            s.FramesUntil([&] { return leader.transform().parent() == &driver.transform(); });
        ASSERT_GT(boarded, 0);
        const auto& seats = s.BusAt(0).busSeat;
        EXPECT_LT(BusLineScene::Distance(leader.transform().position(), seats[0]->position()),
                  1e-4f);
        int onSeat = 0;
        for (std::size_t k = 0; k < leader.actorModel.familys.size(); ++k) {
            const Actor& member = *leader.actorModel.familys[k];
            EXPECT_EQ(member.transform().parent(), &driver.transform()) << "rides along";
            // Member k belongs on seat k + 1 because the leader has the first. The size test comes
            // first, so for k = 2 with three seats the index 3 is not read.
            if (k + 1 < seats.size() && BusLineScene::Distance(member.transform().position(),
                                                               seats[k + 1]->position()) < 1e-4f)
                ++onSeat;
        }
        EXPECT_EQ(onSeat, c.seated);
        // Taken in the frame of boarding, so the frames counted next measure the wait alone. Half
        // a second is 25 frames, and a bus that stays put returns -1 and fails the check.
        const Vector3 atStop = driver.transform().position();
        const int left = s.FramesUntil(
            [&] { return BusLineScene::Distance(driver.transform().position(), atStop) > 1e-3f; });
        EXPECT_NEAR(left * kFrame, 0.5f, 0.05f) << "the whole group aboard, it leaves";
    }
}

TEST(BusLine, TheFareCarriesTheManagerBonusesAndAFareOfNothingPaysNothing) {
    // The bonuses are fractions of the profit and the result loses its decimals: 7 with an own
    // bonus of 0.5 makes 10.5 and pays 10.
    const struct {
        int profit;
        float own, all;
        int fare;
    } cases[] = {{10, 0, 0, 10}, {10, 0.25f, 0.1f, 13}, {7, 0.5f, 0, 10}, {0, 0.5f, 0.5f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("profit " + std::to_string(c.profit));
        BusLineScene s(1, 1);
        // Set after the scene is built, because its constructor initialises the effect data with
        // an empty set.
        DirecotEffectData::directorEffect[DirecotEffectData::electricVehicleIncome] = c.own;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = c.all;
        DirecotEffectData::directorEffect[DirecotEffectData::CemeteryAllIncome] = 5;  // not ours
        s.line->InitElectricVehicle(1);
        s.line->SetProfit(c.profit);
        EXPECT_EQ(s.line->GetEleccticCharge(), c.fare);
        const int before = s.game.wallet().money();
        Actor& rider = s.Queue(0);
        // Waits for the set-down, which must also come when the fare is 0; otherwise a free ride
        // would leave the group on the bus.
        ASSERT_GT(s.FramesUntil([&] {
            return rider.transform().parent() == s.factory.visitorCreatePoint.get();
        }),
                  0);
        EXPECT_EQ(s.game.wallet().money() - before, c.fare);
        EXPECT_FALSE(rider.PathZero()) << "the group walks on either way";
    }
}

TEST(BusLine, TheDemonstrationRunsOnceEverAndItsBusServesTheFirstCustomerFromTheStop) {
    BusLineScene s(2, 2);
    s.line->InitElectricVehicle(1);
    // The run starts at once: flag, stored preference and path are checked before another frame is
    // stepped.
    s.line->BusPerform();
    Bus& bus = s.BusAt(0);
    NPC& driver = s.Driver(0);
    EXPECT_TRUE(bus.IsPerform);
    EXPECT_EQ(driver.npcState, NPCState::Idle);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::FirstBusPerform), 1);
    const Vector3 firstStop = s.Stop(0).transform().position();
    ASSERT_FALSE(driver.pathNode.empty());
    // The run ends 0.2 m past the first stop along z, not exactly on it.
    EXPECT_LT(BusLineScene::Distance(driver.pathNode.back(), firstStop + Vector3{0, 0, 0.2f}),
              1e-4f);

    ASSERT_GT(s.FramesUntil([&] { return driver.pathNode.empty(); }), 0);
    // Cleared by hand, so that a second run would show by setting it again.
    bus.IsPerform = false;
    s.line->BusPerform();
    EXPECT_FALSE(bus.IsPerform) << "never twice";
    EXPECT_TRUE(driver.pathNode.empty());

    bus.IsPerform = true;  // as left by the run
    s.Queue(1);
    // Puts the count at a full second, so the very next frame is the dispatch tick.
    s.game.fixedUpdataCount = 50;
    s.engine.StepFrame(kFrame);
    EXPECT_FALSE(bus.IsPerform);
    EXPECT_EQ(driver.npcState, NPCState::Walk);
    // A single node means that neither of the two BusOutPath points is driven again; the bus is
    // already out at the first stop.
    ASSERT_EQ(driver.pathNode.size(), 1u) << "straight on from the first stop";
    EXPECT_LT(BusLineScene::Distance(driver.pathNode.front(), s.Stop(1).transform().position()),
              1e-4f);
}

TEST(BusLine, TheDemonstrationNeedsABusAndAStop) {
    // One case lacks the bus and the other the stop. In both the preference must stay 0, so a
    // refused call does not use up the single run.
    for (const auto& [buses, stops] : {std::pair{0, 1}, std::pair{1, 0}}) {
        BusLineScene s(buses, stops);
        s.line->BusPerform();
        EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::FirstBusPerform), 0);
    }
}

TEST(BusLine, InitAndAddBusPutBusesInServiceInOrder) {
    BusLineScene s(3, 2);
    s.line->InitElectricVehicle(1);
    EXPECT_TRUE(s.line->IsHaveCar());
    EXPECT_FLOAT_EQ(s.Driver(0).meetWeight, 3.0f) << "S + 1";
    EXPECT_FALSE(s.BusAt(0).lockIcon->activeSelf());
    EXPECT_TRUE(s.BusAt(0).busModel->gameObject().activeSelf());
    for (int b = 1; b < 3; ++b) {
        EXPECT_FALSE(s.BusAt(b).unlock);
        EXPECT_FALSE(s.BusAt(b).busModel->gameObject().activeSelf()) << "locked: no model";
        EXPECT_TRUE(s.BusAt(b).lockIcon->activeSelf());
    }
    Vector3 next;
    // Hands the position out through its argument and returns whether a bus is left to add. Here
    // that is bus 1, the first one still locked.
    ASSERT_TRUE(s.line->GetNextCarPosition(next));
    EXPECT_LT(BusLineScene::Distance(next, s.BusAt(1).transform().position()), 1e-4f);

    // Returns the index of the bus put in service: 1, then 2, then -1 when none is left. The
    // refused call leaves carCount at 3.
    EXPECT_EQ(s.line->AddBus(), 1);
    EXPECT_TRUE(s.BusAt(1).busModel->gameObject().activeSelf());
    EXPECT_FALSE(s.BusAt(1).lockIcon->activeSelf());
    EXPECT_FLOAT_EQ(s.Driver(1).meetWeight, 3.0f);
    EXPECT_EQ(s.line->AddBus(), 2);
    EXPECT_FALSE(s.line->GetNextCarPosition(next)) << "none left to buy";
    EXPECT_EQ(s.line->AddBus(), -1);
    EXPECT_EQ(s.line->carCount, 3);
}

TEST(BusLine, ALineStartedWithoutBusesHasACarOnceOneIsAdded) {
    BusLineScene s(2, 1);
    // Starting with zero must not settle the answer for good: IsHaveCar has to follow a later
    // AddBus.
    s.line->InitElectricVehicle(0);
    EXPECT_FALSE(s.line->IsHaveCar());
    EXPECT_EQ(s.line->AddBus(), 0);
    EXPECT_TRUE(s.line->IsHaveCar());
}

TEST(BusLine, ALineHasACarOnlyWithABusInServiceSoNoFamilyWaitsForNone) {
    // What counts is a bus really in service, not the number asked for: asking for two on a line
    // that has none still gives false.
    const struct {
        const char* name;
        int buses, init, adds;
        bool haveCar;
    } cases[] = {
        {"no bus to add", 0, 0, 1, false},
        {"more asked for than there are", 0, 2, 0, false},
        {"one of two in service", 2, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BusLineScene s(c.buses, 1);
        s.line->InitElectricVehicle(c.init);
        for (int i = 0; i < c.adds; ++i)
            s.line->AddBus();
        EXPECT_EQ(s.line->IsHaveCar(), c.haveCar);
    }
}

TEST(BusLine, StopsAreFoundByRowAndTheWalkEndsBesideTheStop) {
    BusLineScene s(1, 2);
    // The stop's own index starts at 1, while Stop() counts from 0.
    EXPECT_EQ(s.Stop(0).index, 1);
    EXPECT_EQ(s.Stop(1).index, 2);
    EXPECT_EQ(s.line->GetBusStation(14012), &s.Stop(1));
    EXPECT_EQ(s.line->GetBusStation(14019), nullptr);
    EXPECT_EQ(CountConsole("找不到车站 14019"), 1);
    // This stop joins the tree after the line has started, so it stays without an owner.
    BusStation& later = BusLineScene::Child(*s.Stop(1).transform().parent(), "Late", {})
                            .gameObject()
                            .AddComponent<BusStation>();
    EXPECT_FALSE(later.electricVehicle) << "only the line numbers its stops, once";
    later.ActorArrivalBusStation(BusLineScene::MakeActor("Stray", later.transform().position()));
    EXPECT_EQ(CountConsole("BusStation 'Late' belongs to no bus line"), 1);
    EXPECT_TRUE(s.line->applyByBus.empty()) << "nobody waits for a stop without a number";

    BusStation& stop = s.Stop(0);
    const std::vector<Vector3> alone = stop.GetGotoBusStationPath();
    // Without a route of its own, the walk is just the point 1 m to the left of the stop.
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_LT(BusLineScene::Distance(alone[0], stop.transform().position() - Vector3{1, 0, 0}),
              1e-4f);
    engine::Transform& path = BusLineScene::Child(stop.transform(), "GotoBusStationPath", {});
    BusLineScene::Child(path, "P0", {3, 0, -1});
    BusLineScene::Child(path, "P1", {0, 0, 0});
    stop.gotoBusStationPath = &path;
    // The turn makes right() differ from the world x axis, so a fixed offset along x would fail.
    // It also swings the route's points round, which is why the expected position is read from the
    // child afterwards.
    stop.transform().set_rotation(engine::Quaternion::Euler(0, 90, 0));
    const std::vector<Vector3> walk = stop.GetGotoBusStationPath();
    // Two points go in and two come out: P1, which lies on the stop itself, gives way to the point
    // beside it.
    ASSERT_EQ(walk.size(), 2u);
    EXPECT_LT(BusLineScene::Distance(walk[0], path.GetChild(0)->position()), 1e-4f);
    EXPECT_LT(
        BusLineScene::Distance(walk[1], stop.transform().position() - stop.transform().right()),
        1e-4f);
}

TEST(BusLine, ALineWithoutBusesLogsOnceAndKeepsItsQueue) {
    BusLineScene s(0, 1);
    Actor& waiting = s.Queue(0);
    s.game.fixedUpdataCount = 0;
    // The condition is never true, so exactly 155 frames run. That covers three ticks, and the
    // message must still appear only once.
    s.FramesUntil([] { return false; }, 3 * 50 + 5);
    EXPECT_EQ(CountConsole("没车"), 1);
    EXPECT_EQ(s.line->applyByBus.size(), 1u);
    ASSERT_TRUE(waiting.emoji);
    EXPECT_TRUE(waiting.emoji->activeSelf()) << "the bus bubble stays up while he waits";
    EXPECT_EQ(waiting.emojiType, EmojiType::Bus);
}

TEST(BusLine, EachStopBubblesOnlyItsFirstWaitingCustomerOnceASecond) {
    BusLineScene s(0, 2);                     // no bus: everybody keeps waiting
    engine::Destroy(&s.canvas.gameObject());  // without a canvas each bubble asked for is a line
    // Lets the destruction of the canvas take effect before a customer arrives.
    s.engine.StepFrame(kFrame);
    for (const auto& [stop, name] : {std::pair{0, "FirstAtOne"}, std::pair{0, "SecondAtOne"},
                                     std::pair{0, "ThirdAtOne"}, std::pair{1, "FirstAtTwo"}})
        s.Stop(stop).ActorArrivalBusStation(
            BusLineScene::MakeActor(name, s.Stop(stop).transform().position()));
    s.game.fixedUpdataCount = 0;
    // 105 frames cover two ticks, hence two lines for the first customer of each stop and none for
    // those behind.
    s.FramesUntil([] { return false; }, 2 * 50 + 5);
    const struct {
        const char* name;
        int bubbles;
    } expected[] = {{"FirstAtOne", 2}, {"SecondAtOne", 0}, {"ThirdAtOne", 0}, {"FirstAtTwo", 2}};
    for (const auto& e : expected)
        EXPECT_EQ(CountConsole(std::string("'") + e.name + "': no scene canvas for a bubble"),
                  e.bubbles)
            << e.name;
}

TEST(BusLine, ALostDriverOrPassengerNeitherCrashesNorStallsTheLine) {
    enum class Lost { WalkingPassenger, SeatedPassenger, Driver };
    for (const Lost lost : {Lost::WalkingPassenger, Lost::SeatedPassenger, Lost::Driver}) {
        SCOPED_TRACE(static_cast<int>(lost));
        BusLineScene s(2, 1);
        // A bus without a driver does not come back, so that case needs a second one. In the
        // passenger cases the single bus has to free itself for the next customer.
        s.line->InitElectricVehicle(lost == Lost::Driver ? 2 : 1);
        s.line->SetProfit(10);
        Actor& first = s.Queue(0);
        // The first walks a long way round to the bus, so the bus waits at the stop.
        first.SetPath(first.transform().position() + Vector3{0, 0, 4}, true, false, false);
        // The detour runs 4 m out and 4 m back, leaving time to destroy the passenger before
        // boarding.
        first.SetPath(s.Stop(0).transform().position(), false, false, false);
        ASSERT_GT(s.FramesUntil([&] { return s.Driver(0).npcState == NPCState::Walk; }), 0);
        // Held in a Ref because the condition below tests it for null before each use.
        engine::Ref<Actor> second(s.Queue(0));
        const int before = s.game.wallet().money();
        switch (lost) {
            case Lost::WalkingPassenger:
                // An empty path means that the driver has reached the stop while the passenger is
                // still walking.
                ASSERT_GT(s.FramesUntil([&] { return s.Driver(0).pathNode.empty(); }), 0);
                engine::Destroy(&first.gameObject());
                break;
            case Lost::SeatedPassenger:
                ASSERT_GT(s.FramesUntil([&] {
                    return first.transform().parent() == &s.Driver(0).transform();
                }),
                          0);
                engine::Destroy(&first.gameObject());
                break;
            case Lost::Driver:
                engine::Destroy(&s.Driver(0).gameObject());
                break;
        }
        ASSERT_GT(s.FramesUntil(
                      [&] {
                          return second &&
                                 second->transform().parent() == s.factory.visitorCreatePoint.get();
                      },
                      4000),
                  0)
            << "the next customer still rides home";
        EXPECT_FALSE(s.BusAt(0).actor) << "no customer is left on a lost bus";
        // Only the second customer's ride pays; the one cut short adds nothing.
        EXPECT_EQ(s.game.wallet().money() - before, 10) << "one paid ride";
    }
}

}  // namespace
