/*
 * Dresses one news-feed line by its message type and tweens it up the ticker until it leaves. Init
 * parks the line below the places at scale 0, GoLineUP sends it to place NowIndex, and each LineUp
 * moves it one place higher. Reaching place 0 starts ShowThenLeave, whose last tween hands the
 * line back to NewFeedsCtrl. NowIndex must be set before GoLineUP, and StopMoving must run before
 * the line is used again.
 */
#include "ui/feed_item.hpp"

#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/log.hpp"
#include "ui/new_feeds_ctrl.hpp"

namespace {

constexpr engine::Color kGreen{13 / 255.0f, 91 / 255.0f, 0};
constexpr engine::Color kRed{91 / 255.0f, 15 / 255.0f, 0};

// Indices into CurrencySprites, so the authored list has to keep this order.
enum CurrencySprite { kTipMoney = 0, kFullVault = 1, kLostCustomer = 2 };

// The text key of a line type.
const std::string& MessageKey(FeedMsgType type) {
    const NewFeedsData& keys = DataCenter::Instance().Ltext.newFeedsData;
    switch (type) {
        case FeedMsgType::VIP_Customer:
            return keys.VIP_Customer;
        case FeedMsgType::Customer_Leave:
            return keys.Customer_Leave;
        case FeedMsgType::Unlock_NewCustomer:
            return keys.Unlock_NewCustomer;
        case FeedMsgType::Unlock_NewRelics:
            return keys.Unlock_NewRelics;
        case FeedMsgType::Tip_Max:
            return keys.Tip_Max;
        case FeedMsgType::Get_Tips:
            break;
    }
    return keys.Get_Tips;
}

engine::RectTransform* RectOf(const engine::Component& part) {
    return part.gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

void FeedItem::RegisterType() {
    engine::ComponentRegistry::Register<FeedItem>("FeedItem");
}

void FeedItem::Init(FeedMsgType type, const engine::Sprite* IconSprite, int Money) {
    msgType = type;
    engine::RectTransform* message = MsgText ? RectOf(*MsgText) : nullptr;
    // The authored place is recorded once, before the Customer_Leave look can move the message to
    // (-20, 0). Read at every Init, a line reused after such a message would take the moved place
    // for its home.
    if (message && !msgHomeKnown_) {
        msgHome_ = message->anchoredPosition();
        msgHomeKnown_ = true;
    }
    engine::Vector2 messageAt = msgHome_;
    auto currency = [this](int index) -> const engine::Sprite* {
        if (index < static_cast<int>(CurrencySprites.size())) return &CurrencySprites[index];
        Log::Warn("FeedItem: no currency sprite " + std::to_string(index));
        return nullptr;
    };
    switch (type) {
        case FeedMsgType::VIP_Customer:
        case FeedMsgType::Get_Tips: {
            SetLook(GreenBack, {398, 48}, kGreen);
            const engine::Sprite* icon = currency(kTipMoney);
            SetIcon(icon, icon ? icon->size : engine::Vector2{}, {10, 0});
            SetMoney(true, Money);
            break;
        }
        case FeedMsgType::Customer_Leave:
            SetLook(RedBack, {260, 48}, kRed);
            SetIcon(currency(kLostCustomer), {72, 64}, {-5, 0});
            SetMoney(false, Money);
            messageAt = {-20, 0};
            break;
        case FeedMsgType::Unlock_NewCustomer:
        case FeedMsgType::Unlock_NewRelics:
            SetLook(GreenBack, {300, 48}, kGreen);
            SetIcon(IconSprite, {60.8f, 88}, {10, 5});
            SetMoney(false, Money);
            break;
        case FeedMsgType::Tip_Max:
            SetLook(GreenBack, {260, 48}, kGreen);
            SetIcon(currency(kFullVault), {55, 51}, {10, 5});
            SetMoney(false, Money);
            break;
    }
    if (message) message->set_anchoredPosition(messageAt);
    ReloadLanguage();

    dothingType = FeedDothingType::wait;
    gameObject().SetActive(true);
    transform().set_localScale(engine::Vector3::Zero());
    if (engine::RectTransform* rect = RectOf(*this)) {
        // Waits one place height below the ticker's range: with MaxFeedNumber 4 that is -60 x 4 -
        // 60 = -300, while place 3 lies at -180. The line is active here, and only its zero scale
        // hides it.
        const int places = ctrl ? ctrl->MaxFeedNumber : NewFeedsCtrl::kDefaultPlaces;
        rect->set_anchoredPosition({rect->anchoredPosition().x,
                                    -kPlaceHeight * static_cast<float>(places) - kPlaceHeight});
    }
}

void FeedItem::SetLook(const engine::Sprite& back, engine::Vector2 backSize, engine::Color colour) {
    if (engine::Image* image = BackImage.get()) {
        image->sprite = back.name;
        if (engine::RectTransform* rect = RectOf(*image)) rect->set_sizeDelta(backSize);
    }
    if (engine::Text* text = MsgText.get()) text->set_color(colour);
    if (engine::Text* text = GetMoneyText.get()) text->set_color(colour);
}

void FeedItem::SetIcon(const engine::Sprite* icon, engine::Vector2 size, engine::Vector2 at) {
    engine::Image* image = IconImage.get();
    if (!image) return;
    image->sprite = icon ? icon->name : std::string();
    if (engine::RectTransform* rect = RectOf(*image)) {
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(at);
    }
}

void FeedItem::SetMoney(bool shown, int money) {
    engine::Text* text = GetMoneyText.get();
    if (!text) return;
    text->gameObject().SetActive(shown);
    // The number is written only when shown, as in +250; a hidden label keeps its old text.
    if (shown) text->set_text("+" + std::to_string(money));
}

void FeedItem::ReloadLanguage() {
    dialog::SetText(MsgText, dialog::Localized(MessageKey(msgType)));
}

void FeedItem::GoLineUP() {
    dothingType = NowIndex == 0 ? FeedDothingType::waitend : FeedDothingType::lineup;
    MoveToPlace();
}

void FeedItem::LineUp() {
    // Needs a line at place 1 or lower down the ticker. The old tweens are stopped first, because
    // they would go on pulling the same position and scale towards the place just given up.
    --NowIndex;
    StopPlaceTweens();
    dothingType = NowIndex == 0 ? FeedDothingType::waitend : FeedDothingType::lineup;
    MoveToPlace();
}

void FeedItem::MoveToPlace() {
    engine::RectTransform* rect = RectOf(*this);
    if (!rect) {
        Log::Warn("FeedItem: the line '" + gameObject().name() + "' has no rect to move");
        return;
    }
    engine::Tween& move = engine::tweens::AnchorPosY(
        *rect, -kPlaceHeight * static_cast<float>(NowIndex), kMoveSeconds);
    engine::Tween& scale = engine::tweens::Scale(transform(), 1, kMoveSeconds);
    // The top line's scale tween doubles as its arrival signal, since it lasts as long as the
    // move. These tweens are not kept in moveTween and ScaleTween, so StopPlaceTweens does not
    // reach them and only StopMoving ends them.
    if (NowIndex == 0) {
        const engine::Ref<FeedItem> self(this);
        scale.OnComplete([self] {
            if (FeedItem* item = self.get()) item->ShowThenLeave();
        });
        return;
    }
    moveTween = &move;
    ScaleTween = &scale;
}

void FeedItem::StopPlaceTweens() {
    if (engine::Tween* tween = moveTween.get()) tween->Kill();
    if (engine::Tween* tween = ScaleTween.get()) tween->Kill();
    moveTween = nullptr;
    ScaleTween = nullptr;
}

void FeedItem::ShowThenLeave() {
    engine::RectTransform* rect = RectOf(*this);
    if (!rect) return;
    // Both tweens wait DelayTime and then run together: with the default 2 s the line is gone 2.25
    // s after it arrived, one place height above the top.
    engine::tweens::AnchorPosY(*rect, kPlaceHeight, kLeaveSeconds).SetDelay(DelayTime);
    const engine::Ref<FeedItem> self(this);
    engine::tweens::Scale(transform(), 0, kLeaveSeconds).SetDelay(DelayTime).OnComplete([self] {
        FeedItem* item = self.get();
        if (!item) return;
        if (NewFeedsCtrl* owner = item->ctrl.get())
            owner->DeleteFeedItem(*item);
        else
            Log::Warn("FeedItem: the line '" + item->gameObject().name() +
                      "' has no ticker to leave");
    });
}

void FeedItem::StopMoving() {
    // Killing by target as well catches the top line's tweens and a delayed leave, whose
    // completion would otherwise still hand the line to the ticker.
    StopPlaceTweens();
    engine::tweens::Kill(transform());
    if (engine::RectTransform* rect = RectOf(*this)) engine::tweens::Kill(*rect);
}
