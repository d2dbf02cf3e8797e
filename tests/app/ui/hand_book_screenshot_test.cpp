// The collection book over world 1, opened by the HUD's collection button, with a relic reward
// waiting, drawn offscreen as the player would see it; a tap on the claim button pays it.
#include <gtest/gtest.h>

#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/preference_store.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/pref_keys.hpp"
#include "ui/hand_book/hand_book_ctrl.hpp"
#include "ui/hand_book/hand_book_panel.hpp"
#include "ui/hand_book/reward_ctrl.hpp"
#include "ui/play_ui.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Click;
using screenshot::Keep;
using screenshot::Play;

constexpr int kHudBookX = 57, kHudBookY = 887;  // the HUD's collection button
constexpr int kClaimX = 255, kClaimY = 1237;    // the track's x1 claim button

TEST(HandBookScreenshot, TheHudButtonOpensTheBookOnTheWaitingTrackAndAClaimPays) {
    screenshot::WorldStart start(1, "handbook");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    PlayUI* hud = engine::FindObjectOfType<PlayUI>();
    ASSERT_TRUE(hud && hud->handBookCtrl);
    HandBookCtrl& book = *hud->handBookCtrl;
    ASSERT_TRUE(book.handBookPanel && book.handBookPanel->rewardCtrl);
    // As the HUD's feature gate opens the collection.
    ASSERT_TRUE(hud->CollectionBtn);
    hud->CollectionBtn->SetActive(true);
    engine::PreferenceStore::Current().SetInt(PrefKeys::Collction(1), 1);
    book.AddNewVisitorModel(nullptr);
    ASSERT_TRUE(book.NewUnlock("Relics", 1));
    ASSERT_TRUE(book.NewUnlock("Relics", 2));  // the relic track's first reward: 20 diamonds
    ASSERT_TRUE(book.NewUnlock("Customer", 1));
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Play(*session, 6);  // the notices come and go
    Keep(*session, offscreen, "hud.png");

    Click(*session, kHudBookX, kHudBookY);
    Play(*session, 1.0);
    HandBookPanel& panel = *book.handBookPanel;
    ASSERT_TRUE(panel.gameObject().activeSelf()) << "opened by the HUD";
    EXPECT_TRUE(panel.ViewRelicsParent->activeSelf()) << "on the track with a reward waiting";
    EXPECT_TRUE(panel.ViewRelicsTip->activeSelf());
    RewardCtrl& track = *panel.rewardCtrl;
    EXPECT_TRUE(track.GetBtn->activeSelf());
    Keep(*session, offscreen, "book.png");
    EXPECT_GT(Brightness(At(offscreen.frame(), 375, 140)), 400) << "the window's frame";

    const GameManager& game = *engine::FindObjectOfType<GameManager>();
    const int before = game.wallet().diamonds();
    Click(*session, kClaimX, kClaimY);
    Play(*session, 3.0);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::NowReward("Relics")), 1);
    EXPECT_EQ(game.wallet().diamonds() - before, 20) << "the row's 20 diamonds arrived";
    EXPECT_FALSE(track.GetBtn->activeSelf()) << "the next reward needs 4 relics";
    EXPECT_FALSE(panel.ViewRelicsTip->activeSelf());
    Keep(*session, offscreen, "claimed.png");
}

// The other worlds share the HUD: once their gate opens the collection, its button opens the book.
TEST(HandBookScreenshot, TheHudButtonOpensTheBookInTheOtherWorlds) {
    for (int world = 2; world <= 3; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        screenshot::WorldStart start(world, "handbook-hud", true);
        GameSession* session = start.session();
        ASSERT_TRUE(session) << start.error();
        PlayUI* hud = engine::FindObjectOfType<PlayUI>();
        ASSERT_TRUE(hud && hud->handBookCtrl && hud->CollectionBtn);
        ASSERT_TRUE(hud->handBookCtrl->handBookPanel);
        hud->CollectionBtn->SetActive(true);
        engine::PreferenceStore::Current().SetInt(PrefKeys::Collction(world), 1);
        screenshot::InstallOffscreen();
        Play(*session, 1.0);
        ASSERT_FALSE(hud->handBookCtrl->handBookPanel->gameObject().activeSelf());
        Click(*session, kHudBookX, kHudBookY);
        Play(*session, 1.0);
        EXPECT_TRUE(hud->handBookCtrl->handBookPanel->gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace game
