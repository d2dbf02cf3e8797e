#pragma once

#include <cstddef>
#include <vector>

#include "engine/component.hpp"

namespace engine {
struct Sprite;
}

// The kinds of news-feed line.
enum class FeedMsgType {
    VIP_Customer = 0,
    Customer_Leave = 1,
    Unlock_NewCustomer = 2,
    Unlock_NewRelics = 3,
    Tip_Max = 4,
    Get_Tips = 5,
};

// The HUD's news feed. So far only the latest lines it was asked to add.
class NewFeedsCtrl : public engine::Cloneable<NewFeedsCtrl> {
  public:
    static void RegisterType();

    struct Line {
        FeedMsgType msgType;
        int money;
    };
    // Only the latest are kept: a long run posts a tip line for most customers.
    static constexpr std::size_t kLinesKept = 64;
    std::vector<Line> lines;

    void CreateOneMsg(FeedMsgType msgType, const engine::Sprite* /*IconSprite*/, int money);
};
