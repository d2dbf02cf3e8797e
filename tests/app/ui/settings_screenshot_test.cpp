// The settings panel over world 1, opened by the HUD's settings button and drawn offscreen as the
// player would see it, and the player's taps on it.
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/link_opener.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/settings_ui.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Click;
using screenshot::Play;
using screenshot::Rgb;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the layout puts the parts.
constexpr int kSettingsButtonX = 57, kSettingsButtonY = 197;  // the HUD's button
constexpr int kTrackX = 565;                                  // the tracks' centres
constexpr int kMusicY = 327, kSoundY = 437, kGuideY = 657;
constexpr int kKnobOnX = 530, kKnobOffX = 600;  // a track's end opposite its knob, on and off
constexpr int kLanguageX = 525, kLanguageY = 877;
constexpr int kPrivacyX = 235, kLinksY = 977;
constexpr int kRestoreX = 375, kRestoreY = 1067;
constexpr int kCloseX = 655, kCloseY = 177;
constexpr int kFrameX = 110, kFrameY = 800;     // the window, left of the rows
constexpr int kDimmedX = 375, kDimmedY = 1280;  // the world, under the background

// The knobs' slides end.
void Settle(GameSession& session) {
    Play(session, 0.34);
}

bool Blue(Rgb c) {
    return c.b > c.r + 60;
}

bool Grey(Rgb c) {
    return std::abs(c.r - c.b) < 30 && c.r > 120;
}

SettingsUI* Panel() {
    return engine::FindObjectOfType<SettingsUI>(true);
}

int Stored(const char* key, int otherwise) {
    return engine::PreferenceStore::Current().GetInt(key, otherwise);
}

class SettingsScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        PubSDKDefault::ResetDesk();
        ASSERT_TRUE(session) << start.error();
        ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
        session->StepFrame(1.0);
        ASSERT_TRUE(Panel());
        Click(*session, kSettingsButtonX, kSettingsButtonY);
        Settle(*session);
        ASSERT_TRUE(Panel()->panel->activeInHierarchy()) << "opened by the HUD's button";
        EXPECT_TRUE(PanelStatus::IsPopUpShow());
    }

    screenshot::WorldStart start{1, "settings"};
    GameSession* session = start.session();
};

TEST_F(SettingsScreen, OpensWithTheDefaultSwitchesAndTapsChangeTheStoredValues) {
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-settings.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);

    // Music and sound on: a blue track with its knob at the right; hints off: grey, knob left.
    EXPECT_TRUE(Blue(At(frame, kKnobOnX, kMusicY)));
    EXPECT_TRUE(Blue(At(frame, kKnobOnX, kSoundY)));
    EXPECT_TRUE(Grey(At(frame, kKnobOffX, kGuideY)));
    EXPECT_GT(Brightness(At(frame, kFrameX, kFrameY)), 600) << "the window's light frame";
    EXPECT_LT(Brightness(At(frame, kDimmedX, kDimmedY)), 300) << "the world dimmed";

    Click(*session, kTrackX, kSoundY);
    EXPECT_EQ(Stored("Audio", 1), 0);
    Click(*session, kTrackX, kGuideY);
    EXPECT_EQ(Stored("Guide", 0), 1);
    Settle(*session);
    offscreen.Present(session->engine());
    EXPECT_TRUE(Grey(At(offscreen.frame(), kKnobOffX, kSoundY))) << "the sound switch now off";

    Click(*session, kPrivacyX, kLinksY);
    ASSERT_FALSE(LinkOpener::Opened().empty());
    EXPECT_EQ(LinkOpener::Opened().back(), "https://www.vantro.example/index/vantro/index");
    Click(*session, kRestoreX, kRestoreY);
    EXPECT_EQ(PubSDKDefault::CountRequests("ChargeRecovery"), 1u);

    Click(*session, kCloseX, kCloseY);
    EXPECT_FALSE(Panel()->panel->activeSelf());
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_FALSE(PanelStatus::CurrentPanel());
}

// Hints off hide the hint hand of a showing new-customer button 1 s later; hints on bring it
// back 60 units below the button.
TEST_F(SettingsScreen, TheHintSwitchHidesAndShowsTheHandOfTheNewCustomerButton) {
    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->newGuest && hud->handGuideImage);
    engine::GameObject& hand = *hud->handGuideImage;
    hud->newGuest->gameObject().SetActive(true);
    hand.SetActive(true);

    Click(*session, kTrackX, kGuideY);  // hints off
    EXPECT_TRUE(hand.activeSelf()) << "not at once";
    Play(*session, 1.1);
    EXPECT_FALSE(hand.activeSelf());
    Click(*session, kTrackX, kGuideY);  // hints on
    Play(*session, 1.1);
    EXPECT_TRUE(hand.activeSelf());
    const engine::Vector3 below =
        hud->newGuest->transform().position() - hand.transform().position();
    EXPECT_NEAR(below.x, 0, 1e-3f);
    EXPECT_NEAR(below.y, SettingsUI::kHandBelowButton, 1e-3f);
}

// The back key closes the language page first, back to the settings page, then the panel.
TEST_F(SettingsScreen, TheBackKeyLeavesTheLanguagePageThenThePanel) {
    Click(*session, kLanguageX, kLanguageY);
    EXPECT_TRUE(Panel()->LanguagePanel->activeSelf());
    EXPECT_FALSE(Panel()->panel->activeSelf());
    PanelStatus::HideCurPlane();
    EXPECT_FALSE(Panel()->LanguagePanel->activeSelf());
    EXPECT_TRUE(Panel()->panel->activeSelf());
    EXPECT_TRUE(PanelStatus::PopUps().empty());
    PanelStatus::HideCurPlane();
    EXPECT_FALSE(Panel()->panel->activeSelf());
    EXPECT_FALSE(PanelStatus::CurrentPanel());
}

}  // namespace
}  // namespace game
