/*
 * Steps a small hand-built world frame by frame and checks a body's whole course through the
 * furnace venue: coffin fetched, burn, payment, ash collection, urn brought to the family,
 * cooling, furnace free again. FurnaceScene builds that world and sets the static speeds, bonuses
 * and times it depends on, so a test creates its scene first and changes those values afterwards.
 * A burn begins either through ApplyIntoCremationRoom or directly through StartBurn. FramesUntil
 * then moves the test from one visible sign to the next, and its frame counts double as measured
 * durations.
 */
#include "venues/disposal/cremation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/start_up.hpp"
#include "app/venues/disposal/furnace_scene.hpp"
#include "app/wallet_fixture.hpp"
#include "buildings/time_text.hpp"
#include "data/data_test_support.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/disposal/cremation_idle.hpp"

namespace {

using data_test::CountConsole;
using engine::Vector3;
using furnace_scene::Child;

// A frame of 1/64 s keeps every timer sum exact in single precision.
constexpr float kFrame = 1.0f / 64;
// Also the spot where the porter is expected to meet a family that has no seat group and waits in
// line.
const Vector3 kLoungeDoor{-12, 0, -2};
// Where the ash porter hands over the urn of each seat group: the group's fourth point, a unit
// toward the corner in line with the door.
const Vector3 kHandOver[] = {{-19, 0, -1}, {-19, 0, 3}};

// Two furnaces (18011 and 18012, locked), the waiting lounge with two seat groups of four points,
// one open columbarium room of 9 places, and a spawner that ticks the actors. Burn 2 s, ash 2 s,
// cooling 3 s.
struct FurnaceScene : WalletScene {
    // Member initialisers run before the constructor body, so these five objects already exist
    // when StartUpGame is called and when Build fills in the furnaces.
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    SceneCanvas& canvas = engine::GameObject::Create("Canvas").AddComponent<SceneCanvas>();
    Cremation& furnaces = engine::GameObject::Create("Cremation").AddComponent<Cremation>();
    CremationIdle& lounge = engine::GameObject::Create("Lounge").AddComponent<CremationIdle>();
    BoneAsh& columbarium = engine::GameObject::Create("BoneAsh").AddComponent<BoneAsh>();

    FurnaceScene() {
        StartUpGame();
        game.context().newbieGuide = false;
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        // A service speed of 1 leaves burn and ash times as configured; the timing test overrides
        // it once the scene stands.
        SpeedManager::serviceSpeed = 1;
        DirecotEffectData::Init({});
        // Tests that loop over cases build a new scene for each one and expect exactly one
        // matching log line, so lines from an earlier scene must not count.
        engine::Logger::ClearConsole();
        // Puts the furnaces at x = 0 and x = 6, ends the family's path at (-10, 0, 0) and prices a
        // cooling reset at 100 diamonds. Init runs inside this call.
        furnace_scene::Build(furnaces, 2, {-10, 0, 0}, 100);
        // The three times are static and shared by both furnaces. A test that needs others sets
        // them again before it starts a burn.
        furnaces.InitCremationRoomWaitTime(2);
        furnaces.InitCremationRoomTidyCorpseTime(2);
        furnaces.InitCremationRoomCoolTime(3);
        CrematoriumIdleRoom& groups = lounge.crematoriumIdleRoom;
        groups.door = &Child(lounge.transform(), "Door", kLoungeDoor);
        for (int g = 0; g < 2; ++g) {
            auto& seats = groups.seats.emplace_back();
            // Points run away from the door along -x. Group 1 gets (-16, 0, 4) to (-19, 0, 4), and
            // one unit in -z from the last gives the hand-over point (-19, 0, 3).
            for (int p = 0; p < 4; ++p)
                seats.emplace_back(&Child(lounge.transform(), "Seat", {-16.0f - p, 0, 4.0f * g}));
        }
        groups.unlock = {true, true};
        // One occupant slot per seat group, at the same index as in seats and unlock; filling a
        // slot marks that group as taken.
        groups.actors.resize(2);
        BoneAshRoom& room = columbarium.boneAshRooms.emplace_back();
        room.unitId = 20011;
        room.unlock = true;
        // Stored urns and reserved places both use up this number: with count at 8, one more urn
        // can be accepted, with 9 none.
        columbarium.size = 9;
        engine.StepFrame(kFrame);
    }
    // These values are static and outlive the scene, so times and bonuses set by one test or loop
    // case would otherwise leak into the next.
    ~FurnaceScene() {
        SpeedManager::serviceSpeed = 1;
        CremationRoom::waitTime = CremationRoom::tidyCorpseTime = CremationRoom::coolTime = 0;
        DirecotEffectData::directorEffect.clear();
    }

    static Actor& MakeActor(const std::string& name, Vector3 at) {
        engine::GameObject& object = engine::GameObject::Create(name);
        // Placed before Actor is added, so the component already finds its object in position.
        object.transform().set_position(at);
        return object.AddComponent<Actor>();
    }
    // A coffin with its family leader standing by the furnaces.
    static Actor& MakeBody(bool vip = false) {
        Actor& body = MakeActor("Body", {0, 0, 5});
        Actor& leader = MakeActor("Leader", {0, 0, 4});
        // The link goes both ways: tests reach the leader through body.relatedPerson, and the
        // leader leads back to the body.
        body.relatedPerson = &leader;
        leader.relatedPerson = &body;
        // VIP status sits on the leader, not on the body; the payment channel follows from it.
        if (vip) leader.actorType = ActorType::VipVisitor;
        // The coffin is an object of its own, so it can be hidden inside the furnace while the
        // body stays active and changes parents.
        body.actorModel.coffin = &Child(body.transform(), "Coffin");
        return body;
    }
    // Takes the index in the furnace list, not a unit id: 0 is 18011 and 1 is 18012.
    CremationRoom& Room(std::size_t i) { return furnaces.cremationRooms[i]; }
    // Starts the burn without a farewell room. Since no application has claimed the furnace, it is
    // marked as used here; otherwise a later wait for it to become free could end at once.
    void StartBurn(Actor& body, std::size_t room) {
        Room(room).use = true;
        furnaces.StartCoroutine(furnaces.Burn(&body, room));
    }
    // The bar shows twice per body, first for the burn and then for the ash collection, so tests
    // tell the two phases apart by the order in which it turns on and off.
    bool BarShown(std::size_t room) { return Room(room).bar->gameObject().activeSelf(); }
    // In line or seated: the family has not had its urn yet.
    bool Waiting(const Actor& leader) const {
        // GetSeat gives the index of the family's seat group, or -1 if it has none, so group 0
        // counts as seated.
        return InLine(leader) || lounge.crematoriumIdleRoom.GetSeat(leader) >= 0;
    }
    bool InLine(const Actor& leader) const {
        const auto& line = lounge.cremationIdleActorList;
        return std::any_of(line.begin(), line.end(),
                           [&leader](const engine::Ref<Actor>& a) { return a.get() == &leader; });
    }
    // Steps frames until `done` holds; the frames it took, or -1 after `limit` frames.
    template <class F>
    int FramesUntil(F done, int limit = 6000) {
        // Counting starts at 1 and a frame is stepped before the check, so success is positive
        // even if the condition held on entry, and a result above 0 rules out the timeout. The
        // default limit of 6000 frames is 93.75 s.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.StepFrame(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
    void Wait(float seconds) {
        // The condition never holds, so the limit alone ends the loop. Fractions of a frame are
        // dropped: 1.6 s is 102.4 frames and steps 102.
        FramesUntil([] { return false; }, static_cast<int>(seconds / kFrame));
    }
};

TEST(Cremation, TheFirstOpenFreeFurnaceFetchesTheCoffinAndBurnsIt) {
    FurnaceScene s;
    Memorial& memorial = engine::GameObject::Create("Memorial").AddComponent<Memorial>();
    memorial.memorialRooms.resize(2);
    for (int r = 0; r < 2; ++r) {
        MemorialRoom& room = memorial.memorialRooms[static_cast<std::size_t>(r)];
        // Gives the units 17011 and 17012, with doors at x = 0 and x = 8.
        room.unitId = 17011 + r;
        room.use = true;
        room.door = &Child(memorial.transform(), "Door", {8.0f * r, 0, -8});
        room.coffinSeat = &Child(memorial.transform(), "CoffinSeat", {8.0f * r, 0, -12});
    }
    MemorialRoom& farewell = memorial.memorialRooms[0];
    Actor& body = FurnaceScene::MakeBody();
    // Moves the body onto the coffin seat of the first farewell room, where the porter has to
    // fetch it.
    body.transform().set_position({0, 0, -12});

    EXPECT_FALSE(s.furnaces.ApplyIntoCremationRoom(body, farewell)) << "every furnace is locked";
    // The second furnace is opened first on purpose: the choice of furnace 0 below then proves
    // that list order counts, not the order of opening.
    s.furnaces.AddCremationRoom(18012, 10, true);
    s.furnaces.AddCremationRoom(18011, 10, true);
    // The venue has two furnace objects, so a third unit finds none and is logged instead of
    // added.
    s.furnaces.AddCremationRoom(18013, 10, true);
    EXPECT_EQ(CountConsole("追悼室解锁数量超标"), 1);
    ASSERT_TRUE(s.furnaces.ApplyIntoCremationRoom(body, farewell));
    EXPECT_TRUE(s.Room(0).use) << "the first in list order";
    EXPECT_FALSE(s.Room(1).use);
    Actor& other = FurnaceScene::MakeBody();
    ASSERT_TRUE(s.furnaces.ApplyIntoCremationRoom(other, memorial.memorialRooms[1]));
    EXPECT_TRUE(s.Room(1).use);
    EXPECT_FALSE(s.furnaces.ApplyIntoCremationRoom(FurnaceScene::MakeBody(), farewell))
        << "no furnace is free";

    ASSERT_GT(s.FramesUntil([&] { return s.BarShown(0); }), 0) << "the burn starts";
    EXPECT_FALSE(farewell.use) << "the porter has carried the coffin out";
    // The tray is the first child of the stove seat. The body hangs on it while the coffin, a
    // child of the body, is switched off.
    EXPECT_EQ(body.transform().parent(), s.Room(0).stoveSeat->GetChild(0)) << "on the tray";
    EXPECT_FALSE(body.actorModel.coffin->gameObject().activeSelf()) << "inside the furnace";
}

// The family is slowed until its coffin lies on the tray, so the burn begins before it reaches the
// mourning point. It must then drop that errand and go to the lounge as a group.
TEST(Cremation, AFamilyStillOnItsWayToMournGoesStraightToTheLounge) {
    FurnaceScene s;
    s.furnaces.AddCremationRoom(18011, 10, true);
    s.lounge.crematoriumIdleRoom.unlock = {false, false};  // the family waits in line
    Memorial& memorial = engine::GameObject::Create("Memorial").AddComponent<Memorial>();
    MemorialRoom& farewell = memorial.memorialRooms.emplace_back();
    farewell.unitId = 17011;
    farewell.use = true;
    farewell.door = &Child(memorial.transform(), "Door", {0, 0, -8});
    farewell.coffinSeat = &Child(memorial.transform(), "CoffinSeat", {0, 0, -12});
    Actor& body = FurnaceScene::MakeBody();
    body.transform().set_position({0, 0, -12});
    Actor& leader = *body.relatedPerson;
    Actor& member = FurnaceScene::MakeActor("Member", {0, 0, -12});
    // The member belongs to the leader's family list, which is how it is expected to follow the
    // leader from place to place.
    leader.actorModel.familys.emplace_back(&member);
    leader.walkSpeed = member.walkSpeed = 0.2f;  // far from the furnace when the burn starts
    ASSERT_TRUE(s.furnaces.ApplyIntoCremationRoom(body, farewell));
    ASSERT_GT(s.FramesUntil(
                  [&] { return body.transform().parent() == s.Room(0).stoveSeat->GetChild(0); }),
              0);
    // Normal speed returns once the coffin has arrived, early enough for the family to reach the
    // lounge within the frame limit.
    leader.walkSpeed = member.walkSpeed = 3;
    ASSERT_GT(s.FramesUntil([&] { return s.BarShown(0); }), 0);
    // The node's world position is (0, 0, 5): the furnace stands at z = 10 and the node 5 units
    // before it.
    const Vector3 cry = s.Room(0).cryNode->position();
    ASSERT_GT((leader.transform().position() - cry).Magnitude(), 1) << "not there yet";

    ASSERT_GT(s.FramesUntil([&] { return s.InLine(leader); }), 0);
    // Leaves time for a member with a leftover order to mourn to walk away from the line, which
    // the two distance checks would reveal.
    s.Wait(3);
    EXPECT_LT((member.transform().position() - leader.transform().position()).Magnitude(), 2)
        << "the family stays with its leader in the lounge's line";
    EXPECT_GT((member.transform().position() - cry).Magnitude(), 3) << "not back to mourn";
}

TEST(Cremation, BurnAshAndCoolingRunOnServiceTimeWithTheirBonuses) {
    // Burn and ash times are divided by the service speed and by 1 plus their bonus: 30 / (2 *
    // 1.5) = 10 and 6 / (1 * 2) = 3. Cooling ignores the service speed and loses its bonus as a
    // share: 4 s stays 4 s at speed 2, and 8 * (1 - 0.25) = 6.
    const struct {
        float serviceSpeed, furnaceBonus, ashBonus, coolBonus;
        float burnTime, tidyTime, coolTime;
        float burn, collect, cool;  // seconds
    } cases[] = {
        {2, 0.5f, 0, 0, 30, 6, 4, 10, 3, 4},
        {1, 0, 1, 0.25f, 5, 6, 8, 5, 3, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceSpeed);
        FurnaceScene s;
        // Set after the scene is built, because its constructor puts the speed back to 1, and
        // before the burn that uses it.
        SpeedManager::serviceSpeed = c.serviceSpeed;
        DirecotEffectData::directorEffect[DirecotEffectData::crematorFurnaceEfficiency] =
            c.furnaceBonus;
        DirecotEffectData::directorEffect[DirecotEffectData::crematorAshEfficiency] = c.ashBonus;
        DirecotEffectData::directorEffect[DirecotEffectData::crematorCoolingEfficiency] =
            c.coolBonus;
        s.furnaces.InitCremationRoomWaitTime(c.burnTime);
        s.furnaces.InitCremationRoomTidyCorpseTime(c.tidyTime);
        s.furnaces.InitCremationRoomCoolTime(c.coolTime);
        s.furnaces.AddCremationRoom(18011, 10, true);
        s.StartBurn(FurnaceScene::MakeBody(), 0);

        ASSERT_GT(s.FramesUntil([&] { return s.BarShown(0); }), 0);
        // The wallet starts empty and the charge is paid as the burn ends, so the first money
        // marks that moment; the bar is gone in the same frame.
        const int burn = s.FramesUntil([&] { return s.game.wallet().money() > 0; });
        // Both ends of the measurement fall on whole frames, so the count may be off by one; 1.5
        // frames allow for that and no more.
        EXPECT_NEAR(burn * kFrame, c.burn, 1.5f * kFrame);
        EXPECT_FALSE(s.BarShown(0));
        ASSERT_GT(s.FramesUntil([&] { return s.BarShown(0); }), 0);
        const int collect = s.FramesUntil([&] { return !s.BarShown(0); });
        EXPECT_NEAR(collect * kFrame, c.collect, 1.5f * kFrame);
        ASSERT_GT(s.FramesUntil([&] { return s.Room(0).cooling; }), 0);
        EXPECT_TRUE(s.Room(0).timeText->activeSelf());
        const int cool = s.FramesUntil([&] { return !s.Room(0).use; });
        // Cooling is checked in ticks of a second that need not line up with its start, so it may
        // end early by less than one. A 4 s cooling passes if it lasts more than 3 s and at most 4
        // s plus a frame.
        EXPECT_GT(cool * kFrame, c.cool - 1) << "freed at the tick that reaches the time";
        EXPECT_LE(cool * kFrame, c.cool + kFrame);
        EXPECT_FALSE(s.Room(0).cooling);
        EXPECT_FALSE(s.Room(0).timeText->activeSelf());
    }
}

TEST(Cremation, EachBodyPaysTheFurnaceChargeOnceOnItsChannel) {
    const struct {
        bool vip;
        const char* channel;
    } cases[] = {{false, "cremation_fire"}, {true, "vip_cremation_fire"}};
    for (const auto& c : cases) {
        FurnaceScene s;
        // The three bonuses add up before they are applied: 100 * (1 + 0.1 + 0.2 + 0.05) = 135.
        // Multiplied one after another they would give about 138.6.
        DirecotEffectData::directorEffect[DirecotEffectData::crematorIncome] = 0.1f;
        DirecotEffectData::directorEffect[DirecotEffectData::CremationAllIncome] = 0.2f;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = 0.05f;
        s.furnaces.AddCremationRoom(18011, 100, true);
        s.furnaces.AddCremationRoom(18012, 40, true);
        EXPECT_EQ(s.furnaces.Charge(), 135) << "the dearest furnace";
        Actor& body = FurnaceScene::MakeBody(c.vip);
        s.StartBurn(body, 0);
        // Runs past ash collection and cooling, and two seconds more, so that a second payment at
        // a later stage would show in the wallet.
        ASSERT_GT(s.FramesUntil([&] { return !s.Room(0).use; }), 0) << "burnt and cooled";
        s.Wait(2);
        EXPECT_EQ(s.game.wallet().money(), 135) << c.channel;
        const auto& sent = GameGAEvent::SentEvents();
        // Each case counts its own channel, so an event sent under the wrong one makes the count
        // 0.
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                                [&](const GameGAEvent::Sent& e) { return e.itemId == c.channel; }),
                  1);
    }
}

TEST(Cremation, AFullColumbariumKeepsTheUrnInTheFurnaceAndAsksEverySecond) {
    FurnaceScene s;
    s.furnaces.AddCremationRoom(18011, 10, true);
    BoneAshRoom& place = s.columbarium.boneAshRooms.front();
    // All 9 places are stored urns, so none can be reserved when the ash is ready.
    place.count = 9;
    s.StartBurn(FurnaceScene::MakeBody(), 0);
    ASSERT_GT(s.FramesUntil([&] { return s.game.wallet().money() > 0; }), 0);
    ASSERT_GT(s.FramesUntil([&] { return s.BarShown(0); }), 0);
    ASSERT_GT(s.FramesUntil([&] { return !s.BarShown(0); }), 0) << "the ash is collected";
    s.Wait(5);
    EXPECT_TRUE(s.Room(0).use);
    EXPECT_FALSE(s.Room(0).cooling) << "no cooling while the urn has no place";
    EXPECT_EQ(place.readyLoadCount, 0);
    // A bare room is enough here, since the application is refused: 18011 still holds the urn and
    // 18012 is locked.
    MemorialRoom farewell;
    EXPECT_FALSE(s.furnaces.ApplyIntoCremationRoom(FurnaceScene::MakeBody(), farewell))
        << "the farewell rooms keep their coffins";

    // Frees one place. The next request reserves it, and count stays at 8 until a family stores
    // the urn.
    place.count = 8;
    const int asked = s.FramesUntil([&] { return s.Room(0).cooling; });
    ASSERT_GT(asked, 0);
    EXPECT_LE(asked * kFrame, 1.1f + kFrame) << "asked again within a second";
    EXPECT_EQ(place.readyLoadCount, 1) << "the place is reserved";
}

TEST(Cremation, TheAshPorterHandsTheUrnToTheFamilyInLineOrSeated) {
    const struct {
        bool seated;  // the lounge's tick seats the family in group 1; else that group is closed
        Vector3 handOver;  // where the porter stands when the urn changes hands
    } cases[] = {{false, kLoungeDoor}, {true, kHandOver[1]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seated);
        FurnaceScene s;
        s.furnaces.AddCremationRoom(18011, 10, true);
        CrematoriumIdleRoom& groups = s.lounge.crematoriumIdleRoom;
        Actor& stranger = FurnaceScene::MakeActor("Stranger", {-16, 0, 0});
        // A stranger holds group 0, so the family can only get group 1. With that group closed it
        // has to stay in line.
        groups.actors[0] = &stranger;
        groups.unlock[1] = c.seated;
        Actor& body = FurnaceScene::MakeBody();
        Actor& leader = *body.relatedPerson;
        s.StartBurn(body, 0);
        ASSERT_GT(s.FramesUntil([&] { return s.Waiting(leader); }), 0) << "the family queues";
        NPC& porter = *s.Room(0).npcBoneAsh;
        // SendAshes marks the porter as under way with the urn, so the family's place is checked
        // before the hand-over can change it.
        ASSERT_GT(s.FramesUntil([&] { return porter.actorBehavior == ActorBehavior::SendAshes; }),
                  0);
        EXPECT_EQ(groups.GetSeat(leader), c.seated ? 1 : -1);
        EXPECT_EQ(s.InLine(leader), !c.seated);
        // The family leaves its line or group in the frame of the hand-over, which makes this the
        // moment to check where the porter stands.
        ASSERT_GT(s.FramesUntil([&] { return !s.Waiting(leader); }), 0);
        EXPECT_LT((porter.transform().position() - c.handOver).Magnitude(), 0.2f);
        EXPECT_EQ(body.transform().parent(), &leader.transform()) << "the leader holds the urn";
        EXPECT_FALSE(groups.InUse(1));
        EXPECT_TRUE(groups.InUse(0)) << "another family's group stays taken";
        // The porter is free for another errand at once, although it still has to walk back; its
        // emptied path tells when that is done.
        EXPECT_EQ(porter.actorBehavior, ActorBehavior::Nothing);
        const BoneAshRoom& place = s.columbarium.boneAshRooms.front();
        EXPECT_EQ(place.readyLoadCount, 1) << "kept for the family";
        ASSERT_GT(s.FramesUntil([&] { return porter.pathNode.empty(); }), 0) << "walks back";
        ASSERT_GT(s.FramesUntil([&] { return place.count == 1; }), 0) << "the family stores it";
        // Storing turns the reservation into a stored urn: readyLoadCount goes from 1 to 0 as
        // count goes from 0 to 1.
        EXPECT_EQ(place.readyLoadCount, 0);
    }
}

TEST(Cremation, AnUrnOnItsWayIsHandedOverThoughTheFurnaceBurnsTheNextBody) {
    FurnaceScene s;
    // Replaces the scene's 3 s, so the furnace is free again while its porter is still walking
    // with the first urn. That overlap is what this test needs.
    s.furnaces.InitCremationRoomCoolTime(0);
    s.furnaces.AddCremationRoom(18011, 10, true);
    const CrematoriumIdleRoom& groups = s.lounge.crematoriumIdleRoom;
    Actor& first = FurnaceScene::MakeBody();
    Actor& firstLeader = *first.relatedPerson;
    s.StartBurn(first, 0);
    NPC& porter = *s.Room(0).npcBoneAsh;
    ASSERT_GT(s.FramesUntil([&] { return groups.GetSeat(firstLeader) == 0; }), 0)
        << "seated by the lounge's tick";
    ASSERT_GT(s.FramesUntil([&] { return porter.actorBehavior == ActorBehavior::SendAshes; }), 0);
    ASSERT_GT(s.FramesUntil([&] { return !s.Room(0).use; }), 0) << "cooled at once";
    ASSERT_TRUE(s.Waiting(firstLeader));
    Actor& second = FurnaceScene::MakeBody();
    Actor& secondLeader = *second.relatedPerson;
    s.StartBurn(second, 0);
    s.Wait(1.6f);  // the next burn has sent the family off and called the porter
    ASSERT_TRUE(s.Waiting(firstLeader)) << "the first urn is still on its way";

    ASSERT_GT(s.FramesUntil([&] { return !s.Waiting(firstLeader); }), 0);
    // Standing at group 0's hand-over point shows that the second burn's call did not divert the
    // porter.
    EXPECT_LT((porter.transform().position() - kHandOver[0]).Magnitude(), 0.2f)
        << "the porter finished its errand at the family's group";
    EXPECT_EQ(first.transform().parent(), &firstLeader.transform());
    ASSERT_GT(s.FramesUntil([&] { return s.Waiting(secondLeader); }), 0);
    ASSERT_GT(s.FramesUntil([&] { return !s.Waiting(secondLeader); }), 0) << "the next urn follows";
    EXPECT_EQ(second.transform().parent(), &secondLeader.transform());
    // The sum is compared because the first family may or may not have stored its urn by now;
    // storing moves one from readyLoadCount to count and leaves the total at 2.
    const BoneAshRoom& place = s.columbarium.boneAshRooms.front();
    EXPECT_EQ(place.count + place.readyLoadCount, 2) << "each urn has its place";
}

TEST(Cremation, AnUrnWhosePorterFamilyOrLoungeIsGoneIsLoggedAndReleased) {
    const struct {
        const char* gone;
        int stored;  // urns in the columbarium afterwards
        bool handedOver;
    } cases[] = {{"porter", 1, true}, {"leader", 0, false}, {"lounge", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gone);
        FurnaceScene s;
        s.furnaces.AddCremationRoom(18011, 10, true);
        Actor& body = FurnaceScene::MakeBody();
        Actor& leader = *body.relatedPerson;
        s.StartBurn(body, 0);
        CrematoriumIdleRoom& groups = s.lounge.crematoriumIdleRoom;
        ASSERT_GT(s.FramesUntil([&] { return groups.GetSeat(leader) >= 0; }), 0);
        // The index is kept now, since the leader may be destroyed below and could not be looked
        // up afterwards.
        const auto seat = static_cast<std::size_t>(groups.GetSeat(leader));
        NPC& porter = *s.Room(0).npcBoneAsh;
        ASSERT_GT(s.FramesUntil([&] { return porter.actorBehavior == ActorBehavior::SendAshes; }),
                  0);
        const std::string gone = c.gone;
        // Destroyed while the urn is on its way. Without the porter the urn still reaches the
        // family and is stored; without the leader or the lounge there is nobody to receive it, so
        // its place is given back.
        engine::Destroy(gone == "porter"   ? &porter.gameObject()
                        : gone == "leader" ? &leader.gameObject()
                                           : &s.lounge.gameObject());
        const BoneAshRoom& place = s.columbarium.boneAshRooms.front();
        // Covers the rest of the errand, the family's walk to the columbarium and the 3 s of
        // cooling.
        s.Wait(20);
        EXPECT_EQ(place.readyLoadCount, 0) << "no place stays reserved";
        EXPECT_EQ(place.count, c.stored);
        // The groups and the line belong to the lounge component, so they must not be read once
        // the lounge itself is destroyed.
        if (gone != "lounge") {
            EXPECT_FALSE(groups.InUse(seat)) << "the group is free again";
            EXPECT_TRUE(s.lounge.cremationIdleActorList.empty());
        }
        EXPECT_EQ(CountConsole(c.handedOver ? "the urn is handed over without it"
                                            : "columbarium place are released"),
                  1);
        EXPECT_FALSE(s.Room(0).use) << "the furnace cools and frees all the same";
    }
}

TEST(Cremation, DiamondsEndACoolingWhenThePlayerHasEnough) {
    // The price is 100 diamonds: 150 pays it and leaves 50, while 99 falls one short, so nothing
    // is taken and the cooling goes on.
    const struct {
        int diamonds;
        bool reset;
        int left;
    } cases[] = {{150, true, 50}, {99, false, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        FurnaceScene s;
        // Long enough that the cooling cannot run out by itself before the reset is tried.
        s.furnaces.InitCremationRoomCoolTime(60);
        s.furnaces.AddCremationRoom(18011, 10, true);
        s.StartBurn(FurnaceScene::MakeBody(), 0);
        ASSERT_GT(s.FramesUntil([&] { return s.Room(0).cooling; }), 0);
        EXPECT_EQ(s.Room(0).timeText->GetComponent<TimeText>()->price, 100) << "the full price";
        s.game.wallet().Put(ResourcesType::Diamond, c.diamonds);
        EXPECT_EQ(s.furnaces.ResetFurnaceForDiamonds(0), c.reset);
        EXPECT_EQ(s.game.wallet().diamonds(), c.left);
        // No frame is stepped after the call, so a paid reset must free the furnace, end the
        // cooling and hide its time board immediately.
        EXPECT_EQ(s.Room(0).use, !c.reset);
        EXPECT_EQ(s.Room(0).cooling, !c.reset);
        EXPECT_EQ(s.Room(0).timeText->activeSelf(), !c.reset);
    }
    FurnaceScene s;
    EXPECT_FALSE(s.furnaces.ResetFurnaceForDiamonds(0)) << "nothing cools";
    // Index 7 lies past the two furnaces and must be refused rather than read.
    EXPECT_FALSE(s.furnaces.ResetFurnaceForDiamonds(7)) << "no such furnace";
}

TEST(Cremation, CameraViewsFrameTheVenueTheFurnaceSlotsAndTheTimeUnits) {
    FurnaceScene s;
    s.furnaces.cameraOffsetPoint = &Child(s.furnaces.transform(), "CameraPoint", {2, 0, 0});
    engine::Transform& slot = *s.furnaces.transform().Find("BurnRoom")->GetChild(0);
    // Assigning replaces the whole list, leaving 18011 as the one known slot; the last check
    // relies on 18012 having no entry.
    s.furnaces.buildIds = {{&slot, 18011}};
    const Vector3 p{2, 0, 0}, stove = slot.GetChild(0)->position();
    // The rows share one scene and their order matters: id -1 reuses the target of the row before
    // it, the stove view, but with size 20 instead of 13.
    const struct {
        int unitKey, dataid;
        Vector3 target;
        float size;
    } cases[] = {
        {18, 0, p + Vector3{-20.6f, 20, 20.4f}, 30},
        {1801, 18011, stove + Vector3{-16.6f, 20, 17}, 13},
        {18, -1, stove + Vector3{-16.6f, 20, 17}, 20},  // the last view, not stored again
        {1803, 18031, p + Vector3{-22.6f, 20, 22.4f}, 25},
        {1802, 1, p + Vector3{-22.6f, 20, 22.4f}, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataid);
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        ASSERT_TRUE(s.furnaces.TryGetCameraPosition(c.unitKey, c.dataid, target, size, finish));
        // The targets are float sums, hence the small tolerance; the sizes are compared exactly.
        EXPECT_LT((target - c.target).Magnitude(), 1e-4f);
        EXPECT_EQ(size, c.size);
    }
    Vector3 target, fx;
    float size = 0;
    CallBack<> finish;
    EXPECT_FALSE(s.furnaces.TryGetCameraPosition(18, 99, target, size, finish));
    EXPECT_EQ(CountConsole("无法根据ID 99,找到相机的偏移位置，请检查配置！"), 1);
    EXPECT_TRUE(s.furnaces.TryGetUpgradeFxPosition(18011, fx));
    EXPECT_EQ(fx, stove);
    EXPECT_FALSE(s.furnaces.TryGetUpgradeFxPosition(18012, fx));
}

}  // namespace
