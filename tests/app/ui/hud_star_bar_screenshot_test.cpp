// The HUD's star bar and the experience-ticket offer over world 1, drawn offscreen as the player
// would see them, and a click on the offer's button that opens its window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/run_game.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/video_driver.hpp"
#include "framework/pref_keys.hpp"
#include "ui/play_ui.hpp"

namespace game {
namespace {

using screenshot::Click;

using screenshot::At;
using screenshot::Brightness;
using screenshot::Play;
using screenshot::Rgb;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left where the layout puts the parts.
constexpr int kStarY = 119;                          // the row of stars
constexpr int kStarX[] = {283, 339, 395, 451, 507};  // the centres of the five stars
constexpr int kPlateX = 550, kPlateY = 168;          // the bar's dark plate, right of the fill
constexpr int kTicketsX = 680, kTicketsY = 330;      // the offer's button, on its ticket
constexpr int kCloseX = 615, kCloseY = 437;          // the window's close button
constexpr int kWindowX = 150, kWindowY = 900;        // the window's frame, left of its buy button

TEST(HudStarBarScreenshot, TheStarBarAndTheTicketOfferShowAndTheOfferOpensOnAClick) {
    screenshot::WorldStart start(1, "star-bar");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    Play(*session, 6);  // past the toasts of the world's start

    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud);
    // The first rewarded ad has paid: its offer starts, and one star is won.
    engine::PreferenceStore::Current().SetInt(PrefKeys::RewardFirst, 1);
    hud->OpenExperienceTicketsButton();
    hud->StarUILoad(1);
    // The ad-offer controller shows the bar once the newbie guide is over.
    ASSERT_TRUE(hud->starProgressButton);
    hud->starProgressButton->SetActive(true);
    Play(*session, 2);

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-star-bar.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);
    ASSERT_EQ(frame.height, 1334);

    const Rgb lit = At(frame, kStarX[0], kStarY);
    EXPECT_GT(lit.r, lit.b + 100) << "the first star is gold";
    for (int n = 1; n < 5; ++n) {
        const Rgb unlit = At(frame, kStarX[n], kStarY);
        EXPECT_LT(std::abs(unlit.r - unlit.b), 30) << "star " << n + 1 << " is grey";
        EXPECT_GT(unlit.r + unlit.g + unlit.b, 300) << "star " << n + 1 << " is grey";
    }
    const Rgb plate = At(frame, kPlateX, kPlateY);
    EXPECT_LT(plate.r + plate.g + plate.b, 200) << "the bar's dark plate";
    const Rgb ticket = At(frame, kTicketsX, kTicketsY);
    EXPECT_GT(ticket.r, ticket.g + 40) << "the pink ticket of the offer's button";

    Click(*session, kTicketsX, kTicketsY);
    const engine::GameObject* window =
        engine::GameObject::Find("PlayCanvas/ExperienceTicketsPanel");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->activeSelf()) << "the click opens the offer's window";
    Shot(*session, offscreen, "funeral-idle-ticket-offer.png");
    const Rgb frameColour = At(offscreen.frame(), kWindowX, kWindowY);
    EXPECT_GT(frameColour.r + frameColour.g + frameColour.b, 600) << "the window's light frame";
    Click(*session, kCloseX, kCloseY);
    EXPECT_FALSE(window->activeSelf()) << "its close button hides it";
}

}  // namespace
}  // namespace game
