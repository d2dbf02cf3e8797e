#include <gtest/gtest.h>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "engine/animator.hpp"
#include "engine/json.hpp"
#include "framework/effect_components.hpp"
#include "media_fixture.hpp"
#include "test_world_controller.hpp"

namespace {

engine::GameObject& Burst(engine::GameObject& parent, const char* name) {
    engine::GameObject& burst = engine::GameObject::Create(name, &parent.transform());
    burst.SetActive(false);
    burst.AddComponent<engine::ParticleSystem>();
    return burst;
}

TEST(EffectEvent, AnimationEventsPlaceTearsAndDust) {
    MediaScene scene;
    EffectEvent::RegisterType();
    scene.effects.tearing = &Burst(scene.effects.gameObject(), "Tears");
    scene.effects.dust = &Burst(scene.effects.gameObject(), "Dust");
    engine::GameObject& mourner = engine::GameObject::Create("Mourner");
    mourner.AddComponent<Actor>();
    mourner.AddComponent<NPC>();
    mourner.transform().set_position({2, 0, 3});
    engine::GameObject& model = engine::GameObject::Create("Model", &mourner.transform());
    model.AddComponent<EffectEvent>();
    auto& animator = model.AddComponent<engine::Animator>();
    engine::AnimatorController controller;
    ASSERT_TRUE(engine::json::Read(R"({"states": [{"name": "Cry", "length": 1, "events": [
        {"time": 0.2, "functionName": "ShowTearingEffect", "intParameter": 1},
        {"time": 0.4, "functionName": "ShowTearingEffect", "intParameter": 0},
        {"time": 0.6, "functionName": "ShowDustEffect"}]}]})",
                                   controller)
                    .ok());
    animator.SetController(std::move(controller));

    scene.engine.RunFor(0.3, 0.1f);
    ParticleTemplate* tears = ParticleTemplate::Warm(*scene.effects.tearing);
    ASSERT_EQ(tears->tempPars[0]->particleCount(), 1);
    EXPECT_NEAR(tears->tempPars[0]->particles()[0].position.y, 0.9f, 1e-5f);  // seated
    scene.engine.RunFor(0.4, 0.1f);
    ASSERT_EQ(tears->tempPars[0]->particleCount(), 2);
    EXPECT_NEAR(tears->tempPars[0]->particles()[1].position.y, 1.25f, 1e-5f);  // standing
    ParticleTemplate* dust = ParticleTemplate::Warm(*scene.effects.dust);
    ASSERT_EQ(dust->tempPars[0]->particleCount(), 1);
    EXPECT_EQ(dust->tempPars[0]->particles()[0].position, (engine::Vector3{2, 0.5f, 4}));
}

TEST(SnowParticleSystem, SnowsAgainTwelveSecondsAfterEachStop) {
    engine::Engine engine;
    engine::GameObject::Create("World").AddComponent<TestWorldController>();
    engine::GameObject& sky = engine::GameObject::Create("Snow");
    sky.SetActive(false);
    auto& snow = sky.AddComponent<engine::ParticleSystem>();
    snow.loop = false;
    snow.duration = 2;
    snow.startLifetime = 1;
    snow.playOnAwake = false;
    sky.AddComponent<SnowParticleSystem>();
    sky.SetActive(true);
    engine.StepFrame(0.1f);
    sky.GetComponent<SnowParticleSystem>()->SnowShow();
    engine.RunFor(3.1, 0.1f);  // 2 s of snow, the last flakes live 1 s
    EXPECT_FALSE(snow.isPlaying());
    engine.RunFor(11.8, 0.1f);
    EXPECT_FALSE(snow.isPlaying());
    engine.RunFor(0.3, 0.1f);
    EXPECT_TRUE(snow.isPlaying());
}

TEST(RewindParticlesSystem, PlaysTheSystemsBackToTheirStart) {
    engine::Engine engine;
    engine::GameObject& effect = engine::GameObject::Create("Rewind");
    effect.SetActive(false);
    auto& system = effect.AddComponent<engine::ParticleSystem>();
    system.rateOverTime = 10;
    system.startLifetime = 5;
    system.playOnAwake = false;
    effect.AddComponent<RewindParticlesSystem>();
    effect.SetActive(true);
    EXPECT_EQ(system.particleCount(), 20);  // simulated to its start time of 2 s
    engine.RunFor(1, 0.125f);
    EXPECT_EQ(system.particleCount(), 10);
    EXPECT_TRUE(system.isPaused());
    engine.RunFor(1.125, 0.125f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

}  // namespace
