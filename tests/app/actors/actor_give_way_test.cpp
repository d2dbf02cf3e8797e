#include <gtest/gtest.h>

#include <functional>

#include "actor_fixture.hpp"
#include "engine/physics/physics.hpp"
#include "game/layer.hpp"

namespace {

using engine::Vector3;

// Two customers touching, both walking on a colliding path towards +z; b starts `bAhead` in front
// of a (behind it when negative).
struct Meeting {
    ActorScene scene;
    Actor& a;
    Actor& b;

    Meeting(float weightA, float weightB, float bAhead = 0.1f)
        : a(scene.MakeActor({0, 0, 0}, weightA)), b(scene.MakeActor({0, 0, bAhead}, weightB)) {
        a.SetPath({{0, 0, 100}}, true, false, true);
        b.SetPath({{0, 0, 100}}, true, false, true);
    }
};

TEST(ActorGiveWay, WeightsDecideWhoStops) {
    struct Case {
        const char* name;
        float weightA, weightB, bAhead;
        bool aStops, bStops;
    };
    const Case cases[] = {
        {"equal weights pass each other", 1, 1, 0.1f, false, false},
        {"the heavier stops behind the lighter", 2, 1, 0.1f, true, false},
        {"the lighter walks on", 1, 2, -0.1f, false, true},
        {"the heavier walks on when the lighter is behind it", 1, 2, 0.1f, false, false},
        {"a negative weight on the lighter side", 3, -1, 0.1f, false, false},
        {"a negative weight on the heavier side", -1, -3, 0.1f, false, false},
    };
    for (const Case& c : cases) {
        Meeting m(c.weightA, c.weightB, c.bAhead);
        m.scene.Frames(2);
        EXPECT_EQ(m.a.stopMove, c.aStops) << c.name;
        EXPECT_EQ(m.b.stopMove, c.bStops) << c.name;
        EXPECT_EQ(m.a.speed == 0, c.aStops) << c.name;
        EXPECT_EQ(m.b.speed == 0, c.bStops) << c.name;
    }
}

// A leader beside its standing coffin (the lighter) walks on to its gathering point away from it,
// and a standing heavier one still gives way: stopping for what lies behind could never end.
TEST(ActorGiveWay, AWalkerLeavingALighterOneBehindItWalksOn) {
    ActorScene scene;
    Actor& coffin = scene.MakeActor({0, 0, 0.5f}, 1);
    Actor& leader = scene.MakeActor({0, 0, 0}, 2);
    Actor& bystander = scene.MakeActor({0.3f, 0, 0.2f}, 3);
    leader.SetPath({{0, 0, -3}}, true, false, true);
    scene.Frames(30);
    EXPECT_FALSE(leader.stopMove);
    EXPECT_LT(leader.transform().position().z, -1);
    EXPECT_TRUE(bystander.stopMove) << "a standing one has no behind";
    EXPECT_FALSE(coffin.stopMove);
}

TEST(ActorGiveWay, StopLastsTheContactThenAboutTheDazeTime) {
    Meeting m(2, 1);
    m.b.PathClear();     // the lighter one stands in the way
    m.scene.Frames(40);  // far longer than one daze time
    EXPECT_TRUE(m.a.stopMove);
    EXPECT_EQ(m.a.transform().position(), (Vector3{0, 0, 0}));
    m.b.transform().set_position({50, 0, 50});
    m.scene.Frames(3);
    EXPECT_TRUE(m.a.stopMove);  // at least 40 % of the daze time was left
    m.scene.Frames(9);
    EXPECT_FALSE(m.a.stopMove);
    EXPECT_FLOAT_EQ(m.a.speed, m.a.walkSpeed);
}

// While the contact lasts, the stop is renewed at the very step that finds less than 40 % of the
// daze time left, however often.
TEST(ActorGiveWay, AStopIsRenewedAtTheStepItsDazeTimeRunsLow) {
    Meeting m(2, 1);
    m.b.PathClear();
    m.scene.Frames(2);
    ASSERT_TRUE(m.a.stopMove);
    int renewals = 0;
    for (int step = 0; step < 60; ++step) {
        const float before = m.a.cueDazeTime;
        m.scene.Frames(1);
        renewals += m.a.cueDazeTime > before;
        EXPECT_GE(m.a.cueDazeTime, 0.4f * m.a.dazeTime) << "step " << step;
    }
    EXPECT_GE(renewals, 5);
    EXPECT_EQ(m.a.transform().position(), (Vector3{0, 0, 0}));
}

TEST(ActorGiveWay, PathGivenDuringAStopStartsAtItsSpeedWhenTheStopEnds) {
    Meeting m(2, 1);
    m.scene.Frames(2);
    ASSERT_TRUE(m.a.stopMove);
    m.a.SetPath({{100, 0, 0}}, true, false, true, 3);
    EXPECT_EQ(m.a.speed, 0);
    m.b.transform().set_position({50, 0, 50});
    m.scene.Frames(2);
    EXPECT_EQ(m.a.transform().position(), (Vector3{0, 0, 0}));
    m.scene.Frames(12);
    EXPECT_FALSE(m.a.stopMove);
    EXPECT_FLOAT_EQ(m.a.speed, 3 * m.a.walkSpeed);
    EXPECT_GT(m.a.transform().position().x, 0);
}

// The one given way to goes, with its object or only its actor: the stop ends as if it had walked
// off, and nothing of it is read again.
TEST(ActorGiveWay, TheOtherGoneEndsTheStop) {
    const struct {
        const char* name;
        std::function<void(Actor&)> remove;
    } cases[] = {
        {"its object destroyed", [](Actor& b) { engine::Destroy(&b.gameObject()); }},
        {"its actor destroyed, the tagged collider kept", [](Actor& b) { engine::Destroy(&b); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m(2, 1);
        m.b.PathClear();
        m.scene.Frames(5);
        ASSERT_TRUE(m.a.stopMove);
        c.remove(m.b);
        m.scene.Frames(20);
        EXPECT_FALSE(m.a.stopMove);
        EXPECT_GT(m.a.transform().position().z, 0);
    }
}

// With the game's layers, a path that meets nobody (the angry car leaving through the queue)
// neither stops for the lighter one nor stops the heavier one; two colliding paths still meet.
TEST(ActorGiveWay, APathThatMeetsNobodyPassesThroughTheQueue) {
    const struct {
        const char* name;
        bool aCollides, bCollides, aStops;
    } cases[] = {
        {"both colliding", true, true, true},
        {"the heavier one meets nobody", false, true, false},
        {"the lighter one meets nobody", true, false, false},
        {"both meet nobody", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActorScene scene;
        SetUpLayerCollisions();
        Actor& a = scene.MakeActor({0, 0, 0}, 2);
        Actor& b = scene.MakeActor({0, 0, 0.1f}, 1);
        a.SetPath({{0, 0, 100}}, true, false, c.aCollides);
        b.SetPath({{0, 0, 0.1f}}, true, false, c.bCollides);
        scene.Frames(10);
        EXPECT_EQ(a.stopMove, c.aStops);
        EXPECT_EQ(a.transform().position().z > 0, !c.aStops);
    }
}

// The crossings' counters and blockers, on the default layer, see the actors of both paths; the
// tap colliders meet nothing.
TEST(ActorGiveWay, TheDefaultLayerSeesBothPathsAndTapCollidersMeetNothing) {
    ActorScene scene;
    SetUpLayerCollisions();
    const struct {
        int a, b;
        bool meet;
    } cases[] = {
        {0, Layer::MOVE, true},           {0, Layer::LURK, true},
        {Layer::MOVE, Layer::MOVE, true}, {Layer::BUILD, Layer::MOVE, false},
        {Layer::ADS, 0, false},           {Layer::PROP, Layer::LURK, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!engine::Physics::GetIgnoreLayerCollision(c.a, c.b), c.meet) << c.a << "/" << c.b;
}

}  // namespace
