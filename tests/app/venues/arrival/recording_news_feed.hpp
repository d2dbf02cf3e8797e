#pragma once

#include <vector>

#include "game/news_feed.hpp"

// A news feed that keeps every line it is asked for, for the tests of the venues that post them.
class RecordingNewsFeed : public NewsFeed {
  public:
    struct Line {
        FeedMsgType msgType;
        int money;
    };
    std::vector<Line> lines;

    void CreateOneMsg(FeedMsgType msgType, const engine::Sprite* /*iconSprite*/,
                      int money) override {
        lines.push_back({msgType, money});
    }
};
