/*
 * Builds the timer boards and serves their two buttons. CreateTimeText puts the terms of the skip
 * into a TimeText and the visible parts into a BulletinBoard on the same object, then links them:
 * the `shown` callback leads to RedrawBoard, the reset button to PayTimeText and the ad button to
 * ShowAdImage. Paying tries diamonds first and then an ad, which AdRouteOpen or the group's
 * cool-down can refuse. The face a board shows is state as well: RedrawBoard reads it back to
 * choose the next one.
 */
#include <string>
#include <utility>

#include "buildings/dialog_support.hpp"
#include "buildings/time_text.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"
#include "game/shop_opener.hpp"
#include "game/shop_state.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/scene_canvas.hpp"

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.get()) shown->set_text(text);
}

// Pads to at least two digits: 5 gives "05", while 100 stays "100".
std::string TwoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

engine::GameObject& SceneCanvas::CreateTimeText(engine::Vector3 position, int cost, float timeMax,
                                                std::function<void()> action, BuildType buildType,
                                                std::string placement, std::string channel,
                                                bool isCanPlayAd, bool isUnlock) {
    const engine::GameObject* shape = timeBulletinBoard.get();
    if (!shape) Log::Warn("SceneCanvas: no timer board template");
    engine::Transform* parent =
        shape && shape->transform().parent() ? shape->transform().parent() : &transform();
    engine::GameObject& board = shape ? engine::Instantiate(*shape, parent)
                                      : engine::GameObject::Create("TimeText", parent);
    board.transform().set_position(position);
    board.SetActive(false);
    TimeText& values = board.AddComponent<TimeText>();
    values.cost = cost;
    // The price starts at the full cost, but it is `price`, not `cost`, that RedrawBoard,
    // GetCostDiamond and PayTimeText read.
    values.price = cost;
    values.timeMax = timeMax;
    values.action = std::move(action);
    values.buildType = buildType;
    values.placement = std::move(placement);
    values.channel = std::move(channel);
    values.isCanPlayAd = isCanPlayAd;
    values.isUnlock = isUnlock;
    // A board without a template keeps its values, so PayTimeText can still run on it, but it has
    // no view, no buttons and no place in `timeBulletinBoards`.
    if (!shape) return board;

    BulletinBoard& shown = board.AddComponent<BulletinBoard>();
    // Has to succeed before the lines below, which use the reset and ad buttons without a null
    // check.
    if (!shown.FindParts(board)) return board;
    Write(shown.costText, std::to_string(cost));
    if (engine::Transform* reset = shown.resetButton->transform().Find("Reset")) {
        const UITextData& texts = DataCenter::Instance().Ltext.uITextData;
        if (auto* label = reset->GetComponent<engine::Text>())
            label->set_text(dialog::Localized(isUnlock ? texts.BulletinBoard_FinishText
                                                       : texts.BulletinBoard_ResetText));
    }
    timeBulletinBoards.push_back(&shown);
    // The callbacks capture refs and test them when called, because the canvas or the board may be
    // gone by then.
    const engine::Ref<SceneCanvas> self(this);
    const engine::Ref<engine::GameObject> target(board);
    const engine::Ref<BulletinBoard> view(shown);
    values.shown = [self, view](float seconds) {
        if (self && view) self->RedrawBoard(*view, seconds);
    };
    shown.resetButton->onClick.AddListener([self, target] {
        if (self && target) self->PayTimeText(*target);
    });
    shown.showAdImageButton->onClick.AddListener([self, target] {
        if (self && target) self->ShowAdImage(*target);
    });
    if (board.transform().childCount() > 0)
        board.transform().GetChild(0)->gameObject().SetActive(m_bIsShowTimeBulletinBoard);
    return board;
}

void SceneCanvas::RedrawBoard(BulletinBoard& board, float seconds) {
    // A negative time changes the clock text alone; price and face stay as they were.
    if (seconds < 0) {
        Write(board.timeText, "00:00");
        return;
    }
    const engine::GameObject* model = board.model.get();
    const TimeText* values = model ? model->GetComponent<TimeText>() : nullptr;
    if (!values) return;
    // The fraction is cut off. For 3725.8 s, `whole` is 3725, `minutes` 62 and `hours` 1, which
    // reads "01:02:05".
    const long long whole = static_cast<long long>(seconds);
    const long long minutes = whole / 60;
    const long long hours = minutes / 60;
    Write(board.timeText, TwoDigits(hours) + ":" + TwoDigits(minutes - 60 * hours) + ":" +
                              TwoDigits(whole - 60 * minutes));
    Write(board.costText, std::to_string(values->price));
    // A board without a full time has no share to price: it is free.
    if (values->timeMax <= 0) {
        board.ShowFreeFace();
        board.ShowAdButton(false);
        return;
    }
    const World* world = World::Current();
    // Without a current world nothing counts as payable, and the board goes the way of too few
    // diamonds.
    const bool canPay = world && world->wallet().diamonds() >= values->price;
    if (canPay) {
        board.ShowPriceFace();
        board.ShowAdButton(false);
    } else if (!board.Shown(board.adImage) && !board.Shown(board.freeText) &&
               !board.Shown(board.tickets)) {
        board.ShowAdButton(true);
    }
    // No-ads is tested before tickets, so a player with both sees the free face. The faces are
    // chosen anew on each redraw, so a purchase made meanwhile shows at the next one.
    if (board.Shown(board.adImage)) {
        if (ShopState::IsNoAds())
            board.ShowFreeFace();
        else if (world && world->wallet().HaveTickts())
            board.ShowTicketFace();
        else
            board.ShowAdFace();
    }
    // A ticket face stays only while tickets are left; once the last is used, the board falls back
    // to the ad face.
    if (board.Shown(board.tickets) && !(world && world->wallet().HaveTickts())) board.ShowAdFace();
}

// With the feature gate open, the route is refused in one case: no-ads is owned and the board has
// isCanPlayAd false. Without no-ads, isCanPlayAd makes no difference.
bool SceneCanvas::AdRouteOpen(const TimeText& values) const {
    if (!isMissionComplet) return false;
    return values.isCanPlayAd || !ShopState::IsNoAds();
}

int SceneCanvas::GetCostDiamond(const engine::GameObject& board) const {
    const TimeText* values = board.GetComponent<TimeText>();
    return values ? values->price : 0;
}

bool SceneCanvas::PayTimeText(engine::GameObject& board) {
    const TimeText* values = board.GetComponent<TimeText>();
    if (!values) {
        Log::Error("SceneCanvas: '" + board.name() + "' is no timer board");
        return false;
    }
    World* world = World::Current();
    if (!world) {
        Log::Warn("SceneCanvas: no game controller to pay the board '" + board.name() + "'");
        return false;
    }
    // The action may hide or destroy the board: everything it needs is copied first.
    const std::function<void()> action = values->action;
    const int price = values->price;
    const BuildType buildType = values->buildType;
    const std::string worldNumber = std::to_string(world->context().worldId);
    const engine::Ref<BulletinBoard> view(board.GetComponent<BulletinBoard>());
    // Puts the price face back after an attempt to pay. It works through the ref, so it does
    // nothing when the action has removed the board.
    const auto redraw = [&view](bool adButton) {
        BulletinBoard* shown = view.get();
        if (!shown) return;
        if (adButton) shown->ShowAdButton(true);
        BulletinBoard::Show(shown->costPart, true);
        BulletinBoard::Show(shown->freeText, false);
        BulletinBoard::Show(shown->tickets, false);
    };
    // A balance equal to the price is enough, and a price of 0 passes with an empty wallet.
    if (world->wallet().diamonds() >= price) {
        const std::string channel = values->channel;
        world->wallet().UseDiamonds(price, channel);
        GameGAEvent::Event("DiamondsCost:" + worldNumber + ":" + channel,
                           static_cast<float>(price));
        Log::Debug("消耗了钻石 " + std::to_string(price));
        // Runs after the diamonds are spent and reported. From here on `board` and `values` may be
        // gone, so neither is used again.
        if (action) action();
        redraw(true);
        return true;
    }
    if (CoolDownGroup(buildType).time > 0 || !AdRouteOpen(*values)) {
        if (CoolDownGroup(buildType).time > 0) Log::Debug("重置冷却中-");
        // With the ad picture hidden too, the next redraw with too few diamonds can offer the ad
        // button again.
        if (BulletinBoard* shown = view.get()) BulletinBoard::Show(shown->adImage, false);
        redraw(true);
        return false;
    }
    // The cool-down starts once the ad is watched: a request that fails leaves the group free.
    const engine::Ref<SceneCanvas> self(this);
    // The callback holds copies of the group and the action, not the board, which may be gone when
    // the ad ends. The true returned below means that an ad was requested, not that it was
    // watched.
    world->ads().PlayAd(worldNumber + ":" + values->placement,
                        CallBack<>([self, buildType, action] {
                            if (SceneCanvas* canvas = self.get()) {
                                CDTime& group = canvas->CoolDownGroup(buildType);
                                // With a length of 120, the group's boards refuse ads for the next
                                // 120 ticks.
                                group.time = group.cdTime;
                            }
                            // Runs even when the canvas is gone, in which case no cool-down is
                            // started.
                            if (action) action();
                        }));
    redraw(true);
    return true;
}

void SceneCanvas::ShowAdImage(engine::GameObject& board) {
    BulletinBoard* shown = board.GetComponent<BulletinBoard>();
    const TimeText* values = board.GetComponent<TimeText>();
    if (!shown || !values) {
        Log::Error("SceneCanvas: '" + board.name() + "' is no timer board");
        return;
    }
    // A board already on its ad face has sent the player to the shop before, so toast and shop are
    // skipped.
    if (!shown->Shown(shown->adImage)) {
        ToastManager::Show(
            dialog::Localized(DataCenter::Instance().Ltext.uIToastData.Toast_NO_DIAMOND), 1,
            ResourcesType::Diamond);
        if (ShopOpener* shop = ShopOpener::Current())
            shop->ShowShopPanel(ShopProductType::Diamonds, true);
    }
    // From here on the toast and the shop have been shown if they were due; a closed route or a
    // running cool-down just leaves the board's face unchanged.
    if (!AdRouteOpen(*values)) return;
    if (CoolDownGroup(values->buildType).time > 0) {
        Log::Debug("重置冷却中");
        return;
    }
    // The button gives way to the ad face, and a press of the reset button then leads to
    // PayTimeText, which requests the ad if diamonds are still too few. The next redraw may turn
    // this face into the free or the ticket one.
    shown->ShowAdButton(false);
    shown->ShowAdFace();
}
