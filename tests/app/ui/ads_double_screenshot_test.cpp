// The HUD's double-income offer over world 1, drawn offscreen: its button in the HUD's offer
// group once the feature is open, the panel a click on it opens, the running clock and time bar
// after a click on the watch button (the panel stays open for another ad), the claim button of a
// full row of pips and the countdown after the claim.
#include <gtest/gtest.h>

#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "ui/play_ui.hpp"

namespace game {
namespace {

using screenshot::Click;

using screenshot::At;
using screenshot::Play;
using screenshot::Rgb;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left where the layout puts the parts.
constexpr int kButtonX = 693, kButtonY = 947;  // the HUD button, its yellow face
constexpr int kWatchX = 375, kWatchY = 887;    // the panel's watch button
constexpr int kWindowX = 120, kWindowY = 560;  // the panel's light frame
constexpr int kClaimX = 375, kClaimY = 797;    // the claim button in the pips' place

TEST(AdsDoubleScreenshot, TheOpenFeatureShowsTheButtonWhosePanelOpensAndStartsTheDoubleIncome) {
    screenshot::WorldStart start(1, "ads-double");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    Play(*session, 6);  // past the toasts of the world's start

    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->adsCtrl);
    AdsCtrl& ads = *hud->adsCtrl;
    ASSERT_TRUE(ads.adsDouble);
    AdsDouble& offer = *ads.adsDouble;
    EXPECT_EQ(offer.UnitAdsNumber.size(), 5u);
    // The feature opens; no-ads is owned, so the watch button is free and pays at once.
    ads.X2BtnProgressComplete = true;
    engine::PreferenceStore::Current().SetInt(PrefKeys::ProductNoAds, 1);
    Play(*session, 1);
    ASSERT_TRUE(offer.Btn_Show->gameObject().activeInHierarchy());
    EXPECT_TRUE(offer.Btn_HandAni->activeSelf()) << "the hint of the first double-income ad";

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-ads-double-button.png");
    const Rgb face = At(offscreen.frame(), kButtonX, kButtonY);
    EXPECT_GT(face.r + face.g, 2 * face.b + 150) << "the yellow face of the x2 button";

    Click(*session, kButtonX, kButtonY);
    Play(*session, 1);  // the window grows in
    ASSERT_TRUE(offer.Ads_UI);
    EXPECT_TRUE(offer.Ads_UI->gameObject().activeSelf()) << "the click opens the panel";
    EXPECT_EQ(offer.Title->text(), "Double income");
    EXPECT_EQ(offer.MaxTime->text(), "240min");
    EXPECT_EQ(offer.MaxTime_Text->text(), "Max time");
    EXPECT_EQ(offer.Diamons->text(), "10");
    EXPECT_TRUE(offer.BtnTextFree->activeSelf()) << "no-ads makes the watch free";
    EXPECT_TRUE(offer.UI_HandAni->activeSelf());
    Shot(*session, offscreen, "funeral-idle-ads-double-panel.png");
    const Rgb frame = At(offscreen.frame(), kWindowX, kWindowY);
    EXPECT_GT(frame.r + frame.g + frame.b, 600) << "the panel's light frame";

    Click(*session, kWatchX, kWatchY);
    Play(*session, 1);
    EXPECT_TRUE(offer.IsEffective) << "the watch button starts the double income";
    EXPECT_TRUE(ads.IsADSDouble);
    EXPECT_TRUE(offer.Ads_UI->gameObject().activeSelf()) << "the panel stays for another ad";
    EXPECT_TRUE(offer.UI_EffectTimerObj->activeSelf()) << "the HUD clock runs";
    EXPECT_EQ(offer.UI_timeObj->sizeDelta().y, 92);
    EXPECT_EQ(offer.UI_Time->text().rfind("09:5", 0), 0u) << offer.UI_Time->text();
    EXPECT_FALSE(offer.UI_HandAni->activeSelf());
    int lit = 0;
    for (const engine::Ref<engine::Image>& pip : offer.UnitAdsNumber)
        lit += pip->transform().GetChild(0)->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, 1);
    Shot(*session, offscreen, "funeral-idle-ads-double-running.png");

    // Four more ads fill the row: the claim button takes its place and claims the diamonds.
    for (int ad = 0; ad < 4; ++ad)
        Click(*session, kWatchX, kWatchY);
    Play(*session, 0.5);
    ASSERT_TRUE(offer.UI_GetDiamnodsBtn->gameObject().activeSelf());
    Shot(*session, offscreen, "funeral-idle-ads-double-claim.png");
    const Rgb claim = At(offscreen.frame(), kClaimX, kClaimY);
    EXPECT_GT(claim.r + claim.g, 2 * claim.b + 150) << "the yellow claim button";
    Click(*session, kClaimX, kClaimY);
    Play(*session, 1);
    EXPECT_TRUE(offer.UI_DiamnodsUnlockTimeObj->activeSelf()) << "the countdown to the next row";
    EXPECT_FALSE(offer.UI_GetDiamnodsBtn->gameObject().activeSelf());
    Shot(*session, offscreen, "funeral-idle-ads-double-countdown.png");

    Click(*session, kWatchX, kWatchY + 95);  // the decline
    Play(*session, 1);
    EXPECT_FALSE(offer.Ads_UI->gameObject().activeSelf()) << "declined, the panel closes";
    Shot(*session, offscreen, "funeral-idle-ads-double-closed.png");
}

}  // namespace
}  // namespace game
