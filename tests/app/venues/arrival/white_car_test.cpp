/*
 * Runs a WhiteCar venue through whole rides in a small scene built by hand and checks the results:
 * car state, the queue, who is parented to whom, payments, log lines, and camera and tip
 * positions. ShuttleScene builds the cars and paths with every car still locked, and opening them
 * is left to the tests. Ask then sends a leader to the venue, and FramesUntil steps the engine
 * until a condition holds, so a ride advances only as frames are stepped. Charges, bonuses and car
 * types are set before the leader asks. The bonuses, console, tally and pop-up hook are static, so
 * they are cleared around the scenes and cases that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "app/start_up.hpp"
#include "app/wallet_fixture.hpp"
#include "engine/animator.hpp"
#include "engine/log.hpp"
#include "framework/effect_manager.hpp"
#include "game/process_state.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/visit_tally.hpp"

namespace {

using engine::Vector3;

constexpr float kFrame = 0.02f;  // one fixed step per frame: 50 make the one-second tick
const Vector3 kDropOff{0, 0, 30};
const Vector3 kWalkEnd{-20, 0, 10};

// A shuttle venue with `cars` cars side by side along +x, facing +z, and its three paths: 0 on foot
// to (-20, 0, 10), 1 the drive to the drop-off at (0, 0, 30), 2 the drive back.
struct ShuttleScene : WalletScene {
    // These initialisers run before the constructor body, so the factory and the canvas already
    // exist when StartUpGame is called.
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    SceneCanvas& canvas = engine::GameObject::Create("Canvas").AddComponent<SceneCanvas>();
    WhiteCar* venue = nullptr;

    explicit ShuttleScene(int cars) {
        StartUpGame();
        game.context().newbieGuide = false;
        // Both speeds are static and are set again for each scene; the frame limits in the tests
        // count on rides taking the same time.
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        // Starts with no bonuses, so a ride pays its plain charge unless a test fills
        // directorEffect afterwards.
        DirecotEffectData::Init({});
        // Drops the lines logged during start-up, so that a test counting console lines sees just
        // those of its own scene.
        engine::Logger::ClearConsole();
        // A leader who has been set down becomes a child of this point, which is how the tests
        // recognise the end of his ride.
        factory.visitorCreatePoint = &engine::GameObject::Create("VisitorCreatePoint").transform();

        engine::GameObject& object = engine::GameObject::Create("WhiteCar");
        engine::Transform& row = Child(object.transform(), "Bus", {0, 0, 0});
        // A car is a fixed spot holding a body that drives and a lock icon. Three cars stand at x
        // = 0, 3 and 6. Because the spot stays behind when the body leaves, comparing the driver's
        // position with the spot tells whether the car is home.
        for (int c = 0; c < cars; ++c) {
            engine::Transform& spot = Child(row, "Car_" + std::to_string(c + 1), {3.0f * c, 0, 0});
            engine::Transform& body = Child(spot, "Bus", {0, 0, 0});
            Child(body, "Car_Minibus_1", {0, 0, 0});
            engine::Transform& seats = Child(body, "BusSeat", {0, 0, 0});
            for (int s = 0; s < 3; ++s)
                Child(seats, "Seat_" + std::to_string(s), {0, 0.5f, 1.0f * s});
            Child(spot, "BusLock", {0, 2.5f, 0});
            body.gameObject().AddComponent<engine::BoxCollider>();
            body.gameObject().AddComponent<NPC>();
            spot.gameObject().AddComponent<Bus>();
        }
        // The group and its routes have no offset, so the local points are also world positions
        // and can be compared directly with kDropOff and kWalkEnd.
        engine::Transform& paths = Child(object.transform(), "Path", {0, 0, 0});
        Route(paths, "Path_0", {{-10, 0, 5}, kWalkEnd});
        Route(paths, "Path_1", {{0, 0, 20}, kDropOff});
        Route(paths, "Path_2", {{0, 0, 20}});
        venue = &object.AddComponent<WhiteCar>();
        // Paths are chosen by index, so they are added in child order: entry 0 is Path_0, entry 1
        // is Path_1, entry 2 is Path_2. The list is complete before Init runs.
        for (int i = 0; i < paths.childCount(); ++i)
            venue->actorPath.emplace_back(*paths.GetChild(i));
        venue->Init();
        engine.StepFrame(kFrame);
    }
    // This body runs before the base class is torn down, so the per-second callbacks are gone
    // while the scene still exists, and bonuses set by one case cannot raise the fares of the
    // next.
    ~ShuttleScene() {
        ProcessState::Current().perSecondUpdataAction = nullptr;
        DirecotEffectData::directorEffect.clear();
    }

    static engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                    Vector3 local) {
        engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
        t.set_localPosition(local);
        return t;
    }
    static void Route(engine::Transform& group, const char* name,
                      const std::vector<Vector3>& points) {
        engine::Transform& route = Child(group, name, {0, 0, 0});
        for (std::size_t i = 0; i < points.size(); ++i)
            Child(route, "P" + std::to_string(i), points[i]);
    }
    Bus& Car(int i) const { return *venue->buses[static_cast<std::size_t>(i)]; }
    NPC& Driver(int i) const { return *Car(i).driver; }

    // A leader with `family` members standing south of the cars, asking for a ride.
    Actor& Ask(int family = 0, bool vip = false) {
        Actor& leader = MakeActor("Customer", {-5, 0, -5});
        if (vip) leader.actorType = ActorType::VipVisitor;
        for (int k = 0; k < family; ++k)
            leader.actorModel.familys.emplace_back(&MakeActor("Member", {-5, 0, -6}));
        // The request comes last, so the leader already has his type and his whole family when the
        // venue first sees him.
        venue->ApplyDriveCar(leader);
        return leader;
    }
    static Actor& MakeActor(const std::string& name, Vector3 at) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().set_position(at);
        return object.AddComponent<Actor>();
    }
    // Steps first and asks afterwards, so the result is at least 1 even if the condition held
    // already. Returns -1 when the limit runs out, which is why callers check for a value above 0.
    // The default of 3000 frames is one minute at 0.02 s each.
    template <class F>
    int FramesUntil(F done, int limit = 3000) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.StepFrame(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
    // Lists the earnings in the order they were sent, as item and amount: 187 on
    // crematorium_white_car reads "crematorium_white_car:187". Events of other kinds are skipped,
    // and a fraction in the amount is cut off.
    static std::vector<std::string> Payments() {
        std::vector<std::string> paid;
        for (const GameGAEvent::Sent& sent : GameGAEvent::SentEvents())
            if (sent.kind == "Earn")
                paid.push_back(sent.itemId + ":" + std::to_string(static_cast<int>(sent.amount)));
        return paid;
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Boarding shows as a change of parent: a passenger hangs under the driver's transform and so
    // moves with the car.
    bool Riding(const Actor& leader, int car) const {
        return leader.transform().parent() == &Driver(car).transform();
    }
};

// Three cars with two opened cover both sides of the boundary. An open car shows its model, hides
// its lock and gives its driver a meetWeight counted from 1; the locked third car keeps weight 0.
TEST(WhiteCar, AddCarOpensTheCarsInOrderAndEveryDriverTakesPartInTheGiveWay) {
    ShuttleScene s(3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(s.Car(c).busModel->gameObject().activeSelf()) << "hidden while locked";
        EXPECT_FALSE(s.Driver(c).gameObject().GetComponent<engine::BoxCollider>()->enabled());
    }
    EXPECT_FALSE(s.venue->unlock);
    s.venue->InitWhiteCar(2);
    EXPECT_TRUE(s.venue->unlock);
    const struct {
        bool open;
        float weight;
    } cars[] = {{true, 1}, {true, 2}, {false, 0}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE("car " + std::to_string(c));
        EXPECT_EQ(s.Car(c).unlock, cars[c].open);
        EXPECT_EQ(s.Car(c).busModel->gameObject().activeSelf(), cars[c].open);
        EXPECT_EQ(s.Car(c).lockIcon->activeSelf(), !cars[c].open);
        EXPECT_FLOAT_EQ(s.Driver(c).meetWeight, cars[c].weight);
    }
    // Init hides locked cars, so calling it again checks that a car opened earlier is not hidden a
    // second time.
    s.venue->Init();
    EXPECT_TRUE(s.Car(1).busModel->gameObject().activeSelf()) << "a second set-up keeps them";
}

// Three requests for two cars: the first two leave a second apart, and the third has to wait until
// the first car has made the full trip.
TEST(WhiteCar, OneRideStartsPerSecondInQueueOrderAndEachPaysItsFareOnce) {
    ShuttleScene s(2);
    s.venue->InitWhiteCar(2);
    s.venue->whiteCarCharge = 10;
    Actor& first = s.Ask(1);
    Actor& second = s.Ask();
    Actor& third = s.Ask();
    // Restarts the step count so the wait for the first tick begins here; a tick takes 50 steps,
    // and the limit of 60 leaves ten to spare.
    s.game.fixedUpdataCount = 0;

    ASSERT_GT(s.FramesUntil([&] { return s.Car(0).actor.get() == &first; }, 60), 0);
    EXPECT_FALSE(s.Car(1).actor) << "one ride per second";
    const int gap = s.FramesUntil([&] { return s.Car(1).actor.get() == &second; }, 60);
    // One second is 50 frames of 0.02 s, and the tolerance of 0.03 lets the gap be one frame off
    // in either direction.
    EXPECT_NEAR(gap * kFrame, 1.0f, 0.03f);
    ASSERT_EQ(s.venue->actorQueue.size(), 1u);
    EXPECT_EQ(s.venue->actorQueue.front().get(), &third) << "both cars out: it waits";

    ASSERT_GT(s.FramesUntil([&] { return s.Riding(first, 0); }), 0);
    EXPECT_TRUE(s.Riding(*first.actorModel.familys[0], 0)) << "the family rides along";
    // The payment is what ends this wait, so the next two checks show that in that same frame the
    // car is at the drop-off and the leader has already been handed over.
    ASSERT_GT(s.FramesUntil([&] { return !s.Payments().empty(); }), 0);
    EXPECT_LT(ShuttleScene::Distance(s.Driver(0).transform().position(), kDropOff), 0.5f);
    EXPECT_EQ(first.transform().parent(), s.factory.visitorCreatePoint.get()) << "set down";

    // The first car left a second before the other and is back first. Its driver must be on the
    // spot when the third leader is assigned, so a car still on its way home is not given a new
    // ride.
    ASSERT_GT(s.FramesUntil([&] { return s.Car(0).actor.get() == &third; }), 0)
        << "the first car back takes the third";
    EXPECT_LT(
        ShuttleScene::Distance(s.Driver(0).transform().position(), s.Car(0).transform().position()),
        1e-3f);
    // Waits until both cars are empty and idle, so a second payment sent late on the way back
    // would still show up in the list below.
    ASSERT_GT(s.FramesUntil([&] {
        return !s.Car(0).actor && !s.Car(1).actor && s.Driver(0).npcState == NPCState::Idle &&
               s.Driver(1).npcState == NPCState::Idle;
    }),
              0);
    EXPECT_EQ(s.Payments(), (std::vector<std::string>(3, "crematorium_white_car:10")));
}

// The fare, and the ride counted for the report by the vehicle's form (a carriage ride is no
// shuttle ride, although both pay on the shuttle's channel), a free one as paid nothing.
TEST(WhiteCar, TheFareAddsTheBonusesOfItsFormAndVipsPayOnTheirChannel) {
    const struct {
        const char* name;
        WhiteCarType type;
        bool vip;
        int base;
        int shown;         // the income pop-up
        std::string paid;  // the earning reported, none for 0
        const char* countedAs;
    } cases[] = {
        {"buggy: own and shuttle-wide", WhiteCarType::Normal, false, 100, 187,
         "crematorium_white_car:187", VisitTally::Shuttle},
        {"carriage: its own alone", WhiteCarType::Carriage, false, 100, 162,
         "crematorium_white_car:162", VisitTally::Carriage},
        {"a VIP", WhiteCarType::Normal, true, 10, 18, "vip_crematorium_white_car:18",
         VisitTally::Shuttle},
        {"a fare of 0 still drives and is paid as 0", WhiteCarType::Normal, false, 0, 0, "",
         VisitTally::Shuttle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShuttleScene s(1);
        // The tally is static and would otherwise still hold the ride of the previous case, while
        // exactly one is expected below.
        VisitTally::Clear();
        std::vector<int> shown;
        EffectManager::Instance();
        EffectManager::showIncomeOnHud = [&shown](Vector3, int amount, bool) {
            shown.push_back(amount);
        };
        // Halves, quarters and eighths are exact in binary, so the expected whole numbers do not
        // depend on float rounding.
        DirecotEffectData::directorEffect[DirecotEffectData::buggyIncome] = 0.5f;
        DirecotEffectData::directorEffect[DirecotEffectData::WhiteCarAllIncome] = 0.25f;
        DirecotEffectData::directorEffect[DirecotEffectData::carriageIncome] = 0.5f;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = 0.125f;
        s.venue->whiteCarType = c.type;
        s.venue->whiteCarCharge = c.base;
        s.venue->AddCar();
        Actor& leader = s.Ask(0, c.vip);
        ASSERT_GT(s.FramesUntil([&] { return s.Riding(leader, 0); }), 0);
        // The leader is already riding here, so a different parent can only mean that he has left
        // the car.
        ASSERT_GT(
            s.FramesUntil([&] { return leader.transform().parent() != &s.Driver(0).transform(); }),
            0)
            << "set down at the drop-off";
        ASSERT_GT(s.FramesUntil([&] { return s.Driver(0).npcState == NPCState::Idle; }), 0);
        // The hook holds a reference to the local list, so it is removed before that list goes out
        // of scope.
        EffectManager::showIncomeOnHud = nullptr;
        EXPECT_EQ(shown, std::vector<int>{c.shown});
        const std::vector<std::string> once =
            c.paid.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.paid};
        EXPECT_EQ(s.Payments(), once);
        EXPECT_EQ(s.venue->Charge(), c.base) << "the estimate has no bonuses";
        const VisitCounts& counted = VisitTally::Counts();
        EXPECT_EQ(counted.served, (std::map<std::string, long long>{{c.countedAs, 1}}));
        // A free ride sends no earning but is still counted as served, and it adds one entry to
        // paidZero.
        EXPECT_EQ(counted.paidZero.size(), c.paid.empty() ? 1u : 0u);
    }
}

// A venue counts as closed in two ways. With IsLock set, even AddCar leaves the venue and its car
// locked; without it, the venue stays locked as long as no car has been added. In both cases
// nobody is queued, and the leader and the family member each get a path ending at (-20, 0, 10).
TEST(WhiteCar, AClosedVenueSendsTheFamilyWalkingPastItToTheParkingLot) {
    const struct {
        const char* name;
        bool isLock;
        int cars;
    } cases[] = {{"closed in this scene", true, 1}, {"no car opened yet", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShuttleScene s(1);
        s.venue->IsLock = c.isLock;
        for (int i = 0; i < c.cars; ++i)
            s.venue->AddCar();
        EXPECT_FALSE(s.venue->unlock);
        EXPECT_EQ(s.Car(0).unlock, false);
        Actor& leader = s.Ask(1);
        EXPECT_TRUE(s.venue->actorQueue.empty());
        ASSERT_GT(s.FramesUntil([&] { return !leader.PathZero(); }, 5), 0);
        EXPECT_LT(ShuttleScene::Distance(leader.pathNode.back(), kWalkEnd), 1e-4f);
        const Actor& member = *leader.actorModel.familys[0];
        ASSERT_FALSE(member.PathZero());
        EXPECT_LT(ShuttleScene::Distance(member.pathNode.back(), kWalkEnd), 1e-4f);
    }
}

// A venue that is open but busy must keep the leader, unlike a closed one, which sends him off on
// foot.
TEST(WhiteCar, ALeaderWithNoFreeCarWaitsInTheQueueUntilARideTakesHim) {
    ShuttleScene s(1);
    s.venue->AddCar();
    Actor& other = ShuttleScene::MakeActor("Other", {0, 0, 0});
    // The car is made to look busy by hand, with a passenger and a walking driver. Both are reset
    // together further down to make it free again.
    s.Car(0).actor = &other;  // out on a long ride
    s.Driver(0).npcState = NPCState::Walk;
    Actor& leader = s.Ask();
    // The condition is never true, so this just lets 3000 frames pass, which is sixty chances for
    // the tick to hand out a car.
    s.FramesUntil([] { return false; }, 60 * 50);
    ASSERT_EQ(s.venue->actorQueue.size(), 1u) << "still waiting after a minute";
    EXPECT_TRUE(leader.PathZero()) << "not sent on foot";

    s.Car(0).actor = nullptr;
    s.Driver(0).npcState = NPCState::Idle;
    // The tick can be up to 50 frames away, depending on where the count stands; one frame is
    // added as margin.
    EXPECT_GT(s.FramesUntil([&] { return s.Car(0).actor.get() == &leader; }, 51), 0)
        << "the car back takes him within the second";
    EXPECT_TRUE(s.venue->actorQueue.empty());
}

// Offsets are relative to cameraOffsetPoint. Unit 15 gets the same view as 21 with 21011, and
// neither is remembered. The z offsets 19.156 and 19.16 differ by 0.004, well above the tolerance
// of 1e-4, so mixing up those rows would fail.
TEST(WhiteCar, CameraViewsFollowTheTableAndOnlyTheVenueAndUnitViewsAreRemembered) {
    ShuttleScene s(1);
    engine::Transform& anchor = ShuttleScene::Child(s.venue->transform(), "CameraPoint", {4, 0, 2});
    s.venue->cameraOffsetPoint = &anchor;
    const Vector3 o = anchor.position();
    const struct {
        int unitKey, dataid;
        Vector3 target;
        float size;
        bool guide, remembered;
    } views[] = {
        {21, CameraView::Overview, o + Vector3{-17.72f, 20, 17.16f}, 25, false, true},
        {21, CameraView::Guide, o + Vector3{-17.72f, 20, 17.16f}, 25, true, true},
        {21, 21011, o + Vector3{-19.72f, 20, 19.156f}, 23, false, false},
        {2101, CameraView::Guide, o + Vector3{-11.72f, 20, 11.16f}, 24, true, true},
        {2102, 21021, o + Vector3{-19.72f, 20, 19.16f}, 18, false, true},
        {15, CameraView::Overview, o + Vector3{-19.72f, 20, 19.156f}, 23, false, false},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(std::to_string(v.unitKey) + "/" + std::to_string(v.dataid));
        // The first two rows share one target, so without this reset the second would pass on the
        // position left by the first.
        s.venue->lastTargetPosition = {};
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        ASSERT_TRUE(s.venue->TryGetCameraPosition(v.unitKey, v.dataid, target, size, finish));
        EXPECT_LT(ShuttleScene::Distance(target, v.target), 1e-4f);
        EXPECT_FLOAT_EQ(size, v.size);
        // Only the guide views hand back a callback to run when the camera arrives.
        EXPECT_EQ(static_cast<bool>(finish), v.guide);
        EXPECT_EQ(ShuttleScene::Distance(s.venue->lastTargetPosition, target) < 1e-4f,
                  v.remembered);
        Vector3 back;
        // The back view returns whatever was remembered last. After a view that is not remembered,
        // that is still the zero position set at the top of the loop.
        ASSERT_TRUE(s.venue->TryGetCameraPosition(21, CameraView::Back, back, size, finish));
        EXPECT_LT(ShuttleScene::Distance(back, s.venue->lastTargetPosition), 1e-4f);
        EXPECT_FLOAT_EQ(size, CameraView::BackViewSize);
    }
}

TEST(WhiteCar, UpgradeEffectsShowAtTheirItemsAndTheCarTipAtTheFirstCarStillLocked) {
    ShuttleScene s(1);
    engine::Transform& row = ShuttleScene::Child(s.venue->transform(), "Row", {1, 0, 0});
    for (int c = 0; c < 3; ++c) {
        engine::Transform& place =
            ShuttleScene::Child(row, "Place_" + std::to_string(c), {2.0f * c, 0, 0});
        // The lock of the first place is off, as if that car were open. The places stand at x = 1,
        // 3 and 5 in the world, so the first one still locked is at 3.
        ShuttleScene::Child(place, "Lock", {}).gameObject().SetActive(c > 0);
    }
    engine::Transform& fare = ShuttleScene::Child(s.venue->transform(), "Fare", {0, 0, 7});
    // Ties each upgrade id to the item where its effect appears; 21031 is left out on purpose to
    // cover an id with no item.
    s.venue->buildIds = {{&row, 21011}, {&fare, 21021}};

    const struct {
        int unitId, dataId;
        bool fx, tip;
        Vector3 fxAt, tipAt;
    } cases[] = {
        {2101, 21011, true, true, {1, 0, 0}, {3, 0, 0}},
        {2102, 21021, true, false, {0, 0, 7}, {}},
        {2101, 21031, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataId);
        // Starts from a position that no case expects, so a match has to come from the call
        // itself.
        Vector3 at{9, 9, 9};
        EXPECT_EQ(s.venue->TryGetUpgradeFxPosition(c.dataId, at), c.fx);
        if (c.fx) {
            EXPECT_LT(ShuttleScene::Distance(at, c.fxAt), 1e-4f);
        }
        EXPECT_EQ(s.venue->TryGetTipPosition(c.unitId, c.dataId, at), c.tip);
        if (c.tip) {
            EXPECT_LT(ShuttleScene::Distance(at, c.tipAt), 1e-4f);
        }
    }
    // Switches off the two remaining locks, leaving no car for the tip to point at.
    for (int c = 1; c < 3; ++c)
        row.GetChild(c)->GetChild(0)->gameObject().SetActive(false);
    Vector3 at;
    EXPECT_FALSE(s.venue->TryGetTipPosition(2101, 21011, at)) << "every car open: no tip";
}

// An animator with the looping states "Idle" and "Walk", entering "Idle".
engine::Animator& AddIdleWalkAnimator(engine::Transform& part) {
    engine::AnimatorController controller;
    controller.defaultState = "Idle";
    for (const auto& [name, length] : {std::pair{"Idle", 2.0f}, std::pair{"Walk", 1.0f}}) {
        engine::AnimatorState& state = controller.states.emplace_back();
        state.name = name;
        state.length = length;
        state.loop = true;
    }
    engine::Animator& animator = part.gameObject().AddComponent<engine::Animator>();
    animator.SetController(std::move(controller));
    return animator;
}

// The same parts are added to a carriage and to a bus. The bus must not set them all walking,
// which shows that busType decides and not the mere presence of horses and riders.
TEST(WhiteCar, ACarriagesHorsesRidersAndShownModelWalkWhileItDrivesAndRestOtherwise) {
    for (const BusType type : {BusType::Carrow, BusType::Bus}) {
        const bool carriage = type == BusType::Carrow;
        SCOPED_TRACE(carriage ? "carriage" : "bus");
        ShuttleScene s(1);
        engine::Transform& body = *s.Car(0).busModel;
        engine::Transform& horses = ShuttleScene::Child(body, "horse", {});
        engine::Transform& riders = ShuttleScene::Child(body, "rider", {});
        engine::Transform& models = ShuttleScene::Child(body, "Carrow", {});
        std::vector<engine::Animator*> horse, moving;
        for (const char* side : {"Carrow_Left", "Carrow_Right"})
            horse.push_back(&AddIdleWalkAnimator(ShuttleScene::Child(horses, side, {})));
        moving = horse;
        for (int r = 0; r < 2; ++r)
            moving.push_back(
                &AddIdleWalkAnimator(ShuttleScene::Child(riders, "R" + std::to_string(r), {})));
        engine::Transform& levelOne = ShuttleScene::Child(models, "Model_1", {});
        AddIdleWalkAnimator(levelOne);
        // Its animator is left out of the list of moving parts, since only the model being shown
        // is expected to walk.
        levelOne.gameObject().SetActive(false);  // the level-2 model shows
        moving.push_back(&AddIdleWalkAnimator(ShuttleScene::Child(models, "Model_2", {})));
        s.Car(0).busType = type;
        const auto all = [&](const char* state) {
            for (const engine::Animator* a : moving)
                if (a->currentState() != state) return false;
            return true;
        };

        s.venue->AddCar();
        if (carriage) {
            for (const engine::Animator* a : horse)
                EXPECT_GT(a->normalizedTime(), 0)
                    << "a horse rests from a random point of its clip";
            // Different starting points keep the two horses from moving in step.
            EXPECT_NE(horse[0]->normalizedTime(), horse[1]->normalizedTime());
        }
        Actor& leader = s.Ask();
        ASSERT_GT(s.FramesUntil([&] { return s.Riding(leader, 0); }), 0);
        s.engine.StepFrame(kFrame);
        EXPECT_EQ(all("Walk"), carriage) << "driving out";
        ASSERT_GT(
            s.FramesUntil([&] { return leader.transform().parent() != &s.Driver(0).transform(); }),
            0);
        EXPECT_TRUE(all("Idle")) << "at the drop-off";
        // The driver's path is empty during the stop, so a path with nodes again marks the start
        // of the way back.
        ASSERT_GT(s.FramesUntil([&] { return !s.Driver(0).pathNode.empty(); }), 0);
        EXPECT_EQ(all("Walk"), carriage) << "driving back";
        const Vector3 spot = s.Car(0).transform().position();
        // One node left, and that node is the car's own spot: this picks out the final leg, where
        // the animation already rests although the car is still moving.
        ASSERT_GT(s.FramesUntil([&] {
            const auto& path = s.Driver(0).pathNode;
            return path.size() == 1 && ShuttleScene::Distance(path.back(), spot) < 1e-4f;
        }),
                  0);
        EXPECT_TRUE(all("Idle")) << "the last leg into the spot";
        ASSERT_GT(s.FramesUntil([&] { return s.Driver(0).npcState == NPCState::Idle; }), 0);
        EXPECT_TRUE(all("Idle")) << "parked";
        EXPECT_FALSE(engine::Logger::ConsoleContains("carriage needs", engine::LogLevel::Warning));
    }
}

// The fixture's cars have no horse or rider parts, so switching the type is enough to set up the
// case.
TEST(WhiteCar, ACarriageWithoutItsHorsesAndRidersRidesAllTheSameWithOneLogLine) {
    ShuttleScene s(1);
    s.Car(0).busType = BusType::Carrow;
    s.venue->whiteCarCharge = 5;
    s.venue->AddCar();
    Actor& leader = s.Ask();
    // Before the ride the driver is idle and the leader is not on board either, so the payment is
    // needed to tell the finished ride from one not yet begun.
    ASSERT_GT(s.FramesUntil([&] {
        return s.Driver(0).npcState == NPCState::Idle &&
               leader.transform().parent() != &s.Driver(0).transform() && !s.Payments().empty();
    }),
              0);
    EXPECT_EQ(s.Payments(), std::vector<std::string>{"crematorium_white_car:5"});
    const auto& lines = engine::Logger::Console();
    // The animation changes several times during a ride, yet the missing parts may be reported
    // only once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                                return line.text.find("a carriage needs two horses") !=
                                       std::string::npos;
                            }),
              1);
}

}  // namespace
