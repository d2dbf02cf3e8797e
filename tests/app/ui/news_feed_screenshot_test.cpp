// World 1 after some minutes of play, drawn offscreen: the news feed's lines under the top bar.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/run_game.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/video_driver.hpp"
#include "ui/feed_item.hpp"
#include "ui/new_feeds_ctrl.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Rgb;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the layout puts the top line: the
// rows of its message (one line or two), and a row of its background below the texts; the
// background starts at x 60.
constexpr int kMessageFromY = 316, kMessageToY = 345, kBackRowY = 348;
constexpr int kBackX = 200;
constexpr int kMessageFromX = 110, kMessageToX = 400;

// The top line once it has arrived (full size), or null.
const FeedItem* ShownTopLine() {
    const NewFeedsCtrl* ticker = engine::FindObjectOfType<NewFeedsCtrl>();
    if (!ticker) return nullptr;
    for (const engine::Ref<FeedItem>& feed : ticker->feedItems)
        if (feed && feed->dothingType == FeedDothingType::waitend &&
            feed->transform().localScale().x == 1)
            return feed.get();
    return nullptr;
}

TEST(NewsFeedScreenshot, LinesShowUnderTheTopBarAfterSomeMinutesOfPlay) {
    screenshot::WorldStart start(1, "news-feed");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    for (int k = 0; k < 3 * 60 * 10; ++k)  // three minutes
        session->StepFrame(0.1);
    const NewFeedsCtrl* ticker = engine::FindObjectOfType<NewFeedsCtrl>();
    ASSERT_TRUE(ticker);
    for (int k = 0; k < 5 * 60 * 10 && !ShownTopLine(); ++k)
        session->StepFrame(0.1);
    const FeedItem* top = ShownTopLine();
    ASSERT_TRUE(top) << "a line shows at the top within five more minutes";
    for (const char* fault : {"no news feed", "NewFeedsCtrl:", "FeedItem:"})
        EXPECT_FALSE(engine::Logger::ConsoleContains(fault, engine::LogLevel::Warning)) << fault;

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-news-feed.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);
    ASSERT_EQ(frame.height, 1334);

    // The pale background of the top line's type over the world.
    const Rgb back = At(frame, kBackX, kBackRowY);
    EXPECT_GT(Brightness(back), 600) << "the pale background";
    if (top->msgType == FeedMsgType::Customer_Leave)
        EXPECT_GT(back.r, back.g + 10) << "red for a customer lost";
    else
        EXPECT_GT(back.g, back.r + 10) << "green for good news";
    // Dark glyphs of the message across it.
    int dark = 0;
    for (int y = kMessageFromY; y < kMessageToY; ++y)
        for (int x = kMessageFromX; x < kMessageToX; ++x)
            dark += Brightness(At(frame, x, y)) < 300;
    EXPECT_GT(dark, 10) << "the message's glyphs";
}

}  // namespace
}  // namespace game
