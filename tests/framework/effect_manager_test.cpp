/*
 * Runs EffectManager inside a MediaScene and checks bursts, star highlights and pooled effects by
 * the particle counts, active flags and parents they leave. Start makes the pools from the
 * templates, so the tests of pooled effects assign their template first and call Start afterwards.
 * A hand-out puts the object under the character's transform; its return deactivates it and makes
 * it available again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "media_fixture.hpp"

namespace {

// The burst plays at the payment; the interface's part, when there is one, gets the payment.
TEST(EffectManager, ShowProfitExpBurstsAndHandsThePaymentToTheInterface) {
    struct Payment {
        engine::Vector3 pos;
        int amount;
        bool vip;
    };
    // Lives outside the loop while each turn gets a fresh scene, so a final size of 1 shows that
    // the turn without a handler recorded nothing.
    std::vector<Payment> shown;
    for (bool withInterface : {false, true}) {
        SCOPED_TRACE(withInterface ? "with the interface's part" : "particles only");
        MediaScene scene;
        // The hook is static and outlives the scene, so it is cleared before each turn and again
        // at the end; a handler left in place would keep a reference to shown after this test has
        // returned.
        EffectManager::showIncomeOnHud = nullptr;
        if (withInterface)
            EffectManager::showIncomeOnHud = [&shown](engine::Vector3 pos, int amount, bool vip) {
                shown.push_back({pos, amount, vip});
            };
        scene.effects.ShowProfitExp({2, 0, 1}, 120, true, 1.5f);
        ParticleTemplate* burst = ParticleTemplate::Warm(*scene.effects.money);
        EXPECT_EQ(burst->tempPars[0]->particleCount(), 5);
        EXPECT_EQ(burst->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
        EffectManager::showIncomeOnHud = nullptr;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].pos, (engine::Vector3{2, 0, 1}));
    EXPECT_EQ(shown[0].amount, 120);
    EXPECT_TRUE(shown[0].vip);
}

TEST(EffectManager, StarsHighlightsAndPooledEffects) {
    MediaScene scene;
    auto& star = engine::GameObject::Create("Star1").AddComponent<engine::ParticleSystem>();
    star.gameObject().SetActive(false);
    // One entry only: index 0 is valid, and the index 4 used below lies past the end.
    scene.effects.StarEffect = {&star};
    scene.effects.OneStarShow(0);
    EXPECT_TRUE(star.gameObject().activeSelf());
    EXPECT_TRUE(star.isPlaying());
    scene.effects.OneStarShow(4);  // logged, nothing else
    // The highlight ends by itself; after 2.1 s the star's object must be inactive again without
    // another call.
    scene.engine.RunFor(2.1);
    EXPECT_FALSE(star.gameObject().activeSelf());

    engine::GameObject& wide = engine::GameObject::Create("ParkVipwide");
    scene.effects.ParkVipwide = &wide;
    scene.effects.ParkVIPWideFalse();
    EXPECT_FALSE(wide.activeSelf());
    scene.effects.ParkVIPHighShow();  // not set: nothing

    engine::GameObject& angry = engine::GameObject::Create("Angry");
    angry.SetActive(false);
    scene.effects.angry = &angry;
    scene.effects.Start();  // makes the pools from the templates
    engine::GameObject& customer = engine::GameObject::Create("Customer");
    engine::GameObject* effect =
        scene.effects.GetAngryExp(customer.transform(), {1, 2, 3}, engine::Quaternion::Identity());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), &customer.transform());
    EXPECT_EQ(effect->transform().position(), (engine::Vector3{1, 2, 3}));
    // Nobody returns the effect by hand. By 3.1 s it must be back in its pool: inactive, under the
    // manager instead of the customer, and counted as idle.
    scene.engine.RunFor(3.1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->transform().parent(), &scene.effects.transform());
    EXPECT_EQ(scene.effects.angryPool->IdleCount(), 1u);
}

TEST(EffectManager, ATimedTrailReturnedByHandStaysWithItsNextCharacter) {
    MediaScene scene;
    engine::GameObject& trail = engine::GameObject::Create("Trail");
    trail.SetActive(false);
    scene.effects.characterTrail = &trail;
    scene.effects.Start();
    engine::GameObject& first = engine::GameObject::Create("First");
    engine::GameObject& second = engine::GameObject::Create("Second");

    engine::GameObject* timed = scene.effects.GetCharacterTrailExp(first.transform(), 2);
    ASSERT_NE(timed, nullptr);
    scene.engine.RunFor(0.5);
    scene.effects.HideCharacterTrail(*timed);
    // No time is passed here, so this hand-out has no end of its own and must not inherit the one
    // set for the first.
    engine::GameObject* kept = scene.effects.GetCharacterTrailExp(second.transform());
    ASSERT_EQ(kept, timed);  // the same object, handed out again
    // The first hand-out was due to end at 2 s; 0.5 + 2 = 2.5 s passes that moment, and the old
    // deadline must not take the trail from its second holder.
    scene.engine.RunFor(2);  // the first hand-out's time is over
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(kept->transform().parent(), &second.transform());
    EXPECT_EQ(scene.effects.characterTrailPool->LiveCount(), 1u);

    // A timed trail that nobody returned still goes back on time.
    engine::GameObject* again = scene.effects.GetCharacterTrailExp(first.transform(), 1);
    ASSERT_NE(again, nullptr);
    scene.engine.RunFor(1.1);
    EXPECT_FALSE(again->activeSelf());
    // The second character still holds the first trail, so this one had to be another object, and
    // it alone is idle now.
    EXPECT_EQ(scene.effects.characterTrailPool->IdleCount(), 1u);
}

}  // namespace
