#include <gtest/gtest.h>

#include "media_fixture.hpp"

namespace {

TEST(EffectManager, ShowProfitExpBadgesAndTexts) {
    const struct {
        const char* name;
        bool vip;
        bool doubled;
        const char* badge;  // "" none, "img" the x2 picture, else the text shown
        const char* text;
    } cases[] = {
        {"plain payment", false, false, "", "+120"},
        {"double-income boost", false, true, "img", "+240"},
        {"vip", true, false, "x3", "+120"},
        {"vip during the boost", true, true, "x6", "+240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediaScene scene;
        scene.ads.IsADSDouble = c.doubled;
        scene.effects.ShowProfitExp({2, 0, 1}, 120, c.vip, 1.5f);

        EXPECT_EQ(scene.MoneyTexts(), std::vector<std::string>{c.text});
        auto badges = scene.Badges();
        if (std::string(c.badge).empty()) {
            EXPECT_TRUE(badges.empty());
        } else {
            ASSERT_EQ(badges.size(), 1u);
            bool picture = std::string(c.badge) == "img";
            EXPECT_EQ(badges[0]->img->gameObject().activeSelf(), picture);
            EXPECT_EQ(badges[0]->text->gameObject().activeSelf(), !picture);
            if (!picture) {
                EXPECT_EQ(badges[0]->text->text(), c.badge);
            }
            EXPECT_EQ(badges[0]->transform().position(), (engine::Vector3{2, 0, 1}));
        }
        ParticleTemplate* burst = ParticleTemplate::Warm(*scene.effects.money);
        EXPECT_EQ(burst->tempPars[0]->particleCount(), 5);
        EXPECT_EQ(burst->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));

        scene.engine.RunFor(3.2);  // money texts after 1.6 s, badges after 3 s
        EXPECT_TRUE(scene.MoneyTexts().empty());
        EXPECT_TRUE(scene.Badges().empty());
    }
}

TEST(EffectManager, StarsHighlightsAndPooledEffects) {
    MediaScene scene;
    auto& star = engine::GameObject::Create("Star1").AddComponent<engine::ParticleSystem>();
    star.gameObject().SetActive(false);
    scene.effects.StarEffect = {&star};
    scene.effects.OneStarShow(0);
    EXPECT_TRUE(star.gameObject().activeSelf());
    EXPECT_TRUE(star.isPlaying());
    scene.effects.OneStarShow(4);  // logged, nothing else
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
    engine::GameObject* kept = scene.effects.GetCharacterTrailExp(second.transform());
    ASSERT_EQ(kept, timed);  // the same object, handed out again
    scene.engine.RunFor(2);  // the first hand-out's time is over
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(kept->transform().parent(), &second.transform());
    EXPECT_EQ(scene.effects.characterTrailPool->LiveCount(), 1u);

    // A timed trail that nobody returned still goes back on time.
    engine::GameObject* again = scene.effects.GetCharacterTrailExp(first.transform(), 1);
    ASSERT_NE(again, nullptr);
    scene.engine.RunFor(1.1);
    EXPECT_FALSE(again->activeSelf());
    EXPECT_EQ(scene.effects.characterTrailPool->IdleCount(), 1u);
}

}  // namespace
