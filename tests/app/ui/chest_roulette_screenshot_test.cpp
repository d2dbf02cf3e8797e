// The roulette over world 1, opened by the HUD's roulette button, and a chest of the queue
// revealed over the world, drawn offscreen as the player would see them, with the player's taps.
#include <gtest/gtest.h>

#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "game/guide_prompt.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/roulette_manager.hpp"
#include "ui/chest/chest_panel.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Click;
using screenshot::Keep;
using screenshot::Play;

// Pixels from the top left of the 750 x 1334 screen, 375 being the middle of its width. They are
// fixed, so a part moved in the layout needs its point changed here too.
constexpr int kHudRouletteX = 693, kHudRouletteY = 437;  // the HUD's roulette button
constexpr int kSpinX = 375, kSpinY = 997;                // the spin button
constexpr int kWheelX = 375, kWheelY = 567;              // the wheel's centre

TEST(ChestRouletteScreenshot, TheWheelSpinsAndAChestRevealsItsItems) {
    // The last check counts the queue, so a chest left by an earlier test would spoil its 1.
    ChestCtrl::instance().SceneClosed();  // the queue outlives the sessions of this process
    screenshot::WorldStart start(1, "roulette");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    GuidePrompt::playerFollows = true;  // a person taps through the reveal
    RouletteManager* roulette = RouletteManager::Instance();
    ASSERT_TRUE(roulette);
    ASSERT_TRUE(roulette->OpenThisManager);
    roulette->UnlockThisUI();
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Play(*session, 0.5);
    // The path lookup only proves that the button is there and active; the tap below goes to a
    // screen point, so it also tests that the button can be hit.
    engine::Transform* hudButton =
        engine::GameObject::Find("PlayCanvas")->transform().Find("RightButtons/TurntableBtn");
    ASSERT_TRUE(hudButton && hudButton->gameObject().activeInHierarchy());
    Keep(*session, offscreen, "hud.png");
    Click(*session, kHudRouletteX, kHudRouletteY);
    Play(*session, 1.0);
    ASSERT_TRUE(roulette->view.plane && roulette->view.plane->activeSelf()) << "opened by the HUD";
    EXPECT_EQ(roulette->view.slots.size(), roulette->RouletteList.size());
    Keep(*session, offscreen, "roulette.png");
    // Probed 200 pixels below the centre, at y 767.
    EXPECT_GT(Brightness(At(offscreen.frame(), kWheelX, kWheelY + 200)), 300) << "the wheel";

    Click(*session, kSpinX, kSpinY);
    // Nothing is played between the tap and these checks, so they see the wheel still turning.
    EXPECT_TRUE(roulette->InRolette);
    EXPECT_EQ(roulette->NowCostNumber, 1);
    int wonShown = 0;
    // Each active mark adds 1, so the sum is the number of slots marked as won.
    for (const auto& slot : roulette->view.slots)
        wonShown += slot->transform().Find("Unlock")->gameObject().activeSelf();
    EXPECT_EQ(wonShown, 0) << "the won mark waits for the wheel to stop";
    // This has to outlast the spin, or InRolette would still be true below.
    Play(*session, 6.5);
    EXPECT_FALSE(roulette->InRolette);
    wonShown = 0;
    for (const auto& slot : roulette->view.slots)
        wonShown += slot->transform().Find("Unlock")->gameObject().activeSelf();
    // Exactly one: a second marked slot fails as well as none.
    EXPECT_EQ(wonShown, 1);
    ASSERT_TRUE(roulette->view.rewardBg && roulette->view.rewardBg->activeSelf());
    Keep(*session, offscreen, "roulette_prize.png");
    // The prize stays pending after the wheel has stopped, until the close button of its pop-up is
    // pressed.
    ASSERT_TRUE(roulette->PendingPrize());
    roulette->view.rewardCloseButton->onClick.Invoke();
    EXPECT_FALSE(roulette->PendingPrize());
    roulette->HidePanel();
    Play(*session, 1.0);

    ChestCtrl::instance().OpenChests(ChestType::Rare, 2, nullptr);
    Play(*session, 4.0);
    ChestPanel* panel = engine::FindObjectOfType<ChestPanel>();
    ASSERT_TRUE(panel && panel->panelUI->activeSelf());
    Keep(*session, offscreen, "chest_reveal.png");
    // From here the buttons are pressed in code, so these steps don't depend on where the layout
    // puts them.
    panel->btnSkip->onClick.Invoke();
    Play(*session, 2.0);
    Keep(*session, offscreen, "chest_grid.png");
    ASSERT_TRUE(panel->closeShowBtn->gameObject().activeSelf());
    panel->closeShowBtn->onClick.Invoke();
    EXPECT_TRUE(panel->panelUI->activeSelf()) << "the second chest of the batch shows";
    // A chest keeps its place in the queue while it is on show: two were queued, closing the first
    // leaves 1, and that one is the chest now on the panel.
    EXPECT_EQ(ChestCtrl::instance().Queue().size(), 1u);
}

}  // namespace
}  // namespace game
