/*
 * Plays the HUD's small animations in fixed time steps and compares scale, height, colour and
 * active state at chosen moments. Each test builds its own engine or scene, starts one animation
 * by a click, a HUD call or the component's method, then advances the clock and checks. The times
 * add up across the RunFor calls of a test, so changing one run shifts every later check in it.
 * The pooled animations are followed until their object is idle in its pool again.
 */
#include <gtest/gtest.h>

#include "engine/ui/selectable.hpp"
#include "hud_fixture.hpp"
#include "ui/animations/btn_ani.hpp"
#include "ui/animations/profit_ani.hpp"
#include "ui/animations/star_ui_ani.hpp"

namespace {

TEST(BtnAni, TwoQuickClicksRunOneBounce) {
    engine::Engine engine;
    engine::GameObject& object = engine::GameObject::Create("Shop button");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<BtnAni>();
    engine.StepFrame(0.02f);  // Start binds the click

    button.onClick.Invoke();
    engine.RunFor(0.04, 0.02f);
    button.onClick.Invoke();  // during the bounce: nothing
    engine.RunFor(0.04, 0.02f);
    // Time counts from the first click: 0.04 + 0.04 = 0.08 s. The second click falls halfway and
    // must not disturb the bounce, which is over after 0.18 s in all.
    EXPECT_NEAR(object.transform().localScale().x, 0.9f, 1e-5f);
    engine.RunFor(0.1, 0.02f);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    EXPECT_FALSE(object.GetComponent<BtnAni>()->isOnBtn);

    // Invoke raises the click event directly, without the input system in between, and the scale
    // must still stay at 1. The same 0.04 s run after the button is enabled again does shrink it,
    // which shows that the run is long enough to notice a bounce.
    button.interactable = false;
    button.onClick.Invoke();
    engine.RunFor(0.04, 0.02f);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    button.interactable = true;
    button.onClick.Invoke();
    engine.RunFor(0.04, 0.02f);
    EXPECT_LT(object.transform().localScale().x, 1);
}

TEST(BtnAni, GoingAwayLeavesTheButtonsOtherListeners) {
    engine::Engine engine;
    engine::GameObject& object = engine::GameObject::Create("Shop button");
    auto& button = object.AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    auto& bounce = object.AddComponent<BtnAni>();
    engine.StepFrame(0.02f);
    // One listener is the counter, the other is bound by BtnAni in its Start, hence the frame
    // before this check.
    ASSERT_EQ(button.onClick.listenerCount(), 2);

    // Destroys the component and leaves its object and button alive. The removal takes effect with
    // the next frame, so the listeners are counted after it.
    engine::Destroy(&bounce);
    engine.StepFrame(0.02f);
    EXPECT_EQ(button.onClick.listenerCount(), 1);
    button.onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST(X2HeadAni, ShowsTheMultipleAsShortestText) {
    // A float such as 0.1f has no exact binary value, so its text must be neither padded with
    // zeros nor show the rounding error.
    const struct {
        float number;
        const char* text;
    } cases[] = {{2, "x2"}, {1.5f, "x1.5"}, {3, "x3"}, {0.1f, "x0.1"}, {12.25f, "x12.25"}};
    for (const auto& c : cases)
        EXPECT_EQ(X2HeadAni::MultipleText(c.number), c.text);
}

TEST(X2HeadAni, RisesFadesAndGoesBackToItsPool) {
    HudScene scene;
    scene.hud.ShowVipHeadAni({0, 3, 0}, 1.5f);
    // Stops the test here when no badge was made, since the next line takes the first one.
    ASSERT_EQ(scene.Badges().size(), 1u);
    X2HeadAni& badge = *scene.Badges()[0];
    EXPECT_EQ(badge.text->text(), "x1.5");
    EXPECT_FALSE(badge.img->gameObject().activeSelf());
    scene.engine.RunFor(0.5, 0.05f);
    EXPECT_NEAR(badge.text->transform().localPosition().y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(badge.text->color().a, 1);
    // The clock is now at 0.5 + 0.7 = 1.2 s. Both samples fit a rise of one unit per second: 0.5
    // at 0.5 s and 1.2 at 1.2 s.
    scene.engine.RunFor(0.7, 0.05f);
    EXPECT_NEAR(badge.text->transform().localPosition().y, 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(badge.text->color().a, 0);
    scene.engine.RunFor(1.9, 0.05f);
    EXPECT_EQ(scene.hud.addX2Pool->IdleCount(), 1u);
}

// A badge that is inactive when its animation starts (the HUD's "X2" holder hidden) still goes
// back to the pool.
TEST(X2HeadAni, AnInactiveBadgeStillGoesBackToItsPool) {
    HudScene scene;
    scene.hud.x2Parent->gameObject().SetActive(false);
    scene.hud.ShowX2Ani({0, 0, 0});
    ASSERT_EQ(scene.hud.addX2Pool->LiveCount(), 1u);
    // Same total as the visible badge's 0.5 + 0.7 + 1.9 s.
    scene.engine.RunFor(3.1);
    EXPECT_EQ(scene.hud.addX2Pool->LiveCount(), 0u);
    EXPECT_EQ(scene.hud.addX2Pool->IdleCount(), 1u);
}

TEST(ProfitAni, FloatsAndReturnsToTheIncomeTextPool) {
    HudScene scene;
    engine::GameObject& income = engine::GameObject::Create("Income");
    income.SetActive(false);
    income.AddComponent<ProfitAni>();
    auto& label =
        engine::GameObject::Create("Label", &income.transform()).AddComponent<engine::Text>();
    // An opaque green label makes it visible below that the animation changes the alpha and keeps
    // the colour.
    label.set_color({0, 1, 0, 1});
    // Replaces the HUD's own pool before an object is taken, because the animation gives its
    // object back to the pool the HUD holds.
    scene.hud.addCoinTextPool = std::make_unique<GameObjectPool>(&income);
    engine::GameObject* shown = scene.hud.addCoinTextPool->GetGameObject();
    ASSERT_NE(shown, nullptr);
    ProfitAni& ani = *shown->GetComponent<ProfitAni>();
    ani.Anishow();
    ASSERT_TRUE(ani.text);
    EXPECT_FLOAT_EQ(ani.text->transform().localPosition().y, 10);
    EXPECT_EQ(ani.text->color(), (engine::Color{0, 1, 0, 0}));
    scene.engine.RunFor(0.1, 0.05f);
    EXPECT_FLOAT_EQ(ani.text->color().a, 1);
    scene.engine.RunFor(1.0, 0.05f);
    EXPECT_FLOAT_EQ(ani.text->color().a, 0);
    // The end state is checked at 0.1 + 1.0 + 1.95 = 3.05 s: the label is back at height 0 and the
    // object is scaled to nothing.
    scene.engine.RunFor(1.95, 0.05f);
    EXPECT_FLOAT_EQ(ani.text->transform().localPosition().y, 0);
    EXPECT_EQ(shown->transform().localScale(), engine::Vector3::Zero());
    EXPECT_EQ(scene.hud.addCoinTextPool->IdleCount(), 1u);
}

TEST(StarUIAni, TheStarFliesToItsPlaceAndLightsIt) {
    MediaScene scene;
    engine::GameObject& holder = engine::GameObject::Create("StarUI");
    holder.transform().set_position({1, 1, 0});
    auto& star = holder.AddComponent<StarUIAni>();
    star.Star_W =
        &engine::GameObject::Create("Star_W", &holder.transform()).AddComponent<engine::Image>();
    star.Star_Y =
        &engine::GameObject::Create("Star_Y", &holder.transform()).AddComponent<engine::Image>();
    star.fx = &engine::GameObject::Create("fx", &holder.transform());
    star.fx->SetActive(false);
    star.Effect = &engine::GameObject::Create("Effect");
    star.Effect->SetActive(false);
    engine::Transform& aim = engine::GameObject::Create("Slot 2").transform();
    aim.set_position({9, 5, 0});
    std::vector<engine::Ref<engine::Image>> bar;
    for (const char* name : {"S0", "S1", "S2"})
        bar.emplace_back(&engine::GameObject::Create(name).AddComponent<engine::Image>());
    auto& glow = engine::GameObject::Create("Glow 2").AddComponent<engine::ParticleSystem>();
    glow.gameObject().SetActive(false);
    // The glow stands at index 2 to match the slot index given to FXShow below; the other entries
    // stay null.
    scene.effects.StarEffect = {nullptr, nullptr, &glow};
    scene.engine.StepFrame(0.05f);  // Start takes the own transform

    star.FXShow(aim, bar, 2, engine::Sprite{"star_lit", {}});
    EXPECT_TRUE(star.Effect->activeSelf());
    EXPECT_EQ(star.Star_W->transform().localScale(), engine::Vector3::Zero());
    scene.engine.RunFor(0.4, 0.05f);
    EXPECT_EQ(star.fx->transform().localScale(), engine::Vector3::Zero());
    EXPECT_FALSE(star.fx->activeSelf());
    scene.engine.RunFor(0.15, 0.05f);
    EXPECT_TRUE(star.fx->activeSelf());  // shown once it has grown to 1.5
    scene.engine.RunFor(0.2, 0.05f);
    EXPECT_NEAR(star.Star_W->transform().localScale().x, 0.4f, 1e-4f);
    EXPECT_NEAR(star.Star_Y->transform().localScale().x, 0.3f, 1e-4f);
    EXPECT_TRUE(bar[2]->sprite.empty());

    // Brings the clock to 0.4 + 0.15 + 0.2 + 0.55 = 1.3 s, when the star has landed. The slot's
    // picture and glow are on, and fx is hidden and back at the holder's place (1, 1, 0) instead
    // of the target (9, 5, 0).
    scene.engine.RunFor(0.55, 0.05f);
    EXPECT_EQ(bar[2]->sprite, "star_lit");
    EXPECT_TRUE(bar[0]->sprite.empty());
    EXPECT_TRUE(glow.gameObject().activeSelf());
    EXPECT_TRUE(glow.isPlaying());
    EXPECT_FALSE(star.Effect->activeSelf());
    EXPECT_FALSE(star.fx->activeSelf());
    EXPECT_EQ(star.fx->transform().position(), (engine::Vector3{1, 1, 0}));
    EXPECT_NEAR(star.fx->transform().localScale().x, 0.1f, 1e-4f);
}

}  // namespace
