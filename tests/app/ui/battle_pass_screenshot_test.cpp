// The battle pass over the world: the HUD's pass button opens its panel in every world, tapped as
// the player taps it; in world 1 the panel drawn offscreen, a claim paid and read back from the
// balances, premium bought through the shop, and the level skip bought and refused.
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/pref_keys.hpp"
#include "game/world.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/red_dot.hpp"
#include "rewards/chest_ctrl.hpp"
#include "ui/battle_pass/battle_pass_panel.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Click;
using screenshot::Keep;
using screenshot::Play;

constexpr int kHudPassX = 693, kHudPassY = 557;     // the HUD's pass button
constexpr int kClaimX = 245, kClaimY = 957;         // the claim pop-up's claim button
constexpr int kTopLevels = 40 + 50 + 60 + 70 + 80;  // the shipped table's levels 1 to 5

bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

// The HUD button's badge of rewards to claim shows.
bool BadgeShown(const BattlePassPanel& panel) {
    engine::Transform* dot = panel.m_cBattlePassShow->transform().Find("RedDot");
    RedDot* badge = dot ? dot->gameObject().GetComponent<RedDot>() : nullptr;
    return badge && badge->m_cCanvasGroup && badge->m_cCanvasGroup->alpha() > 0;
}

// The gate opens the pass; the HUD's button shows it and a tap opens the panel.
BattlePassPanel* OpenByTheHud(GameSession& session) {
    Play(session, 6);  // past the toasts of the world's start
    BPMgr::Instance().OpenBattlePass();
    Play(session, 0.5);
    BattlePassPanel* panel = engine::FindObjectOfType<BattlePassPanel>();
    if (!panel || !panel->m_cBattlePassShow || !Shown(&panel->m_cBattlePassShow->gameObject()))
        return nullptr;
    Click(session, kHudPassX, kHudPassY);
    Play(session, 0.5);
    return panel;
}

TEST(BattlePassScreenshot, TheHudButtonOpensThePanelInEveryWorld) {
    for (int world = 1; world <= 3; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        screenshot::WorldStart start(world, "pass-hud", world > 1);
        GameSession* session = start.session();
        ASSERT_TRUE(session) << start.error();
        BattlePassPanel* panel = OpenByTheHud(*session);
        ASSERT_TRUE(panel) << "the pass's button shows once the gate opens the pass";
        EXPECT_TRUE(Shown(panel->root.get())) << "the tap opens the panel";
        EXPECT_EQ(panel->m_lstBattlePassItems.size(), 30u);
    }
}

TEST(BattlePassScreenshot, TheClaimPaysAndPremiumComesFromTheShop) {
    screenshot::WorldStart start(1, "pass");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    BPMgr& pass = BPMgr::Instance();
    Play(*session, 6);
    pass.OpenBattlePass();
    pass.AddPassEx(kTopLevels + 20);  // level 5, 20 towards level 6
    ASSERT_EQ(pass.UnlockLevel(), 5);
    Play(*session, 0.5);
    Keep(*session, offscreen, "battle_pass_hud.png");
    BattlePassPanel* panel = OpenByTheHud(*session);
    ASSERT_TRUE(panel && Shown(panel->root.get()));
    EXPECT_TRUE(BadgeShown(*panel)) << "rewards to claim";
    Keep(*session, offscreen, "battle_pass.png");
    EXPECT_GT(Brightness(At(offscreen.frame(), 375, 200)), 500) << "the panel's window";
    auto* rows = panel->m_cItemParent->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, (7 - 3) * 190.0f)
        << "rows 0 to 5 reached, row 6 the first ahead";

    World& world = *World::Current();
    const int diamonds = world.wallet().diamonds(), coins = world.wallet().coins();
    panel->ShowGetRewardPanel();
    ASSERT_TRUE(Shown(&panel->getRewardPanel->gameObject()));
    Play(*session, 0.2);
    Keep(*session, offscreen, "battle_pass_claim.png");
    const std::size_t chests = ChestCtrl::instance().openings.size();
    Click(*session, kClaimX, kClaimY);
    ASSERT_EQ(ChestCtrl::instance().openings.size(), chests + 1) << "level 5's chest, queued";
    EXPECT_EQ(ChestCtrl::instance().openings.back().type, ChestType::Free);
    EXPECT_EQ(ChestCtrl::instance().openings.back().count, 1);
    Play(*session, 3);
    EXPECT_FALSE(Shown(&panel->getRewardPanel->gameObject()));
    // Levels 0 to 5 of the normal track: coins 3, 3 and 3; diamonds 10 and 11; a free chest,
    // whose coins are drawn.
    EXPECT_EQ(world.wallet().diamonds() - diamonds, 21);
    EXPECT_GE(world.wallet().coins() - coins, 9);
    EXPECT_FALSE(pass.IsHasReward());
    EXPECT_EQ(pass.GetBPPremiumRewards().size(), 6u) << "premium waits for its purchase";
    EXPECT_FALSE(BadgeShown(*panel)) << "nothing left to claim";
    panel->m_lstBattlePassItems[2]->btnGetRewardNormal->onClick.Invoke();
    EXPECT_FALSE(Shown(&panel->getRewardPanel->gameObject())) << "a row's claim, nothing pending";

    const std::string cards = PrefKeys::DirectorExp(2);
    const int before = engine::PreferenceStore::Current().GetInt(cards);
    // The free chest's panel stands over the pass now: the premium button and the offer's buy
    // button are pressed in code.
    panel->btnBuyPremium->onClick.Invoke();
    ASSERT_TRUE(Shown(&panel->buyPremiumPanel->gameObject()));
    Play(*session, 0.2);
    Keep(*session, offscreen, "battle_pass_offer.png");
    panel->buyPremiumPanel->btnBuy->onClick.Invoke();
    Play(*session, 1);
    ASSERT_TRUE(pass.IsUnlockPremiumPass()) << "the desktop store grants the product";
    EXPECT_FALSE(Shown(&panel->buyPremiumPanel->gameObject()));
    EXPECT_FALSE(Shown(&panel->btnBuyPremium->gameObject()));
    ASSERT_TRUE(Shown(&panel->getRewardPanel->gameObject())) << "the claim opens by itself";
    panel->getRewardPanel->GetRewardBtnOnClick();
    Play(*session, 3);
    EXPECT_GT(engine::PreferenceStore::Current().GetInt(cards), before)
        << "level 5's cards go to manager 2";
    EXPECT_TRUE(pass.GetBPPremiumRewards().empty());

    // The skip: bought while the season runs, neither offered nor charged once it is over.
    world.wallet().AddDiamonds(500, "test");
    const int price = pass.GetSkipCost();
    int left = world.wallet().diamonds();
    panel->btnUnlockNext->onClick.Invoke();
    EXPECT_EQ(pass.UnlockLevel(), 6);
    EXPECT_EQ(world.wallet().diamonds(), left - price);
    pass.CloseBattlePass();
    left = world.wallet().diamonds();
    panel->UnlockNextBtnOnClick();
    EXPECT_EQ(world.wallet().diamonds(), left);
    EXPECT_EQ(pass.UnlockLevel(), 6);
    EXPECT_FALSE(Shown(&panel->btnUnlockNext->gameObject()));
}

}  // namespace
}  // namespace game
