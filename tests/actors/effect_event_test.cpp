/*
 * Plays an animation whose events call the EffectEvent on the same model, then checks how many
 * particles appeared and where. The tear and dust bursts act as templates; ParticleTemplate::Warm
 * gives access to the particle systems that actually emit.
 */
#include <gtest/gtest.h>

#include "actors/actor.hpp"
#include "actors/effect_event.hpp"
#include "actors/npc.hpp"
#include "engine/animator.hpp"
#include "engine/json.hpp"
#include "framework/media_fixture.hpp"

namespace {

// The burst is deactivated before it receives its particle system, so it serves as a template and
// does not play in its own right.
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
    // A position off the origin shows that effects follow the mourner: dust is expected at (2,
    // 0.5, 4), half a unit up and one along z.
    mourner.transform().set_position({2, 0, 3});
    engine::GameObject& model = engine::GameObject::Create("Model", &mourner.transform());
    model.AddComponent<EffectEvent>();
    auto& animator = model.AddComponent<engine::Animator>();
    engine::AnimatorController controller;
    // The integer parameter picks the height of the tears: 1 gives 0.9 and 0 gives 1.25.
    ASSERT_TRUE(engine::json::Read(R"({"states": [{"name": "Cry", "length": 1, "events": [
        {"time": 0.2, "functionName": "ShowTearingEffect", "intParameter": 1},
        {"time": 0.4, "functionName": "ShowTearingEffect", "intParameter": 0},
        {"time": 0.6, "functionName": "ShowDustEffect"}]}]})",
                                   controller)
                    .ok());
    animator.SetController(std::move(controller));

    // Stopping at 0.3 s lets only the first event pass; the next run, to 0.7 s, takes in the other
    // two.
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

}  // namespace
