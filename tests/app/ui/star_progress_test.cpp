/*
 * Drives the HUD's star bar with a small table of star levels and checks how points turn into
 * stars. The fixture seeds the preference store and the level table, builds the bar's objects and
 * lets the HUD read them once. Each test then raises the wallet's points and redraws, and the star
 * count, fill, lit images, sounds and sent events are read back. The store, the event list and the
 * audio output are shared by the whole process, so they are cleared before their contents are
 * counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "engine/audio.hpp"
#include "engine/preference_store.hpp"
#include "framework/audio_manager.hpp"
#include "framework/pref_keys.hpp"
#include "hud_fixture.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

// The HUD of world 1 with star levels at `ranges` progress points (by default 10, 30, 60, 100
// and 150), starting at `stored` stars, with its five star images and its fill.
struct StarBar : HudScene {
    std::vector<engine::Image*> images;
    engine::Image* fill = nullptr;

    // Order matters: the stored star is written after the wipe, and InitStartProgress comes last
    // because it reads the stored star, the level table, the sprites and the objects made here.
    explicit StarBar(int stored = 0, std::vector<int> ranges = {10, 30, 60, 100, 150, 200}) {
        engine::PreferenceStore::Current().DeleteAll();
        engine::PreferenceStore::Current().SetInt(PrefKeys::SceneStar(1), stored);
        GameGAEvent::Clear();
        engine::Transform& bar = Child(hud.transform(), "StarProgress/bg");
        engine::Transform& row = Child(bar, "star");
        for (int i = 0; i < PlayUI::kStarImages; ++i)
            images.push_back(&Child(row, "Star" + std::to_string(i + 1))
                                  .gameObject()
                                  .AddComponent<engine::Image>());
        fill = &Child(bar, "progressbg/progress").gameObject().AddComponent<engine::Image>();
        // Lit() tells the two sprites apart by these names.
        hud.star_on.name = "on";
        hud.star_off.name = "off";
        for (int range : ranges) {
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

    // The object at `path` below `parent`, made on the way where missing.
    static engine::Transform& Child(engine::Transform& parent, const std::string& path) {
        // Walks one name per turn. For "StarProgress/bg" the first name ends at 12 and the second
        // at 15, the path's length; from then becomes 16 and the loop stops.
        engine::Transform* at = &parent;
        std::size_t from = 0;
        while (from <= path.size()) {
            const std::size_t to = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, to - from);
            engine::Transform* next = at->Find(name);
            at = next ? next : &engine::GameObject::Create(name, at).transform();
            from = to + 1;
        }
        return *at;
    }
    // The stars shown lit, as "1" (lit) or "0" per image.
    std::string Lit() const {
        std::string out;
        for (const engine::Image* image : images)
            out += image->sprite == "on" ? '1' : '0';
        return out;
    }

    int Star() const { return engine::PreferenceStore::Current().GetInt(PrefKeys::SceneStar(1)); }
    // Adds progress points as a building upgrade does, then redraws the bar.
    void Earn(float points) {
        // The setter takes a total, so the gain is added to the current points. One call redraws
        // once and so raises at most one star.
        game.wallet().SetSumOfAllUnits(game.wallet().points() + points);
        hud.AllMapProgress(1);
    }
    // Counts exact matches of both kind and text, so 1 also proves that an event was not repeated.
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

    // The total is now 65, past both 30 and 60. The first redraw gives star 2, the next star 3,
    // and the third only fills: (65 - 60) / (100 - 60).
    bar.Earn(55);  // past two levels: one star a redraw
    EXPECT_EQ(bar.Star(), 2);
    bar.hud.AllMapProgress(1);
    EXPECT_EQ(bar.Star(), 3);
    bar.hud.AllMapProgress(1);
    EXPECT_EQ(bar.Star(), 3);
    EXPECT_FLOAT_EQ(bar.hud.starFill, 5.0f / 40);
}

TEST(StarProgress, EachStarLightsItsImageAndTheFifthFreezesTheBarAndCompletesTheWorldOnce) {
    StarBar bar;
    engine::GameObject& sound = engine::GameObject::Create("AudioManager");
    sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<AudioManager>().star = {"star", 0.25f};
    bar.engine.StepFrame(0.1f);  // the sources are picked at start
    engine::AudioOutput::Clear();
    // Counts afresh at each call, over everything played since the clear above.
    const auto starSounds = [] {
        const auto& played = engine::AudioOutput::Events();
        return std::count_if(played.begin(), played.end(),
                             [](const engine::AudioEvent& e) { return e.clip == "star"; });
    };
    EXPECT_EQ(bar.Lit(), "00000");
    bar.Earn(10);
    EXPECT_EQ(bar.Lit(), "10000") << "no star effect: the star lights at once";
    bar.Earn(5);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 0.25f);
    // From 15 points, the totals 55, 95, 135 and 175 pass 30, 60, 100 and 150, one star each. The
    // other four calls pass 200 as well, yet add no sixth star.
    for (int i = 0; i < 8; ++i)
        bar.Earn(40);
    EXPECT_EQ(bar.Star(), 5);
    EXPECT_EQ(bar.Lit(), "11111");
    EXPECT_FALSE(bar.hud.StarNotfull);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 1) << "the last star leaves the bar full";
    EXPECT_EQ(starSounds(), 5);
    bar.Earn(500);
    EXPECT_EQ(bar.Star(), 5);
    EXPECT_EQ(starSounds(), 5) << "a full bar after the last star sounds no more stars";
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::LevelComplete(1)), 1);
    EXPECT_EQ(StarBar::Sent("Complete", "1"), 1);
    EXPECT_EQ(StarBar::Sent("Design", "world_1:level_complete"), 1);
    EXPECT_EQ(StarBar::Sent("Design", "World_1:Star:6"), 0);
}

TEST(StarProgress, AWorldStartPicksUpTheStoredLevelsRangeAndStars) {
    StarBar bar(2);
    EXPECT_EQ(bar.Lit(), "11000");
    EXPECT_EQ(bar.hud.minrangeline, 30);
    EXPECT_EQ(bar.hud.maxrangeline, 60);
    // 45 lies halfway between 30 and 60.
    bar.Earn(45);
    EXPECT_FLOAT_EQ(bar.hud.starFill, 0.5f);
    EXPECT_EQ(bar.Star(), 2);

    // No redraw follows here: InitStartProgress itself has to notice that 65 is past 60 and award
    // the star.
    bar.game.wallet().SetSumOfAllUnits(65);  // the points of a third star, won while away
    bar.hud.InitStartProgress();
    EXPECT_EQ(bar.Star(), 3);
    EXPECT_EQ(bar.Lit(), "11100");
}

// Two star levels at the same points give a range without width: the bar is full once the points
// reach it, never a division by zero, and each redraw still adds one star.
TEST(StarProgress, EqualRangesFillTheBarWithoutDividingByZero) {
    // Star 1 spans the first two entries, 10 to 10, and star 2 the next two, also 10 to 10. Star 3
    // spans 10 to 40, so 25 points fill it by 15 / 30.
    StarBar bar(1, {10, 10, 10, 40, 50});
    EXPECT_EQ(bar.Star(), 1);
    EXPECT_FLOAT_EQ(bar.hud.starFill, 0) << "the points stand below the range";
    bar.Earn(10);
    EXPECT_EQ(bar.Star(), 2);
    EXPECT_EQ(bar.hud.minrangeline, 10);
    EXPECT_EQ(bar.hud.maxrangeline, 10);
    bar.hud.AllMapProgress(1);
    EXPECT_EQ(bar.Star(), 3);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 0);
    bar.Earn(15);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 0.5f);
}

}  // namespace
