/*
 * Plays out the road outside the venue in a small simulated world and checks where cars, prices,
 * moods and saved counters end up. A fixture builds the world afresh, wires its components
 * together, runs one frame so that they start, and then hands control to the test. Ordinary cars
 * enter through ApplyHightWay with false and join a queue that is worked on one-second ticks; a
 * VIP car enters with true and is kept apart in vipActor. Tests move time on by frames or by whole
 * ticks and then read the road, the parking lot, the ads, the news feed and the preferences.
 * Several of these are process-wide statics, so the fixture resets them both when it is built and
 * when it is destroyed.
 */
#include "venues/arrival/high_way.hpp"
#include "game/process_state.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/venues/arrival/recording_news_feed.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

// Seconds per simulated frame, so 50 frames are one second of game time and Frames(20) is 0.4 s.
constexpr float kFrame = 0.02f;

// Puts the component on a new object of its own and returns a reference to it. An engine must
// exist first, which is why RoadScene declares its engine ahead of the members made this way.
template <class T>
T& Make(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<T>();
}

// A transform whose children stand at the points, in order.
engine::Transform& Route(const std::string& name, const std::vector<engine::Vector3>& points) {
    engine::Transform& route = engine::GameObject::Create(name).transform();
    for (const engine::Vector3& p : points) {
        engine::Transform& point = engine::GameObject::Create(name + "_point").transform();
        point.SetParent(&route);
        point.set_position(p);
    }
    return route;
}

// A world with the arrival road and what it reaches: the parking lot (five spaces in the scene;
// the first open, charging 10, and taken by an earlier car, so no space is free at first),
// the reception, the morgue's way out, the HUD's news feed and ad offers, the VIP effects, and a
// spawner that ticks the cars.
// Road route i ends at (10 × (i + 1), 0, 0) a step after its first point; one car's price is 10
// (the parking space; no reception desk is open).
// `beforeStart` sees the scene before anything starts.
struct RoadScene {
    // Members are destroyed in reverse order, so the store declared here outlives the engine and
    // the components in it.
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    // Declared before the components because members are initialised in declaration order and each
    // Make below creates an object. The member shares its name with the namespace; a name in front
    // of :: is not looked up among variables, so engine:: still works.
    engine::Engine engine;
    Factory& factory = Make<Factory>("Factory");
    SceneCanvas& canvas = Make<SceneCanvas>("Canvas");
    GameManager& game = Make<GameManager>("GameManager");
    PlayUI& hud = Make<PlayUI>("PlayUI");
    // The ads and the feed are added to the HUD's own object, so hud has to be declared before
    // them.
    AdsCtrl& ads = hud.gameObject().AddComponent<AdsCtrl>();
    RecordingNewsFeed& feed = hud.gameObject().AddComponent<RecordingNewsFeed>();
    GameSceneManager& registry = Make<GameSceneManager>("GameSceneManager");
    EffectManager& effects = Make<EffectManager>("EffectManager");
    ParkingLot& lot = Make<ParkingLot>("ParkingLot");
    Reception& reception = Make<Reception>("Reception");
    Morgue& morgue = Make<Morgue>("Morgue");
    HighWay& road = Make<HighWay>("HighWay");
    Actor* earlierCar = nullptr;  // holds the first space
    // Counts one-second ticks since the start; Second() watches it to know when a tick has
    // happened.
    int seconds = 0;

    explicit RoadScene(const std::function<void(RoadScene&)>& beforeStart = nullptr) {
        // The stores and statics are set before the first frame, so components start against this
        // scene's values and not those of an earlier test.
        engine::PreferenceStore::SetCurrent(prefs.get());
        // The components already exist here but have not started. Clearing the action now drops
        // handlers from before, while those added during the first frame stay.
        ProcessState::Current().perSecondUpdataAction = nullptr;
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::Init({});
        Cemetery::VIPnumber = 0;
        GameGAEvent::Clear();

        game.playUI = &hud;
        game.gameSceneManager = &registry;
        hud.adsCtrl = &ads;
        hud.feedsCtrl = &feed;
        // The bound is inclusive, so that kVipInteraction itself is a valid index into the list.
        for (int i = 0; i <= AdsCtrl::kVipInteraction; ++i)
            ads.adsSceneInteractions.emplace_back(
                &Make<AdsSceneInteraction>("Offer" + std::to_string(i)));
        registry.sceneCanvas = &canvas;
        registry.parkingLot = &lot;
        registry.reception = &reception;
        registry.morgue = &morgue;
        registry.highWay = &road;
        // Space n stands at (3n, 0, 20) with a child object of its own, and is listed in builds
        // under SpaceId(n). Listing it does not open it; OpenSpace does that.
        for (int n = 1; n <= 5; ++n) {
            engine::Transform& space = engine::GameObject::Create("Space").transform();
            space.SetParent(&lot.transform());
            space.set_position({3.0f * n, 0, 20});
            engine::GameObject::Create("Locked").transform().SetParent(&space);
            lot.builds.push_back({&space, SpaceId(n)});
        }
        lot.actorInPath = {&Route("LaneIn0", {{0, 0, 15}}), &Route("LaneIn1", {{0, 0, 16}})};
        lot.actorOutPath = {&Route("LaneOut0", {{0, 0, 25}}), &Route("LaneOut1", {{0, 0, 26}})};
        lot.FinalOutPath = &Route("FinalOut", {{0, 0, 40}});
        // Needs the builds filled in above. This is the one space open at the start, and the
        // earlier car takes it after the first frame.
        OpenSpace(1);
        earlierCar = &Visitor({0, 0, 15});
        reception.actorPath = {&Route("ToTheDesk", {{-500, 0, 0}})};  // a long walk in
        effects.ParkVipwide = &engine::GameObject::Create("ParkVipwide");
        effects.ParkVipHigh = &engine::GameObject::Create("ParkVipHigh");
        effects.ParkVIPWideFalse();
        effects.ParkVIPHighFalse();
        // Route i runs from 10(i + 1) - 0.1 to 10(i + 1) on x. Every route thus has its own end,
        // and a test can tell from the last path point which one was chosen: 40 is route 3, 70 is
        // route 6, 80 is route 7 and 90 is route 8.
        for (int i = 0; i < 9; ++i)
            road.actorPath.emplace_back(
                &Route("Road" + std::to_string(i),
                       {{10.0f * (i + 1) - 0.1f, 0, 0}, {10.0f * (i + 1), 0, 0}}));
        // Only the third route has two points, and its last one, z = -60, is what the angry hearse
        // is checked against.
        morgue.actorOutPath = {&Route("Out0", {{0, 0, 5}}), &Route("Out1", {{0, 0, 6}}),
                               &Route("Out2", {{0, 0, -50}, {0, 0, -60}})};
        // Runs after the wiring and before the first frame, so a test can store preferences that
        // components read when they start.
        if (beforeStart) beforeStart(*this);
        engine.StepFrame(kFrame);  // everything starts
        lot.GetIntoParkingLot(*earlierCar);
        // The handler captures this, so the scene must stay where it is and the destructor must
        // drop the handler.
        ProcessState::Current().perSecondUpdataAction += [this] { ++seconds; };
        // Set after the first frame, so starting cannot overwrite it. Tests that want another
        // limit change it after building the scene.
        road.willingWatiTime = 10;
    }
    ~RoadScene() {
        // Drops the counting lambda before the scene it points to is gone.
        ProcessState::Current().perSecondUpdataAction = nullptr;
        DirecotEffectData::directorEffect.clear();
        Cemetery::VIPnumber = 0;
        GameGAEvent::Clear();
        // The body of the destructor runs before the members are destroyed, so the current store
        // is detached while prefs is still alive.
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    // Appends the number as text: SpaceId(3) is 10013. It has to match the ids put in builds.
    static int SpaceId(int n) { return std::stoi("1001" + std::to_string(n)); }
    void OpenSpace(int n) {
        SeatActor record;
        record.unitId = SpaceId(n);
        record.level = 1;
        record.charge = 10;
        lot.AddParking(record, true);
    }
    // Opens spaces 2 to count + 1.
    void OpenSpaces(int count) {
        // OpenSpaces(4) opens spaces 2 to 5, which is as many as the scene has; a larger count
        // would use ids with no entry in builds.
        for (int n = 2; n <= count + 1; ++n)
            OpenSpace(n);
    }
    // Goes by the car recorded for a space, not by where the car stands, so it can be true while
    // the car is still driving there.
    bool Parked(const Actor& car) const {
        for (const ParkingSeat& space : lot.parkingSeat)
            if (space.actor.get() == &car) return true;
        return false;
    }
    // Every car but the one parked before the start, and its hearse, is gone.
    bool OnlyTheEarlierCarIsLeft() const {
        // The earlier car and its hearse are left out by address, so both have to be alive when
        // this is called.
        for (const Actor* actor : engine.FindObjectsOfType<Actor>())
            if (actor != earlierCar && actor != earlierCar->relatedPerson.get()) return false;
        return true;
    }
    // The cars parked since the start.
    int ParkedCount() const {
        int count = 0;
        for (const ParkingSeat& space : lot.parkingSeat)
            if (space.actor && space.actor.get() != earlierCar) ++count;
        return count;
    }

    // A visitor with its hearse, standing at `at`.
    Actor& Visitor(engine::Vector3 at, ActorType type = ActorType::Visitor) {
        // The car and its hearse are two actors at the same spot, linked by SetCorpse; tests reach
        // the hearse through relatedPerson.
        Actor& visitor = Make<Actor>("Visitor");
        visitor.actorType = type;
        visitor.transform().set_position(at);
        Actor& hearse = Make<Actor>("Hearse");
        hearse.transform().set_position(at);
        visitor.SetCorpse(&hearse);
        return visitor;
    }
    // A car at the end of route 0; it stands there, waiting, a few frames later.
    Actor& WaitingCar() {
        Actor& car = Visitor({10, 0, 0});
        road.ApplyHightWay(car, false);
        return car;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.StepFrame(kFrame);
    }
    // Frames until the game controller's next one-second tick (about 51 frames).
    void Second() {
        // Gives up after 200 frames, which is 4 s of game time, so a tick that does not come fails
        // the test and does not hang it. The assertion returns from this helper only; the calling
        // test runs on.
        const int before = seconds;
        for (int frame = 0; frame < 200 && seconds == before; ++frame)
            Frames(1);
        ASSERT_NE(seconds, before) << "no one-second tick";
    }
    // Compares addresses in the road's list. A VIP car is not in that list.
    bool Queued(const Actor& car) const {
        for (const auto& entry : road.visitorList)
            if (entry.actor == &car) return true;
        return false;
    }
};

TEST(HighWay, OnlyTheHeadOfTheQueueAsksForParkingOnceASecond) {
    RoadScene s;
    Actor& first = s.WaitingCar();
    Actor& second = s.WaitingCar();
    Actor& third = s.WaitingCar();
    s.Frames(20);  // all three stand at the end of route 0
    ASSERT_EQ(second.actorState, ActorState::Wait);

    // The only open space is held by the earlier car, so the request has to fail and must leave
    // the queue as it was.
    s.Second();  // no space: the head asks and stays
    EXPECT_EQ(s.ParkedCount(), 0);
    EXPECT_TRUE(s.Queued(first));

    // Four free spaces for three cars: from here on, a car that does not park is held back by the
    // one-per-second rule and not by lack of space.
    s.OpenSpaces(4);
    s.Second();  // spaces for all, yet only the head parks this second
    EXPECT_TRUE(s.Parked(first));
    EXPECT_FALSE(s.Queued(first));
    EXPECT_TRUE(s.Queued(second));
    EXPECT_TRUE(s.Queued(third));
    EXPECT_EQ(s.ParkedCount(), 1);
    s.Second();
    EXPECT_TRUE(s.Parked(second));
    EXPECT_FALSE(s.Parked(third));
    s.Second();
    EXPECT_TRUE(s.road.visitorList.empty());
    EXPECT_TRUE(s.Parked(third));
    EXPECT_EQ(s.ParkedCount(), 3);
}

TEST(HighWay, AHeadStillDrivingInDoesNotAskAndADestroyedCarLeavesTheQueue) {
    RoadScene s;
    s.OpenSpaces(4);
    // Enters the queue first and is therefore its head, yet has about a thousand units to drive.
    // The car behind it is already in place and there are free spaces, so only the order of the
    // queue can hold it back.
    Actor& far = s.Visitor({-1000, 0, 0});
    s.road.ApplyHightWay(far, false);
    Actor& near = s.WaitingCar();
    s.Frames(5);
    s.Second();
    EXPECT_EQ(s.ParkedCount(), 0);  // the head is not there yet; no overtaking

    // By the end of the next tick the entry is gone and the car behind has become the head and
    // parked. The cleanup must not cost that car another second.
    far.Disable();
    s.Frames(1);
    s.Second();
    EXPECT_TRUE(s.road.visitorList.empty());
    EXPECT_EQ(s.ParkedCount(), 1);
    EXPECT_TRUE(s.Parked(near));
}

TEST(HighWay, AStandingCarShowsItsMoodAndLeavesInAngerAfterTheLimit) {
    // The stored total is 4 before the start, so the 5 expected below shows that the road adds to
    // the saved value, while the day's counter goes from 0 to 1.
    RoadScene s([](RoadScene& r) { r.prefs->SetInt(PrefKeys::DeletCustomerCarTotal, 4); });
    Actor& car = s.WaitingCar();
    // A Ref turns false once its actor is removed, so it can still be tested at the end, when a
    // plain reference would dangle.
    engine::Ref<Actor> hearse = car.relatedPerson;
    // These 0.4 s let the car come to a stop before the first one-second tick, so that tick
    // already counts as a second stood.
    s.Frames(20);

    // Seconds stood -> the bubble after that second; the car leaves at the 11th.
    const struct {
        int second;
        EmojiType emoji;
        bool bubble;
        std::size_t horns;
    } steps[] = {{5, EmojiType::Time, false, 0},
                 {6, EmojiType::Parking, true, 0},
                 {9, EmojiType::Parking, true, 0},
                 {10, EmojiType::Angry, true, 1}};
    // Carries over from row to row, so the rows wait 5, 1, 3 and 1 ticks and the rows must be in
    // ascending order.
    int done = 0;
    for (const auto& step : steps) {
        for (; done < step.second; ++done)
            s.Second();
        EXPECT_EQ(car.emojiType, step.emoji) << step.second;
        EXPECT_EQ(static_cast<bool>(car.emoji), step.bubble) << step.second;
        EXPECT_EQ(s.road.speakerActor.size(), step.horns) << step.second;
        EXPECT_TRUE(s.Queued(car)) << step.second;
    }
    // The 11th tick: standing exactly 10 s is still within the limit, and only going past it makes
    // the car leave.
    s.Second();
    EXPECT_FALSE(s.Queued(car));
    EXPECT_EQ(car.actorBehavior, ActorBehavior::Angry);
    EXPECT_EQ(car.emojiType, EmojiType::AngryLevel);
    EXPECT_TRUE(s.road.speakerActor.empty());
    EXPECT_EQ(s.road.angryCount_Car_Day, 1);
    EXPECT_EQ(s.prefs->GetInt(PrefKeys::DeletCustomerCarDay), 1);
    EXPECT_EQ(s.prefs->GetInt(PrefKeys::DeletCustomerCarTotal), 5);
    ASSERT_EQ(s.feed.lines.size(), 1u);
    EXPECT_EQ(s.feed.lines[0].msgType, FeedMsgType::Customer_Leave);
    // The lost price, shown as a negative amount: the open space charges 10 and no reception desk
    // adds to it.
    EXPECT_EQ(s.feed.lines[0].money, -10);
    ASSERT_TRUE(hearse);
    EXPECT_EQ(hearse->pathNode.back(), engine::Vector3(0, 0, -60));  // the morgue's way out

    // Equals 8 s of game time. After it the car has been removed, so the reference to it must not
    // be used any more.
    s.Frames(400);  // both reach their ends and are removed
    EXPECT_FALSE(hearse);
    EXPECT_TRUE(s.OnlyTheEarlierCarIsLeft());
}

TEST(HighWay, OnlyStoppedCarsCountAndCarsPastTheLimitTogetherAllLeave) {
    RoadScene s;
    // With a limit of 3 the cars leave on the 4th tick. No space is free, so they cannot leave the
    // queue by parking.
    s.road.willingWatiTime = 3;
    Actor& a = s.WaitingCar();
    Actor& b = s.WaitingCar();
    Actor& c = s.WaitingCar();
    Actor& moving = s.Visitor({-1000, 0, 0});
    s.road.ApplyHightWay(moving, false);
    s.Frames(20);

    for (int i = 0; i < 4; ++i)
        s.Second();
    // The three that stood 4 s left in the same second, each moving up into a freed place.
    for (const Actor* car : {&a, &b, &c})
        EXPECT_FALSE(s.Queued(*car));
    // Removing a car shifts the next one into its index. A pass that stepped on regardless would
    // remove the first and third cars, skip the second and count 2 here.
    EXPECT_EQ(s.road.angryCount_Car_Day, 3);
    ASSERT_EQ(s.road.visitorList.size(), 1u);
    EXPECT_TRUE(s.road.visitorList[0].actor == &moving);
    EXPECT_EQ(s.road.visitorList[0].waitTime, 0);

    // A speed of 0 is enough to count as standing, even far from the end of the route, so the wait
    // goes from 0 to 1 on the next tick.
    moving.speed = 0;  // stopped behind another car on its way in
    s.Second();
    EXPECT_EQ(s.road.visitorList[0].waitTime, 1);
}

TEST(HighWay, TheHornSoundsOncePerCar) {
    RoadScene s;
    // At a limit of 20 the car is still queued after 20 ticks, which leaves two ticks, the 19th
    // and the 20th, that could sound the horn.
    s.road.willingWatiTime = 20;
    Actor& car = s.WaitingCar();
    s.Frames(20);
    for (int i = 0; i < 20; ++i)
        s.Second();  // above 18 s twice: the bubble shows again, the horn does not
    EXPECT_TRUE(s.Queued(car));
    ASSERT_EQ(s.road.speakerActor.size(), 1u);
    // Even a direct call must not add a car that is already in the list.
    s.road.CarAudioPlay(car);
    EXPECT_EQ(s.road.speakerActor.size(), 1u);
}

TEST(HighWay, TheVipCarStopsAtItsPlaceAndTheVipIsOfferedOrResumed) {
    const struct {
        const char* label;
        int storedGoin;
        bool offerShown, gotOff, previous, endOfProcess;
    } cases[] = {
        {"new VIP", 0, true, false, false, true},
        {"VIP of an earlier run", 1, false, true, true, false},
    };
    for (const auto& c : cases) {
        RoadScene s;
        // Stored after the scene has started, so the road has to read it when the VIP car comes
        // and not once at the start.
        s.prefs->SetInt(PrefKeys::VipGoin(1), c.storedGoin);
        Actor& vip = s.Visitor({35, 0, 0}, ActorType::VipVisitor);
        engine::GameObject& model = engine::GameObject::Create("Model");
        // Hidden at first; getting off the car makes it visible.
        model.SetActive(false);
        vip.actorModel.characterModel = &model.transform();
        EXPECT_TRUE(s.road.ApplyHightWay(vip, true));
        EXPECT_TRUE(s.road.vipActor == &vip);
        EXPECT_TRUE(s.road.visitorList.empty()) << c.label;
        // Time to drive from x = 35 to the end of route 3 at x = 40, where the stop sets off the
        // effects and either the offer or the resumed visit.
        s.Frames(60);

        if (!c.gotOff) {  // the end of route 3; one who got off walks on to the reception
            EXPECT_NEAR(vip.transform().position().x, 40, 1e-3f) << c.label;
        }
        EXPECT_TRUE(s.effects.ParkVipwide->activeSelf()) << c.label;
        EXPECT_TRUE(s.effects.ParkVipHigh->activeSelf()) << c.label;
        EXPECT_EQ(s.ads.adsSceneInteractions[2]->IsBtnShow, c.offerShown) << c.label;
        EXPECT_EQ(vip.actorState == ActorState::Walk, c.gotOff) << c.label;  // to the reception
        EXPECT_EQ(s.ads.IsVIPPrevious, c.previous) << c.label;
        EXPECT_EQ(s.ads.IsVIPEndOfProcess, c.endOfProcess) << c.label;
        s.Second();
        EXPECT_EQ(s.ParkedCount(), 0) << c.label;
    }
}

TEST(HighWay, TheVipGetsOffBesideTheCarAndGoesToTheReception) {
    RoadScene s;
    // Set after the scene is built, because the constructor resets it to 0. The event sent later
    // carries the next number, 3.
    Cemetery::VIPnumber = 2;
    s.road.VipGetOffCar();  // no VIP car: nothing
    // The default of -1 tells a key that was not written from one that holds 0.
    EXPECT_EQ(s.prefs->GetInt(PrefKeys::VipGoin(1), -1), -1);

    Actor& vip = s.Visitor({40, 0, 0}, ActorType::VipVisitor);
    engine::GameObject& model = engine::GameObject::Create("Model");
    model.SetActive(false);
    vip.actorModel.characterModel = &model.transform();
    engine::Transform& car = engine::GameObject::Create("Car").transform();
    // The car model stands 3 units off the actor, so a VIP placed beside the car cannot be
    // mistaken for one left where it was.
    car.set_position({40, 0, 3});
    vip.actorModel.car = &car;
    s.road.ApplyHightWay(vip, true);
    s.Frames(5);

    s.road.VipGetOffCar();
    EXPECT_TRUE(model.activeSelf());
    const engine::Vector3 beside = car.position() + car.right() * 2;
    EXPECT_NEAR(engine::Vector3::Distance(vip.transform().position(), beside), 0, 1e-4f);
    EXPECT_EQ(vip.actorState, ActorState::Walk);  // on the way to the reception
    EXPECT_EQ(s.prefs->GetInt(PrefKeys::VipGoin(1)), 1);
    ASSERT_FALSE(GameGAEvent::SentEvents().empty());
    EXPECT_EQ(GameGAEvent::SentEvents().back().text, "World_1:StartReceivingVIP:3");

    // Both values are first put in the opposite state, so the checks below can only pass if the
    // call changes them.
    s.ads.ADSStateON();
    s.ads.IsStartTest = false;
    s.road.VIPLookAdsVIPCarLeave();
    EXPECT_EQ(s.ads.ADS_state, ADSState::OFF) << "the VIP offer has ended";
    EXPECT_TRUE(s.ads.IsStartTest);
}

TEST(HighWay, ARefusedVipDrivesAwayWithItsHearse) {
    RoadScene s;
    Actor& vip = s.Visitor({35, 0, 0}, ActorType::VipVisitor);
    // Taken before the car leaves, while vip is sure to be alive.
    engine::Ref<Actor> hearse = vip.relatedPerson;
    s.road.ApplyHightWay(vip, true);
    s.Frames(60);

    s.ads.ADSStateON();
    s.road.VipLeave();
    EXPECT_FALSE(s.road.vipActor);
    EXPECT_FALSE(s.effects.ParkVipwide->activeSelf());
    EXPECT_FALSE(s.effects.ParkVipHigh->activeSelf());
    EXPECT_EQ(s.ads.ADS_state, ADSState::OFF) << "the VIP offer has ended";
    EXPECT_TRUE(s.ads.adsSceneInteractions[2]->IsEnable);
    // A refusal writes 0; with the default of -1, a key left unwritten would fail here.
    EXPECT_EQ(s.prefs->GetInt(PrefKeys::VipGoin(1), -1), 0);
    EXPECT_EQ(vip.emojiType, EmojiType::Angry);
    EXPECT_EQ(hearse->emojiType, EmojiType::Angry);
    EXPECT_EQ(vip.pathNode.back(), engine::Vector3(80, 0, 0));      // route 7 only
    EXPECT_EQ(hearse->pathNode.back(), engine::Vector3(90, 0, 0));  // route 8 only

    // The offer is switched on again so that a second call which did its work would show: it would
    // turn it off.
    s.ads.ADSStateON();
    s.road.VipLeave();  // no VIP any more: nothing
    EXPECT_EQ(s.ads.ADS_state, ADSState::ON);
    s.Frames(600);
    EXPECT_TRUE(s.OnlyTheEarlierCarIsLeft());
}

TEST(HighWay, TheVipCarLeavesForGoodAfterTheBurial) {
    RoadScene s;
    Actor& vip = s.Visitor({35, 0, 0}, ActorType::VipVisitor);
    s.road.ApplyHightWay(vip, true);
    s.Frames(60);
    s.road.VipGetOffCar();
    // The flag is cleared by hand, so finding it true afterwards is the work of
    // VipLevelfromCemetery.
    s.ads.IsVIPEndOfProcess = false;
    // Getting off sent the VIP towards the reception. Dropping that path leaves the way out as the
    // only one, so the last point checked below belongs to route 6.
    vip.PathClear();  // the visit is over: the VIP is back

    s.road.VipLevelfromCemetery(vip);
    EXPECT_TRUE(s.ads.IsVIPEndOfProcess);
    // Unlike a refusal, which clears vipActor at once, this way out keeps it until the car has
    // gone.
    EXPECT_TRUE(s.road.vipActor == &vip);  // still on its way out
    EXPECT_EQ(vip.pathNode.back(), engine::Vector3(70, 0, 0));
    s.Frames(600);
    EXPECT_FALSE(s.road.vipActor);
    EXPECT_TRUE(s.OnlyTheEarlierCarIsLeft());
}

TEST(HighWay, SceneContentGivesTheRoadItsRoutes) {
    // Uses a bare engine and runs no frame, so the routes have to be readable from loaded content
    // before anything starts.
    engine::Engine engine;
    // Must come before loading, since the content names the component by its type string.
    HighWay::RegisterType();
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [{
        "name": "Road",
        "components": [{"type": "HighWay", "actorPath": ["Road/CarIn"]}],
        "children": [{"name": "CarIn", "children": [{"name": "a", "position": {"x": 1, "y": 0, "z": 2}},
                                                    {"name": "b", "position": {"x": 3, "y": 0, "z": 2}}]}]}]})",
                                         "road content"));
    const HighWay& road = *engine::GameObject::Find("Road")->GetComponent<HighWay>();
    // The points are the positions of the children of the named object, in their order in the
    // content.
    EXPECT_EQ(road.GetActorPath(0), (std::vector<engine::Vector3>{{1, 0, 2}, {3, 0, 2}}));
    // Only one route is given, so index 1 is past the end and yields an empty path.
    EXPECT_TRUE(road.GetActorPath(1).empty());
}

}  // namespace
