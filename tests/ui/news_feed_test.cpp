#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "ui/feed_item.hpp"
#include "ui/new_feeds_ctrl.hpp"
#include "ui/ui_types.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kFrame = 0.02f;

engine::RectTransform& Rect(const engine::Component& part) {
    return *part.gameObject().GetComponent<engine::RectTransform>();
}

GameObject& Part(const char* name, GameObject& parent) {
    GameObject& part = GameObject::Create(name, &parent.transform());
    part.AddComponent<engine::RectTransform>();
    return part;
}

// A ticker with a line template laid out as the HUD's: a background with the icon, the message
// (authored at (0, 0)) and the amount; the feed's text keys are their own names.
struct FeedScene {
    engine::Engine engine;
    GameObject& tickerObject = GameObject::Create("NewFeeds");
    NewFeedsCtrl& ticker = tickerObject.AddComponent<NewFeedsCtrl>();
    GameObject& lineObject = Part("FeedLine", tickerObject);
    FeedItem& line = lineObject.AddComponent<FeedItem>();

    FeedScene() {
        engine::RegisterEngineComponents();
        RegisterUiTypes();
        tickerObject.AddComponent<engine::RectTransform>();
        GameObject& back = Part("Back", lineObject);
        line.BackImage = &back.AddComponent<engine::Image>();
        line.IconImage = &Part("Icon", back).AddComponent<engine::Image>();
        line.MsgText = &Part("Message", back).AddComponent<engine::Text>();
        line.GetMoneyText = &Part("Money", back).AddComponent<engine::Text>();
        line.RedBack = {"red_back", {320, 48}};
        line.GreenBack = {"green_back", {320, 48}};
        line.CurrencySprites = {{"tip", {40, 40}}, {"vault", {96, 96}}, {"leave", {96, 96}}};
        line.ctrl = &ticker;
        lineObject.SetActive(false);
        ticker.ObjectPref = &lineObject;
        NewFeedsData& keys = DataCenter::Instance().Ltext.newFeedsData;
        keys = {"VIP_Customer",     "Customer_Leave", "Unlock_NewCustomer",
                "Unlock_NewRelics", "Tip_Max",        "Get_Tips"};
        engine.StepFrame(kFrame);
    }
    ~FeedScene() { DataCenter::Instance().Ltext.newFeedsData = NewFeedsData{}; }

    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            engine.StepFrame(kFrame);
    }
    // Lines of money 0, 1, 2, ... in one frame.
    void Tips(int count, int firstMoney = 0) {
        for (int i = 0; i < count; ++i)
            ticker.CreateOneMsg(FeedMsgType::Get_Tips, nullptr, firstMoney + i);
    }
    static std::string Money(const FeedItem& feed) { return feed.GetMoneyText->text(); }
    // The live lines' amounts in order, with their state: "+3 wait".
    std::vector<std::string> Lines() const {
        static const char* const kStates[] = {"wait", "lineup", "waitend"};
        std::vector<std::string> out;
        for (const engine::Ref<FeedItem>& feed : ticker.feedItems)
            out.push_back(Money(*feed) + " " + kStates[static_cast<int>(feed->dothingType)] +
                          (feed->dothingType == FeedDothingType::wait
                               ? ""
                               : " " + std::to_string(feed->NowIndex)));
        return out;
    }
    static float Y(const FeedItem& feed) { return Rect(feed).anchoredPosition().y; }
    static float Scale(const FeedItem& feed) { return feed.transform().localScale().x; }
    std::size_t Copies() const {
        return static_cast<std::size_t>(tickerObject.transform().childCount() - 1);
    }
};

using Strings = std::vector<std::string>;

}  // namespace

// Five lines in one frame: four take places 0 to 3 in the next frame and move there in 0.5 s,
// the fifth waits invisibly below (-300, scale 0). The top line shows for 2 s after its arrival
// and leaves in 0.25 s; in the frame after, the others move up one place and the fifth takes
// place 3.
TEST(NewsFeed, FiveLinesTakeFourPlacesAndMoveUpWhenTheTopLineLeaves) {
    FeedScene s;
    s.Tips(5);
    EXPECT_EQ(s.Lines(), (Strings{"+0 wait", "+1 wait", "+2 wait", "+3 wait", "+4 wait"}));
    s.engine.StepFrame(kFrame);
    EXPECT_EQ(s.Lines(),
              (Strings{"+0 waitend 0", "+1 lineup 1", "+2 lineup 2", "+3 lineup 3", "+4 wait"}));
    EXPECT_EQ(s.ticker.NowFeedNumber, 4);
    s.Play(0.52f);  // the moves start in the frame after they are made
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(s.Y(*s.ticker.feedItems[i]), -60.0f * i) << i;
        EXPECT_FLOAT_EQ(s.Scale(*s.ticker.feedItems[i]), 1) << i;
    }
    const FeedItem& fifth = *s.ticker.feedItems[4];
    EXPECT_FLOAT_EQ(s.Y(fifth), -300);
    EXPECT_FLOAT_EQ(s.Scale(fifth), 0);
    EXPECT_TRUE(fifth.gameObject().activeSelf());

    s.Play(2.16f);  // 2.7 s after the lines came: the top line is leaving, upwards
    ASSERT_EQ(s.ticker.feedItems.size(), 5u);
    EXPECT_GT(s.Y(*s.ticker.feedItems[0]), 0);
    s.Play(0.14f);
    EXPECT_EQ(s.Lines(), (Strings{"+1 waitend 0", "+2 lineup 1", "+3 lineup 2", "+4 lineup 3"}));
    s.Play(0.52f);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(s.Y(*s.ticker.feedItems[i]), -60.0f * i) << i;

    s.Play(4 * 2.8f + 0.2f);
    EXPECT_TRUE(s.ticker.feedItems.empty());
    EXPECT_EQ(s.ticker.NowFeedNumber, 0);
    EXPECT_EQ(s.Copies(), 5u) << "the lines went back to the pool";
}

// A line on its way to a lower place whose upper line leaves stops that way at once and moves
// up; one that becomes the top line also forgets its tweens and then shows and leaves.
TEST(NewsFeed, LineUpStopsTheRunningMoveBeforeMovingUp) {
    FeedScene s;
    s.Tips(3);
    s.engine.StepFrame(kFrame);
    s.Play(0.1f);  // the lines are on their way to places 0, 1 and 2
    FeedItem& second = *s.ticker.feedItems[1];
    FeedItem& third = *s.ticker.feedItems[2];
    const engine::Ref<engine::Tween> oldMove = third.moveTween;
    const engine::Ref<engine::Tween> oldScale = third.ScaleTween;
    ASSERT_TRUE(oldMove && oldMove->IsPlaying());

    s.ticker.DeleteFeedItem(*s.ticker.feedItems[0]);
    s.ticker.DeleteFeedItem(*s.ticker.feedItems[0]);  // asked twice: taken out once
    s.engine.StepFrame(kFrame);
    EXPECT_EQ(s.Lines(), (Strings{"+1 waitend 0", "+2 lineup 1"}));
    EXPECT_FALSE(oldMove) << "the way to place 2 is stopped";
    EXPECT_FALSE(oldScale);
    EXPECT_TRUE(third.moveTween && third.moveTween != oldMove);
    EXPECT_FALSE(second.moveTween) << "the top line keeps no place tweens";
    EXPECT_FALSE(second.ScaleTween);

    for (float t = 0; t < 0.52f; t += kFrame) {
        const float before = s.Y(third);
        s.engine.StepFrame(kFrame);
        EXPECT_GE(s.Y(third), before) << "only up, at " << t;
    }
    EXPECT_FLOAT_EQ(s.Y(third), -60);
    EXPECT_FLOAT_EQ(s.Y(second), 0);
    s.Play(2.4f);
    EXPECT_EQ(s.Lines(), (Strings{"+2 waitend 0"}));
}

// A fast stream of tips: at most kMaxWaitingLines lines wait, the oldest waiting line goes to
// make room, and the lines are copies taken from a pool that never grows past the lines alive.
TEST(NewsFeed, WaitingLinesAreCappedOldestFirstAndPooled) {
    FeedScene s;
    constexpr int kCap = NewFeedsCtrl::kMaxWaitingLines;
    s.Tips(4);
    s.engine.StepFrame(kFrame);
    s.Tips(kCap + 3, 4);  // the three oldest waiting lines go
    Strings expected{"+0 waitend 0", "+1 lineup 1", "+2 lineup 2", "+3 lineup 3"};
    for (int i = 7; i < 4 + kCap + 3; ++i)
        expected.push_back("+" + std::to_string(i) + " wait");
    EXPECT_EQ(s.Lines(), expected);

    std::size_t mostWaiting = 0;
    for (int k = 0; k < 2000; ++k) {  // a tip every 0.04 s for 80 s
        s.ticker.CreateOneMsg(FeedMsgType::Get_Tips, nullptr, 100 + k);
        s.engine.StepFrame(0.04f);
        mostWaiting = std::max<std::size_t>(
            mostWaiting, std::count_if(s.ticker.feedItems.begin(), s.ticker.feedItems.end(),
                                       [](const engine::Ref<FeedItem>& feed) {
                                           return feed->dothingType == FeedDothingType::wait;
                                       }));
    }
    EXPECT_LE(mostWaiting, static_cast<std::size_t>(kCap));
    EXPECT_LE(s.Copies(), static_cast<std::size_t>(4 + kCap + 1));
    EXPECT_EQ(s.Money(*s.ticker.feedItems.back()), "+2099") << "the newest line is kept";
}

// The look of each type, given to one pooled line after another, so that what a type changes
// does not stay for the next: background, text colour, icon, amount and the message's place.
TEST(NewsFeed, EachTypeHasItsLook) {
    FeedScene s;
    const engine::Sprite relic{"relic", {128, 128}};
    const engine::Color green{13 / 255.0f, 91 / 255.0f, 0}, red{91 / 255.0f, 15 / 255.0f, 0};
    const struct {
        FeedMsgType type;
        const char* back;
        Vector2 backSize;
        engine::Color colour;
        const char* icon;
        Vector2 iconSize, iconAt;
        const char* money;  // null: hidden
        Vector2 messageAt;
        const char* message;
    } cases[] = {
        {FeedMsgType::Customer_Leave,
         "red_back",
         {260, 48},
         red,
         "leave",
         {72, 64},
         {-5, 0},
         nullptr,
         {-20, 0},
         "Customer_Leave"},
        {FeedMsgType::Get_Tips,
         "green_back",
         {398, 48},
         green,
         "tip",
         {40, 40},
         {10, 0},
         "+25",
         {0, 0},
         "Get_Tips"},
        {FeedMsgType::Customer_Leave,
         "red_back",
         {260, 48},
         red,
         "leave",
         {72, 64},
         {-5, 0},
         nullptr,
         {-20, 0},
         "Customer_Leave"},
        {FeedMsgType::VIP_Customer,
         "green_back",
         {398, 48},
         green,
         "tip",
         {40, 40},
         {10, 0},
         "+25",
         {0, 0},
         "VIP_Customer"},
        {FeedMsgType::Unlock_NewCustomer,
         "green_back",
         {300, 48},
         green,
         "relic",
         {60.8f, 88},
         {10, 5},
         nullptr,
         {0, 0},
         "Unlock_NewCustomer"},
        {FeedMsgType::Unlock_NewRelics,
         "green_back",
         {300, 48},
         green,
         "relic",
         {60.8f, 88},
         {10, 5},
         nullptr,
         {0, 0},
         "Unlock_NewRelics"},
        {FeedMsgType::Tip_Max,
         "green_back",
         {260, 48},
         green,
         "vault",
         {55, 51},
         {10, 5},
         nullptr,
         {0, 0},
         "Tip_Max"},
    };
    s.ticker.CreateOneMsg(FeedMsgType::Get_Tips, nullptr, 0);
    FeedItem& line = *s.ticker.feedItems[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        line.Init(c.type, &relic, 25);
        EXPECT_EQ(line.BackImage->sprite, c.back);
        EXPECT_EQ(Rect(*line.BackImage).sizeDelta(), c.backSize);
        EXPECT_EQ(line.MsgText->color(), c.colour);
        EXPECT_EQ(line.IconImage->sprite, c.icon);
        EXPECT_EQ(Rect(*line.IconImage).sizeDelta(), c.iconSize);
        EXPECT_EQ(Rect(*line.IconImage).anchoredPosition(), c.iconAt);
        EXPECT_EQ(line.GetMoneyText->gameObject().activeSelf(), c.money != nullptr);
        if (c.money) {
            EXPECT_EQ(line.GetMoneyText->text(), c.money);
        }
        EXPECT_EQ(Rect(*line.MsgText).anchoredPosition(), c.messageAt);
        EXPECT_EQ(line.dothingType, FeedDothingType::wait);
        EXPECT_EQ(FeedScene::Y(line), -300);
        EXPECT_EQ(FeedScene::Scale(line), 0);
    }
}

// Content faults: a ticker without a line template, or whose template has no FeedItem, drops
// the line with a log line; a template that names no ticker gets the one that copied it, so its
// lines still leave the top place.
TEST(NewsFeed, LinesFromFaultyContentAreDroppedOrMendedWithALogLine) {
    FeedScene s;
    engine::Logger::ClearConsole();
    s.ticker.ObjectPref = nullptr;
    s.ticker.CreateOneMsg(FeedMsgType::Tip_Max, nullptr, 0);
    EXPECT_TRUE(s.ticker.feedItems.empty());
    s.ticker.ObjectPref = &Part("Plain", s.tickerObject);
    s.ticker.CreateOneMsg(FeedMsgType::Tip_Max, nullptr, 0);
    EXPECT_TRUE(s.ticker.feedItems.empty());

    s.line.ctrl = nullptr;
    s.ticker.ObjectPref = &s.lineObject;
    s.ticker.CreateOneMsg(FeedMsgType::Tip_Max, nullptr, 0);
    s.engine.StepFrame(kFrame);
    s.Play(2.9f);
    EXPECT_TRUE(s.ticker.feedItems.empty()) << "the line left";
    const auto& log = engine::Logger::Console();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const engine::LogLine& line) {
                                return line.text.find("NewFeedsCtrl:") != std::string::npos;
                            }),
              3);
}

// A language change rewrites the message of every line, shown or waiting.
TEST(NewsFeed, ALanguageChangeRewritesEveryLine) {
    FeedScene s;
    LanguageManager& languages = LanguageManager::Instance();
    s.ticker.CreateOneMsg(FeedMsgType::Customer_Leave, nullptr, -10);
    s.Tips(4);
    s.Play(0.1f);
    ASSERT_EQ(s.ticker.feedItems[4]->dothingType, FeedDothingType::wait);
    const std::string before = s.ticker.feedItems[4]->MsgText->text();
    EXPECT_EQ(before, languages.GetNewLanguage("Get_Tips"));
    languages.ChangeText(languages.NowLanguageType == SystemLanguage::English
                             ? SystemLanguage::ChineseSimplified
                             : SystemLanguage::English);
    s.Play(0.1f);
    EXPECT_EQ(s.ticker.feedItems[0]->MsgText->text(), languages.GetNewLanguage("Customer_Leave"));
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(s.ticker.feedItems[i]->MsgText->text(), languages.GetNewLanguage("Get_Tips"));
        EXPECT_NE(s.ticker.feedItems[i]->MsgText->text(), before);
    }
    s.Play(2.5f);
}
