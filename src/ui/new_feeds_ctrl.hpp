#pragma once

#include <cstddef>
#include <vector>

#include "engine/component.hpp"
#include "game/news_feed.hpp"

// The HUD's news feed. So far only the latest lines it was asked to add.
class NewFeedsCtrl : public engine::Cloneable<NewFeedsCtrl, NewsFeed> {
  public:
    static void RegisterType();

    struct Line {
        FeedMsgType msgType;
        int money;
    };
    // Only the latest are kept: a long run posts a tip line for most customers.
    static constexpr std::size_t kLinesKept = 64;
    std::vector<Line> lines;

    void CreateOneMsg(FeedMsgType msgType, const engine::Sprite* /*IconSprite*/,
                      int money) override;
};
