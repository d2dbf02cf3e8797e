/*
 * Follows visitors through the reception: they queue, are served, pay and pass on to the church,
 * or lose patience and go back to their cars. ReceptionHall builds the hall in code and links it
 * through GameSceneManager to the church, morgue, parking lot, road and factory it works with.
 * Tests open desks, let visitors join, step time and then read the queues, the recorded payments
 * and the visitors' paths. Flower stand, VIP desk, billboards, camera views and doors have tests
 * of their own. The last test runs the VIP's arrival in the shipped world 1.
 */
#include "venues/arrival/reception.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/actor_car.hpp"
#include "app/venues/arrival/recording_news_feed.hpp"
#include "app/venues/shipped_world.hpp"
#include "app/world_fixture.hpp"
#include "buildings/seats/parking_seat.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/physics/box_collider.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception_door.hpp"
#include "venues/visitor_charge.hpp"

namespace {

// A hall facing +z with two desks (11011, 11012) at the ends of lanes x = 0 and x = 3, a parking
// space behind it, and the venues it hands visitors to.
class ReceptionHall : public WorldFixture {
  protected:
    // The fixture's members are initialized before SetUp is called, so the venues and the hall
    // already exist here and only need to be linked.
    void SetUp() override {
        WorldFixture::SetUp();
        // A static flag; left true by another test, it would keep the desks from serving.
        Church::full = false;
        DirecotEffectData::Init({});
        GameGAEvent::Clear();
        game.context().newbieGuide = false;
        game.gameSceneManager = &registry;
        registry.parkingLot = &lot;
        registry.church = &church;
        registry.morgue = &morgue;
        registry.highWay = &road;
        registry.factory = &factory;
        for (int k = 0; k < 2; ++k) {  // two open pews
            engine::Transform& slot = engine::GameObject::Create("Pew").transform();
            slot.set_position({-5.0f - 2.0f * k, 0, 30});
            church.builds.push_back({&slot, 0});
        }
        // Opens the two pews listed just above, so the list has to be filled first.
        church.SetChurchSeat(2, 0);
        // Only the third route has a point. It is the way out for the body of a visitor who leaves
        // in anger, and (50, 0, 50) is what the anger test looks for.
        morgue.actorOutPath = {&Path(nullptr, {}), &Path(nullptr, {}),
                               &Path(nullptr, {{50, 0, 50}})};
    }
    void TearDown() override {
        Church::full = false;
        DirecotEffectData::directorEffect.clear();
        GameGAEvent::Clear();
        // The VIP test installs its own configuration, which must not reach the tests that run
        // without one.
        DataCenter::Instance().gd.reset();
        WorldFixture::TearDown();
    }

    static engine::Transform& Point(engine::Transform* parent, engine::Vector3 at,
                                    const std::string& name = "Point") {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        object.transform().set_position(at);
        return object.transform();
    }
    // Children are added in list order, which is the order in which the path is walked.
    static engine::Transform& Path(engine::Transform* parent,
                                   const std::vector<engine::Vector3>& points) {
        engine::Transform& path = Point(parent, {}, "Path");
        for (engine::Vector3 p : points)
            Point(&path, p);
        return path;
    }

    // The children have to exist before the Reception component is added, because the hall finds
    // its billboards among them by name. Nothing in this fixture assigns hall.billboard or
    // hall.billboard2.
    Reception& MakeHall() {
        engine::GameObject& object = engine::GameObject::Create("Reception");
        for (const char* name : {"Billboard_1", "Billboard_2"})
            engine::GameObject::Create(name, &object.transform()).SetActive(false);
        engine::GameObject::Create("PathDirection", &object.transform());
        Reception& made = object.AddComponent<Reception>();
        for (int k = 0; k < 2; ++k) {
            const float x = 3.0f * static_cast<float>(k);
            // The lane ends at z = 4, one unit in front of its desk at z = 5.
            made.actorInPath.emplace_back(Path(&object.transform(), {{x, 0, 0}, {x, 0, 4}}));
            engine::Transform& desk = Point(&object.transform(), {x, 0, 5}, "Desk");
            engine::GameObject::Create("Receptionist", &desk).AddComponent<NPC>();
            // A desk stays hidden until OpenDesk opens it by the unit id listed here, 11011 or
            // 11012.
            desk.gameObject().SetActive(false);
            made.builds.push_back({&desk, 11011 + k});
        }
        made.actorOutPath = {&Path(&object.transform(), {{-5, 0, 8}}),
                             &Path(&object.transform(), {{8, 0, 8}})};
        return made;
    }

    // The charge is what a visitor pays at this desk, and the seconds are how long the service
    // takes.
    void OpenDesk(int unitId, int charge, float seconds) {
        SeatActor sa;
        sa.unitId = unitId;
        sa.level = 1;
        sa.charge = charge;
        sa.waitTime = seconds;
        hall.AddReceptionistCount(sa, true);
    }

    // A visitor with its body, walking at `walkSpeed` (0: it stands wherever it is sent).
    Actor& MakeVisitor(float walkSpeed, ActorType type = ActorType::Visitor) {
        Actor& visitor = Add<Actor>("Visitor");
        visitor.walkSpeed = walkSpeed;
        visitor.actorType = type;
        visitor.relatedPerson = &Add<Actor>("Body");
        return visitor;
    }

    // A visitor whose car stands in a parking space of its own, joining the hall.
    Actor& Join(float walkSpeed) {
        Actor& visitor = MakeVisitor(walkSpeed);
        engine::Transform& car = engine::GameObject::Create("CarSpace").transform();
        // Cars stand 10 apart, so WalksBackToItsCar can tell one space from its neighbour.
        car.set_position({100.0f + 10.0f * static_cast<float>(lot.parkingSeat.size()), 0, 100});
        ParkingSeat held(&car, 0, 1);
        held.actor = &visitor;
        // Entered in the lot directly, without opening a space through AddParking: the hall's
        // tests need to know whose car stands where, not how it got there.
        lot.parkingSeat.push_back(held);
        hall.ApplyIntoReception(space, visitor);
        return visitor;
    }
    // The visitor is on its way back to its car.
    bool WalksBackToItsCar(const Actor& visitor) const {
        // The way back ends beside the car and not on the space itself, hence the tolerance of
        // 2.5. An empty path counts as not walking back, even for a visitor already at its car.
        for (const ParkingSeat& held : lot.parkingSeat)
            if (held.actor.get() == &visitor)
                return !visitor.pathNode.empty() &&
                       engine::Vector3::Distance(visitor.pathNode.back(), held.seat->position()) <
                           2.5f;
        return false;
    }
    // Tells whether a pew is held for the visitor, wherever the visitor happens to be at that
    // moment.
    bool Seated(const Actor& leader) const {
        for (const ChurchSeat& pew : church.seatActors)
            if (pew.actor.get() == &leader) return true;
        return false;
    }

    // Has one entry per queue, so comparing it with a list also checks how many queues there are.
    std::vector<std::size_t> QueueSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& queue : hall.actors)
            sizes.push_back(queue.size());
        return sizes;
    }
    static bool Holds(const std::vector<engine::Ref<Actor>>& list, const Actor& actor) {
        return std::any_of(list.begin(), list.end(),
                           [&actor](const engine::Ref<Actor>& a) { return a.get() == &actor; });
    }

    // The resource events paid so far, as "channel:amount".
    static std::vector<std::string> Payments() {
        std::vector<std::string> paid;
        for (const GameGAEvent::Sent& sent : GameGAEvent::SentEvents())
            if (sent.kind == "Earn")
                paid.push_back(sent.itemId + ":" + std::to_string(static_cast<int>(sent.amount)));
        return paid;
    }

    // Rounds to the nearest step of 0.02 s: 1.9 s is 95 steps.
    void RunSeconds(float seconds) { RunFixedSteps(static_cast<int>(seconds / 0.02f + 0.5f)); }

    Factory& factory = Add<Factory>("Factory");
    SceneCanvas& canvas = Add<SceneCanvas>("Canvas");
    GameSceneManager& registry = Add<GameSceneManager>("Registry");
    ParkingLot& lot = Add<ParkingLot>("ParkingLot");
    Church& church = Add<Church>("Church");
    Morgue& morgue = Add<Morgue>("Morgue");
    HighWay& road = Add<HighWay>("HighWay");
    GameManager& game = Add<GameManager>("GameManager");
    Reception& hall = MakeHall();
    engine::Transform& space = Point(nullptr, {0, 0, -3}, "Space");
};

TEST_F(ReceptionHall, AVisitorJoinsTheShortestQueueAndTiesGoToTheLowerDesk) {
    struct Case {
        const char* name;
        std::vector<int> waiting;  // visitors already in each queue
        int joins;
    };
    // With queues of 3, 1 and 1 the second and third tie, and the lower index 1 wins. With no
    // queue at all, joining has to create queue 0.
    const Case cases[] = {
        {"no desk open", {}, 0},
        {"3, 1, 1", {3, 1, 1}, 1},
        {"2, 2", {2, 2}, 0},
        {"2, 1", {2, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queues are filled by hand and not by opening desks, as only their lengths matter for
        // the choice.
        hall.actors.clear();
        for (int size : c.waiting)
            hall.actors.emplace_back(static_cast<std::size_t>(size), &MakeVisitor(0));
        // At speed 0 the visitor stays where it was made, but it counts in the queue from the
        // moment it joins.
        const Actor& visitor = Join(0);
        ASSERT_GT(hall.actors.size(), static_cast<std::size_t>(c.joins));
        EXPECT_TRUE(Holds(hall.actors[static_cast<std::size_t>(c.joins)], visitor));
        // The visitor's waiting entry has to name the queue it joined, because its anger is later
        // settled through that index.
        EXPECT_EQ(hall.receptionActors.back().indexPath, c.joins);
    }
}

TEST_F(ReceptionHall, OpeningADeskMovesTheTailOfALongQueueAndItsAngerEntryFollows) {
    OpenDesk(11011, 10, 2);
    std::vector<Actor*> line;
    for (int i = 0; i < 5; ++i)
        line.push_back(&Join(0));
    OpenDesk(11012, 10, 2);
    // Five in one queue become three and two. The last two move, which keeps the people nearest to
    // the first desk in their places.
    ASSERT_EQ(QueueSizes(), (std::vector<std::size_t>{3, 2}));
    EXPECT_TRUE(Holds(hall.actors[1], *line[3]));
    EXPECT_TRUE(Holds(hall.actors[1], *line[4]));

    // Everyone stands until they leave in anger; no one may stay behind counted in a queue.
    RunSeconds(31);
    // A moved visitor is to be taken out of the queue it stands in now. Had its entry kept the old
    // index, the second queue would not come out empty.
    EXPECT_EQ(hall.angryCount_Customer_Total, 5);
    EXPECT_EQ(QueueSizes(), (std::vector<std::size_t>{0, 0}));
}

TEST_F(ReceptionHall, OnlyStandingTimeCountsTowardsAngerAndTheAngryVisitorLeaves) {
    PlayUI& hud = Add<PlayUI>("PlayUI");
    RecordingNewsFeed& feed = hud.gameObject().AddComponent<RecordingNewsFeed>();
    // The feed records the lines posted, so the test can read what each departure was said to
    // cost.
    hud.feedsCtrl = &feed;
    game.playUI = &hud;
    OpenDesk(11011, 10, 2);
    Actor& standing = Join(0);
    Actor& alsoStanding = Join(0);
    // Moved after the two standing visitors joined, so it affects only the third. At speed 2 that
    // one covers about 60 of the 400 units in the 30 s below and is still walking when the others
    // give up.
    hall.actorInPath[0]->GetChild(0)->set_position({0, 0, 400});  // a lane far away
    Actor& walking = Join(2);

    // The first sign of impatience comes between 14 and 16 s of standing, anger shows by 28 s, and
    // the visitor leaves after 30 s.
    RunSeconds(14);
    EXPECT_FALSE(standing.emoji);
    RunSeconds(2);  // 16 s standing
    ASSERT_TRUE(standing.emoji);
    EXPECT_EQ(standing.emojiType, EmojiType::Time);
    RunSeconds(12);  // 28 s
    EXPECT_EQ(standing.emojiType, EmojiType::Angry);
    EXPECT_EQ(hall.angryCount_Customer_Day, 0);

    RunSeconds(2.1f);  // past 30 s: both standing visitors leave in the same frame
    EXPECT_EQ(hall.angryCount_Customer_Day, 2);
    // The total is also written to the preferences, unlike anything read from the hall object
    // itself.
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::DeletCustomerCustomerTotal), 2);
    EXPECT_EQ(standing.emojiType, EmojiType::AngryLevel);
    EXPECT_EQ(standing.actorBehavior, ActorBehavior::Angry);
    // Each posts the news-feed line of a visit's price lost.
    ASSERT_EQ(feed.lines.size(), 2u);
    for (const RecordingNewsFeed::Line& line : feed.lines) {
        EXPECT_EQ(line.msgType, FeedMsgType::Customer_Leave);
        EXPECT_EQ(line.money, -GetOneVisitorCharge(registry, false));
    }
    // Without this, a charge of 0 would satisfy the comparison above and prove nothing.
    EXPECT_LT(feed.lines[0].money, 0);
    EXPECT_EQ(hall.receptionActors.size(), 1u);
    EXPECT_EQ(hall.receptionActors.front().actor.get(), &walking);
    // The two that left are out of the queue, and the walking visitor has kept its place in it.
    EXPECT_EQ(QueueSizes(), (std::vector<std::size_t>{1}));
    ASSERT_FALSE(standing.relatedPerson->pathNode.empty());
    // The body does not go back to the car with its visitor; it is sent out along the morgue's
    // third route.
    EXPECT_EQ(standing.relatedPerson->pathNode.back(), (engine::Vector3{50, 0, 50}));

    // They were made with a speed of 0 and would never get anywhere. They first walk out of the
    // hall, and only then does their path lead to the car.
    standing.speed = alsoStanding.speed = 100;  // let them walk out
    RunSeconds(10);
    EXPECT_TRUE(WalksBackToItsCar(standing));
    EXPECT_TRUE(WalksBackToItsCar(alsoStanding));
    EXPECT_FALSE(WalksBackToItsCar(walking));
}

TEST_F(ReceptionHall, TheDeskWaitsForAPewBeforeItsTimerRunsThenPaysAndHandsOn) {
    OpenDesk(11011, 10, 2);
    int guideSteps = 0;
    // Counts the calls of the guide's callback. It is expected once, on the first payment, and is
    // checked again after the handover.
    hall.ReceptionProceduresComple([&guideSteps] { ++guideSteps; });
    Church::full = true;
    Actor& visitor = Join(10);

    // Eight seconds are four times the service time, so an unpaid visit here means the timer has
    // not begun.
    RunSeconds(8);  // at the desk, the church full
    EXPECT_TRUE(Payments().empty());
    EXPECT_EQ(hall.seatActors[0].npcList[0]->emojiType, EmojiType::Seat);

    Church::full = false;
    // Just short of the 2 s service. Had the timer run while the church was full, the payment
    // would have been made by now.
    RunSeconds(1.9f);
    EXPECT_TRUE(Payments().empty()) << "the 2 s timer starts only once a pew is free";
    // Brings the time since the pew came free to 3.1 s, past the end of the service.
    RunSeconds(1.2f);
    EXPECT_EQ(Payments(), (std::vector<std::string>{"reception:10"}));
    EXPECT_EQ(hall.receptionActorCount_Total, 1);
    EXPECT_EQ(guideSteps, 1);

    // Time for the handover: the visitor gets a pew, the body joins the queue at the morgue's door
    // and the desk's queue becomes empty.
    RunSeconds(2);
    EXPECT_TRUE(Seated(visitor));
    EXPECT_TRUE(Holds(morgue.doorwayQueue, *visitor.relatedPerson));
    EXPECT_EQ(QueueSizes(), (std::vector<std::size_t>{0}));
    EXPECT_EQ(guideSteps, 1);
}

TEST_F(ReceptionHall, AFlowerStandOpenedDuringTheServiceSellsToThatVisitor) {
    hall.flowersNpc = &Add<NPC>("FlowerSeller");
    hall.flowersNpc->gameObject().SetActive(false);
    // Index 4 is the way to the flower stand; the four entries before it stay empty.
    hall.actorPath.resize(5);
    hall.actorPath[4] = &Path(nullptr, {{-3, 0, 6}, {-3, 0, 12}});
    hall.flowerCharge = 4;
    for (ChurchSeat& pew : church.seatActors)  // every pew busy: the visitor waits at the stand
        pew.actor = &MakeVisitor(0);
    // Church::full is not set here, so the desk serves although both pews are taken. The lack of a
    // pew matters only after the visitor has paid.
    OpenDesk(11011, 10, 2);
    Actor& visitor = Join(10);
    RunSeconds(2);  // at the desk
    // Opened after the visitor joined and while the service is still running, so the hall has to
    // look for the stand when the service ends and not when the visitor arrives.
    hall.AddFlowersNpc(true);

    RunSeconds(3);
    // The desk is paid first and the flowers after it, as two separate payments.
    EXPECT_EQ(Payments(), (std::vector<std::string>{"reception:10", "reception_flower:4"}));
    RunSeconds(3);
    // The visitor waits at the last point of the path to the stand until a pew is free.
    EXPECT_EQ(visitor.transform().position(), (engine::Vector3{-3, 0, 12}));
    EXPECT_FALSE(Seated(visitor));
    church.seatActors[0].actor = nullptr;  // a pew comes free: the next try seats the visitor
    RunSeconds(1.5f);
    EXPECT_TRUE(Seated(visitor));
}

TEST_F(ReceptionHall, TheVipIsServedAtItsOwnDeskAtTheVipRatio) {
    auto data = std::make_unique<GameData>();
    data->Adsratiomsg.multipleVIPmoney = {3};
    DataCenter::Instance().gd = std::move(data);
    // A bonus of 0.5 raises a charge to 1.5 times its value. It is applied before the VIP factor
    // of 3.
    DirecotEffectData::directorEffect[DirecotEffectData::receptionIncome] = 0.5f;
    hall.vipNpc = &Add<NPC>("VipReceptionist");
    hall.actorPath = {&Path(nullptr, {{-4, 0, 2}}), &Path(nullptr, {{-6, 0, 2}})};
    // The two desks differ in both charge and time, so the values found at the VIP desk show which
    // one they came from: the 20 and 1.5 s of desk 11012.
    OpenDesk(11011, 10, 2);
    OpenDesk(11012, 20, 1.5f);
    RunFixedSteps(1);
    // Puts an ordinary body in the morgue's queue first, so that finding the VIP's body at the
    // front shows that it was placed ahead.
    morgue.MorgueDoorwayQueue(MakeVisitor(0), false);

    Actor& vip = MakeVisitor(10, ActorType::VipVisitor);
    PlayUI& hud = Add<PlayUI>("PlayUI");
    AdsCtrl& ads = hud.gameObject().AddComponent<AdsCtrl>();
    hud.adsCtrl = &ads;
    game.playUI = &hud;
    // The offer has to be running before the VIP arrives, or the OFF checked later would say
    // nothing.
    ads.ADSStateON();
    hall.VipIntoRception(vip);
    EXPECT_EQ(hall.vipReceptionSeat.charge, 20);
    EXPECT_FLOAT_EQ(hall.vipReceptionSeat.waitTime, 1.5f);
    // Covers the walk to the VIP desk at speed 10 and the 1.5 s of service.
    RunSeconds(3);
    EXPECT_EQ(Payments(), (std::vector<std::string>{"vip_reception:90"}));  // 20 × 1.5 × 3
    EXPECT_EQ(ads.ADS_state, ADSState::OFF) << "the VIP offer ends once the VIP sits";
    RunSeconds(1);
    ASSERT_FALSE(morgue.doorwayQueue.empty());
    EXPECT_EQ(morgue.doorwayQueue.front().get(), vip.relatedPerson.get());
}

TEST_F(ReceptionHall, EachBillboardShowsItselfAndSetsItsSpawnerInterval) {
    hall.AddParkingBillboard(true);
    EXPECT_TRUE(hall.billboard->activeSelf());
    EXPECT_FALSE(hall.billboard2->activeSelf());
    hall.AddParkingBillboard2();
    EXPECT_EQ(hall.billboard2->name(), "Billboard_2");
    EXPECT_TRUE(hall.billboard2->activeSelf());

    // The two boards feed different fields of the factory, and the different values 12 and 45
    // would show it if they were swapped.
    hall.UpgreateParkingBillboard(12);
    hall.UpgreateParkingBillboard2(45);
    EXPECT_FLOAT_EQ(factory.reduceSpawntime, 12);
    EXPECT_FLOAT_EQ(factory.reduceAddGuestBtnCDTime, 45);
}

TEST_F(ReceptionHall, CameraViewsFollowTheUnitTheModeAndTheWorld) {
    hall.tableposition = &Point(nullptr, {1, 0, 2});
    hall.flowerPosion = &Point(nullptr, {6, 0, 1});
    // While the stand is hidden, the row for unit 1105 with dataid 1 looks at the table, and the
    // row with dataid 5 looks at the stand's place.
    hall.flowerPosion->gameObject().SetActive(false);
    const engine::Vector3 table{1, 0, 2}, view{-16.91f, 20, 16.87f};
    struct Case {
        int world, unit, dataid;
        engine::Vector3 target;
        float size;
        bool guides;
    };
    // The first three rows are fixed positions for unit 11 that depend on the world; the rest are
    // offsets from the table or the stand, so table + view is (-15.91, 20, 18.87). An unknown unit
    // such as 9999 gets the table view at size 12. In these rows a callback comes back for a
    // dataid of 1 or 2 and for no other.
    const Case cases[] = {
        {1, 11, -1, {-13, 20, 5.99f}, 20, false},
        {3, 11, 0, {-15.9f, 20, 2.5f}, 30, false},
        {2, 11, 1, {-7.9f, 20, 6.1f}, 16, true},
        {1, 11, 7, table + view, 12, false},
        {2, 1101, 0, table + engine::Vector3{-19.91f, 20, 18.87f}, 15, false},
        {3, 1102, 2, table + engine::Vector3{-19.91f, 20, 25.87f}, 20, true},
        {1, 1105, 1, table + view, 12, true},  // the stand's place not shown yet
        {1, 1105, 5, engine::Vector3{6, 0, 1} + view, 12, false},
        {1, 9999, 0, table + view, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " " + std::to_string(c.unit) + " " +
                     std::to_string(c.dataid));
        game.context().worldId = c.world;
        engine::Vector3 target;
        float size = 0;
        // Declared inside the loop, so a callback from one row cannot pass for that of the next.
        CallBack<> finish;
        ASSERT_TRUE(hall.TryGetCameraPosition(c.unit, c.dataid, target, size, finish));
        EXPECT_NEAR(engine::Vector3::Distance(target, c.target), 0, 1e-4f);
        EXPECT_FLOAT_EQ(size, c.size);
        EXPECT_EQ(static_cast<bool>(finish), c.guides);
    }
}

TEST_F(ReceptionHall, ADoorOpensForACustomerOrStaffAndClosesBehindThem) {
    using engine::Quaternion;
    struct Case {
        const char* name;
        DoorType type;
        DoorMoveType move;
        const char* tag;
        float openAfter;
    };
    // The last column is how long each kind is given to open fully. The "Untagged" row uses the
    // same sliding door as the first, so only the tag can make the difference.
    const Case cases[] = {
        {"sliding", DoorType::Door, DoorMoveType::Position, "actor", 0.5f},
        {"swinging", DoorType::Door, DoorMoveType::Rotation, "npc", 0.3f},
        {"railing", DoorType::Railing, DoorMoveType::Position, "actor", 0.2f},
        {"someone else", DoorType::Door, DoorMoveType::Position, "Untagged", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = engine::GameObject::Create("Door");
        ReceptionDoor& door = object.AddComponent<ReceptionDoor>();
        door.doorType = c.type;
        door.doorMoveType = c.move;
        door.leftDoor = &Point(&object.transform(), {}, "Left");
        door.rightDoor = &Point(&object.transform(), {}, "Right");
        // The railing's two angles: it turns to 80 degrees about z when it opens and returns to 0.
        door.start = {0, 0, 80};
        door.end = {0, 0, 0};
        engine::GameObject& passer = engine::GameObject::Create("Passer");
        passer.set_tag(c.tag);
        // Called once by hand. As no further call follows, the door takes the passer to be gone
        // and closes by itself.
        door.OnTriggerStay(passer.AddComponent<engine::BoxCollider>());

        RunSeconds(c.openAfter);
        engine::Transform& left = *door.leftDoor;
        const bool opens = std::string(c.tag) != "Untagged";
        if (c.type == DoorType::Railing) {
            // A railing turns as a whole, so the angle is read from the door object and not from
            // its two leaves.
            EXPECT_LT(Quaternion::Angle(object.transform().localRotation(),
                                        Quaternion::Euler({0, 0, 80})),
                      1);
        } else if (c.move == DoorMoveType::Rotation) {
            // Rotations are compared by the angle between them, within one degree, since their
            // components need not match exactly.
            EXPECT_LT(Quaternion::Angle(left.localRotation(), Quaternion::Euler({0, -90, 0})), 1);
            EXPECT_LT(
                Quaternion::Angle(door.rightDoor->localRotation(), Quaternion::Euler({0, 90, 0})),
                1);
        } else {
            // The leaves slide 2.5 apart in opposite directions. For the untagged passer both have
            // to stay at 0.
            EXPECT_NEAR(left.localPosition().x, opens ? 2.5f : 0, 1e-3f);
            EXPECT_NEAR(door.rightDoor->localPosition().x, opens ? -2.5f : 0, 1e-3f);
        }
        RunSeconds(2.1f);
        // Checked for every kind of door, so a part that should not have moved at all is noticed
        // too.
        EXPECT_LT(Quaternion::Angle(object.transform().localRotation(), Quaternion::Identity()), 1);
        EXPECT_LT(Quaternion::Angle(left.localRotation(), Quaternion::Identity()), 1);
        EXPECT_NEAR(left.localPosition().x, 0, 1e-3f);
        // Removes the door and its passer, so that neither is still in the scene when the next
        // case runs.
        engine::Destroy(&object);
        engine::Destroy(&passer);
    }
}

// World 1 as shipped, on a save whose guide is done and whose VIP was received in an earlier run,
// so that the VIP gets off as soon as the VIP car stops at its place; nothing is open.
class ReceptionVip : public ShippedWorld {
  protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        LoadShippedWorld(1, {{PrefKeys::NewbieGuide(1)}, {PrefKeys::VipGoin(1)}});
        OpenPlacesByHand();
        RunFixedSteps(1);
    }
};

// The VIP car, run by the VIP while it drives in, stands while the VIP walks to the VIP desk;
// once the VIP sits, the car's own driver takes it away along the road at speed 10.
TEST_F(ReceptionVip, OnceTheVipSitsTheCarsOwnDriverTakesTheCarAwayAlongTheRoad) {
    Factory& factory = Venue<Factory>("Factory");
    HighWay& road = Venue<HighWay>("HighWay");
    const Reception& hall = Venue<Reception>("Reception");
    // Brings in the VIP with its car; road.vipActor is set once this call returns.
    factory.VipVisitorCrossTheThreshold();
    ASSERT_TRUE(road.vipActor);
    const engine::Ref<Actor> vip = road.vipActor;
    ASSERT_TRUE(vip->actorModel.car);
    engine::Transform& car = *vip->actorModel.car;
    const ActorCar* body = car.gameObject().GetComponent<ActorCar>();
    const NPC* ownDriver = car.gameObject().GetComponent<NPC>();
    ASSERT_TRUE(body);
    ASSERT_TRUE(ownDriver) << "the VIP car has its own driver";
    const NPC& driver = *ownDriver;
    RunFixedSteps(10);
    EXPECT_TRUE(body->isDrive) << "the car runs while the VIP drives it in";

    // The VIP's seat is the last point of the hall's first path.
    const engine::Vector3 seat = hall.GetActorPath(0).back();
    // Both conditions are needed: the path is also empty while the VIP stands somewhere else, and
    // the VIP may pass the seat with part of its path still ahead.
    const auto seated = [&] {
        return vip->PathZero() &&
               engine::Vector3::Distance(vip->transform().position(), seat) < 0.01f;
    };
    // Empty means that the event has not happened yet, which a zero position or a plain false
    // could not express.
    std::optional<engine::Vector3> stop;    // where the car stood when the VIP got off
    std::optional<bool> seatedWhenCarLeft;  // whether the VIP sat when the car moved off
    int leftAt = 0;
    // Gives up after 3000 steps, 60 s of game time, so a car that never leaves ends in a failed
    // assertion and not in an endless loop.
    for (int frame = 0; frame < 60 * 50 && !seatedWhenCarLeft; ++frame) {
        RunFixedSteps(1);
        // Taken once, in the first frame in which the VIP no longer drives. Any later movement of
        // the car is measured from here.
        if (!stop && vip->actorState != ActorState::Drive) stop = car.position();
        if (stop && engine::Vector3::Distance(car.position(), *stop) > 0.01f) {
            // Asked in the very frame in which the car is first seen to move, because later the
            // VIP would have had time to sit down anyway.
            seatedWhenCarLeft = seated();
            leftAt = frame;
        }
    }
    ASSERT_TRUE(stop) << "the VIP got off";
    // The message reads the stopping place, which the assertion before it has shown to exist.
    ASSERT_TRUE(seatedWhenCarLeft) << "the car stays at " << stop->x << "," << stop->z;
    EXPECT_TRUE(*seatedWhenCarLeft) << "the car left before the VIP sat, frame " << leftAt;

    EXPECT_FLOAT_EQ(driver.Speed(), 10);
    RunFixedSteps(5);
    EXPECT_TRUE(body->isDrive) << "the car runs while its driver drives it";
    const engine::Vector3 roadEnd = road.GetActorPath(HighWay::kVipCarAwayRoute).back();
    for (int frame = 0;
         frame < 60 * 50 && engine::Vector3::Distance(car.position(), roadEnd) > 0.01f; ++frame)
        RunFixedSteps(1);
    EXPECT_LT(engine::Vector3::Distance(car.position(), roadEnd), 0.01f) << "at the road's end";
    // Allows two more steps after arrival for the car to be switched from driving to standing.
    RunFixedSteps(2);
    EXPECT_FALSE(body->isDrive) << "the car stands at the road's end";
    EXPECT_EQ(ErrorsButEmptyModels(), "");
}

}  // namespace
