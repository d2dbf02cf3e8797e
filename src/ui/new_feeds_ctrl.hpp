#pragma once

#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "framework/game_object_pool.hpp"
#include "game/news_feed.hpp"
#include "ui/feed_item.hpp"

// The HUD's news ticker. Each line it is asked for is a FeedItem taken from a pool of copies of
// the line template; at most `MaxFeedNumber` lines hold a place, the others wait invisibly in
// the order they came. Each frame it takes out the lines that left, moves the others up one
// place and gives free places to waiting lines. Waiting lines are capped: when a new line finds
// `kMaxWaitingLines` waiting, the oldest of them is dropped, so a fast stream of tips never
// grows the backlog.
class NewFeedsCtrl : public NewsFeed {
  public:
    static constexpr int kDefaultPlaces = 4;
    static constexpr int kMaxWaitingLines = 8;

    engine::Ref<engine::GameObject> Plane;               // the ticker's area
    engine::Ref<engine::GameObject> ObjectPref;          // the line template, a child of the ticker
    std::vector<engine::Ref<FeedItem>> feedItems;        // live lines in the order they came
    std::vector<engine::Ref<FeedItem>> RemoveFeedItems;  // lines that left, taken out next frame
    int NowFeedNumber = 0;                               // lines holding a place
    int MaxFeedNumber = kDefaultPlaces;                  // the places
    bool IsMove = false;  // a line was taken out this frame: the others move up

    template <class V>
    void Fields(V& v) {
        v("Plane", Plane);
        v("ObjectPref", ObjectPref);
        v("MaxFeedNumber", MaxFeedNumber);
    }
    static void RegisterType();

    // Rewrites the lines' texts after every language change.
    void Start() override;
    void Update() override;

    void CreateOneMsg(FeedMsgType msgType, const engine::Sprite* IconSprite, int money) override;
    // A line that has left asks to be taken out.
    void DeleteFeedItem(FeedItem& feed);
    void ReloadLanguage();

  private:
    FeedItem* TakeLine();
    void DropOldestWaitingLine();
    void Release(FeedItem& feed);

    std::unique_ptr<GameObjectPool> pool_;  // made with the first line
};
