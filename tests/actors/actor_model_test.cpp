/*
 * Checks how an actor's model moves the actors attached to it, bearers and family, by stepping a
 * small scene frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actor_fixture.hpp"

namespace {

using engine::Vector3;

TEST(ActorModel, BearerCallbackRunsOncePerBearerOnItsOwnArrival) {
    ActorScene scene;
    Actor& corpse = scene.MakeActor({});
    std::vector<Actor*> bearers;
    auto list = std::make_shared<ActorModel::Lifters>();
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f}) {
        Actor& b = scene.MakeActor({x, 0, 0});
        // Fast enough that distance does not matter: the frame counts below depend on the number
        // of path points.
        b.walkSpeed = 1000;
        b.HideBoxCollider();
        list->emplace_back(b);
        bearers.push_back(&b);
    }
    corpse.actorModel.lifters = list;
    int arrivals = 0;
    bearers[3]->SetPath({3, 0, 5}, true, false, false);  // one point further to walk
    corpse.actorModel.LiftersSetPath({{0, 0, 9}}, "Walk", false, [&] { ++arrivals; });
    // The collider was hidden during set-up, so this shows that LiftersSetPath turns it on again.
    EXPECT_TRUE(bearers[0]->boxCollider->enabled());
    scene.Frames(2);
    EXPECT_EQ(arrivals, 3);
    scene.Frames(1);
    EXPECT_EQ(arrivals, 4);
    // Further frames after the last arrival show that the callback is not repeated.
    scene.Frames(3);
    EXPECT_EQ(arrivals, 4);
}

TEST(ActorModel, FamilyPointWithTooFewPointsMovesOnlyThoseWithOne) {
    ActorScene scene;
    Actor& leader = scene.MakeActor({});
    Actor& first = scene.MakeActor({});
    Actor& second = scene.MakeActor({0, 0, 7});
    leader.actorModel.familys = {engine::Ref<Actor>(first), engine::Ref<Actor>(second)};
    first.walkSpeed = 1000;
    // One point for two members: the first takes it, the second keeps its place at z 7. The empty
    // list that follows must move nobody.
    leader.actorModel.FamilyPoint({{4, 0, 0}});
    leader.actorModel.SetFamilyPosition({});
    scene.Frames(1);
    EXPECT_EQ(first.transform().position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(second.transform().position(), (Vector3{0, 0, 7}));
    EXPECT_TRUE(second.PathZero());
}

}  // namespace
