#include "ui/new_feeds_ctrl.hpp"

#include "engine/scene_loader.hpp"

void NewFeedsCtrl::RegisterType() {
    engine::ComponentRegistry::Register<NewFeedsCtrl>("NewFeedsCtrl");
}

void NewFeedsCtrl::CreateOneMsg(FeedMsgType msgType, const engine::Sprite*, int money) {
    if (lines.size() >= kLinesKept) lines.erase(lines.begin());
    lines.push_back({msgType, money});
}
