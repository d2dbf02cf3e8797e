/*
 * Checks that ParticleTemplate serves repeated emissions of one effect from a single live copy,
 * and that UIEffect limits how often a kind of burst appears. Emit plays through the copy and Warm
 * returns it. Both rely on static state, the map from template to copy and the common root, so the
 * ParticleTemplate tests call Clear after creating their engine. Once the root is destroyed the
 * map is empty, and the next Emit builds both again.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/particle_system.hpp"
#include "framework/particle_template.hpp"
#include "framework/ui_effect.hpp"

namespace {

// An inactive template with a burst of 6 and a child system without bursts.
engine::GameObject& MakeTemplate() {
    engine::GameObject& effect = engine::GameObject::Create("Coins");
    effect.SetActive(false);
    auto& coins = effect.AddComponent<engine::ParticleSystem>();
    coins.bursts = {{0, 6}};
    coins.startLifetime = 2;
    engine::GameObject& child = engine::GameObject::Create("Glow", &effect.transform());
    child.AddComponent<engine::ParticleSystem>().startLifetime = 2;
    return effect;
}

TEST(ParticleTemplate, OneLiveCopyEmitsEveryBurstWhereItWasAsked) {
    engine::Engine engine;
    ParticleTemplate::Clear();
    engine::GameObject& effect = MakeTemplate();
    ParticleTemplate::Emit(effect, {1, 0, 0});
    ParticleTemplate::Emit(effect, {4, 0, 0}, engine::Quaternion::Identity(), {2, 2, 2});
    engine.RunFor(0.5);

    ParticleTemplate* live = ParticleTemplate::Warm(effect);
    ASSERT_EQ(ParticleTemplate::PrefabToParticleTempDir().size(), 1u);
    EXPECT_EQ(live->transform().parent(), &ParticleTemplate::ParticleTemplateRoot->transform());
    ASSERT_EQ(live->tempPars.size(), 2u);
    // Entries match tempPars by index: the burst of 6, and 1 for the child system that has no
    // burst.
    EXPECT_EQ(live->emitCount, (std::vector<int>{6, 1}));
    const engine::ParticleSystem& coins = *live->tempPars[0];
    ASSERT_EQ(coins.particleCount(), 12);  // its own emission is off: only the two bursts
    EXPECT_EQ(coins.particles().front().position, (engine::Vector3{1, 0, 0}));
    // Both calls share one copy, yet the first particles keep the place of their own call.
    EXPECT_EQ(coins.particles().back().position, (engine::Vector3{4, 0, 0}));
    EXPECT_EQ(live->tempPars[1]->particleCount(), 2);
    EXPECT_EQ(live->transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_FALSE(effect.activeSelf());  // the template itself stays as it was
}

TEST(ParticleTemplate, AfterTheRootGoesANewCopyIsMade) {
    engine::Engine engine;
    ParticleTemplate::Clear();
    engine::GameObject& effect = MakeTemplate();
    ParticleTemplate::Emit(effect, {0, 0, 0});
    engine::Destroy(ParticleTemplate::ParticleTemplateRoot.get());  // as a scene load does
    engine.StepFrame(0.1f);
    EXPECT_TRUE(ParticleTemplate::PrefabToParticleTempDir().empty());

    ParticleTemplate::Emit(effect, {0, 0, 0});
    ASSERT_TRUE(ParticleTemplate::ParticleTemplateRoot);
    EXPECT_EQ(ParticleTemplate::ParticleTemplateRoot->transform().childCount(), 1);
    // Six and not twelve: the particles emitted before the root was destroyed went with the old
    // copy.
    EXPECT_EQ(ParticleTemplate::Warm(effect)->tempPars[0]->particleCount(), 6);
}

// Counts the live copies by name; the template itself is named Money without the suffix.
int BurstsShown(engine::GameObject& hud) {
    int shown = 0;
    for (int i = 0; i < hud.transform().childCount(); ++i)
        shown += hud.transform().GetChild(i)->gameObject().name() == "Money(Clone)";
    return shown;
}

TEST(UIEffect, EachBurstKindShowsAtMostOncePerWindow) {
    engine::Engine engine;
    engine::GameObject& hud = engine::GameObject::Create("UIEffect");
    for (const char* name : {"Money", "Diamond", "Coin"})
        engine::GameObject::Create(name, &hud.transform()).SetActive(false);
    auto& bursts = hud.AddComponent<UIEffect>();

    bursts.ShowMoney();
    engine.RunFor(0.05, 0.05f);
    bursts.ShowMoney();
    engine.RunFor(0.05, 0.05f);
    bursts.ShowMoney();
    bursts.ShowDiamond();  // another kind has its own window
    // The calls at 0.05 s and 0.1 s fall into the window opened by the first one. With the diamond
    // burst that makes two copies beside the three templates.
    EXPECT_EQ(BurstsShown(hud), 1);
    EXPECT_EQ(hud.transform().childCount(), 3 + 2);

    engine.RunFor(0.1, 0.05f);  // 0.2 s after the first
    bursts.ShowMoney();
    EXPECT_EQ(BurstsShown(hud), 2);
    // Index 3 is the first copy, behind the three templates; it is active although its template is
    // not.
    EXPECT_TRUE(hud.transform().GetChild(3)->gameObject().activeSelf());

    engine.RunFor(3.1, 0.05f);  // each burst goes after 3 s
    EXPECT_EQ(hud.transform().childCount(), 3);
}

}  // namespace
