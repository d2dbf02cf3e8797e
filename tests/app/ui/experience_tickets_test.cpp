/*
 * Checks the timed experience-tickets offer and the gift-bag button on the HUD, with a clock set
 * by hand and per-second ticks fired by hand. The offer's state passes from one scene to the next
 * through the preference store, so a newly built scene stands for a restart of the game. Tick
 * subscribers sit in the shared process state and are therefore compared as differences from a
 * count taken beforehand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/ab_test.hpp"
#include "engine/clock.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "game/packed_date_time.hpp"
#include "game/process_state.hpp"
#include "hud_fixture.hpp"

namespace {

constexpr std::int64_t kHour = 3600 * 1000;
constexpr std::int64_t kStart = 1'772'355'600'000;  // 2026-03-01, the first rewarded ad

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// A world start of the HUD with the offer's button and countdown text, its window, and the
// gift-bag button, all hidden as the content has them.
struct OfferHud : HudScene {
    // Members initialise in this order after the base scene: Hidden needs the HUD, and the
    // countdown needs the button as its parent.
    engine::GameObject& button = Hidden("ExperienceTicketsButton");
    engine::Text& countdown =
        engine::GameObject::Create("Time", &button.transform()).AddComponent<engine::Text>();
    engine::GameObject& window = Hidden("ExperienceTicketsPanel");
    engine::GameObject& giftBag = Hidden("NewGiftBag");

    OfferHud() {
        hud.experienceTicketsButton = &button.AddComponent<engine::Button>();
        hud.experienceTicketsSurplusTimeText = &countdown;
        hud.newGiftBag = &giftBag.AddComponent<engine::Button>();
        // Starts open, so that the end of the offer has a window to close.
        window.SetActive(true);
    }
    engine::GameObject& Hidden(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name, &hud.transform());
        object.SetActive(false);
        return object;
    }
    static std::size_t Ticks() { return ProcessState::Current().perSecondUpdataAction.Count(); }
    static void Tick() { ProcessState::Current().perSecondUpdataAction(); }
};

// The store and the A/B table outlive a scene, so they are emptied here to keep one test's values
// out of the next.
struct OfferTest : ::testing::Test {
    engine::ManualClock clock{kStart};
    engine::ScopedClock scoped{clock};
    void SetUp() override { Prefs().DeleteAll(); }
    void TearDown() override {
        Prefs().DeleteAll();
        AbData::abDataDic.clear();
    }
};

// The offer lasts the 24 hours after the first rewarded ad, also across restarts of the game.
TEST_F(OfferTest, AWorldStartShowsTheOfferForWhatIsLeftOfItsDay) {
    {
        // This scene is gone before the restarts below; what they know of the offer's start comes
        // from the store.
        OfferHud first;
        Prefs().SetInt(PrefKeys::RewardFirst, 1);
        first.hud.OpenExperienceTicketsButton();
        EXPECT_TRUE(first.button.activeSelf());
    }
    const struct {
        const char* name;
        std::int64_t later;
        bool noAds;
        bool shown;
        // A tick takes off its second before it writes: 23 hours in, 01:00:00 is left and 00:59:59
        // shows. With the clock an hour back, 25 hours would be left, but the time is capped at
        // 24, giving 23:59:59.
        std::string firstTick;
    } cases[] = {
        {"23 hours later", 23 * kHour, false, true, "00:59:59"},
        {"a minute later", kHour / 60, false, true, "23:58:59"},
        {"24 hours later", 24 * kHour, false, false, ""},
        {"the clock moved back", -kHour, false, true, "23:59:59"},
        {"no-ads owned", kHour, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Set(kStart + c.later);
        Prefs().SetInt(PrefKeys::ProductNoAds, c.noAds ? 1 : 0);
        OfferHud restart;
        const std::size_t before = OfferHud::Ticks();
        restart.hud.InitStartProgress();
        EXPECT_EQ(restart.button.activeSelf(), c.shown);
        EXPECT_EQ(OfferHud::Ticks(), before + (c.shown ? 1 : 0));
        OfferHud::Tick();
        EXPECT_EQ(restart.countdown.text(), c.firstTick);
    }
}

TEST_F(OfferTest, TheCountdownIsRegisteredOnceAndEndsTheOfferAtZero) {
    OfferHud scene;
    Prefs().SetInt(PrefKeys::RewardFirst, 1);
    const std::size_t before = OfferHud::Ticks();
    scene.hud.OpenExperienceTicketsButton();
    scene.hud.OpenExperienceTicketsButton();
    EXPECT_EQ(OfferHud::Ticks(), before + 1);
    // The clock stands still here, so the tick lowers a kept remainder and does not read the time
    // again.
    OfferHud::Tick();
    EXPECT_EQ(scene.countdown.text(), "23:59:59") << "one second a second";

    clock.Set(kStart + 24 * kHour - 2000);
    // Takes the remainder from the clock anew, 2 seconds: the first tick shows 00:00:01, the
    // second reaches zero, hides button and window and unsubscribes.
    scene.hud.CalculateExperienceTicketsSurplusTime();
    OfferHud::Tick();
    EXPECT_EQ(scene.countdown.text(), "00:00:01");
    EXPECT_TRUE(scene.window.activeSelf());
    OfferHud::Tick();
    EXPECT_FALSE(scene.button.activeSelf());
    EXPECT_FALSE(scene.window.activeSelf());
    EXPECT_EQ(OfferHud::Ticks(), before);
}

TEST_F(OfferTest, TheGiftBagReturnsAfterTheSecondAdUnlessItsVariantHidesIt) {
    Prefs().SetInt(PrefKeys::RewardSecond, 1);
    for (int xinshou : {0, 1}) {
        AbData::abDataDic["xinshou"] = xinshou;
        // A fresh scene for each variant, so the bag starts hidden and only the world start can
        // show it.
        OfferHud scene;
        scene.hud.InitStartProgress();
        EXPECT_EQ(scene.giftBag.activeSelf(), xinshou == 0) << "xinshou " << xinshou;
    }
}

}  // namespace
