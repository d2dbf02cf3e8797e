// The HUD's ways of showing and its layout: the developer's hide switch against the dimming,
// the battle-pass button under "nopass", the tickets bar's rules, the banner's offsets, the
// currency row's width, the touch mask's watchdog and the map controls held back by the guide.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/ab_test.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/issuing_region.hpp"
#include "game/ads_ctrl.hpp"
#include "game/world.hpp"
#include "ui/play_ui.hpp"

namespace {

// An element without a CanvasGroup counts as fully opaque, so a part that no mode has dimmed yet
// reads 1 and needs no group of its own.
float Alpha(const engine::Component& element) {
    const auto* group = element.gameObject().GetComponent<engine::CanvasGroup>();
    return group ? group->alpha() : 1.0f;
}

// A HUD with the shop button, the battle-pass button and the tickets bar with its text.
struct ModesScene {
    // Members are built in the order they are declared: the engine comes before the objects, and
    // the HUD before the buttons and the bar, which take its transform as their parent.
    engine::Engine engine;
    PlayUI& hud = engine::GameObject::Create("Hud").AddComponent<PlayUI>();
    engine::Button& shop = Button("ShopButton");
    engine::Button& pass = Button("PassShowBtn");
    engine::GameObject& ticketsBar = engine::GameObject::Create("Tickets", &hud.transform());
    engine::Text& tickets = engine::GameObject::Create("TicketsText", &ticketsBar.transform())
                                .AddComponent<engine::Text>();

    // Preferences and test variants are shared by the whole process, so each scene starts by
    // emptying them. The tickets bar starts hidden, so a bar found active was turned on by the
    // HUD.
    ModesScene() {
        engine::PreferenceStore::Current().DeleteAll();
        AbData::abDataDic.clear();
        hud.shopButton = &shop;
        hud.passShowBtn = &pass;
        hud.ticketsText = &tickets;
        ticketsBar.SetActive(false);
    }
    // The region is static as well. Putting it back here lets a case that sets CHINA be followed
    // by one that expects OVERSEAS without setting it.
    ~ModesScene() {
        AbData::abDataDic.clear();
        IssuingRegion::issuingRegion = IssuingRegionType::OVERSEAS;
    }
    // Runs from the member initialisers above, before the constructor body, so it may use only
    // hud. It shares its name with the engine's class, which is why the type is written with its
    // namespace.
    engine::Button& Button(const char* name) {
        return engine::GameObject::Create(name, &hud.transform()).AddComponent<engine::Button>();
    }
};

TEST(HudModes, DimmingWhileTheHudIsHiddenChangesNothing) {
    ModesScene s;
    s.hud.ShowOrHideUI(false);
    EXPECT_FLOAT_EQ(Alpha(s.shop), 0);
    EXPECT_FALSE(s.shop.interactable);
    // Both modes are asked to show the button, so an alpha of 0 afterwards can come only from the
    // hide switch still holding.
    s.hud.UpgradeShowOrHideUI(true);
    s.hud.BuildingUpgradeUI(true);
    EXPECT_FLOAT_EQ(Alpha(s.shop), 0) << "the developer's switch wins";
    EXPECT_FALSE(s.shop.interactable);
    s.hud.ShowOrHideUI(true);
    // With the switch on again, dimming works as usual: this mode hides the shop button and the
    // other mode, further down, brings it back, so the two act on the same alpha and interactable
    // flag.
    s.hud.UpgradeShowOrHideUI(false);
    EXPECT_FLOAT_EQ(Alpha(s.shop), 0);
    EXPECT_FALSE(s.shop.interactable);
    s.hud.BuildingUpgradeUI(true);
    EXPECT_FLOAT_EQ(Alpha(s.shop), 1);
    EXPECT_TRUE(s.shop.interactable);
}

TEST(HudModes, UnderNopassEveryModeLeavesTheBattlePassTransparentAndInert) {
    const std::function<void(PlayUI&, bool)> modes[] = {
        [](PlayUI& hud, bool on) { hud.ShowOrHideUI(on); },
        [](PlayUI& hud, bool on) { hud.UpgradeShowOrHideUI(on); },
        [](PlayUI& hud, bool on) { hud.BuildingUpgradeUI(on); },
    };
    for (int nopass : {0, 1}) {
        for (const auto& mode : modes) {
            // A new scene for each pair of variant and mode keeps one mode's alpha from reaching
            // the next. Its constructor empties the variants, so nopass has to be set after it.
            ModesScene s;
            AbData::abDataDic[AbData::nopass] = nopass;
            // Off and then on: showing again is the step that could bring the button back. With
            // nopass 0 it ends at alpha 1 and interactable, with nopass 1 at 0 and inert.
            mode(s.hud, false);
            mode(s.hud, true);
            EXPECT_FLOAT_EQ(Alpha(s.pass), nopass ? 0 : 1) << "nopass " << nopass;
            EXPECT_EQ(s.pass.interactable, nopass == 0) << "nopass " << nopass;
        }
    }
}

TEST(HudModes, TicketsShowTheirBarOnlyWhenHeldWherePurchasesAreSold) {
    const struct {
        const char* label;
        int tickets;
        bool noPurchases;
        IssuingRegionType region;
        bool shown;
        const char* text;
    } cases[] = {
        {"held, overseas", 3, false, IssuingRegionType::OVERSEAS, true, "3"},
        {"none held", 0, false, IssuingRegionType::OVERSEAS, false, "0"},
        {"the no-purchase variant", 3, true, IssuingRegionType::OVERSEAS, false, "3"},
        {"the CHINA region", 12345, false, IssuingRegionType::CHINA, false, "12.3K"},
    };
    for (const auto& c : cases) {
        ModesScene s;
        AbData::abDataDic[AbData::monetizatioin] = c.noPurchases;
        IssuingRegion::issuingRegion = c.region;
        // The text is written even when the bar stays hidden: 12345 tickets in the CHINA region
        // give "12.3K" under an inactive bar.
        s.hud.UpdateTickets(c.tickets);
        EXPECT_EQ(s.ticketsBar.activeSelf(), c.shown) << c.label;
        EXPECT_EQ(s.tickets.text(), c.text) << c.label;
    }
    // The last case ran in CHINA; its scene's destructor has already restored OVERSEAS, which this
    // part needs for the bar to open at 2 tickets.
    ModesScene s;
    s.hud.UpdateTickets(2);
    s.hud.UpdateTickets(0);
    EXPECT_TRUE(s.ticketsBar.activeSelf()) << "spending the last ticket leaves the bar";
    EXPECT_EQ(s.tickets.text(), "0");
}

TEST(HudModes, TheBannerRaisesTheBottomEdgesAndTheShopNarrowsTheCurrencyRowInChina) {
    engine::Engine engine;
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    engine::GameObject& plane = engine::GameObject::Create("DirectorPlane", &canvas.transform());
    auto& panel = engine::GameObject::Create("Panel", &plane.transform())
                      .AddComponent<engine::RectTransform>();
    engine::GameObject& row = engine::GameObject::Create("Currency", &canvas.transform());
    auto& rowRect = row.AddComponent<engine::RectTransform>();
    rowRect.set_sizeDelta({750, 120});
    engine::GameObject& bar = engine::GameObject::Create("Money", &row.transform());
    auto& money =
        engine::GameObject::Create("MoneyText", &bar.transform()).AddComponent<engine::Text>();
    engine::GameObject& hudObject = engine::GameObject::Create("Hud", &canvas.transform());
    auto& hudRect = hudObject.AddComponent<engine::RectTransform>();
    // The object is off while the HUD is added and given its money text, so the field is already
    // set when activation starts the lookups. The currency row is the grandparent of that text.
    hudObject.SetActive(false);
    PlayUI& hud = hudObject.AddComponent<PlayUI>();
    hud.moneyText = &money;
    hudObject.SetActive(true);  // it finds its neighbours and its currency row

    hud.BannerUIChange();
    EXPECT_FLOAT_EQ(hudRect.offsetMin().y, 100);
    EXPECT_FLOAT_EQ(panel.offsetMin().y, 100) << "the manager panel's first child";
    hud.BannerStopUIChange();
    EXPECT_FLOAT_EQ(hudRect.offsetMin().y, 0);
    EXPECT_FLOAT_EQ(panel.offsetMin().y, 0);

    EXPECT_EQ(hud.CurrencyChangeWidth(true), &rowRect);
    EXPECT_FLOAT_EQ(rowRect.sizeDelta().x, 750) << "overseas the row keeps its width";
    IssuingRegion::issuingRegion = IssuingRegionType::CHINA;
    // The same call that left 750 overseas now narrows the row to 480, and passing false restores
    // 750.
    hud.CurrencyChangeWidth(true);
    EXPECT_FLOAT_EQ(rowRect.sizeDelta().x, 480);
    hud.CurrencyChangeWidth(false);
    EXPECT_FLOAT_EQ(rowRect.sizeDelta().x, 750);
    // No ModesScene is used here, so the region is reset by hand. The checks are all EXPECT, which
    // don't leave the test early, so this line is reached.
    IssuingRegion::issuingRegion = IssuingRegionType::OVERSEAS;
}

TEST(HudModes, TheTouchMaskHidesAfterFiveSecondsOfEachShowingOutsideTheGuide) {
    ModesScene s;
    engine::GameObject& mask = engine::GameObject::Create("MouseMask", &s.hud.transform());
    s.hud.mouseMask = &mask;
    const auto run = [&](double seconds) { s.engine.RunFor(seconds, 0.02f); };
    run(3);
    // The mask shows for 3 s, rests for 1 s and shows for 3 s more. A timer that kept counting
    // across showings would reach 6 s and hide it before the check; one that restarts stands at 3
    // s, and the next 2.2 s take it to about 5.2 s.
    mask.SetActive(false);
    run(1);
    mask.SetActive(true);
    run(3);
    EXPECT_TRUE(mask.activeSelf()) << "two showings of 3 s each";
    run(2.2);
    EXPECT_FALSE(mask.activeSelf()) << "past 5 s of one showing";

    // Static, so that the locator's lambda can name it without a capture.
    static World guided;  // a world whose newbie guide runs
    guided.context().newbieGuide = true;
    World::SetLocator([] { return &guided; });
    mask.SetActive(true);
    run(6);
    World::SetLocator(nullptr);
    EXPECT_TRUE(mask.activeSelf()) << "the guide keeps its mask";
}

TEST(HudModes, TheMapControlsShowOnceTheGuideIsOver) {
    ModesScene s;
    AdsCtrl& ads = engine::GameObject::Create("AdsCtrl").AddComponent<AdsCtrl>();
    s.hud.adsCtrl = &ads;
    engine::GameObject& diamonds = engine::GameObject::Create("Diamonds", &s.hud.transform());
    engine::Text& diamondsText = engine::GameObject::Create("DiamondsText", &diamonds.transform())
                                     .AddComponent<engine::Text>();
    s.hud.diamondsText = &diamondsText;
    // The HUD is given the first three objects directly, but the diamonds bar only through the
    // text inside it.
    engine::GameObject* controls[] = {&engine::GameObject::Create("SettingButton"),
                                      &engine::GameObject::Create("MapButton"),
                                      &engine::GameObject::Create("StarProgress"), &diamonds};
    s.hud.settingButton = controls[0];
    s.hud.mapButton = controls[1];
    s.hud.starProgressButton = controls[2];
    const auto shown = [&] {
        int count = 0;
        for (engine::GameObject* control : controls)
            count += control->activeSelf();
        return count;
    };
    // All four start off, so shown() counts just what the HUD has turned on.
    for (engine::GameObject* control : controls)
        control->SetActive(false);

    static World world;
    world.context().newbieGuide = true;
    World::SetLocator([] { return &world; });
    static PlayUI* hud;
    // Assigned apart from the declaration because a static's initialiser runs only once, while the
    // HUD is new for each run of the test.
    hud = &s.hud;
    WorldHud::SetLocator([]() -> WorldHud* { return hud; });
    s.engine.RunFor(1, 0.1f);
    EXPECT_EQ(shown(), 0) << "held back while the guide runs";
    EXPECT_FALSE(ads.IsShowMap);

    world.context().newbieGuide = false;
    s.engine.StepFrame(0.1f);
    EXPECT_EQ(shown(), 4);
    EXPECT_TRUE(ads.IsShowMap);
    controls[1]->SetActive(false);
    s.engine.RunFor(1, 0.1f);
    EXPECT_FALSE(controls[1]->activeSelf()) << "shown once per scene, not every frame";
    // Both locators are cleared before the scene ends, since the second would otherwise keep
    // handing out a pointer to this test's HUD.
    World::SetLocator(nullptr);
    WorldHud::SetLocator(nullptr);
}

}  // namespace
