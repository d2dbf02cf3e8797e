#pragma once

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

// The HUD's news feed as the venues post to it; the UI's feed implements it.
class NewsFeed : public engine::Component {
  public:
    // Adds a line of `msgType` about `money` (negative for money lost), with an icon if given.
    virtual void CreateOneMsg(FeedMsgType msgType, const engine::Sprite* iconSprite, int money) = 0;
};
