/*
 * Runs the cremation waiting lounge: families queue, are seated one group at a time, and leave
 * with the urn for the columbarium after paying a fee. LoungeScene builds both buildings'
 * hierarchies before calling their Init and steps one frame so that everything has started.
 * Families enter through ApplyIntoCrematoriumIdleRoom, take a group on the one-second tick or a
 * direct IntoCrematoriumIdleRoom call, and go out through ActorOutCremationIdleRoom. The last test
 * covers the camera views, whose cases share one scene and depend on their order.
 */
#include "venues/disposal/cremation_idle.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/start_up.hpp"
#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/wallet_fixture.hpp"
#include "engine/log.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/disposal/bone_ash.hpp"

namespace {

using engine::Vector3;

// A power of two, so frame times add up without rounding and 64 frames make exactly one second.
constexpr float kFrame = 1.0f / 64;

// The waiting lounge with `groups` seat groups of four points along +x, and a columbarium of one
// bought room that the families walk on to; a spawner ticks the actors.
struct LoungeScene : WalletScene {
    Factory& factory = engine::GameObject::Create("Factory").AddComponent<Factory>();
    CremationIdle& lounge =
        engine::GameObject::Create("CremationIdle").AddComponent<CremationIdle>();
    BoneAsh& columbarium = engine::GameObject::Create("BoneAsh").AddComponent<BoneAsh>();

    // Static speeds and effects are set to neutral values here, so that a preceding test cannot
    // change walking times or the fee.
    explicit LoungeScene(int groups) {
        StartUpGame();
        game.context().newbieGuide = false;
        SpeedManager::ActorSpeed = 1;
        SpeedManager::SpeedCoefficient = 1;
        DirecotEffectData::Init({});
        engine::Logger::ClearConsole();
        engine::Transform& room =
            Child(Child(lounge.transform(), "CrematoriumIdleRoom", {}), "Room", {});
        Child(room, "Door", {0, 0, -6});
        for (int g = 0; g < groups; ++g) {
            // Groups are 6 apart and their points run from -1.5 to 1.5 around the centre, so point
            // 0 of group 1 is at x = 6 - 1.5 = 4.5.
            engine::Transform& group = Child(room, "Seat_" + std::to_string(g), {6.0f * g, 0, 4});
            for (int p = 0; p < 4; ++p)
                Child(group, "Point_" + std::to_string(p), {-1.5f + p, 0, 0});
        }
        // Called once the door and seats exist under the names given above; the columbarium below
        // follows the same order.
        lounge.Init();
        engine::Transform& ashRoom =
            Child(Child(columbarium.transform(), "BoneAshRoom", {}), "Room_1", {0, 0, -20});
        for (const char* name : {"Door", "blackmask", "LockMask", "StoragePoint", "SizeText"})
            Child(ashRoom, name, {});
        Child(Child(Child(ashRoom, "Path", {}), "Path_0", {}), "P0", {0, 0, 2});
        columbarium.Init();
        columbarium.AddBoneAshRoom(20011, 10, true);
        columbarium.InitBoneAshRoomSize(3, true);
        // One frame lets the new components start before a test uses them.
        engine.StepFrame(kFrame);
    }
    ~LoungeScene() { DirecotEffectData::directorEffect.clear(); }

    static engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                    Vector3 local) {
        engine::Transform& t = engine::GameObject::Create(name, &parent).transform();
        t.set_localPosition(local);
        return t;
    }
    // A family leader with `family` members and his corpse with its urn box.
    static Actor& MakeLeader(int family, bool vip = false) {
        Actor& leader = engine::GameObject::Create("Leader").AddComponent<Actor>();
        leader.transform().set_position({0, 0, -10});
        Actor& body = engine::GameObject::Create("Body").AddComponent<Actor>();
        // Leader and body refer to each other, so the lounge can be given the leader alone and
        // still reach the body with its urn box.
        leader.relatedPerson = &body;
        body.relatedPerson = &leader;
        engine::Transform& urn = Child(body.transform(), "BoneAshBox", {});
        // Hidden at first, so that the hand-over test can see it being shown.
        urn.gameObject().SetActive(false);
        body.actorModel.boneAshBox = &urn;
        if (vip) leader.actorType = ActorType::VipVisitor;
        for (int i = 0; i < family; ++i) {
            Actor& member = engine::GameObject::Create("Member").AddComponent<Actor>();
            // Members line up behind the leader, who stands at z = -10: the first at -11, the
            // second at -12.
            member.transform().set_position({0, 0, -11.0f - i});
            leader.actorModel.familys.emplace_back(&member);
        }
        return leader;
    }
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        // Steps before it tests, so even a condition that already holds costs one frame and
        // success is at least 1. After the limit it gives -1, hence the checks for a value above
        // 0.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.StepFrame(kFrame);
            if (done()) return frame;
        }
        return -1;
    }
    int Used() const {
        int n = 0;
        const CrematoriumIdleRoom& room = lounge.crematoriumIdleRoom;
        // Adds each group's yes or no as 1 or 0, counting groups in use rather than people seated.
        for (std::size_t group = 0; group < room.seats.size(); ++group)
            n += room.InUse(group);
        return n;
    }
};

TEST(CremationIdle, OneFamilyPerSecondSitsInTheFirstOpenFreeGroup) {
    LoungeScene s(3);
    // Three groups exist but two are open, which leaves the third family without a place.
    s.lounge.InitCrematoriumIdleRoom(2);
    Actor& first = LoungeScene::MakeLeader(2);
    Actor& second = LoungeScene::MakeLeader(0);
    Actor& third = LoungeScene::MakeLeader(0);
    // Applying only puts a family in line; seats are given out later, one family at a time.
    for (Actor* leader : {&first, &second, &third})
        s.lounge.ApplyIntoCrematoriumIdleRoom(*leader);
    s.game.fixedUpdataCount = 0;  // the next one-second tick is a second away

    ASSERT_GT(s.FramesUntil([&] { return s.Used() == 1; }, 200), 0);
    const CrematoriumIdleRoom& room = s.lounge.crematoriumIdleRoom;
    EXPECT_EQ(room.GetSeat(first), 0);
    // Counted from the moment the first family was seated, so about 64 frames are expected for the
    // next tick.
    const int secondIn = s.FramesUntil([&] { return s.Used() == 2; }, 200);
    EXPECT_NEAR(secondIn * kFrame, 1.0f, 0.05f) << "one family per second";
    EXPECT_EQ(room.GetSeat(second), 1);
    // 130 frames are just over two seconds, enough for two more ticks that would seat the third
    // family if the closed group could be taken.
    s.FramesUntil([] { return false; }, 130);
    EXPECT_FALSE(room.InUse(2)) << "the closed group stays empty";
    ASSERT_EQ(s.lounge.cremationIdleActorList.size(), 1u) << "no free group: the family waits";

    // The family sits on three of the group's four points, one point each.
    s.FramesUntil([&] { return first.PathZero() && first.actorModel.familys[1]->PathZero(); });
    // Collects the point each mourner stands on. Somebody off the points adds nothing and the size
    // check fails; two on one point give equal numbers and the strict comparison fails.
    std::vector<int> taken;
    for (const Actor* mourner :
         {&first, first.actorModel.familys[0].get(), first.actorModel.familys[1].get()})
        for (int p = 0; p < 4; ++p)
            if ((mourner->transform().position() - room.seats[0][p]->position()).Magnitude() <
                1e-3f)
                taken.push_back(p);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_TRUE(taken[0] < taken[1] && taken[1] < taken[2]) << "in point order";

    // The group is free as soon as the family is sent out, not when it has reached the door, so
    // the next tick can give it to the third family.
    s.lounge.ActorOutCremationIdleRoom(first, s.columbarium.boneAshRooms[0], room.GetSeat(first));
    EXPECT_FALSE(room.InUse(0));
    ASSERT_GT(s.FramesUntil([&] { return s.Used() == 2; }, 200), 0);
    EXPECT_EQ(room.GetSeat(third), 0) << "the freed group takes the waiting family";
}

TEST(CremationIdle, TheHandOverPaysTheFeeOnceAndTheUrnGoesToTheColumbarium) {
    // The own effect raises the fee of 80 by its fraction: 80 * (1 + 0.5) = 120. The VIP case has
    // an effect of 0 and pays the plain 80, on a channel of its own.
    const struct {
        bool vip;
        float own;
        int paid;
        const char* channel;
    } cases[] = {{false, 0.5f, 120, "cremation_idle"}, {true, 0, 80, "vip_cremation_idle"}};
    for (const auto& c : cases) {
        LoungeScene s(1);
        s.lounge.InitCrematoriumIdleRoom(1);
        s.lounge.InitCrematoriumIdleRoomCharge(80);
        DirecotEffectData::directorEffect[DirecotEffectData::crematorIdleIncome] = c.own;
        Actor& leader = LoungeScene::MakeLeader(1, c.vip);
        s.lounge.ApplyIntoCrematoriumIdleRoom(leader);
        // Called directly to seat the family now rather than after the tick; it takes group 0, the
        // one passed to the hand-over below.
        s.lounge.IntoCrematoriumIdleRoom();
        BoneAshRoom& ashRoom = s.columbarium.boneAshRooms[0];
        ashRoom.readyLoadCount = 1;
        s.lounge.ActorOutCremationIdleRoom(leader, ashRoom, 0);
        EXPECT_EQ(s.game.wallet().money(), c.paid);
        EXPECT_EQ(GameGAEvent::SentEvents().back().itemId, c.channel);
        EXPECT_EQ(s.lounge.Charge(), c.paid) << "the VIP ratio is not applied";
        EXPECT_TRUE(leader.relatedPerson->actorModel.boneAshBox->gameObject().activeSelf());
        // The body becomes a child of the leader, so the urn travels with him on the way out.
        EXPECT_EQ(leader.relatedPerson->transform().parent(), &leader.transform());
        EXPECT_EQ(s.lounge.crematoriumIdleRoom.GetSeat(leader), -1);

        // Read before frames run: the path set by the hand-over ends at the door, and the walk to
        // the columbarium follows from there.
        const Vector3 door = s.lounge.crematoriumIdleRoom.door->position();
        ASSERT_FALSE(leader.PathZero());
        EXPECT_LT((leader.pathNode.back() - door).Magnitude(), 1e-4f) << "out of the door";
        ASSERT_GT(s.FramesUntil([&] { return ashRoom.bar->gameObject().activeSelf(); }), 0)
            << "then into the columbarium room to store the urn";
        EXPECT_EQ(s.game.wallet().money(), c.paid) << "the lounge fee is paid once";
    }
}

TEST(CremationIdle, AnUrnForAFamilyStillInLineFreesNoOtherFamilysGroup) {
    LoungeScene s(2);
    s.lounge.InitCrematoriumIdleRoom(2);
    Actor& seatedA = LoungeScene::MakeLeader(0);
    Actor& seatedB = LoungeScene::MakeLeader(0);
    Actor& waiting = LoungeScene::MakeLeader(0);
    for (Actor* leader : {&seatedA, &seatedB, &waiting})
        s.lounge.ApplyIntoCrematoriumIdleRoom(*leader);
    // Each call seats one family, so two calls fill both groups and leave the third family in
    // line.
    s.lounge.IntoCrematoriumIdleRoom();
    s.lounge.IntoCrematoriumIdleRoom();
    const CrematoriumIdleRoom& room = s.lounge.crematoriumIdleRoom;
    ASSERT_EQ(s.Used(), 2);

    // GetSeat gives -1 for a family without a group. The hand-over must accept that value, free no
    // group for it and take the family out of the line instead.
    const int seat = room.GetSeat(waiting);
    EXPECT_EQ(seat, -1);
    s.lounge.ActorOutCremationIdleRoom(waiting, s.columbarium.boneAshRooms[0], seat);
    EXPECT_TRUE(room.InUse(0) && room.InUse(1)) << "the seated families keep their groups";
    EXPECT_EQ(room.GetSeat(seatedA), 0);
    EXPECT_TRUE(s.lounge.cremationIdleActorList.empty()) << "the family leaves the line";
    EXPECT_FALSE(waiting.PathZero()) << "and walks out with its urn";
}

TEST(CremationIdle, ADestroyedSeatedLeaderFreesHisGroup) {
    LoungeScene s(1);
    s.lounge.InitCrematoriumIdleRoom(1);
    Actor& gone = LoungeScene::MakeLeader(0);
    Actor& next = LoungeScene::MakeLeader(0);
    s.lounge.ApplyIntoCrematoriumIdleRoom(gone);
    s.lounge.ApplyIntoCrematoriumIdleRoom(next);
    s.lounge.IntoCrematoriumIdleRoom();
    const CrematoriumIdleRoom& room = s.lounge.crematoriumIdleRoom;
    ASSERT_EQ(room.GetSeat(gone), 0);
    // The leader goes without passing through the hand-over, so nothing releases his group
    // explicitly. The next seating call has to treat a group whose leader is gone as free, or this
    // single group would stay blocked.
    engine::Destroy(&gone.gameObject());
    s.engine.StepFrame(kFrame);
    s.lounge.IntoCrematoriumIdleRoom();
    EXPECT_EQ(room.GetSeat(next), 0) << "the waiting family takes the group";
}

TEST(CremationIdle, CameraViewsFrameTheLoungeAndGuideToItsUnits) {
    // The rows run in this order on one scene. The "Back" row gets the target of the row before
    // it, z = 19.156 rather than the overview's 17.156, so moving or removing rows changes what it
    // should expect.
    const struct {
        int unitKey, dataid;
        Vector3 target;  // from the camera point at the origin
        float size;
        std::vector<std::string> sent;
    } cases[] = {
        {19, CameraView::Overview, {-17.72f, 20, 17.156f}, 25, {}},
        {19, CameraView::Guide, {-17.72f, 20, 17.156f}, 25, {"look 0,0", "select 19,19"}},
        {1902, CameraView::Guide, {-11.72f, 20, 11.156f}, 24, {"look 0,0", "select 19,19021"}},
        {1901, 19011, {-19.72f, 20, 19.156f}, 18, {}},
        {19, CameraView::Back, {-19.72f, 20, 19.156f}, 20, {}},  // the view stored last
        {20, CameraView::Overview, {-19.72f, 20, 19.156f}, 23, {}},
    };
    LoungeScene s(1);
    EventProbe probe;
    probe.Listen();
    s.engine.StepFrame(kFrame);
    for (const auto& c : cases) {
        // The probe keeps collecting, so it is emptied to compare the events of this case alone.
        probe.seen.clear();
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        EXPECT_TRUE(s.lounge.TryGetCameraPosition(c.unitKey, c.dataid, target, size, finish));
        // The callback can be empty, so it is tested first. It runs before the events are
        // compared, which counts those it sends: a guide looks at the place and then selects the
        // unit.
        if (finish) finish();
        EXPECT_LT((target - c.target).Magnitude(), 1e-4f) << c.unitKey << "/" << c.dataid;
        EXPECT_EQ(size, c.size) << c.unitKey << "/" << c.dataid;
        EXPECT_EQ(probe.seen, c.sent) << c.unitKey << "/" << c.dataid;
    }
    probe.StopListening();
    s.engine.StepFrame(kFrame);
}

}  // namespace
