/*
 * Checks an actor's tap boost, its emoji bubble and its removal, counting time in fixture frames
 * of 0.02 s, so 50 frames make a second. The boost tests depend on the kind of path set
 * beforehand, because a tap works on a walk and does nothing on a drive.
 */
#include <gtest/gtest.h>

#include "actor_fixture.hpp"

namespace {

using engine::Vector3;

TEST(ActorBoost, TapBoostsForThreeSecondsThenWalksOn) {
    ActorScene scene;
    Actor& actor = scene.MakeActor({});
    // The third argument tells a drive from a walk, and a target 1000 units off keeps the actor
    // under way for the whole test.
    actor.SetPath({{0, 0, 1000}}, true, false, true);
    actor.Clicked();
    actor.Clicked();  // a second tap during the boost does nothing
    EXPECT_TRUE(actor.isClicked);
    EXPECT_FLOAT_EQ(actor.animatorSpeed, 3);
    scene.Frames(1);
    EXPECT_FLOAT_EQ(actor.speed, actor.clickSpeed);
    scene.Frames(150);  // 3 s
    EXPECT_FLOAT_EQ(actor.speed, actor.walkSpeed);
    EXPECT_FLOAT_EQ(actor.animatorSpeed, 1);
    // The speeds return to normal first; the clicked flag falls one frame later.
    scene.Frames(1);
    EXPECT_FALSE(actor.isClicked);
}

TEST(ActorBoost, DrivingActorIgnoresTheTap) {
    ActorScene scene;
    Actor& actor = scene.MakeActor({});
    actor.SetPath({{0, 0, 1000}}, true, true, true);
    actor.Clicked();
    EXPECT_FALSE(actor.isClicked);
    EXPECT_FLOAT_EQ(actor.animatorSpeed, 1);
}

TEST(ActorBoost, DrivePathCuttingTheBoostShortEndsIt) {
    ActorScene scene;
    Actor& actor = scene.MakeActor({});
    actor.SetPath({{0, 0, 1000}}, true, false, true);
    actor.Clicked();
    scene.Frames(20);
    actor.SetPath({{0, 0, 1000}}, true, true, true);
    // Checked without stepping a frame, because the new drive path itself must end the boost.
    EXPECT_FALSE(actor.isClicked);
    EXPECT_FLOAT_EQ(actor.animatorSpeed, 1);
    // These 4 s outlast what was left of the boost, 2.6 s after 20 frames, so a routine still
    // running would have changed the speed by now.
    scene.Frames(200);
    EXPECT_FLOAT_EQ(actor.speed, actor.driveSpeed);  // the cut routine sets nothing later
    actor.SetPath({{0, 0, 1000}}, true, false, true);
    actor.Clicked();  // a later walk can be boosted again
    EXPECT_TRUE(actor.isClicked);
}

TEST(ActorBubble, ShowsForThreeSecondsFromTheLastShow) {
    ActorScene scene;
    Actor& actor = scene.MakeActor({2, 0, 0});
    actor.ShowEmoji(EmojiType::Seat);
    ASSERT_TRUE(actor.emoji);
    scene.Frames(100);  // 2 s
    actor.ShowEmoji(EmojiType::Angry);
    EXPECT_EQ(actor.emojiType, EmojiType::Angry);
    // This is 4 s after the first show but 2 s after the second, so the bubble is still up only
    // because showing it again restarted the three seconds.
    scene.Frames(100);
    EXPECT_TRUE(actor.emoji->activeSelf());
    EXPECT_EQ(actor.emoji->transform().position(), (Vector3{2, 3, 0}));
    scene.Frames(60);
    EXPECT_FALSE(actor.emoji->activeSelf());
}

TEST(ActorDisable, EndsTheActorItsPartsAndItsBubbleButNotTheBearers) {
    ActorScene scene;
    Actor& actor = scene.MakeActor({});
    Actor& bearer = scene.MakeActor({});
    Actor& family = scene.MakeActor({});
    engine::Transform& model = engine::GameObject::Create("Model").transform();
    actor.SetCharacterModel(model, false);
    actor.actorModel.familys.emplace_back(family);
    // Family members end with the actor, while bearers sit in a separately shared list and must
    // outlive it.
    actor.actorModel.lifters =
        std::make_shared<ActorModel::Lifters>(ActorModel::Lifters{engine::Ref<Actor>(bearer)});
    actor.ShowEmoji(EmojiType::Time);
    const engine::Ref<engine::GameObject> bubble = actor.emoji;
    const engine::Ref<Actor> gone(actor);
    const engine::Ref<Actor> member(family);
    const engine::Ref<Actor> lifter(bearer);
    actor.Disable();
    // The references are checked after a full frame, which gives the removal time to take effect.
    scene.Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(member);
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(lifter);
}

}  // namespace
