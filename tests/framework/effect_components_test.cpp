/*
 * Drives two particle components through simulated engine frames and checks when they start,
 * rewind and stop the ParticleSystem on the same object. The object stays inactive while the
 * system is configured and the component added, so activation happens with the settings complete.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/particle_system.hpp"
#include "framework/effect_components.hpp"
#include "test_world_controller.hpp"

namespace {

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
    // The snow ended about 3 s after SnowShow, so the next one is due near 15 s: 3.1 + 11.8 = 14.9
    // s is still before it, and 0.3 s more is past it.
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
    // At 10 particles per second, 20 stand for 2 s; one second played back leaves 10. Steps of
    // 0.125 s are exact in binary, so eight add up to exactly 1 s.
    EXPECT_EQ(system.particleCount(), 10);
    EXPECT_TRUE(system.isPaused());
    engine.RunFor(1.125, 0.125f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

}  // namespace
