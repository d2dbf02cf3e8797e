/*
 * Pins down how an actor's speed is worked out, how it eats up its queued points and when its
 * arrival callbacks run. SetPath fills the queue, a frame takes at most one point off it, and a
 * frame that begins with the queue empty runs the pending callbacks as one batch. Several tests
 * use a speed of 1000 so that each point takes exactly one frame and the order of events can be
 * read from the frame count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor_fixture.hpp"
#include "engine/debug_lines.hpp"
#include "progression/director_manager.hpp"

namespace {

using engine::Vector3;

TEST(ActorSpeed, EffectiveSpeedFromFactorsAndBonus) {
    struct Case {
        const char* name;
        float speed, bonus, actorSpeed, coefficient;
        ActorState state;
        float expected;
    };
    // The bonus is added before the factors are applied: walking gives (2 + 1) * 2 * 1.5 = 9,
    // driving (10 + 1) * 2 = 22. The standing cases carry a bonus of 5 to show that the threshold
    // is tested on the actor's own speed, so a bonus cannot set a standing actor moving.
    const Case cases[] = {
        {"walking takes every factor", 2, 1, 2, 1.5f, ActorState::Walk, 9},
        {"driving skips the coefficient", 10, 1, 2, 1.5f, ActorState::Drive, 22},
        {"at the threshold stands", 0.0001f, 5, 1, 1, ActorState::Walk, 0},
        {"negative stands", -1, 5, 1, 1, ActorState::Walk, 0},
    };
    for (const Case& c : cases) {
        ActorScene scene;
        Actor& actor = scene.MakeActor({});
        DirecotEffectData::directorEffect["customer_walk_speed_addition"] = c.bonus;
        SpeedManager::ActorSpeed = c.actorSpeed;
        SpeedManager::SpeedCoefficient = c.coefficient;
        actor.speed = c.speed;
        actor.actorState = c.state;
        EXPECT_FLOAT_EQ(actor.Speed(), c.expected) << c.name;
    }
}

// The walking bonus is read again after every kind of write to the effect table.
TEST(ActorSpeed, FollowsEveryWriteOfTheWalkingBonus) {
    ActorScene scene;
    Actor& actor = scene.MakeActor({});
    actor.speed = 2;
    EXPECT_FLOAT_EQ(actor.Speed(), 2);
    // The bonus is written in three ways: through the manager, straight into the table, and by
    // replacing the whole table. A remembered bonus has to be renewed after each of them.
    DirectorManager::DirectorEffect(DirecotEffectData::customerWalkSpeedAddition, 1);
    EXPECT_FLOAT_EQ(actor.Speed(), 3);
    DirecotEffectData::directorEffect[DirecotEffectData::customerWalkSpeedAddition] = 0.5f;
    EXPECT_FLOAT_EQ(actor.Speed(), 2.5f);
    // The new table has no walking bonus, which must count as 0 and leave the bare speed of 2, not
    // the last bonus.
    DirecotEffectData::Init({});
    EXPECT_FLOAT_EQ(actor.Speed(), 2);
}

TEST(ActorPath, NearZeroSpeedOnlySnapsOntoAPointItStandsOn) {
    ActorScene scene;
    Actor& actor = scene.MakeActor({1, 0, 1});
    actor.walkSpeed = 0.0001f;
    // The speed counts as zero, so the actor has no reach. The first point is at distance 0 and is
    // still taken, bringing the queue from 2 to 1; the second, 4 units away, must stay queued.
    actor.SetPath({{1, 0, 1}, {5, 0, 1}}, true, false, true);
    scene.Frames(1);
    EXPECT_EQ(actor.GetPathCount(), 1);  // the point under its feet is reached
    scene.Frames(20);
    EXPECT_EQ(actor.transform().position(), (Vector3{1, 0, 1}));
    EXPECT_EQ(actor.GetPathCount(), 1);
}

TEST(ActorPath, OnePointPerFrameAndTheCarFollowsWhileDriving) {
    ActorScene scene;
    Actor& actor = scene.MakeActor({});
    engine::Transform& car = engine::GameObject::Create("Car").transform();
    actor.actorModel.car = &car;
    actor.driveSpeed = 1000;  // every point is within one frame's reach
    actor.SetPath({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, true, true, true);
    // The speed would cover all three points in this frame, but the rest of the step is not
    // carried on to the next point.
    scene.Frames(1);
    EXPECT_EQ(actor.transform().position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(car.position(), (Vector3{1, 0, 0}));
    scene.Frames(2);
    EXPECT_EQ(actor.transform().position(), (Vector3{3, 0, 0}));
    EXPECT_TRUE(actor.PathZero());
    // The actor is moved by hand after its path has ended. The car is brought along only while
    // points are queued, so it must not jump to x 7.
    actor.transform().set_position({7, 0, 0});  // no queue: the car stays on the last point
    scene.Frames(1);
    EXPECT_EQ(car.position(), (Vector3{3, 0, 0}));
}

// The path debug lines run from the actor along its queued points, 1 unit up, in the frames it is
// on; the walk is the same with them or without.
TEST(ActorPath, PathDebugDrawsTheQueuedPathAndChangesNothingElse) {
    ActorScene scene;
    Actor& plain = scene.MakeActor({});
    Actor& drawn = scene.MakeActor({10, 0, 0});
    drawn.pathDebug = true;
    // Both walk the same shape 10 units apart, so any effect of the drawing on the movement would
    // change the distance between them.
    plain.SetPath({{0, 0, 4}, {3, 0, 4}}, true, false, false);
    drawn.SetPath({{10, 0, 4}, {13, 0, 4}}, true, false, false);
    scene.Frames(1);
    const std::vector<engine::DebugLine>& lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The line begins at z 0, where the actor stood before this frame's step, so the path is drawn
    // before the actor moves.
    EXPECT_EQ(lines[0].from, (Vector3{10, 1, 0}));
    EXPECT_EQ(lines[0].to, (Vector3{10, 1, 4}));
    EXPECT_EQ(lines[1].from, (Vector3{10, 1, 4}));
    EXPECT_EQ(lines[1].to, (Vector3{13, 1, 4}));
    scene.Frames(300);
    // The comparison is exact on purpose: both took the same steps and must end exactly 10 apart.
    EXPECT_EQ(drawn.transform().position() - plain.transform().position(), (Vector3{10, 0, 0}));
    EXPECT_TRUE(engine::Debug::Lines().empty()) << "arrived: nothing queued";
}

TEST(ActorArrival, CallbacksRunTogetherOnTheFrameAfterArrival) {
    ActorScene scene;
    std::vector<std::string> log;
    Actor& first = scene.MakeActor({});
    Actor& second = scene.MakeActor({0, 0, 5});
    for (Actor* a : {&first, &second}) {
        a->walkSpeed = 1000;
        a->SetPath(a->transform().position() + Vector3{1, 0, 0}, true, false, false);
    }
    first.action += [&] { log.push_back("first a"); };
    first.action += [&] { log.push_back("first b"); };
    second.action += [&] { log.push_back("second"); };
    scene.Frames(1);  // both reach their point
    EXPECT_TRUE(log.empty());
    scene.Frames(1);
    // One actor's callbacks run in the order they were added, and its whole batch runs before that
    // of the actor made after it.
    EXPECT_EQ(log, (std::vector<std::string>{"first a", "first b", "second"}));
    scene.Frames(3);
    EXPECT_EQ(log.size(), 3u);  // each batch runs once
}

TEST(ActorArrival, CallbackAddedDuringABatchWaitsForTheNextArrival) {
    ActorScene scene;
    std::vector<std::string> log;
    Actor& actor = scene.MakeActor({});
    actor.walkSpeed = 1000;
    actor.SetPath({1, 0, 0}, true, false, false);
    actor.action += [&] {
        log.push_back("arrived");
        actor.SetPath({{2, 0, 0}, {3, 0, 0}}, true, false, false);
        // This is added while its own batch is running. It must wait for the end of the path just
        // set, not run as part of the current batch.
        actor.action += [&] {
            log.push_back("arrived again");
            actor.action += [&] { log.push_back("no path given"); };
        };
    };
    // Frame 1 reaches the point and frame 2 runs the first batch. Frames 3 and 4 walk the two new
    // points, frame 5 runs the second batch, and frame 6 the third, since no path was given in
    // between.
    scene.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"arrived"}));
    scene.Frames(2);  // two points, one per frame
    EXPECT_EQ(log.size(), 1u);
    scene.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"arrived", "arrived again"}));
    scene.Frames(1);  // an empty queue runs the next batch on the very next frame
    EXPECT_EQ(log, (std::vector<std::string>{"arrived", "arrived again", "no path given"}));
}

TEST(ActorArrival, ClearingWithNoPointsRunsPendingCallbacksNextFrame) {
    ActorScene scene;
    int runs = 0;
    Actor& actor = scene.MakeActor({});
    actor.SetPath({{9, 0, 0}}, true, false, false);
    actor.action += [&] { ++runs; };
    scene.Frames(1);
    EXPECT_EQ(runs, 0);
    // Clearing drops the point at x 9 but keeps the callback. The queue is now empty, which counts
    // as having arrived.
    actor.SetPath(std::vector<Vector3>{}, true, false, false);
    scene.Frames(1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
