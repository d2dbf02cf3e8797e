/*
 * Exercises what an actor's model does to other actors: a leader making, placing and ordering its
 * family, and a corpse seating its bearers and walking them. The tests fill `familys` or `lifters`
 * by hand or through the factory, give orders, then step frames, because arrivals and turns happen
 * only as frames run. Orders that wait for an arrival are stored as one-time callbacks on the
 * member, so a test must give the member its path before the next frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actor_fixture.hpp"

namespace {

using engine::Vector3;

// A spawner able to make family members: a visitor template and three seen models.
void GiveSpawnerVisitorModels(ActorScene& scene) {
    engine::GameObject& visitor = engine::GameObject::Create("Visitor");
    visitor.AddComponent<engine::BoxCollider>().set_isTrigger(true);
    visitor.AddComponent<Actor>();
    scene.factory.visitorActor = &visitor;
    // A variant and its flag are pushed together so that the two lists stay the same length and
    // match index for index.
    for (const char* name : {"Model0", "Model1", "Model2"}) {
        scene.factory.variant.emplace_back(engine::GameObject::Create(name));
        scene.factory.variantCame.push_back(true);
    }
}

TEST(ActorModel, FamilyIsMadeHiddenNamedAndWeighedBehindItsLeader) {
    ActorScene scene;
    GiveSpawnerVisitorModels(scene);
    Actor& leader = scene.MakeActor({}, 3);
    leader.gameObject().set_name("Visitor_3");
    leader.walkSpeed = 2.5f;
    leader.actorModel.AddFamily(leader, 2, false);

    const auto& family = leader.actorModel.familys;
    ASSERT_EQ(family.size(), 2u);
    // A set drops duplicates, so comparing it with two names below also proves that the two
    // members do not share a model.
    std::set<std::string> models;
    for (std::size_t k = 0; k < family.size(); ++k) {
        SCOPED_TRACE(k);
        const Actor& member = *family[k].get();
        EXPECT_EQ(member.gameObject().name(), "Visitor_3_family_" + std::to_string(k));
        // Each member weighs 0.1 more than the one before: a leader of 3 gives 3.1 and 3.2. The
        // heavier gives way to the lighter, so these weights keep the family in order behind its
        // leader.
        EXPECT_FLOAT_EQ(member.meetWeight, 3 + 0.1f * static_cast<float>(k + 1));
        EXPECT_FALSE(member.gameObject().activeSelf());
        EXPECT_EQ(member.actorType, ActorType::Faimly);
        EXPECT_EQ(member.leader.get(), &leader);
        EXPECT_FLOAT_EQ(member.walkSpeed, 2.5f);
        models.insert(member.actorModel.characterModel->gameObject().name());
    }
    // Two distinct models, neither the leader's.
    EXPECT_EQ(models, (std::set<std::string>{"Model1(Clone)", "Model2(Clone)"}));

    // Renumbered on the road, the leader takes his family along behind him.
    leader.meetWeight = 7;
    // The weights are worked out afresh from the leader's present weight, not raised from the old
    // ones: 7 gives 7.1 and 7.2.
    leader.actorModel.ResetFamilyWeight();
    EXPECT_FLOAT_EQ(family[0]->meetWeight, 7.1f);
    EXPECT_FLOAT_EQ(family[1]->meetWeight, 7.2f);

    // More members than models: nobody is made.
    Actor& crowded = scene.MakeActor({});
    // Four members are asked of three models. The list must stay empty rather than be filled with
    // as many as there are models for.
    crowded.actorModel.AddFamily(crowded, 4, false);
    EXPECT_TRUE(crowded.actorModel.familys.empty());
}

TEST(ActorModel, SitAndWorshipWaitForEachMembersNextArrival) {
    ActorScene scene;
    Actor& leader = scene.MakeActor({});
    Actor& sitter = scene.MakeActor({});
    Actor& mourner = scene.MakeActor({});
    Actor& near = scene.MakeActor({});
    // At this speed each point is reached in one frame, so frames can be counted as points. All
    // start on the same spot, and the hidden boxes keep contact between them out of the test.
    for (Actor* member : {&sitter, &mourner, &near}) {
        member->walkSpeed = 1000;
        member->HideBoxCollider();
    }
    sitter.actorState = mourner.actorState = near.actorState = ActorState::Walk;
    // The list is swapped between the two orders, so FamilySit reaches the sitter alone and
    // FamilyWorship the other two.
    leader.actorModel.familys = {engine::Ref<Actor>(sitter)};
    leader.actorModel.FamilySit(Vector3{0, 90, 0});
    leader.actorModel.familys = {engine::Ref<Actor>(mourner), engine::Ref<Actor>(near)};
    leader.actorModel.FamilyWorship(Vector3{0, 180, 0});
    // The paths must be queued before any frame runs. With an empty queue the waiting callbacks
    // would fire on the very next frame, before anybody had walked.
    sitter.SetPath({{0, 0, 5}}, true, false, false);
    mourner.SetPath({{0, 0, 5}, {0, 0, 9}}, true, false, false);
    near.SetPath({{5, 0, 0}}, true, false, false);

    scene.Frames(2);  // sitter and near have arrived, mourner has one point to go
    EXPECT_EQ(sitter.actorState, ActorState::Sit);
    EXPECT_EQ(near.actorState, ActorState::Wait);
    EXPECT_EQ(mourner.actorState, ActorState::Walk);
    // The mourner reached its second point in frame 2, and callbacks run on the frame after
    // arrival, so its state changes in frame 3.
    scene.Frames(1);
    EXPECT_EQ(mourner.actorState, ActorState::Wait);

    scene.Frames(10);  // the turns have run their course
    EXPECT_NEAR(sitter.transform().localEulerAngles().y, 90, 0.5f);
    EXPECT_NEAR(mourner.transform().localEulerAngles().y, 180, 0.5f);

    // Done once: a later arrival leaves the state the venue gave.
    sitter.actorState = ActorState::Walk;
    // This walks the sitter back from z 5 to the origin. The sit order was used up by the first
    // arrival, so the state set by hand must survive this one.
    sitter.SetPath({{0, 0, 0}}, true, false, false);
    scene.Frames(3);
    EXPECT_EQ(sitter.actorState, ActorState::Walk);
}

TEST(ActorModel, SecondShowCoffinReseatsTheHeldBearersAndIgnoresTheNewList) {
    ActorScene scene;
    Actor& visitor = scene.MakeActor({}, 4);
    Actor& corpse = scene.MakeActor({10, 0, 0});
    corpse.relatedPerson = visitor;
    engine::GameObject& coffin = engine::GameObject::Create("Coffin");
    coffin.transform().SetParent(&corpse.transform(), false);
    coffin.SetActive(false);
    corpse.actorModel.coffin = &coffin.transform();
    engine::GameObject& slots = engine::GameObject::Create("Slots");
    // The seats are attached after the coffin, the same order as in the Corpse template: coffin
    // first, seats second.
    slots.transform().SetParent(&corpse.transform(), false);
    for (float z : {1.0f, -1.0f}) {
        engine::Transform& slot = engine::GameObject::Create("Slot").transform();
        slot.SetParent(&slots.transform(), false);
        slot.set_localPosition({0, 0, z});
    }

    auto first = std::make_shared<ActorModel::Lifters>();
    auto second = std::make_shared<ActorModel::Lifters>();
    Actor& b0 = scene.MakeActor({30, 0, 0});
    Actor& b1 = scene.MakeActor({40, 0, 0});
    Actor& other = scene.MakeActor({50, 0, 0}, 9);
    first->emplace_back(b0);
    first->emplace_back(b1);
    second->emplace_back(other);

    corpse.actorModel.ShowCoffin(nullptr);  // logged: the coffin shows, nobody is seated
    EXPECT_TRUE(coffin.activeSelf());
    EXPECT_FALSE(corpse.actorModel.lifters);

    corpse.actorModel.ShowCoffin(first);
    // Path, callback, position and the visitor's weight are all disturbed here, so that the second
    // ShowCoffin has something to put right on the bearers it already holds.
    b0.SetPath({{0, 0, 20}}, true, false, false);
    int stale = 0;
    b0.action += [&] { ++stale; };
    b0.transform().set_position({99, 0, 0});
    visitor.meetWeight = 6;
    corpse.actorModel.ShowCoffin(second);

    EXPECT_EQ(corpse.actorModel.lifters, first);
    // The corpse stands at x 10 and the seats lie at z 1 and -1 under it, which gives these world
    // positions.
    EXPECT_EQ(b0.transform().position(), (Vector3{10, 0, 1}));
    EXPECT_EQ(b1.transform().position(), (Vector3{10, 0, -1}));
    // Bearers are weighed from the corpse's related person, read at the time of the call: 6 + 0.5
    // for the first and 0.1 more for the next. The visitor's earlier weight of 4 would have given
    // 4.5.
    EXPECT_FLOAT_EQ(b0.meetWeight, 6.5f);
    EXPECT_FLOAT_EQ(b1.meetWeight, 6.6f);
    EXPECT_TRUE(b0.PathZero());
    EXPECT_FLOAT_EQ(other.meetWeight, 9);
    EXPECT_EQ(other.transform().position(), (Vector3{50, 0, 0}));
    // An emptied queue normally runs its pending callbacks on the next frame. The count staying at
    // 0 shows that reseating drops them together with the path.
    scene.Frames(3);
    EXPECT_EQ(stale, 0);
}

TEST(ActorModel, BearerCallbackRunsOncePerBearerOnItsOwnArrival) {
    ActorScene scene;
    Actor& corpse = scene.MakeActor({});
    std::vector<Actor*> bearers;
    auto list = std::make_shared<ActorModel::Lifters>();
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f}) {
        Actor& b = scene.MakeActor({x, 0, 0});
        b.walkSpeed = 1000;
        b.HideBoxCollider();
        list->emplace_back(b);
        bearers.push_back(&b);
    }
    // The list is set directly instead of through ShowCoffin, so the bearers keep their own places
    // and paths.
    corpse.actorModel.lifters = list;
    int arrivals = 0;
    bearers[3]->SetPath({3, 0, 5}, true, false, false);  // one point further to walk
    // The new point goes behind what a bearer has queued already, so the last bearer has two
    // points to walk and the others one.
    corpse.actorModel.LiftersSetPath({{0, 0, 9}}, "Walk", false, [&] { ++arrivals; });
    // HideBoxCollider was called on this bearer above, so the enabled box is the work of
    // LiftersSetPath.
    EXPECT_TRUE(bearers[0]->boxCollider->enabled());
    scene.Frames(2);
    // Three bearers arrive in frame 1 and report in frame 2; the fourth arrives in frame 2 and
    // reports in frame 3.
    EXPECT_EQ(arrivals, 3);
    scene.Frames(1);
    EXPECT_EQ(arrivals, 4);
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
    // One point for two members: the first takes it and the second is left without a path. The
    // empty list on the next line has a place for nobody and must move nobody.
    leader.actorModel.FamilyPoint({{4, 0, 0}});
    leader.actorModel.SetFamilyPosition({});
    scene.Frames(1);
    EXPECT_EQ(first.transform().position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(second.transform().position(), (Vector3{0, 0, 7}));
    EXPECT_TRUE(second.PathZero());
}

}  // namespace
