// The main HUD in the shipped world scenes: each world starts with every HUD object the code looks
// for, and ten minutes into world 1 the HUD shows its balances along the top, drawn offscreen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/run_game.hpp"
#include "app/ui/screenshot_support.hpp"
#include "data/data_test_support.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/video_driver.hpp"
#include "framework/g.hpp"
#include "ui/play_ui.hpp"
#include "ui/tasks_panel.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Play;
using screenshot::Rgb;
using screenshot::Shot;
using screenshot::WorldStart;

TEST(MainHud, EveryWorldStartsWithTheHudObjectsTheCodeLooksFor) {
    for (int world = 1; world <= 3; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        engine::Logger::ClearConsole();
        WorldStart start(world, "hud", true);
        ASSERT_TRUE(start.session()) << start.error();
        ASSERT_TRUE(WorldStart::Playing());
        start.session()->StepFrame(1.0);
        EXPECT_FALSE(engine::Logger::ConsoleContains("PlayUI: no")) << data_test::ConsoleText();
        EXPECT_FALSE(engine::Logger::ConsoleContains("PlayCanvas", engine::LogLevel::Warning))
            << data_test::ConsoleText();
        const PlayUI* hud = PlayUI::Current();
        ASSERT_TRUE(hud);
        for (const auto* text : {hud->moneyText.get(), hud->diamondsText.get(), hud->coinText.get(),
                                 hud->ticketsText.get()})
            EXPECT_TRUE(text);
        EXPECT_TRUE(hud->currencyParnet);
        EXPECT_TRUE(hud->directorPanel);
        EXPECT_TRUE(hud->handGuide);
        // The new player's guide is over at once, so its held-back controls show.
        for (const auto* control :
             {hud->settingButton.get(), hud->mapButton.get(), hud->starProgressButton.get(),
              hud->diamondsText.get() ? &hud->diamondsText->transform().parent()->gameObject()
                                      : nullptr})
            EXPECT_TRUE(control && control->activeInHierarchy());
    }
}

// Points of the 750 x 1334 screen from the top left: the money bar across the top left, its
// banknote icon, its balance, and the grass just below the bar.
constexpr int kBarTopY = 40, kBarX = 150;
constexpr int kIconX = 32, kBarMidY = 62;
constexpr int kTextLeft = 60, kTextRight = 130;
constexpr int kBelowBarY = 98;
constexpr int kMissionsX = 110, kMissionsY = 1243;  // the missions button, at its label

TEST(MainHud, TenMinutesIntoWorldOneTheBalancesShowAlongTheTop) {
    WorldStart start(1, "hud", true);
    ASSERT_TRUE(start.session()) << start.error();
    Play(*start.session(), 600);

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*start.session(), offscreen, "funeral-idle-main-hud.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);
    ASSERT_EQ(frame.height, 1334);

    const PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->moneyText);
    const GameManager* game = engine::FindObjectOfType<GameManager>();
    ASSERT_TRUE(game);
    EXPECT_EQ(hud->moneyText->text(), G::FormatNum(game->wallet().money()));
    EXPECT_GT(game->wallet().money(), 0) << "ten minutes of play earn money";

    EXPECT_LT(Brightness(At(frame, kBarX, kBarTopY)), Brightness(At(frame, kBarX, kBelowBarY)) - 60)
        << "the bar's dark ground over the grass";
    const Rgb icon = At(frame, kIconX, kBarMidY);
    EXPECT_GT(icon.g, icon.r + 30) << "the green banknote";
    int white = 0;
    for (int x = kTextLeft; x < kTextRight; ++x)
        white += Brightness(At(frame, x, kBarMidY)) > 600;
    EXPECT_GT(white, 3) << "white glyphs of the balance";

    // A click on the missions button at the lower left, the mouse as the finger (the screen's
    // origin at the bottom left), opens the missions panel.
    using Kind = engine::InputEvent::Kind;
    const engine::Vector2 missions{kMissionsX, 1334.0f - kMissionsY};
    engine::Logger::ClearConsole();
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, missions, 0));
    start.session()->StepFrame(1.0 / 30);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, missions, 0));
    start.session()->StepFrame(1.0 / 30);
    const TasksPanel* panel = engine::FindObjectOfType<TasksPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsOpen()) << data_test::ConsoleText();
}

}  // namespace
}  // namespace game
