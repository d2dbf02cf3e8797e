/*
 * Checks how a crossing is shared between hearses and walkers. Actors are moved into trigger
 * zones, and the outcome is read from the tags of two blocker objects: "actor" closes a flow and
 * "Untagged" opens it. ZebraCrossTrigger zones report who is on the crossing and who waits at its
 * side, TrafficAttendantTrigger zones report whether there is room beyond, and ZebraCross turns
 * both into tags through ApplyRule. Zones notice a move only when frames are stepped, so
 * assertions follow some frames after it. The last test covers TrafficAttendant, which blocks its
 * own child without a crossing.
 */
#include <gtest/gtest.h>

#include <string>

#include "actor_fixture.hpp"
#include "actors/crossings/traffic_attendant.hpp"
#include "actors/crossings/traffic_attendant_trigger.hpp"
#include "actors/crossings/zebra_cross.hpp"
#include "actors/crossings/zebra_cross_trigger.hpp"
#include "engine/log.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kBlock = "actor";
constexpr const char* kOpen = "Untagged";
constexpr const char* kKept = "kept";  // the tag a blocker starts with, to see it left alone

const Vector3 kCentre{0, 0, 0};
const Vector3 kSide{10, 0, 0};
const Vector3 kBeyond{20, 0, 0};

GameObject& MakeZone(std::string name, Vector3 at, GameObject* parent) {
    GameObject& zone = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    // Set as a world position after parenting, so the coordinates hold whatever the parent's
    // place.
    zone.transform().set_position(at);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.set_isTrigger(true);
    // A zone reaches 1.5 m from its middle. The three zones of a crossing lie 10 m apart, so an
    // actor placed in one is outside the others.
    box.set_size({3, 3, 3});
    return zone;
}

// A crossing with both blockers, a centre zone, a side zone and a downstream zone on the road,
// all placed apart; actors are moved into and out of the zones.
struct CrossingScene {
    // Members are initialised in this order: the scene must come before the objects, and the
    // crossing object before the zones that take it as parent.
    ActorScene scene;
    GameObject& crossingObject = GameObject::Create("Crossing");
    ZebraCross& cross = crossingObject.AddComponent<ZebraCross>();
    GameObject& road = GameObject::Create("RoadBlocker");
    GameObject& path = GameObject::Create("PathBlocker");
    ZebraCrossTrigger& centre =
        MakeZone("Centre", kCentre, &crossingObject).AddComponent<ZebraCrossTrigger>();
    ZebraCrossTrigger& side = AddSide();
    TrafficAttendantTrigger& roadBeyond =
        MakeZone("RoadBeyond", kBeyond, &crossingObject).AddComponent<TrafficAttendantTrigger>();
    Actor& vipVisitor = scene.MakeActor({-100, 0, -100}, 0.1f);
    Actor& visitor = scene.MakeActor({-200, 0, -200}, 1);
    int parked = 0;

    CrossingScene() {
        // Neither the open nor the closed tag, so a rule that leaves a blocker alone can be told
        // from one that writes to it.
        road.set_tag(kKept);
        path.set_tag(kKept);
        cross.HearseCollider = &road;
        cross.CustomerCollider = &path;
        vipVisitor.actorType = ActorType::VipVisitor;
    }

    ZebraCrossTrigger& AddSide() {
        ZebraCrossTrigger& zone =
            MakeZone("Side", kSide, &crossingObject).AddComponent<ZebraCrossTrigger>();
        // The centre zone keeps the default; only the side zone is switched over.
        zone.IsCenter = false;
        return zone;
    }

    Actor& Hearse(Vector3 at, bool vip = false) {
        Actor& hearse = scene.MakeActor(at, 2);
        hearse.IsHearse = true;
        // Whether a hearse is a VIP one depends on the type of its related person, not on the
        // hearse's own type.
        hearse.relatedPerson = vip ? &vipVisitor : &visitor;
        return hearse;
    }
    Actor& Walker(Vector3 at, float weight = 1) { return scene.MakeActor(at, weight); }

    // The zone sees the move in one fixed step, reports in the next, the crossing rules after.
    void MoveTo(Actor& actor, Vector3 at) {
        actor.transform().set_position(at);
        scene.Frames(3);
    }
    // Out of every zone, each to its own spot.
    void Leave(Actor& actor) {
        // Parking spots are 10 m apart and are not reused within a scene, so actors that left do
        // not pile up.
        MoveTo(actor, {100.0f + 10.0f * static_cast<float>(parked++), 0, 100});
    }
};

TEST(ZebraCross, RuleTable) {
    struct Case {
        const char* name;
        int goType;
        bool hearseCanGo, customerCanGo, walkersWait;
        const char* road;
        const char* path;
        int goTypeAfter;
    };
    // NowGoType is 0 for a free crossing, 1 while hearses cross and 2 while walkers do. Waiting
    // walkers win only if their path has room: from 1 they turn the type to 2 and close the road,
    // but with the path full it stays 1 and the road stays open. A kept tag marks a blocker that
    // the rule does not touch.
    const Case cases[] = {
        {"free, both flows may go", 0, true, true, false, kOpen, kOpen, 0},
        {"free, road beyond full", 0, false, true, false, kBlock, kOpen, 0},
        {"free, walkers wait", 0, true, true, true, kBlock, kOpen, 0},
        {"free, walkers wait but the path is full", 0, true, false, true, kOpen, kBlock, 0},
        {"walkers crossing", 2, true, true, false, kBlock, kOpen, 2},
        {"walkers crossing, path beyond full", 2, true, false, false, kKept, kOpen, 2},
        {"hearses crossing, walkers wait", 1, true, true, true, kBlock, kOpen, 2},
        {"hearses crossing alone", 1, true, true, false, kOpen, kBlock, 1},
        {"hearses crossing, waiting walkers' path full", 1, true, false, true, kOpen, kBlock, 1},
        {"hearses crossing, road beyond full", 1, false, true, false, kBlock, kKept, 1},
    };
    for (const Case& c : cases) {
        CrossingScene s;
        s.cross.NowGoType = c.goType;
        s.cross.HearseCanGo = c.hearseCanGo;
        s.cross.CustomerCanGo = c.customerCanGo;
        s.cross.HaveCustomerRead = c.walkersWait;
        // Called directly, with no frame stepped, so no zone overwrites the fields just set.
        s.cross.ApplyRule();
        EXPECT_EQ(s.road.tag(), c.road) << c.name;
        EXPECT_EQ(s.path.tag(), c.path) << c.name;
        EXPECT_EQ(s.cross.NowGoType, c.goTypeAfter) << c.name;
    }
}

TEST(ZebraCross, MissingBlockerIsLoggedAndTheOtherStillRuled) {
    CrossingScene s;
    engine::Logger::ClearConsole();
    s.cross.HearseCollider = nullptr;
    // Closes the path, so a changed tag proves that the rule went on past the missing blocker.
    s.cross.CustomerCanGo = false;
    s.cross.ApplyRule();
    EXPECT_TRUE(engine::Logger::ConsoleContains("Crossing: blocker object missing"));
    EXPECT_EQ(s.path.tag(), kBlock);
}

TEST(ZebraCross, WaitingWalkersTakeTheCrossingFromAHearse) {
    CrossingScene s;
    Actor& hearse = s.Hearse({50, 0, 0});
    s.MoveTo(hearse, kCentre);
    EXPECT_EQ(s.cross.NowGoType, 1);
    EXPECT_EQ(s.road.tag(), kOpen);
    EXPECT_EQ(s.path.tag(), kBlock);

    Actor& walker = s.Walker({60, 0, 0});
    // The hearse is still in the centre here. The type goes from 1 to 2, which closes the road and
    // opens the path without waiting for it to leave.
    s.MoveTo(walker, kSide);
    EXPECT_TRUE(s.cross.HaveCustomerRead);
    EXPECT_EQ(s.road.tag(), kBlock);  // closes behind the hearse
    EXPECT_EQ(s.path.tag(), kOpen);

    s.Leave(hearse);
    s.Leave(walker);
    EXPECT_FALSE(s.cross.IsHaveOneGo);
    EXPECT_EQ(s.road.tag(), kOpen);
    EXPECT_EQ(s.path.tag(), kOpen);
}

TEST(ZebraCross, CentreCountsOneFlowAndNoVip) {
    CrossingScene s;
    // A VIP visitor walking over is never counted.
    Actor& vipWalker = s.Walker({50, 0, 0}, 0.1f);
    vipWalker.actorType = ActorType::VipVisitor;
    s.MoveTo(vipWalker, kCentre);
    // A count of 0 also leaves the crossing free, so this walker holds up nobody.
    EXPECT_EQ(s.centre.number, 0);
    EXPECT_EQ(s.cross.NowGoType, 0);
    s.Leave(vipWalker);

    // A VIP hearse neither raises nor lowers the count of the hearses on the crossing.
    Actor& hearse = s.Hearse({60, 0, 0});
    Actor& vipHearse = s.Hearse({70, 0, 0}, true);
    s.MoveTo(hearse, kCentre);
    s.MoveTo(vipHearse, kCentre);
    EXPECT_EQ(s.centre.number, 1);
    s.Leave(vipHearse);
    EXPECT_EQ(s.centre.number, 1);
    EXPECT_EQ(s.cross.NowGoType, 1);
    s.Leave(hearse);
    EXPECT_EQ(s.centre.number, 0);

    // A hearse entering while walkers cross is not counted, nor taken off when it leaves.
    Actor& walker = s.Walker({80, 0, 0});
    Actor& late = s.Hearse({90, 0, 0});
    s.MoveTo(walker, kCentre);
    s.MoveTo(late, kCentre);
    EXPECT_EQ(s.centre.number, 1);
    EXPECT_EQ(s.cross.NowGoType, 2);
    // The crossing becomes free although the late hearse still stands in the centre, because only
    // the counted walker held it.
    s.Leave(walker);
    EXPECT_EQ(s.cross.NowGoType, 0);
    s.Leave(late);
    // Had the uncounted hearse been taken off on leaving, the count would be -1.
    EXPECT_EQ(s.centre.number, 0);
    EXPECT_EQ(s.road.tag(), kOpen);
}

TEST(TrafficAttendantTrigger, FourthHearseClosesTheRoadUntilOneLeaves) {
    CrossingScene s;
    Actor* hearses[5];
    for (int i = 0; i < 5; ++i)
        hearses[i] = &s.Hearse({50.0f + 10.0f * static_cast<float>(i), 0, 0});
    Actor& vipHearse = s.Hearse({40, 0, 0}, true);
    // Sent in first on purpose: if it were counted, the third ordinary hearse would already close
    // the road.
    s.MoveTo(vipHearse, kBeyond);  // not counted
    for (int i = 0; i < 3; ++i)
        s.MoveTo(*hearses[i], kBeyond);
    EXPECT_TRUE(s.cross.HearseCanGo);
    EXPECT_EQ(s.road.tag(), kOpen);

    s.MoveTo(*hearses[3], kBeyond);
    EXPECT_FALSE(s.cross.HearseCanGo);
    EXPECT_EQ(s.road.tag(), kBlock);
    s.MoveTo(*hearses[4], kBeyond);
    s.scene.Frames(50);  // a second of re-checks while the zone stays full
    EXPECT_FALSE(s.cross.HearseCanGo);

    // Five go down to four, which is still full. The 15 frames are longer than the 0.2 s that the
    // reopening below is given.
    s.Leave(*hearses[4]);  // still four
    s.scene.Frames(15);
    EXPECT_FALSE(s.cross.HearseCanGo);

    s.Leave(*hearses[0]);
    s.scene.Frames(10);  // 0.2 s
    EXPECT_TRUE(s.cross.HearseCanGo);
    EXPECT_EQ(s.road.tag(), kOpen);
    EXPECT_EQ(s.roadBeyond.count, 3);
}

TEST(TrafficAttendantTrigger, EachSideCountsItsOwnFlow) {
    struct Case {
        const char* name;
        bool roadSide, customerLeave;
        const char* actorName;
        bool hearse, vip, tagged;
        int counted;
    };
    // The road side counts tagged hearses without a VIP. The path side counts the carried coffin
    // but not a plain walker, unless CustomerLeave lets every actor count.
    const Case cases[] = {
        {"road: a hearse", true, false, "Hearse", true, false, true, 1},
        {"road: a VIP hearse", true, false, "Hearse", true, true, true, 0},
        {"road: a walker", true, false, "Customer", false, false, true, 0},
        {"road: an untagged hearse", true, false, "Hearse", true, false, false, 0},
        {"path: a carried coffin", false, false, "Corpse(Clone)", true, false, true, 1},
        {"path: a walker", false, false, "Customer", false, false, true, 0},
        {"path, every actor: a walker", false, true, "Customer", false, false, true, 1},
    };
    for (const Case& c : cases) {
        CrossingScene s;
        s.roadBeyond.IsHearse = c.roadSide;
        s.roadBeyond.CustomerLeave = c.customerLeave;
        Actor& actor = c.hearse ? s.Hearse({50, 0, 0}, c.vip) : s.Walker({50, 0, 0});
        actor.gameObject().set_name(c.actorName);
        if (!c.tagged) actor.gameObject().set_tag(kOpen);
        s.MoveTo(actor, kBeyond);
        EXPECT_EQ(s.roadBeyond.count, c.counted) << c.name;
        s.Leave(actor);
        // Holds for the uncounted actors too: their leaving must not push the count below zero.
        EXPECT_EQ(s.roadBeyond.count, 0) << c.name;
    }
}

TEST(TrafficAttendant, BlocksItsChildWhileFourHearsesStand) {
    ActorScene scene;
    GameObject& zone = MakeZone("Attendant", kCentre, nullptr);
    TrafficAttendant& attendant = zone.AddComponent<TrafficAttendant>();
    GameObject& blocker = GameObject::Create("Blocker", &zone.transform());
    // Lets the attendant run a frame with its blocker child already in place.
    scene.Frames(1);
    Actor* hearses[4];
    for (int i = 0; i < 4; ++i) {
        hearses[i] = &scene.MakeActor({50.0f + 10.0f * static_cast<float>(i), 0, 0}, 2);
        hearses[i]->IsHearse = true;
    }
    hearses[0]->relatedPerson = &scene.MakeActor({-100, 0, 0}, 0.1f);
    hearses[0]->relatedPerson->actorType = ActorType::VipVisitor;  // a VIP hearse counts here

    // All four arrive together, so the count must rise by one per hearse and not per step.
    for (Actor* hearse : hearses)
        hearse->transform().set_position(kCentre);
    scene.Frames(2);
    EXPECT_EQ(attendant.count, 4);
    EXPECT_EQ(blocker.tag(), kBlock);

    hearses[1]->transform().set_position({300, 0, 0});
    scene.Frames(10);
    // Three is below the limit of four, so the blocker opens again within 10 frames.
    EXPECT_EQ(attendant.count, 3);
    EXPECT_EQ(blocker.tag(), kOpen);
}

}  // namespace
