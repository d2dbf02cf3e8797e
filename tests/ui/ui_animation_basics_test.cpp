/*
 * Checks a state behaviour that writes a random choice into an animator parameter, and a component
 * that places a particle effect between two transforms. Neither test steps a frame: each reads the
 * result right after the call that causes it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/json.hpp"
#include "engine/particle_system.hpp"
#include "engine/random.hpp"
#include "ui/animations/double_pg_ani.hpp"
#include "ui/animations/radomani.hpp"

namespace {

TEST(radomani, SetsTheParameterToOneOfItsValuesOnEnteringTheState) {
    engine::Engine engine;
    radomani::RegisterType();
    engine::AnimatorController controller;
    // Idle names no parameter yet is expected to set "State". Both defaults are -1, which is in no
    // list, so a parameter left unwritten is noticed.
    ASSERT_TRUE(engine::json::Read(R"({
        "parameters": [{"name": "State", "type": "Int", "default": -1},
                       {"name": "Pose", "type": "Int", "default": -1}],
        "states": [
          {"name": "Idle", "behaviours": [{"type": "radomani", "M_stateIDArray": [4, 7, 9]}]},
          {"name": "Empty", "behaviours": [{"type": "radomani", "M_parametersName": "Pose"}]}]
    })",
                                   controller)
                    .ok());
    auto& animator = engine::GameObject::Create("Mourner").AddComponent<engine::Animator>();
    // The fixed seed makes the 40 draws repeatable, so the check for all three values cannot pass
    // or fail by chance.
    engine.random().Seed(3);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        animator.SetController(controller);  // enters Idle again
        seen.insert(animator.GetInteger("State"));
    }
    EXPECT_EQ(seen, (std::set<int>{4, 7, 9}));
    animator.Play("Empty");
    // Without a value list, 0 replaces the default -1.
    EXPECT_EQ(animator.GetInteger("Pose"), 0);
}

TEST(DoublePgAni, PlacesTheSparkAlongTheBarClamped) {
    engine::Engine engine;
    auto& bar = engine::GameObject::Create("Bar").AddComponent<DoublePgAni>();
    bar.start = &engine::GameObject::Create("Start").transform();
    bar.end = &engine::GameObject::Create("End").transform();
    // Start stays at the origin, so 0.5 gives half of the end, (5, 1, 0), while 1.7 counts as 1
    // and -0.2 as 0.
    bar.end->set_position({10, 2, 0});
    auto& spark = engine::GameObject::Create("Spark").AddComponent<engine::ParticleSystem>();
    bar.progressFx = &spark;
    const struct {
        float num;
        engine::Vector3 at;
    } cases[] = {{0.5f, {5, 1, 0}}, {1.7f, {10, 2, 0}}, {-0.2f, {0, 0, 0}}};
    for (const auto& c : cases) {
        bar.progress_Fx(c.num);
        EXPECT_EQ(spark.transform().position(), c.at) << c.num;
        EXPECT_TRUE(spark.isPlaying());
        EXPECT_FLOAT_EQ(spark.time(), 0);
    }
}

}  // namespace
