/*
 * Counts trails in the effect pool while actors start and end speeding up, to show that a trail
 * goes back once, either when the speed-up ends or when its actor is destroyed. A corpse with
 * bearers keeps the trails it puts on them in its own list, apart from the bearers' own.
 */
#include <gtest/gtest.h>

#include "actor_fixture.hpp"
#include "framework/effect_manager.hpp"
#include "framework/game_object_pool.hpp"

namespace {

TEST(ActorSpeedUp, TrailsGoBackToThePoolOnceWhetherEndedOrDestroyed) {
    ActorScene scene;
    engine::GameObject& trail = engine::GameObject::Create("Trail");
    trail.SetActive(false);
    EffectManager& effects =
        engine::GameObject::Create("EffectManager").AddComponent<EffectManager>();
    effects.characterTrail = &trail;
    scene.Frames(1);  // the effect manager makes its pools
    ASSERT_TRUE(effects.characterTrailPool);
    GameObjectPool& pool = *effects.characterTrailPool;

    scene.factory.IsSpeedUp = true;  // actors made now speed up at once
    Actor& ended = scene.MakeActor({});
    Actor& destroyed = scene.MakeActor({});
    Actor& corpse = scene.MakeActor({});
    corpse.actorModel.lifters = std::make_shared<ActorModel::Lifters>(
        ActorModel::Lifters{engine::Ref<Actor>(ended), engine::Ref<Actor>(destroyed)});
    corpse.OverSpeedUp();
    corpse.SpeedUp();  // on the bearers, not on the corpse
    EXPECT_EQ(corpse.SpeedUpTrailList.size(), 2u);
    // The three actors began with one trail each. The corpse gave its own back, leaving 2, then
    // took one for each bearer.
    EXPECT_EQ(pool.LiveCount(), 4u);

    ended.OverSpeedUp();
    corpse.OverSpeedUp();
    EXPECT_TRUE(ended.SpeedUpTrailList.empty());
    // The bearer returned its own trail and the corpse its two, so 4 - 3 leaves the one that
    // `destroyed` holds.
    EXPECT_EQ(pool.LiveCount(), 1u);
    engine::Destroy(&ended.gameObject());
    scene.Frames(1);
    EXPECT_EQ(pool.LiveCount(), 1u);
    EXPECT_EQ(pool.IdleCount(), 3u);

    engine::Destroy(&destroyed.gameObject());  // its own trail goes back as it ends
    scene.Frames(1);
    EXPECT_EQ(pool.LiveCount(), 0u);
    EXPECT_EQ(pool.IdleCount(), 4u);
}

}  // namespace
