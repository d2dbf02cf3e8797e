/*
 * Drives staff NPCs through a simulated scene and checks the state they expose: strolls, waypoint
 * queues, giving way, the driver's boost, bubbles, delayed paths and the barrow. Each test owns a
 * fresh scene, so timers, random draws and contacts start clean. Time passes through Frames, in
 * steps of 0.02 s, so a frame count stands for seconds and the checks sit just before and just
 * after a time limit. Pairs that must meet come from StaffMeeting, which places two walkers within
 * reach of each other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actor_fixture.hpp"
#include "actors/npc.hpp"
#include "engine/random.hpp"

namespace {

using engine::Vector3;

struct StaffScene : ActorScene {
    // Type and weight are assigned once the component has been added, so they hold from the first
    // frame on but not yet inside AddComponent. The default weight of 0 keeps an NPC out of giving
    // way, so a test about something else can place several without them stopping one another.
    NPC& MakeNpc(Vector3 at, NPCType type, float weight = 0) {
        engine::GameObject& object = engine::GameObject::Create("Staff");
        object.set_tag("npc");
        object.transform().set_position(at);
        object.AddComponent<engine::BoxCollider>().set_isTrigger(true);
        NPC& npc = object.AddComponent<NPC>();
        npc.npcType = type;
        npc.meetWeight = weight;
        return npc;
    }

    // A path refers to transforms, not coordinates, so every point gets a marker object of its
    // own; the order of the points is the order of the path.
    NPCPath MakePath(const std::vector<Vector3>& points) {
        NPCPath p;
        for (Vector3 at : points) {
            engine::GameObject& marker = engine::GameObject::Create("Waypoint");
            marker.transform().set_position(at);
            p.pathList.emplace_back(marker.transform());
        }
        return p;
    }
};

TEST(NpcStroll, OnlyIdleStrollersWithPathsStrollAfterThreeSeconds) {
    struct Case {
        const char* name;
        NPCType type;
        bool hasPaths;
        bool strolls;
    };
    const Case cases[] = {
        {"doctor with paths", NPCType::Doctor, true, true},
        {"director with paths", NPCType::Director, true, true},
        {"cremator with paths", NPCType::Cremator, true, true},
        {"doctor without paths", NPCType::Doctor, false, false},
        {"receptionist with paths", NPCType::Reception, true, false},
        {"driver with paths", NPCType::Driver, true, false},
    };
    for (const Case& c : cases) {
        StaffScene scene;
        NPC& npc = scene.MakeNpc({}, c.type);
        // The single point lies 50 units off, so a stroll that has begun is still under way when
        // the state is read.
        if (c.hasPaths) npc.strollPath.push_back(scene.MakePath({{0, 0, 50}}));
        scene.Frames(145);  // 2.9 s
        EXPECT_EQ(npc.npcState, NPCState::Idle) << c.name;
        // 155 frames make 3.1 s, so the 3 s limit falls between the two checks with 0.1 s to spare
        // on either side.
        scene.Frames(10);
        EXPECT_EQ(npc.npcState == NPCState::Stroll, c.strolls) << c.name;
        if (c.strolls) {
            EXPECT_FLOAT_EQ(npc.speed, npc.walkSpeed * 0.5f) << c.name;
        }
    }
}

// The waiting time and the path come from the engine's seeded source, and the wait counts again
// from each return.
TEST(NpcStroll, NextStrollComesAfterARandomWholeNumberOfIdleSecondsFromTheReturn) {
    constexpr std::uint64_t kSeed = 12345;
    StaffScene scene;
    scene.engine.random().Seed(kSeed);
    // A twin generator on the same seed predicts the scene's draws. That holds only while both
    // make the same calls in the same order: Range(5, 8) for the next wait, then Range(0, 2) for
    // the path. Another draw from the scene's source would shift every later expectation.
    engine::Random expected(kSeed);
    NPC& npc = scene.MakeNpc({}, NPCType::Doctor);
    npc.strollPath.push_back(scene.MakePath({{0, 0, 0.5f}}));
    npc.strollPath.push_back(scene.MakePath({{0.5f, 0, 0}}));
    const Vector3 ends[] = {{0, 0, 0.5f}, {0.5f, 0, 0}};

    int idleFrames = 0;
    // The first wait is a fixed 3 s; the drawn ones apply from the second stroll on.
    float needSeconds = 3;
    for (int stroll = 0; stroll < 4; ++stroll) {
        // The limit of 1000 frames, 20 s, turns an NPC that stays idle into a failed assertion
        // instead of an endless loop.
        while (npc.npcState == NPCState::Idle && idleFrames < 1000) {
            scene.Frames(1);
            ++idleFrames;
        }
        ASSERT_EQ(npc.npcState, NPCState::Stroll) << "stroll " << stroll;
        EXPECT_NEAR(idleFrames * ActorScene::kFrame, needSeconds, 0.03f) << "stroll " << stroll;
        // The wait for the next stroll is drawn when the current one starts, which is why it can
        // be read here before the walk has ended.
        needSeconds = static_cast<float>(expected.Range(5, 8));
        EXPECT_FLOAT_EQ(npc.strollNeedTime, needSeconds);
        // The upper bound is exclusive: the draw is 0 or 1 and indexes the two ends, which stand
        // in the order the paths were added.
        const Vector3 end = ends[expected.Range(0, 2)];
        while (npc.npcState == NPCState::Stroll)
            scene.Frames(1);
        EXPECT_EQ(npc.transform().position(), end) << "stroll " << stroll;
        npc.SetPath(std::vector<Vector3>{Vector3{}}, true);  // back to the start, not idle time
        // Out of Idle, the frames of the way back do not count towards the next wait.
        npc.npcState = NPCState::Walk;
        while (!npc.pathNode.empty())
            scene.Frames(1);
        // State and counter restart together, so idleFrames measures from the return, as the NPC's
        // own timer does.
        npc.npcState = NPCState::Idle;
        idleFrames = 0;
    }
}

TEST(NpcWalkPath, BadIndexOrEmptyPathLeavesTheQueueAlone) {
    StaffScene scene;
    NPC& npc = scene.MakeNpc({}, NPCType::Dresser);
    npc.path.push_back(scene.MakePath({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    npc.path.push_back(NPCPath{});
    // One queued point serves as a marker: a rejected call must neither drop it nor add to it.
    npc.SetPath(Vector3{0, 0, 9});
    // With two paths stored, 2 is just past the end, 7 far past it and -1 below the start, while 1
    // is a valid index whose path has no points.
    for (int index : {2, 7, -1, 1}) {
        npc.WalkPath(index, false);
        ASSERT_EQ(npc.pathNode.size(), 1u) << "index " << index;
        EXPECT_FLOAT_EQ(npc.speed, npc.walkSpeed) << "index " << index;
    }
    // A valid call appends behind the queued {0, 0, 9}. With true, the path's points 1, 2, 3 go in
    // as 3, 2, 1 and the speed becomes runSpeed.
    npc.WalkPath(0, true);
    EXPECT_EQ(std::vector<Vector3>(npc.pathNode.begin(), npc.pathNode.end()),
              (std::vector<Vector3>{{0, 0, 9}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
    EXPECT_FLOAT_EQ(npc.speed, npc.runSpeed);
}

// Staff keep the direction they were given until the next waypoint, unlike customers.
TEST(NpcMove, KeepsItsDirectionBetweenPointsAndReAimsAtEachOne) {
    StaffScene scene;
    NPC& npc = scene.MakeNpc({}, NPCType::Reception);
    npc.SetPath({{0, 0, 1}, {1, 0, 1}}, true);
    scene.Frames(5);
    // Only x changes. Aiming anew at the head (0, 0, 1) would pull x from 0.5 back towards 0, so
    // an unchanged x shows that the old direction is kept.
    npc.transform().set_position({0.5f, 0, npc.transform().position().z});  // pushed aside
    scene.Frames(5);
    EXPECT_FLOAT_EQ(npc.transform().position().x, 0.5f);  // not re-aimed at the head
    // Back on the line and 0.1 short of the first point, so three frames suffice to reach it. It
    // leaves the queue, and the direction turns from +z to +x for (1, 0, 1).
    npc.transform().set_position({0, 0, 0.9f});
    scene.Frames(3);
    EXPECT_EQ(npc.pathNode.size(), 1u);
    EXPECT_NEAR(npc.moveDirction.x, 1, 1e-5f);
    scene.Frames(30);
    // Exact equality: the walker ends on the last point itself and does not overshoot it by part
    // of a step.
    EXPECT_EQ(npc.transform().position(), (Vector3{1, 0, 1}));
}

// Two staff members walking side by side on the same spot.
struct StaffMeeting {
    // Declared first because members are initialised in this order and both NPCs are made by the
    // scene.
    StaffScene scene;
    NPC& a;
    NPC& b;

    // At 0.1 apart on parallel routes the two are in contact from the start. The second is a
    // driver so that a test can also boost it with Clicked.
    StaffMeeting(float weightA, float weightB)
        : a(scene.MakeNpc({}, NPCType::Doctor, weightA)),
          b(scene.MakeNpc({0.1f, 0, 0}, NPCType::Driver, weightB)) {
        a.SetPath({{0, 0, 100}}, true);
        b.SetPath({{0.1f, 0, 100}}, true);
    }
};

// Being heavier counts only if both weights are positive: 2 against 1 stops the 2, but 2 against 0
// or against -1 stops nobody, and neither does a tie. A stop shows twice, as the flag and as a
// speed of 0.
TEST(NpcGiveWay, OnlyPositiveWeightsTakePartAndTheHeavierStops) {
    struct Case {
        const char* name;
        float weightA, weightB;
        bool aStops, bStops;
    };
    const Case cases[] = {
        {"the heavier stops", 2, 1, true, false},   {"the lighter walks on", 1, 2, false, true},
        {"equal weights", 1, 1, false, false},      {"a zero weight", 2, 0, false, false},
        {"a negative weight", -1, 2, false, false},
    };
    for (const Case& c : cases) {
        StaffMeeting m(c.weightA, c.weightB);
        m.scene.Frames(2);
        EXPECT_EQ(m.a.stopMove, c.aStops) << c.name;
        EXPECT_EQ(m.b.stopMove, c.bStops) << c.name;
        EXPECT_EQ(m.a.speed == 0, c.aStops) << c.name;
        EXPECT_EQ(m.b.speed == 0, c.bStops) << c.name;
    }
}

// A driver walking away from a lighter one it touches walks on: stopping for what lies behind it
// could never end the contact. A standing one has no behind and still gives way.
TEST(NpcGiveWay, AWalkerNeverStopsForALighterOneBehindIt) {
    StaffScene scene;
    NPC& lighter = scene.MakeNpc({0, 0, -0.3f}, NPCType::Driver, 1);
    // By weight alone, 2 against 1, the driver would have to yield. The lighter one stands at z =
    // -0.3 while the driver heads for z = 3, so it lies straight behind.
    NPC& driver = scene.MakeNpc({}, NPCType::Driver, 2);
    NPC& bystander = scene.MakeNpc({0.3f, 0, -0.2f}, NPCType::Driver, 3);
    driver.SetPath({{0, 0, 3}}, true);
    scene.Frames(30);
    EXPECT_FALSE(driver.stopMove);
    EXPECT_GT(driver.transform().position().z, 1);
    EXPECT_TRUE(bystander.stopMove) << "a standing one has no behind";
    EXPECT_FALSE(lighter.stopMove);
}

TEST(NpcGiveWay, ResumesTheDazeTimeAfterTheLastContactAtItsFormerSpeed) {
    StaffMeeting m(2, 1);
    // With its queue emptied the lighter one stays where it is, so the contact lasts as long as
    // the test wants.
    m.b.pathNode.clear();  // the lighter one stands in the way
    // 40 frames are 0.8 s, four times the daze time of 0.2 s; the stop holds because the wait
    // counts from the last contact, not from the first.
    m.scene.Frames(40);    // contacts go on far longer than one daze time
    EXPECT_TRUE(m.a.stopMove);
    EXPECT_EQ(m.a.transform().position(), Vector3{});
    m.b.transform().set_position({50, 0, 50});
    m.scene.Frames(8);  // under 0.2 s since the last contact
    EXPECT_TRUE(m.a.stopMove);
    // 12 frames since the contact ended are 0.24 s, past the 0.2 s that the 0.16 s above had not
    // reached.
    m.scene.Frames(4);
    EXPECT_FALSE(m.a.stopMove);
    EXPECT_FLOAT_EQ(m.a.speed, m.a.runSpeed);  // a doctor walks at runSpeed, above walkSpeed
    // The route set before the stop is still queued, so the walk goes on without a new SetPath.
    m.scene.Frames(1);
    EXPECT_GT(m.a.transform().position().z, 0);
}

TEST(NpcBoost, DriverRampsUpHoldsAndRampsBackToItsSpeed) {
    StaffScene scene;
    NPC& driver = scene.MakeNpc({}, NPCType::Driver);
    driver.SetPath({{0, 0, 1000}}, true);
    // One frame gets the driver walking first, so start is its walking speed and the tap is not
    // refused as one on a standing driver.
    scene.Frames(1);
    const float start = driver.speed;
    const float top = driver.walkSpeed * 2.5f;
    driver.Clicked();
    ASSERT_TRUE(driver.isClicked);
    // Entry 0 is the speed right after the tap, which already contains the first step; entry i is
    // the speed i frames later. Entries 0 to 9 are therefore the ten steps of the way up.
    std::vector<float> seen{driver.speed};
    for (int i = 0; i < 140; ++i) {
        scene.Frames(1);
        // The taps stop after 100 frames, while the boost still holds its top. A tap after its end
        // would start another one, and the last entry could not be back at the start speed.
        if (i < 100) driver.Clicked();  // taps during the boost change nothing
        seen.push_back(driver.speed);
    }
    // 0.2 s up in ten steps of 0.02 s, 2 s at the top, 0.2 s down, back to the start speed.
    EXPECT_NEAR(seen[0], start + 0.1f * (top - start), 1e-4f);
    for (int i = 1; i < 10; ++i)
        EXPECT_GT(seen[i], seen[i - 1]) << "step " << i;
    EXPECT_NEAR(seen[9], top, 1e-4f);
    EXPECT_FLOAT_EQ(seen[60], top);
    EXPECT_FLOAT_EQ(seen[105], top);
    // The top is reached at entry 9 and held for 100 frames, so entry 115 falls inside the ten
    // steps down, between both speeds.
    EXPECT_LT(seen[115], top);
    EXPECT_GT(seen[115], start);
    EXPECT_FLOAT_EQ(seen[139], start);
    EXPECT_FALSE(driver.isClicked);
}

// Routines end when the object is switched off; their flags and speeds must not stay behind.
TEST(NpcBoost, SwitchingOffMidBoostOrMidStopLeavesNothingStuck) {
    StaffMeeting m(2, 1);
    NPC& driver = m.b;
    m.scene.Frames(2);
    ASSERT_TRUE(m.a.stopMove);
    const float walking = driver.speed;
    driver.Clicked();
    // Five frames are half of the ten steps up, so the switch-off below hits a ramp in progress.
    m.scene.Frames(5);
    ASSERT_GT(driver.speed, walking);
    // No frame runs between off, on and the checks, so the clean-up has to come from the switching
    // itself.
    for (NPC* npc : {&m.a, &driver}) {
        npc->gameObject().SetActive(false);
        npc->gameObject().SetActive(true);
    }
    EXPECT_FALSE(driver.isClicked);
    EXPECT_FLOAT_EQ(driver.speed, walking);
    EXPECT_FALSE(m.a.stopMove);
    EXPECT_FLOAT_EQ(m.a.speed, m.a.runSpeed);
    // A tap during a boost is ignored, so a flag left behind would block this one.
    driver.Clicked();
    EXPECT_TRUE(driver.isClicked);
}

TEST(NpcBoost, TapDoesNothingOnAStandingDriverOrOtherStaff) {
    StaffScene scene;
    NPC& standing = scene.MakeNpc({}, NPCType::Driver);
    // Each of the two lacks one condition: this one is a driver but has no speed, the doctor walks
    // but is no driver.
    standing.speed = 0;
    NPC& doctor = scene.MakeNpc({5, 0, 0}, NPCType::Doctor);
    doctor.SetPath({{5, 0, 1000}}, true);
    scene.Frames(1);
    for (NPC* npc : {&standing, &doctor}) {
        const float before = npc->speed;
        npc->Clicked();
        scene.Frames(5);
        EXPECT_FALSE(npc->isClicked);
        EXPECT_FLOAT_EQ(npc->speed, before);
    }
}

TEST(NpcEmoji, WorkNeverReplacesAnotherBubbleButHidesItWithinThreeSeconds) {
    StaffScene scene;
    NPC& npc = scene.MakeNpc({}, NPCType::Reception);
    npc.ShowEmoji(EmojiType::Angry);
    ASSERT_TRUE(npc.emoji);
    scene.Frames(100);  // 2 s
    npc.ShowEmoji(EmojiType::Work);
    EXPECT_EQ(npc.emojiType, EmojiType::Angry);
    // 100 + 55 frames are 3.1 s since Angry appeared. Had Work restarted the time at 2 s, the
    // bubble would stay until 5 s.
    scene.Frames(55);  // the Angry bubble's own 3 s run out; Work did not extend them
    EXPECT_FALSE(npc.emoji->activeSelf());
    npc.ShowEmoji(EmojiType::Work);  // nothing showing: Work shows
    EXPECT_EQ(npc.emojiType, EmojiType::Work);
    EXPECT_TRUE(npc.emoji->activeSelf());
}

TEST(NpcDelaySetPath, StandsForTheDelayThenWalksAtItsSpeed) {
    // After one frame only the undelayed NPC has moved. After 31 frames, 0.62 s, the delay of 0.5
    // s is over too and both walk.
    for (float delay : {0.0f, 0.5f}) {
        StaffScene scene;
        NPC& npc = scene.MakeNpc({}, NPCType::Reception);
        npc.DelaySetPath({{0, 0, 100}}, delay);
        scene.Frames(1);
        EXPECT_EQ(npc.transform().position().z > 0, delay == 0) << "delay " << delay;
        scene.Frames(30);
        EXPECT_FLOAT_EQ(npc.speed, npc.walkSpeed) << "delay " << delay;
        EXPECT_GT(npc.transform().position().z, 0) << "delay " << delay;
    }
}

TEST(NpcModelBarrow, MadeOnceUnderItsFirstParentAndHiddenSafely) {
    StaffScene scene;
    NPC& doctor = scene.MakeNpc({}, NPCType::Doctor);
    doctor.npcModel.HideBarrow();  // before any barrow: logged, nothing happens
    doctor.npcModel.ShowBarrow(doctor.transform());
    EXPECT_FALSE(doctor.npcModel.barrow);  // no template yet
    // The call without a template left barrow empty, so the next call can still make one.
    scene.factory.barrow = &engine::GameObject::Create("Barrow");
    engine::Transform& first = engine::GameObject::Create("Hands").transform();
    engine::Transform& second = engine::GameObject::Create("Cart").transform();
    doctor.npcModel.ShowBarrow(first);
    ASSERT_TRUE(doctor.npcModel.barrow);
    engine::Transform& made = *doctor.npcModel.barrow;
    EXPECT_EQ(made.parent(), &first);
    EXPECT_EQ(made.localPosition(), (Vector3{0, 0, 1.4f}));
    doctor.npcModel.HideBarrow();
    EXPECT_FALSE(made.gameObject().activeSelf());
    // The barrow exists by now, so this call just switches it on again; the parent passed here is
    // ignored and the object stays under the first.
    doctor.npcModel.ShowBarrow(second);
    EXPECT_EQ(doctor.npcModel.barrow.get(), &made);
    EXPECT_EQ(made.parent(), &first);
    EXPECT_TRUE(made.gameObject().activeSelf());
}

}  // namespace
