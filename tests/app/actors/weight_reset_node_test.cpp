/*
 * Sends a row of actors through a trigger node and reads the meeting weights they come out with,
 * then checks the corner calculation for L-shaped routes on plain numbers. The walkers start one
 * unit apart, so they enter one after another and their numbers follow from their distance.
 */
#include <gtest/gtest.h>

#include "actor_fixture.hpp"
#include "actors/actor_path.hpp"
#include "actors/weight_reset_node.hpp"

namespace {

using engine::Vector3;

TEST(WeightResetNode, NumbersVisitorsInTheOrderTheyEnterAndReweighsTheirFamilies) {
    ActorScene scene;
    engine::GameObject& node = engine::GameObject::Create("WeightReset");
    node.transform().set_position({0, 0, 50});
    node.AddComponent<engine::BoxCollider>().set_isTrigger(true);
    node.AddComponent<WeightResetNode>();
    struct Walker {
        ActorType type;
        float start;
        float expected;
    };
    const Walker walkers[] = {
        {ActorType::Visitor, 49, 1},  // nearest, so first in
        {ActorType::Faimly, 48, 7},
        {ActorType::VipVisitor, 47, 7},
        {ActorType::Visitor, 46, 2},
    };
    std::vector<Actor*> actors;
    for (const Walker& w : walkers) {
        Actor& a = scene.MakeActor({0, 0, w.start}, 7);
        a.actorType = w.type;
        a.SetPath({0, 0, 60}, true, false, false);
        actors.push_back(&a);
    }
    // It stands 100 units off the route, so its weight can change only through the visitor that
    // lists it: the second visitor's 2 plus 0.1 gives 2.1.
    Actor& family = scene.MakeActor({100, 0, 0}, 7);
    actors[3]->actorModel.familys.emplace_back(family);
    scene.Frames(100);
    for (std::size_t i = 0; i < actors.size(); ++i)
        EXPECT_FLOAT_EQ(actors[i]->meetWeight, walkers[i].expected) << i;
    EXPECT_FLOAT_EQ(family.meetWeight, 2.1f);
}

TEST(ActorPath, ProjectOnPlaneGivesTheCornerOfAnLShapedRoute) {
    // The second point moves along the normal onto the plane through the first. Normal x takes x =
    // 1 from the first and keeps z = 9; the normal's sign and length do not matter, and a zero
    // normal returns the second point.
    EXPECT_EQ(ActorPath::ProjectOnPlane({1, 0, 2}, {5, 0, 9}, {1, 0, 0}), (Vector3{1, 0, 9}));
    EXPECT_EQ(ActorPath::ProjectOnPlane({1, 0, 2}, {5, 0, 9}, {0, 0, -2}), (Vector3{5, 0, 2}));
    EXPECT_EQ(ActorPath::ProjectOnPlane({1, 0, 2}, {5, 0, 9}, {}), (Vector3{5, 0, 9}));
}

}  // namespace
