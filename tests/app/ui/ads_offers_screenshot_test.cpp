// The HUD's timed boost offers over world 1, drawn offscreen: a ready offer's button in the
// offer column, the panel a click on it opens, and the running effect's clock after a click on
// its watch button.
#include <gtest/gtest.h>

#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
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
constexpr int kButtonX = 540, kButtonY = 385;  // the first offer button, its orange face
constexpr int kWatchX = 375, kWatchY = 827;    // the panel's watch button
constexpr int kWindowX = 120, kWindowY = 700;  // the panel's light frame

TEST(AdOffersScreenshot, AReadyBoostShowsItsButtonWhosePanelOpensAndStartsTheBoost) {
    screenshot::WorldStart start(1, "ad-offers");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    Play(*session, 6);  // past the toasts of the world's start

    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->adsCtrl);
    AdsCtrl& ads = *hud->adsCtrl;
    ASSERT_EQ(ads.adsEfficients.size(), 6u);
    AdsEfficient* speed = ads.adsEfficients[0].get();
    ASSERT_TRUE(speed);
    ASSERT_EQ(speed->Ads_tag, ADSTag::Ads_SpeedFast);
    EXPECT_EQ(ads.transform().childCount(), 13) << "its button column went into the HUD";
    // The VIP feature is open and the speed boost's cool-down is about over; no-ads is owned,
    // so the watch button is free and pays at once.
    ads.vipBtnProgressComplete = true;
    speed->timer = speed->restime - 0.1f;
    engine::PreferenceStore::Current().SetInt(PrefKeys::ProductNoAds, 1);
    Play(*session, 1);
    ASSERT_EQ(ads.ShowItemList.size(), 1u);

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-ad-offer-button.png");
    const Rgb face = At(offscreen.frame(), kButtonX, kButtonY);
    EXPECT_GT(face.r, face.b + 80) << "the orange face of the speed boost's button";

    Click(*session, kButtonX, kButtonY);
    Play(*session, 1);  // the window grows in
    ASSERT_TRUE(speed->Ads_UI);
    EXPECT_TRUE(speed->Ads_UI->gameObject().activeSelf()) << "the click opens the panel";
    EXPECT_EQ(speed->UI_AdsTitle->text(), "Speed up");
    EXPECT_TRUE(speed->BtnTextFree->activeSelf()) << "no-ads makes the watch free";
    Shot(*session, offscreen, "funeral-idle-ad-offer-panel.png");
    const Rgb frame = At(offscreen.frame(), kWindowX, kWindowY);
    EXPECT_GT(frame.r + frame.g + frame.b, 600) << "the panel's light frame";

    Click(*session, kWatchX, kWatchY);
    Play(*session, 1);
    EXPECT_TRUE(speed->IsEffective) << "the watch button starts the boost";
    EXPECT_TRUE(speed->UI_EffectTimerObj->activeSelf()) << "its clock runs";
    Shot(*session, offscreen, "funeral-idle-ad-offer-running.png");
    EXPECT_FALSE(speed->Ads_UI->gameObject().activeSelf()) << "the panel has closed";

    // In Chinese the next boost's panel reads in Chinese.
    LanguageManager::Instance().ChangeText(SystemLanguage::ChineseSimplified);
    AdsEfficient* discount = ads.adsEfficients[1].get();
    ASSERT_TRUE(discount);
    discount->timer = discount->restime - 0.1f;
    Play(*session, 1);
    Click(*session, kButtonX, kButtonY);
    Play(*session, 1);
    EXPECT_TRUE(discount->Ads_UI->gameObject().activeSelf()) << "its button took the top place";
    const std::string title = discount->UI_AdsTitle->text();
    EXPECT_EQ(title, LanguageManager::Instance().GetNewLanguage(
                         DataCenter::Instance().Ltext.uITextData.Ads_DiscountTitle));
    EXPECT_NE(title.find('\xe6'), std::string::npos) << "in Chinese characters: " << title;
    Shot(*session, offscreen, "funeral-idle-ad-offer-panel-zh.png");
}

}  // namespace
}  // namespace game
