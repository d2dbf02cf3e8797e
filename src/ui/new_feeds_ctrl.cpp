/*
 * Runs a queue of feed lines with a limited number of places. CreateOneMsg appends a line taken
 * from the pool, and Update gives it a place once NowFeedNumber is below MaxFeedNumber. A line
 * that is done calls DeleteFeedItem, which only notes it; the next Update removes it, returns it
 * to the pool and moves the rest up.
 */
#include "ui/new_feeds_ctrl.hpp"

#include <algorithm>
#include <string>

#include "data/language_manager.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"

void NewFeedsCtrl::RegisterType() {
    engine::ComponentRegistry::Register<NewFeedsCtrl>("NewFeedsCtrl");
}

void NewFeedsCtrl::Start() {
    if (MaxFeedNumber < 1) {
        Log::Warn("NewFeedsCtrl: " + std::to_string(MaxFeedNumber) + " places, " +
                  std::to_string(kDefaultPlaces) + " are used");
        MaxFeedNumber = kDefaultPlaces;
    }
    // The action holds a Ref instead of a bare this and checks it on each call, so a language
    // change after the ticker is destroyed does nothing.
    const engine::Ref<NewFeedsCtrl> self(this);
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (NewFeedsCtrl* feed = self.get()) feed->ReloadLanguage();
    });
}

// Removals come before placing, so a freed place can be filled in the same frame. With 4 places
// taken and one line waiting, a removal lowers NowFeedNumber to 3, the lines in lineup move up,
// and the waiting line gets NowIndex 3 and brings the count back to 4.
void NewFeedsCtrl::Update() {
    for (const engine::Ref<FeedItem>& leaving : RemoveFeedItems) {
        std::erase(feedItems, leaving);
        if (FeedItem* feed = leaving.get()) Release(*feed);
        IsMove = true;
        NowFeedNumber = std::max(0, NowFeedNumber - 1);
    }
    RemoveFeedItems.clear();
    // Lines destroyed with their canvas are forgotten.
    std::erase_if(feedItems, [](const engine::Ref<FeedItem>& feed) { return !feed; });

    for (std::size_t i = 0; i < feedItems.size(); ++i) {
        FeedItem* feed = feedItems[i].get();
        if (!feed) continue;
        if (feed->dothingType == FeedDothingType::wait) {
            if (NowFeedNumber < MaxFeedNumber) {
                feed->NowIndex = NowFeedNumber;
                feed->GoLineUP();
                ++NowFeedNumber;
            }
        } else if (feed->dothingType == FeedDothingType::lineup && IsMove) {
            feed->LineUp();
        }
    }
    IsMove = false;
}

void NewFeedsCtrl::CreateOneMsg(FeedMsgType msgType, const engine::Sprite* IconSprite, int money) {
    const auto waiting =
        std::count_if(feedItems.begin(), feedItems.end(), [](const engine::Ref<FeedItem>& feed) {
            return feed && feed->dothingType == FeedDothingType::wait;
        });
    // Dropping first keeps the cap: with 8 lines waiting one goes, and the new one makes 8 again.
    if (waiting >= kMaxWaitingLines) DropOldestWaitingLine();
    FeedItem* feed = TakeLine();
    if (!feed) return;
    feedItems.emplace_back(feed);
    feed->Init(msgType, IconSprite, money);
}

FeedItem* NewFeedsCtrl::TakeLine() {
    engine::GameObject* line = ObjectPref.get();
    engine::Transform* parent = line ? line->transform().parent() : nullptr;
    if (!parent) {
        Log::Warn("NewFeedsCtrl: no line template under the ticker, the line is dropped");
        return nullptr;
    }
    if (!pool_) pool_ = std::make_unique<GameObjectPool>(line);
    engine::GameObject* copy = pool_->GetGameObject(*parent);
    if (!copy) return nullptr;
    FeedItem* feed = copy->GetComponent<FeedItem>();
    if (!feed) {
        Log::Warn("NewFeedsCtrl: the line template '" + line->name() + "' has no FeedItem");
        pool_->RemoveGameObject(*copy);
        return nullptr;
    }
    if (!feed->ctrl) {
        // A line that knows no ticker could never leave the top place.
        Log::Warn("NewFeedsCtrl: the line template '" + line->name() + "' names no ticker");
        feed->ctrl = this;
    }
    return feed;
}

void NewFeedsCtrl::DropOldestWaitingLine() {
    const auto oldest =
        std::find_if(feedItems.begin(), feedItems.end(), [](const engine::Ref<FeedItem>& feed) {
            return feed && feed->dothingType == FeedDothingType::wait;
        });
    if (oldest == feedItems.end()) return;
    // The reference is taken before the erase, which invalidates the iterator. NowFeedNumber stays
    // as it is, since a waiting line holds no place.
    FeedItem& feed = **oldest;
    feedItems.erase(oldest);
    Release(feed);
}

void NewFeedsCtrl::DeleteFeedItem(FeedItem& feed) {
    const engine::Ref<FeedItem> ref(&feed);
    // A second request for the same line is ignored; queued twice, it would lower NowFeedNumber
    // twice for one place.
    if (std::find(RemoveFeedItems.begin(), RemoveFeedItems.end(), ref) != RemoveFeedItems.end())
        return;
    if (std::find(feedItems.begin(), feedItems.end(), ref) == feedItems.end()) {
        Log::Warn("NewFeedsCtrl: '" + feed.gameObject().name() + "' is not a line of the ticker");
        return;
    }
    RemoveFeedItems.push_back(ref);
}

void NewFeedsCtrl::ReloadLanguage() {
    for (const engine::Ref<FeedItem>& feed : feedItems)
        if (feed) feed->ReloadLanguage();
}

void NewFeedsCtrl::Release(FeedItem& feed) {
    // Movement is stopped before the line goes back to the pool, from which TakeLine draws its
    // lines.
    feed.StopMoving();
    if (pool_) pool_->RemoveGameObject(feed.gameObject());
}
