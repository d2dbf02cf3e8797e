/*
 * Runs a Shipyard in a PortDockScene on simulated time and checks its cycle: a countdown ends in a
 * launch, shipCount rises, the ship moors at slot 0, and the next build waits for an open slot
 * without a ship. InitShipyard takes the build time in seconds and the number of open slots. The
 * tests then advance the clock and read the dock's use, madeTime and Docked(), which lists the
 * slots from 0 upward. Later tests cover ship templates, padlocks and camera views.
 */
#include "venues/disposal/shipyard.hpp"
#include "game/process_state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/venues/disposal/port_dock_scene.hpp"
#include "data/data_test_support.hpp"

namespace {

using data_test::CountConsole;

// Reads the object's own flag, so a child can count as shown while its parent is hidden.
bool Shown(const engine::GameObject& o) {
    return o.activeSelf();
}

// The stage of the half-built model shown alone, -1 for none, -2 for more than one.
int ShownStage(Shipyard& yard) {
    engine::Transform& stages = *yard.shipPartiallyPreparedProductsModel->transform().Find("Model");
    // The second active stage found turns the result into -2 and a third keeps it there, so
    // comparing with a stage number also proves that the other two are hidden.
    int shown = -1;
    for (int s = 0; s < 3; ++s)
        if (Shown(stages.GetChild(s)->gameObject())) shown = shown == -1 ? s : -2;
    return shown;
}

struct Tick {
    float left;
    int stage;
};

TEST(Shipyard, BuildsAShipInTwentySecondsAndGrowsThroughItsStagesOnTheSecondTicks) {
    PortDockScene s(1, 0);
    // An efficiency of 0.5 speeds the build up by half: 30 / (1 + 0.5) = 20 s.
    DirecotEffectData::directorEffect[DirecotEffectData::createShipEfficiency] = 0.5f;
    s.yard.Init();
    s.yard.InitShipyard(30, 1);
    std::vector<Tick> ticks;
    ProcessState::Current().perSecondUpdataAction += CallBack<>([&] {
        if (s.yard.shipCount == 0) ticks.push_back({s.dock().madeTime, ShownStage(s.yard)});
    });

    const float took = s.SecondsUntil([&] { return s.yard.shipCount == 1; }, 30);
    EXPECT_NEAR(took, 20, 2 * PortDockScene::kFrame);
    // The twentieth tick can coincide with the launch, when shipCount already reads 1, so only 19
    // are sure.
    ASSERT_GE(ticks.size(), 19u);
    // Each stage appears at the first tick at or below its share of the full time.
    const struct {
        int stage;
        float threshold;
    } stages[] = {{1, 19.8f}, {2, 9.9f}};
    // The thresholds are 0.66 and 0.33 of the 30 s asked for, so the time left has to count down
    // from 30, at 1.5 per second. Ticks near 21 and 19.5 then lie on either side of 19.8; a
    // countdown from 20 would already be near 19 after one second.
    for (const auto& c : stages) {
        std::size_t first = 0;
        while (first < ticks.size() && ticks[first].stage != c.stage)
            ++first;
        ASSERT_LT(first, ticks.size()) << "stage " << c.stage << " never shown alone";
        // The checks below read ticks[first - 1], which needs an earlier tick.
        ASSERT_GT(first, 0u);
        EXPECT_LE(ticks[first].left, c.threshold) << c.stage;
        EXPECT_GT(ticks[first - 1].left, c.threshold) << c.stage;
        EXPECT_EQ(ticks[first - 1].stage, c.stage - 1) << c.stage;
    }
    EXPECT_EQ(ticks.front().stage, 0);

    EXPECT_EQ(ShownStage(s.yard), -1) << "launched: every stage hidden";
    EXPECT_FALSE(Shown(*s.yard.shipPartiallyPreparedProductsModel));
    EXPECT_FALSE(Shown(s.dock().bar->gameObject()));
    EXPECT_EQ(s.dock().madeTime, ShipSeat::kIdle) << "the only slot is taken by the new ship";
    ASSERT_TRUE(s.dock().newShip);
    EXPECT_EQ(s.dock().newShip->name(), "Ship_1");
}

TEST(Shipyard, ANewShipEntersAtSlotZeroAfterTheDockedOnesMovedUpAndNoneLeavesMeanwhile) {
    PortDockScene s(2, 1);
    s.OpenSeats();
    s.yard.InitShipyard(5, 2);
    const auto launched = [&](int count) {
        return [&s, count] { return s.yard.shipCount == count; };
    };
    ASSERT_GT(s.SecondsUntil(launched(1), 6), 0);
    // A ship moors in 3 s, so Ship_1 is in place while the second 5 s build is still running.
    s.Seconds(3.1f);
    EXPECT_EQ(s.Docked(), "Ship_1,-");
    EXPECT_TRUE(s.dock().use[0]);

    ASSERT_GT(s.SecondsUntil(launched(2), 6), 0);
    EXPECT_EQ(s.Docked(), "-,Ship_1") << "the docked ship moved up at once";
    EXPECT_TRUE(ShipSeat::isInterchange);
    // Eight rounds of 0.25 s cover 2 s. The refusal outlasts the 1 s shift and goes with
    // isInterchange, which is clear again at 2.2 s.
    for (float t = 0; t < 1.9f; t += 0.25f) {
        EXPECT_FALSE(s.stand.ShipGotoBurySeatFromPort()) << t << " s into the shift";
        s.Seconds(0.25f);
    }
    EXPECT_EQ(s.yard.shipSeats->shipActor[1]->transform().position(),
              s.yard.builds[1].build->position())
        << "the shift takes 1 s";
    s.Seconds(0.2f);
    EXPECT_FALSE(ShipSeat::isInterchange);
    EXPECT_TRUE(s.stand.ShipGotoBurySeatFromPort()) << "slot 1's ship may leave now";
    // Now 3.7 s after the second launch, past the mooring of Ship_2. The dock was full until
    // Ship_1 left, so the next 5 s build is not done and slot 1 stays empty.
    s.Seconds(1.5f);
    EXPECT_EQ(s.Docked(), "Ship_2,-");
    EXPECT_EQ(s.dock().use, (std::vector<bool>{true, false}));
}

TEST(Shipyard, AFullDockKeepsTheYardIdleUntilTheStandTakesAShip) {
    PortDockScene s(1, 1);
    s.OpenSeats();
    s.yard.InitShipyard(1, 1);
    // Ten build times pass, enough for several launches if the yard did not wait for a slot.
    s.Seconds(10);
    EXPECT_EQ(s.yard.shipCount, 1);
    EXPECT_EQ(s.Docked(), "Ship_1");
    EXPECT_EQ(s.dock().madeTime, ShipSeat::kIdle);
    EXPECT_FALSE(Shown(s.dock().bar->gameObject()));

    ASSERT_TRUE(s.stand.ShipGotoBurySeatFromPort());
    EXPECT_GT(s.SecondsUntil([&] { return s.yard.shipCount == 2; }, 1.5f), 0)
        << "the freed slot starts the next ship";
}

// Open slots that are never filled, or two ships sharing one, leave the yard stuck.
TEST(Shipyard, EveryOpenSlotTakesItsOwnShipAndTheYardResumesAfterASecondSetUp) {
    const struct {
        const char* name;
        int setUps;
        float makeTime;  // below the 3 s a ship needs to moor, the next one is done before it
    } cases[] = {
        {"ships done while the last is still mooring", 1, 1},
        {"the dock set up twice", 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PortDockScene s(3, 3);
        s.OpenSeats();
        for (int k = 0; k < c.setUps; ++k)
            s.yard.InitShipyard(c.makeTime, 3);
        // 16 s and 48 s: three builds take 3 s or 15 s, and the rest covers the mooring and the
        // shifts.
        s.Seconds(8 * c.makeTime + 8);
        // Each launch pushes the docked ships one slot up, so the oldest ends in the highest slot.
        EXPECT_EQ(s.Docked(), "Ship_3,Ship_2,Ship_1");
        EXPECT_EQ(s.dock().use, (std::vector<bool>{true, true, true}));
        EXPECT_EQ(s.dock().madeTime, ShipSeat::kIdle);

        ASSERT_TRUE(s.stand.ShipGotoBurySeatFromPort());
        s.Seconds(2 * c.makeTime + 4);
        EXPECT_EQ(s.Docked(), "Ship_4,Ship_2,Ship_1") << "Ship_3 left slot 0, the yard built again";
    }
}

// A ship destroyed elsewhere (another handler, a scene reload) gives its slot back.
TEST(Shipyard, ASlotWhoseShipWasDestroyedFreesAndTheYardBuildsAgain) {
    const struct {
        const char* name;
        int slots;
        float afterLaunch;  // seconds from the last launch to the loss; a ship moors in 3 s
        const char* lost;
        const char* docked;  // once the yard has built again
    } cases[] = {
        {"a docked ship", 1, 3.5f, "Ship_1", "Ship_2"},
        {"a ship on its way into slot 0", 1, 1, "Ship_1", "Ship_2"},
        {"the ship moved up to slot 1", 2, 3.5f, "Ship_1", "Ship_3,Ship_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PortDockScene s(c.slots, 0);
        s.yard.InitShipyard(1, c.slots);
        // When the count reaches the number of slots, the last ship has only just launched, so
        // afterLaunch decides whether it is moored (3.5 s) or still under way (1 s).
        ASSERT_GT(s.SecondsUntil([&] { return s.yard.shipCount == c.slots; }, 10), 0);
        s.Seconds(c.afterLaunch);
        engine::GameObject* lost = engine::GameObject::Find(c.lost);
        ASSERT_TRUE(lost);
        engine::Destroy(lost);
        EXPECT_GT(s.SecondsUntil([&] { return s.yard.shipCount == c.slots + 1; }, 3), 0)
            << "the freed slot starts the next ship";
        // The replacement needs 3 s to moor. With two slots it also pushes Ship_2 from slot 0 to
        // the freed slot 1, hence Ship_3,Ship_2.
        s.Seconds(5);
        EXPECT_EQ(s.Docked(), c.docked);
    }
}

TEST(Shipyard, ALevelWithoutItsOwnTemplateLaunchesTheFirstLevelsShip) {
    const struct {
        int level;
        const char* template_;
    } cases[] = {{1, "Mark_1"}, {2, "Mark_1"}, {3, "Mark_3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PortDockScene s(1, 0, 3);
        for (int level : {1, 3})
            PortDockScene::Child(s.yard.shipModel[level - 1]->transform(),
                                 "Mark_" + std::to_string(level), {});
        // Level n uses shipModel[n - 1]. Clearing index 1 leaves level 2 without a template, so
        // its ship has to carry Mark_1 from index 0, while level 3 still gets its own.
        s.yard.shipModel[1] = nullptr;
        s.yard.scnenCurLevel = c.level;
        s.yard.InitShipyard(1, 1);
        ASSERT_GT(s.SecondsUntil([&] { return s.yard.shipCount == 1; }, 2), 0);
        ASSERT_TRUE(s.dock().newShip);
        EXPECT_NE(s.dock().newShip->transform().Find(c.template_), nullptr);
    }
}

TEST(Shipyard, AShipWithoutItsActorFreesTheSlotItWasMooringAt) {
    PortDockScene s(1, 0);
    engine::Destroy(s.yard.shipModel[0]->GetComponent<Actor>());
    s.yard.InitShipyard(1, 1);
    // 1 s build, 3 s mooring and 0.2 s to spare. The next launch is due at about 5 s, so newShip
    // is still empty here.
    s.Seconds(4.2f);
    EXPECT_EQ(CountConsole("has no Actor; slot 0 freed"), 1);
    EXPECT_EQ(s.dock().use, std::vector<bool>{false});
    EXPECT_EQ(s.yard.shipSeats->newShip.get(), nullptr);
    EXPECT_GT(s.SecondsUntil([&] { return s.yard.shipCount == 2; }, 1.5f), 0)
        << "the freed slot starts the next ship";
}

TEST(Shipyard, OpeningSlotsFollowsTheCountAndASlotWithoutPadlockIsLogged) {
    PortDockScene s(3, 0);
    engine::Destroy(&s.yard.builds[2].build->Find("Lock")->gameObject());
    s.engine.StepFrame(PortDockScene::kFrame);
    s.yard.InitShipyard(1, 1);
    EXPECT_EQ(s.dock().unlock, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Shown(s.yard.builds[0].build->Find("Lock/Mask")->gameObject()));
    EXPECT_TRUE(Shown(s.yard.builds[1].build->Find("Lock/Mask")->gameObject()));
    // Slots 1 and 2 open in turn; the third call finds none closed and must leave the three flags
    // as they are.
    s.yard.AddShipSeat(false);
    s.yard.AddShipSeat(false);
    s.yard.AddShipSeat(false);
    EXPECT_EQ(s.dock().unlock, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(Shown(s.yard.builds[1].build->Find("Lock/Mask")->gameObject()));
    EXPECT_EQ(CountConsole("寻找不到log"), 1);
}

TEST(Shipyard, CameraViewsOfTheYardAndItsUnits) {
    PortDockScene s(1, 0);
    PortDockScene::Child(s.yard.transform(), "CenterPoint", {3, 0, 4});
    s.yard.centerPoint = s.yard.transform().Find("CenterPoint");
    EventProbe probe;
    probe.Listen();
    const std::vector<std::string> none;
    const struct {
        int unitKey, mode;
        engine::Vector3 target;
        float size;
        bool result;
        std::vector<std::string> arrival;
    } cases[] = {
        {2402, 0, {53, 20, -23}, 15, true, none},
        {2402, 1, {58, 20, -27}, 18, true, {"look 3,4", "select 24,24021"}},
        {2401, 24012, {60, 20, -20}, 15, true, none},
        {2401, 1, {64, 20, -28}, 18, true, {"look 3,4", "select 24,24011"}},
        {24, 0, {53, 20, -23}, 32, true, none},
        {24, 1, {53, 20, -23}, 32, true, {"look 3,4", "select 24,24"}},
        {24, -1, {53, 20, -23}, 20, true, none},
        {24, 2, {0, 0, 0}, 13, false, none},
        {2403, 0, {0, 0, 0}, 13, false, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unitKey) + "/" + std::to_string(c.mode));
        // Start values that no row expects, so a call that leaves target or size unwritten is
        // caught, even where the result is false.
        engine::Vector3 target{9, 9, 9};
        float size = 0;
        CallBack<> finish;
        probe.seen.clear();
        EXPECT_EQ(s.yard.TryGetCameraPosition(c.unitKey, c.mode, target, size, finish), c.result);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(size, c.size);
        // Stands in for the camera's arrival: with mode 1 the callback looks at CenterPoint, x 3
        // and z 4, and selects a unit. The other rows expect no event at all.
        if (finish) finish();
        EXPECT_EQ(probe.seen, c.arrival);
    }
    EXPECT_EQ(CountConsole("找到相机的偏移位置"), 2);
    probe.StopListening();
}

}  // namespace
