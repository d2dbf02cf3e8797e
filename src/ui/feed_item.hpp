#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/news_feed.hpp"

class NewFeedsCtrl;

// Where a news-feed line is in its life.
enum class FeedDothingType {
    wait = 0,     // made, holding no place yet: invisible below the ticker
    lineup = 1,   // holding place 1 to 3 and moving to it
    waitend = 2,  // holding the top place: shown, then leaving
};

// One line of the news feed, a copy of the ticker's line template. Its look follows its type;
// it moves up one place each time the line above it leaves, and leaves itself once it has shown
// at the top for `DelayTime`.
class FeedItem : public engine::Cloneable<FeedItem> {
  public:
    static constexpr float kPlaceHeight = 60;  // vertical distance between two places
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kLeaveSeconds = 0.25f;

    FeedMsgType msgType = FeedMsgType::VIP_Customer;
    FeedDothingType dothingType = FeedDothingType::wait;
    engine::Sprite RedBack;
    engine::Sprite GreenBack;
    engine::Ref<engine::Image> BackImage;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> GetMoneyText;
    engine::Ref<engine::Text> MsgText;
    engine::Ref<NewFeedsCtrl> ctrl;
    engine::Ref<engine::Tween> moveTween;  // the move of a line going to a lower place
    engine::Ref<engine::Tween> ScaleTween;
    int NowIndex = 0;  // its place; 0 is the top
    // The icons: 0 tip money, 1 full vault, 2 lost customer.
    std::vector<engine::Sprite> CurrencySprites;
    float DelayTime = 2;  // seconds the top line shows

    template <class V>
    void Fields(V& v) {
        v("RedBack", RedBack);
        v("GreenBack", GreenBack);
        v("BackImage", BackImage);
        v("IconImage", IconImage);
        v("GetMoneyText", GetMoneyText);
        v("MsgText", MsgText);
        v("ctrl", ctrl);
        v("CurrencySprites", CurrencySprites);
        v("DelayTime", DelayTime);
    }
    static void RegisterType();

    // Gives the line the look of `type` (`IconSprite` is the icon of the two unlock types) and
    // puts it, waiting, invisible below the ticker's places.
    void Init(FeedMsgType type, const engine::Sprite* IconSprite, int Money);
    // A waiting line takes place `NowIndex`.
    void GoLineUP();
    // The line above left: moves up one place.
    void LineUp();
    // Rewrites the message in the current language.
    void ReloadLanguage();
    // Stops every movement of the line, before it goes back to the ticker's pool.
    void StopMoving();

  private:
    // Moves to place `NowIndex` and full size; the top line then shows and leaves.
    void MoveToPlace();
    void StopPlaceTweens();
    void ShowThenLeave();
    void SetLook(const engine::Sprite& back, engine::Vector2 backSize, engine::Color colour);
    void SetIcon(const engine::Sprite* icon, engine::Vector2 size, engine::Vector2 at);
    void SetMoney(bool shown, int money);

    // The message's authored place, which only the angry-customer line changes.
    engine::Vector2 msgHome_;
    bool msgHomeKnown_ = false;
};
