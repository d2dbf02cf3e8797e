/*
 * Checks that a currency reward first flies to the HUD as icons and reaches the wallet only after
 * they have landed. The scene supplies the canvas, one target per currency and an inactive
 * template for each icon pool, and steps a frame before a test starts a flight through FlyCoins or
 * GetReward. The tests then advance the engine in equal frames and compare two things at chosen
 * moments: how many pooled icons are active under "UIFlyParent", and what the wallet, the
 * preferences and the sent events hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/wallet_fixture.hpp"
#include "engine/preference_store.hpp"
#include "framework/effect_components.hpp"
#include "framework/pref_keys.hpp"
#include "progression/director_manager.hpp"

namespace {

// Every run uses this one step, so the moments checked fall on the same frame each time: Run(0.45)
// is about 27 frames.
constexpr float kFrame = 1.0f / 60.0f;

// The wallet scene with the HUD canvas, the flight targets on the HUD and an icon template for
// every flying-icon pool.
struct FlightScene : WalletScene {
    // Initialised after the WalletScene base and before the constructor body, which needs it as
    // the parent of the targets.
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");

    FlightScene() {
        game.canvasObj = &canvas;
        hud.diamondsText =
            &Target("DiamondsText", {300, 50, 0})->gameObject().AddComponent<engine::Text>();
        hud.moneyIcon = Target("MoneyIcon", {100, 50, 0});
        hud.ticketsText =
            &Target("TicketsText", {500, 50, 0})->gameObject().AddComponent<engine::Text>();
        hud.municipalShowBtn = Target("MunicipalButton", {0, 0, 0});
        for (engine::Ref<engine::GameObject>* prefab :
             {&game.flyMoneyPrefab, &game.flyDiamondPrefab, &game.flyStarPrefab,
              &game.flyCoinPrefab, &game.flyTicketPrefab, &game.flyTimePrefab,
              &game.flyMunicipalPrefab, &game.MunicipalPrefab}) {
            // The template sits at the scene root, not under "UIFlyParent", so it can't be
            // mistaken for an icon in flight by IconsFlying.
            engine::GameObject& icon = engine::GameObject::Create("Icon");
            icon.AddComponent<FlyCoin>().range = 20;
            icon.SetActive(false);
            *prefab = &icon;
        }
        // The templates are assigned above, before the pools are built from them.
        game.InitObjectPool();
        engine.StepFrame(kFrame);
    }

    engine::Transform* Target(const char* name, engine::Vector3 at) {
        engine::Transform& t = engine::GameObject::Create(name, &canvas.transform()).transform();
        t.set_position(at);
        return &t;
    }
    // The icons in flight: the active objects of the pools under "UIFlyParent".
    int IconsFlying() const {
        // Without a "UIFlyParent" the loop condition stops at once and the count is 0. Icons back
        // in their pool stay children here but are inactive, so activeSelf tells the two apart.
        engine::Transform* parent = canvas.transform().Find("UIFlyParent");
        int active = 0;
        for (int i = 0; parent && i < parent->childCount(); ++i)
            active += parent->GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        return active;
    }
    void Run(double seconds) { engine.RunFor(seconds, kFrame); }
};

TEST(FlyCoins, CreditsWhenTheIconsHaveLandedAboutSixTenthsOfASecondLater) {
    FlightScene s;
    s.game.FlyCoins(50, 5, {540, 960, 0}, "Diamond", "shop", false);
    // The three checks bracket the credit: at 0.45 s all five icons fly, at 0.55 s they have
    // landed, at 0.65 s the money is in.
    s.Run(0.45);
    EXPECT_EQ(s.IconsFlying(), 5);
    EXPECT_EQ(s.game.wallet().diamonds(), 0);
    s.Run(0.1);
    // One pulse of the text for the whole flight, not one for each of the five icons.
    EXPECT_EQ(s.hud.diamondTextBlows, 1);
    EXPECT_EQ(s.game.wallet().diamonds(), 0);  // landed, the credit waits a tenth of a second
    s.Run(0.1);
    EXPECT_EQ(s.game.wallet().diamonds(), 50);
    EXPECT_EQ(s.Prefs().GetInt(PrefKeys::Diamond), 50);
    EXPECT_EQ(s.IconsFlying(), 0);  // back in their pool
    engine::Transform* parent = s.canvas.transform().Find("UIFlyParent");
    // A returned icon keeps the position it landed at, so an inactive child can still be compared
    // with the DiamondsText target at (300, 50).
    engine::Vector3 landed = parent->GetChild(0)->position();
    EXPECT_NEAR(landed.x, 300, 1e-3f);
    EXPECT_NEAR(landed.y, 50, 1e-3f);
}

TEST(FlyCoins, ASecondFlightOfTheSameTypeAtOnceFliesOneIconAndBothCredit) {
    FlightScene s;
    s.game.FlyCoins(30, 40, {540, 960, 0}, "Diamond", "shop", false);
    s.game.FlyCoins(20, 40, {540, 960, 0}, "Diamond", "offer", false);
    s.game.FlyCoins(7, 40, {540, 960, 0}, "Ticket", "shop", false);  // another type flies fully
    s.Run(0.2);
    // A request for 40 icons is capped at 15. The second diamond flight adds a single icon, while
    // tickets get their own 15, which makes 31.
    EXPECT_EQ(s.IconsFlying(), 15 + 1 + 15);
    s.Run(0.5);
    // The reduced flight still pays in full: 30 + 20 = 50.
    EXPECT_EQ(s.game.wallet().diamonds(), 50);
    EXPECT_EQ(s.game.wallet().tickets(), 7);
}

TEST(FlyCoins, StarsAndUnknownTypesFlyButCreditNothing) {
    FlightScene s;
    s.game.FlyCoins(5, 3, {540, 960, 0}, "Star", "star", true);
    s.game.FlyCoins(5, 4, {540, 960, 0}, "Gold", "x", true);
    s.Run(0.2);
    // Both flights show all their icons, 3 + 4 = 7, though neither pays.
    EXPECT_EQ(s.IconsFlying(), 7);
    s.Run(1.0);
    EXPECT_EQ(s.hud.starMoveFx, 1);
    EXPECT_EQ(s.game.wallet().money(), 0);
    EXPECT_TRUE(GameGAEvent::SentEvents().empty());
}

TEST(FlyCoins, ARewardStillInFlightIsLostWithItsControllerAndNothingBreaks) {
    FlightScene s;
    s.game.FlyCoins(50, 5, {540, 960, 0}, "Diamond", "shop", false);
    s.Run(0.3);
    // Destroyed at 0.3 s, before the landing. From here on the result is read from the store,
    // because s.game no longer exists.
    engine::Destroy(&s.game.gameObject());
    s.Run(1.0);
    EXPECT_FALSE(s.Prefs().HasKey(PrefKeys::Diamond));
}

TEST(GetReward, CurrenciesFlyAtLeastTenIconsFromTheCentreAndCreditOnArrival) {
    const struct {
        ResourcesType type;
        int value;
        bool boost;
        int icons;
        int credited;
    } cases[] = {
        {ResourcesType::Money, 3, false, 10, 3},         {ResourcesType::Money, 3, true, 10, 6},
        {ResourcesType::Money, 40, false, 15, 40},       {ResourcesType::Ticket, 2, false, 10, 2},
        {ResourcesType::OfflineTime, 12, false, 12, 12},
    };
    for (const auto& c : cases) {
        const std::string label =
            std::string(ResourcesTypeName(c.type)) + " " + std::to_string(c.value);
        // A fresh scene for each row keeps one row's credit out of the next row's balance.
        FlightScene s;
        s.ads.IsADSDouble = c.boost;
        s.game.GetReward(c.type, c.value, "mission_7");
        s.Run(0.2);
        EXPECT_EQ(s.IconsFlying(), c.icons) << label;
        s.Run(0.5);
        EXPECT_EQ(s.game.wallet().GetCurResources(c.type), c.credited) << label;
        // ASSERT rather than EXPECT, since back() on an empty list is undefined.
        ASSERT_FALSE(GameGAEvent::SentEvents().empty()) << label;
        EXPECT_EQ(GameGAEvent::SentEvents().back().itemId, "mission_7") << label;
    }
}

TEST(GetReward, ChestsOpenAndCardsGoToTheNamedManagerWithoutAFlight) {
    FlightScene s;
    DirectorManager::Instance().Init(nullptr);  // the managers of the shipped table
    s.game.GetReward(ResourcesType::RareChest, 2, "mission_7");
    s.game.GetReward(ResourcesType::EpicCard, 3, "pass", 12);
    s.game.GetReward(ResourcesType::RareCard, 1, "pass");  // no card named: nothing
    s.game.GetReward(ResourcesType::Jewel, 1, "pass");
    s.Run(0.2);
    // At 0.2 s the flights of the other tests show all their icons, so 0 here means none was
    // started, not that they have already landed.
    EXPECT_EQ(s.IconsFlying(), 0);
    ASSERT_EQ(ChestCtrl::instance().openings.size(), 1u);
    EXPECT_EQ(ChestCtrl::instance().openings[0].type, ChestType::Rare);
    EXPECT_EQ(ChestCtrl::instance().openings[0].count, 2);
    EXPECT_EQ(DirectorManager::Instance().GetDiretorCardCount(12), 3);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::DirectorExp(12)), 3);
}

}  // namespace
