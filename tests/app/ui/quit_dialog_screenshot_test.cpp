// The quit dialog and a toast over world 1, drawn offscreen as the player would see them, and a
// click on the dialog's Yes button.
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
#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/video_driver.hpp"
#include "game/toast_manager.hpp"
#include "ui/panel_status.hpp"
#include "ui/return_game_ui.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Rgb;
using screenshot::Shot;

// Points of the 750 x 1334 screen, one pixel each, from the top left, where the layout puts the
// parts.
constexpr int kToastStripX = 80, kToastStripY = 247;    // the toast's strip, left of its text
constexpr int kWindowFrameX = 80, kWindowFrameY = 700;  // the window's frame, beside its boxes
constexpr int kYesX = 160, kYesY = 787;                 // the Yes button, left of its label
constexpr int kNoX = 590, kNoY = 787;                   // the No button, right of its label
// The world under the dimmed background, away from the HUD's parts.
constexpr int kDimmedPoints[][2] = {{60, 960}, {200, 1050}, {375, 960}, {550, 1050}, {690, 960}};

TEST(QuitDialogScreenshot, TheToastAndTheQuitDialogShowWhereTheLayoutPutsThem) {
    screenshot::WorldStart start(1, "quit-dialog");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    session->StepFrame(1.0);

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    offscreen.Present(session->engine());
    const engine::PixelImage before = offscreen.frame();

    // A toast of the world's start (a mission done) is let to end first.
    const auto toastShows = [] {
        const engine::GameObject* toast = engine::GameObject::Find("PlayCanvas/Toast");
        return toast && toast->activeSelf();
    };
    for (int k = 0; k < 5 * 30 && toastShows(); ++k)
        session->StepFrame(1.0 / 30);
    ASSERT_FALSE(toastShows());
    const std::string refusal =
        dialog::Localized(DataCenter::Instance().Ltext.uIToastData.Toast_NO_MONEY);
    ToastManager::Show(refusal, 1, ResourcesType::Money);
    PanelStatus::HideCurPlane();  // nothing is open: the quit dialog
    for (int k = 0; k < 9; ++k)
        session->StepFrame(1.0 / 30);  // past the toast's fade-in
    Shot(*session, offscreen, "funeral-idle-quit-dialog.png");
    const engine::PixelImage after = offscreen.frame();
    ASSERT_EQ(after.width, 750);
    ASSERT_EQ(after.height, 1334);

    const int strip = Brightness(At(after, kToastStripX, kToastStripY));
    EXPECT_LT(strip, Brightness(At(after, kToastStripX - 50, kToastStripY)) - 40)
        << "the toast's dark strip over the dimmed world";
    // The text, centred in the strip at its own width, in white, with the money icon at its left.
    const engine::GameObject* text = engine::GameObject::Find("PlayCanvas/Toast/Strip/Text");
    ASSERT_TRUE(text);
    const int half =
        static_cast<int>(text->GetComponent<engine::RectTransform>()->sizeDelta().x / 2);
    int white = 0;
    for (int x = 375 - half; x < 375 + half; ++x)
        white += Brightness(At(after, x, kToastStripY)) > 600;
    EXPECT_GT(white, 10) << "white glyphs across the text";
    const Rgb icon = At(after, 375 - half - 40, kToastStripY - 10);
    EXPECT_GT(icon.g, icon.r + 30) << "the green banknote";
    const Rgb frame = At(after, kWindowFrameX, kWindowFrameY);
    EXPECT_GT(Brightness(frame), 600) << "the window's light frame";
    const Rgb yes = At(after, kYesX, kYesY);
    EXPECT_GT(yes.g, yes.r + 30) << "the green Yes button";
    EXPECT_GT(yes.g, yes.b + 30);
    const Rgb no = At(after, kNoX, kNoY);
    EXPECT_LT(std::abs(no.r - no.b), 20) << "the grey No button";
    // The world shows through the background at 40 %, at most points: a passing actor may
    // change one.
    int dimmedPoints = 0;
    for (const auto& [x, y] : kDimmedPoints) {
        const int lit = Brightness(At(before, x, y));
        if (std::abs(Brightness(At(after, x, y)) - lit * 2 / 5) <= 12) ++dimmedPoints;
    }
    EXPECT_GE(dimmedPoints, 4) << "the world shows dimmed through the background";

    // A click on Yes, with the mouse as the finger (the screen's origin at the bottom left).
    using Kind = engine::InputEvent::Kind;
    const engine::Vector2 yesPoint{kYesX, 1334.0f - kYesY};
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, yesPoint, 0));
    session->StepFrame(1.0 / 30);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, yesPoint, 0));
    session->StepFrame(1.0 / 30);
    EXPECT_TRUE(session->engine().quitRequested()) << "Yes ends the application";
}

}  // namespace
}  // namespace game
