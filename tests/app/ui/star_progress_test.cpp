#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "hud_fixture.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

// The HUD of world 1 with star levels at 10, 30, 60, 100 and 150 progress points, starting at
// `stored` stars.
struct StarBar : HudScene {
    explicit StarBar(int stored = 0) {
        engine::PreferenceStore::Current().DeleteAll();
        engine::PreferenceStore::Current().SetInt(PrefKeys::SceneStar(1), stored);
        GameGAEvent::Clear();
        for (int range : {10, 30, 60, 100, 150, 200}) {
            StarLevelRelationConfig row;
            row.LevelUpgradeRange = range;
            DataCenter::Instance().gd->starLevelRelationConfig.push_back(row);
        }
        DataCenter::Instance().gd->worldMessageDic[1].Kstar = 1;
        hud.InitStartProgress();
    }
    ~StarBar() {
        GameGAEvent::Clear();
        engine::PreferenceStore::Current().DeleteAll();
    }

    int Star() const { return engine::PreferenceStore::Current().GetInt(PrefKeys::SceneStar(1)); }
    // Adds progress points as a building upgrade does, then redraws the bar.
    void Earn(float points) {
        game.wallet().SetSumOfAllUnits(game.wallet().points() + points);
        hud.AllMapProgress(1);
    }
    static int Sent(const std::string& kind, const std::string& text) {
        const auto& sent = GameGAEvent::SentEvents();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const auto& e) {
            return e.kind == kind && e.text == text;
        }));
    }
};

TEST(StarProgress, AFullBarRaisesTheStarLevelByOneAndTheBarMovesOn) {
    StarBar bar;
    bar.Earn(5);
    EXPECT_FLOAT_EQ(bar.hud.starFill, 0.5f);
    EXPECT_EQ(bar.Star(), 0);

    bar.Earn(5);
    EXPECT_EQ(bar.Star(), 1);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::StarAll), 1);
    EXPECT_EQ(StarBar::Sent("Design", "World_1:Star:1"), 1);
    EXPECT_EQ(bar.hud.minrangeline, 10);
    EXPECT_EQ(bar.hud.maxrangeline, 30);
    EXPECT_FLOAT_EQ(bar.hud.starFill, 0);

    bar.Earn(55);  // past two levels: one star a redraw
    EXPECT_EQ(bar.Star(), 2);
    bar.hud.AllMapProgress(1);
    EXPECT_EQ(bar.Star(), 3);
    bar.hud.AllMapProgress(1);
    EXPECT_EQ(bar.Star(), 3);
    EXPECT_FLOAT_EQ(bar.hud.starFill, 5.0f / 40);
}

TEST(StarProgress, TheFifthStarCompletesTheWorldOnce) {
    StarBar bar;
    for (int i = 0; i < 8; ++i)
        bar.Earn(40);
    EXPECT_EQ(bar.Star(), 5);
    EXPECT_FALSE(bar.hud.StarNotfull);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::LevelComplete(1)), 1);
    EXPECT_EQ(StarBar::Sent("Complete", "1"), 1);
    EXPECT_EQ(StarBar::Sent("Design", "world_1:level_complete"), 1);
    EXPECT_EQ(StarBar::Sent("Design", "World_1:Star:6"), 0);
}

TEST(StarProgress, AWorldStartPicksUpTheStoredLevelsRange) {
    StarBar bar(2);
    EXPECT_EQ(bar.hud.minrangeline, 30);
    EXPECT_EQ(bar.hud.maxrangeline, 60);
    bar.Earn(45);
    EXPECT_FLOAT_EQ(bar.hud.starFill, 0.5f);
    EXPECT_EQ(bar.Star(), 2);
}

}  // namespace
