/*
 * Checks what a payment of 120 pops up in the scene: its money text, an optional multiplier badge
 * and a particle burst, then that texts and badges are gone again. Each row of the table gets its
 * own scene, so counts start afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud_fixture.hpp"

namespace {

TEST(IncomePopup, BadgesAndTextsOfAPayment) {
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
        HudScene scene;
        scene.ads.IsADSDouble = c.doubled;
        // The boost doubles the amount shown, 120 to 240, but vip leaves it alone and appears only
        // on the badge: x3, or x6 = 3 * 2 with the boost.
        scene.effects.ShowProfitExp({2, 0, 1}, 120, c.vip, 1.5f);

        EXPECT_EQ(scene.MoneyTexts(), std::vector<std::string>{c.text});
        auto badges = scene.Badges();
        if (std::string(c.badge).empty()) {
            EXPECT_TRUE(badges.empty());
        } else {
            ASSERT_EQ(badges.size(), 1u);
            bool picture = std::string(c.badge) == "img";
            // A badge holds both a picture and a text object, and exactly one of them may be
            // active.
            EXPECT_EQ(badges[0]->img->gameObject().activeSelf(), picture);
            EXPECT_EQ(badges[0]->text->gameObject().activeSelf(), !picture);
            if (!picture) {
                EXPECT_EQ(badges[0]->text->text(), c.badge);
            }
            EXPECT_EQ(badges[0]->transform().position(), (engine::Vector3{2, 0, 1}));
        }
        ParticleTemplate* burst = ParticleTemplate::Warm(*scene.effects.money);
        EXPECT_EQ(burst->tempPars[0]->particleCount(), 5);
        // The last argument of ShowProfitExp, 1.5, becomes the burst's scale on all three axes.
        EXPECT_EQ(burst->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));

        scene.engine.RunFor(3.2);  // money texts after 1.6 s, badges after 3 s
        EXPECT_TRUE(scene.MoneyTexts().empty());
        EXPECT_TRUE(scene.Badges().empty());
    }
}

}  // namespace
