/*
 * Drives the HUD's button and window animations on a stepped clock and checks sizes, sprites and
 * state between steps. Each test builds a TweenHud for cleared preferences and panel state, calls
 * methods on scene.hud, then uses Run to let the tweens advance. Expectations placed before a Run
 * cover what the call does at once, those after it how far the tween has got.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/preference_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/haptic_device.hpp"
#include "framework/pref_keys.hpp"
#include "hud_fixture.hpp"
#include "ui/layout/ui_pop.hpp"
#include "ui/panel_status.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// Preferences, haptic records and panel state are reached statically and outlive a scene, so a
// leftover from one case would show up in the next. The destructor body runs before the HudScene
// base is torn down.
struct TweenHud : HudScene {
    TweenHud() {
        Prefs().DeleteAll();
        HapticDevice::ClearPerformed();
        PanelStatus::Clean();
    }
    ~TweenHud() {
        Prefs().DeleteAll();
        PanelStatus::Clean();
    }
    void Run(double seconds) { engine.RunFor(seconds, 1.0 / 30); }
};

// The press haptic follows the "Haptics" switch alone, whatever the "Guide" switch says.
TEST(HudTweens, APressShrinksAndComesBackWithAPulseWhileHapticsIsOn) {
    const struct {
        int haptics, guide;
        std::size_t pulses;
    } cases[] = {{1, 0, 1}, {1, 1, 1}, {0, 0, 0}, {0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("Haptics " + std::to_string(c.haptics) + ", Guide " + std::to_string(c.guide));
        TweenHud scene;
        Prefs().SetInt(PrefKeys::Haptics, c.haptics);
        Prefs().SetInt(PrefKeys::Guide, c.guide);
        engine::Transform& button = engine::GameObject::Create("Button").transform();
        button.set_localScale({1.5f, 1.5f, 1.5f});  // its size at rest
        scene.hud.BTNPerform(button, 1.5f);
        EXPECT_EQ(HapticDevice::Performed().size(), c.pulses);
        float smallest = 1.5f;
        // The size is sampled after each step because the low point falls mid-way, and one long
        // run would show only the end. Ten steps are a third of a second, enough to shrink to 1.5
        // * 0.8 = 1.2 and return to 1.5.
        for (int frame = 0; frame < 10; ++frame) {
            scene.Run(1.0 / 30);
            smallest = std::min(smallest, button.localScale().x);
        }
        EXPECT_NEAR(smallest, 1.2f, 0.01f) << "0.8 of its size";
        EXPECT_FLOAT_EQ(button.localScale().x, 1.5f);
    }
}

TEST(HudTweens, TheNewCustomerWiggleRunsOnceUntilTheButtonIsUsed) {
    TweenHud scene;
    scene.hud.newGuest = &engine::GameObject::Create("NewGuest").AddComponent<engine::Button>();
    scene.hud.NewCustomerPerform();
    // This repeat must not count: the counter stays at 1 until NewCustomerClose, after which the
    // next call raises it to 2.
    scene.hud.NewCustomerPerform();
    EXPECT_EQ(scene.hud.newCustomerPerforms, 1);
    scene.Run(0.45);
    EXPECT_NEAR(scene.hud.newGuest->transform().localEulerAngles().z, 0, 0.01f);
    scene.hud.NewCustomerClose();
    scene.hud.NewCustomerPerform();
    EXPECT_EQ(scene.hud.newCustomerPerforms, 2);
}

// An ad-offer window: a panel whose second child is the window, under the panel component that
// joins the panel queue, with a watch button and a decline button.
struct AdWindow {
    // Members initialise in declaration order, and it matters here: the mask has to be created
    // before the window to make the window the second child, and MakeButton parents its buttons to
    // the window.
    engine::GameObject& root = engine::GameObject::Create("AdsOffer");
    UIPop& handler = root.AddComponent<UIPop>();
    engine::GameObject& panel = engine::GameObject::Create("Panel", &root.transform());
    engine::GameObject& mask = engine::GameObject::Create("Mask", &panel.transform());
    engine::GameObject& window = engine::GameObject::Create("Window", &panel.transform());
    engine::Button& watch = MakeButton("Watch");
    engine::Button& decline = MakeButton("Decline");

    engine::Button& MakeButton(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name, &window.transform());
        object.AddComponent<engine::Image>().sprite = "own";
        // Starting from zero, a later scale of 1 shows that the opening animation grew the button.
        object.transform().set_localScale(engine::Vector3::Zero());
        return object.AddComponent<engine::Button>();
    }
    std::string DeclineSprite() const { return decline.GetComponent<engine::Image>()->sprite; }
};

TEST(HudTweens, AnAdWindowGrowsInJoinsTheQueueAndShrinksAway) {
    for (const bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "decline tagged nobtnx" : "plain decline");
        TweenHud scene;
        // An untagged decline button is expected to take this name as its sprite, while a tagged
        // one keeps "own".
        scene.hud.AdsBtnOFF.name = "off";
        AdWindow ad;
        if (tagged) ad.decline.gameObject().set_tag("nobtnx");
        scene.hud.ADSUIaniTrue(ad.panel.transform(), ad.watch, ad.decline);
        EXPECT_FALSE(ad.panel.activeSelf()) << "hidden while the window grows";
        EXPECT_EQ(ad.DeclineSprite(), tagged ? "own" : "off");
        scene.Run(0.25);
        EXPECT_TRUE(ad.panel.activeSelf());
        EXPECT_FLOAT_EQ(ad.window.transform().localScale().x, 1);
        ASSERT_TRUE(PanelStatus::CurrentPanel());
        EXPECT_EQ(PanelStatus::CurrentPanel()->panelHaviourHandler.get(), &ad.handler);
        scene.Run(0.7);
        EXPECT_FLOAT_EQ(ad.watch.transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(ad.decline.transform().localScale().x, 1);
        EXPECT_EQ(ad.DeclineSprite(), tagged ? "own" : "off");
        EXPECT_TRUE(ad.watch.IsInteractable());

        scene.hud.ADSUIaniFalse(ad.panel.transform());
        EXPECT_FALSE(ad.watch.IsInteractable()) << "no second ad from a window on its way out";
        EXPECT_FALSE(ad.decline.IsInteractable());
        scene.Run(0.25);
        EXPECT_FLOAT_EQ(ad.window.transform().localScale().x, 0);
        EXPECT_FALSE(ad.panel.activeSelf());
        // No frame runs before the next check, so the opening call itself has to undo the tap lock
        // that ADSUIaniFalse set.
        scene.hud.ADSUIaniTrue(ad.panel.transform(), ad.watch, ad.decline);
        EXPECT_TRUE(ad.watch.IsInteractable()) << "the window opened again takes taps";
    }
}

}  // namespace
