/*
 * Checks how the crematorium area goes from locked through a countdown to open, and what of that
 * survives a restart. A test builds a closed area, changes the data row or the saved values, and
 * calls Init, which reads them; Tick then stands for the passing seconds. Results are read from
 * the area's state and from the preference store, whose unlock keys carry the world's number. The
 * store, the tick list, the quit time and the game data are global, so the scene resets them at
 * both ends of its life.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "buildings/build_unlock.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/offline_revenue.hpp"
#include "venues/disposal/crematorium.hpp"

namespace {

constexpr int kCountdown = 3600;

// A world scene with the crematorium area registered and closed: its unlock row (an hour's
// countdown for 100 money at no stars, three ad skips of 30 minutes), a full diamond price of 100
// and a widget with its two buttons.
struct AreaScene {
    // Comes before the members below, whose initializers create game objects.
    engine::Engine engine;
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    Crematorium& area = engine::GameObject::Create("Crematorium").AddComponent<Crematorium>();
    // Widget hangs its nodes under the area, so both buttons must be declared after it.
    engine::Button& adButton = Widget("Unlock/Bg/AdButton");
    engine::Button& costButton = Widget("Unlock/Bg/CostButton");

    explicit AreaScene(int world = 1) {
        Prefs().DeleteAll();
        // The tick list is static, and a callback left by an earlier scene would reach an area
        // that is gone.
        GameManager::perSecondUpdataAction = nullptr;
        OfflineRevenue::lastQuitTime = 0;
        game.m_iWorldID = world;
        game.curMoney = 1000;
        registry.crematorium = &area;
        auto gd = std::make_unique<GameData>();
        SceneModuleUnlockData& row = gd->sceneModuleUnlockDatasDict[1];
        row.id = 1;
        row.costType = "Money";
        row.cost = 100;
        row.time = kCountdown;
        row.adSkipTime = 1800;
        row.adSkipCount = 3;
        gd->costSettingData.crematoriumDiamondCost = 100;
        DataCenter::Instance().gd = std::move(gd);
    }
    // The body runs before the members are destroyed, so the tick list is emptied while the area
    // still exists.
    ~AreaScene() {
        Prefs().DeleteAll();
        GameManager::perSecondUpdataAction = nullptr;
        OfflineRevenue::lastQuitTime = 0;
        DataCenter::Instance().gd.reset();
    }
    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
    SceneModuleUnlockData& Row() {
        return DataCenter::Instance().gd->sceneModuleUnlockDatasDict[1];
    }

    // Walks a fixed chain under the area and then the given path, creating just the nodes that are
    // absent. The second button therefore shares the Unlock and Bg nodes made for the first.
    engine::Button& Widget(const std::string& path) {
        engine::Transform* at = &area.transform();
        for (const char* step : {"Unlocking", "BuildUnlockCanvas", "BuildUnlock"}) {
            engine::Transform* next = at->Find(step);
            at = next ? next : &engine::GameObject::Create(step, at).transform();
        }
        engine::Transform* parent = at;
        std::size_t from = 0;
        // For "Unlock/Bg/AdButton" the slashes at 6 and 9 cut out "Unlock" and "Bg". The third
        // search finds none, substr takes the rest from 10, "AdButton", and the loop ends after
        // that node.
        for (std::size_t slash = path.find('/');; slash = path.find('/', from)) {
            const std::string step = path.substr(from, slash - from);
            engine::Transform* next = parent->Find(step);
            parent = next ? next : &engine::GameObject::Create(step, parent).transform();
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return parent->gameObject().AddComponent<engine::Button>();
    }
    // Calls the per-second list directly, without an engine frame. The list is tested again in
    // each round because the area takes its tick off when it opens.
    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i)
            if (GameManager::perSecondUpdataAction) GameManager::perSecondUpdataAction();
    }
    // Reads the key of the world the game is in now, so a test that changes m_iWorldID reads
    // another entry.
    int Stored() const { return Prefs().GetInt(PrefKeys::CrematoriumUnlockTime(game.m_iWorldID)); }
    bool Open() const { return Prefs().GetInt(PrefKeys::CrematoriumUnlock(game.m_iWorldID)) == 1; }
    // A world start with `left` seconds of countdown saved.
    void StartWith(int left) {
        // The time must be stored first, because Init picks the countdown up from there.
        Prefs().SetInt(PrefKeys::CrematoriumUnlockTime(game.m_iWorldID), left);
        area.Init();
    }
};

TEST(AreaUnlock, ABoughtCountdownIsStoredEachSecondAndOpensAtItsLastTick) {
    AreaScene s;
    // Shortened before Init, so that three ticks run the whole countdown.
    s.Row().time = 3;
    s.area.Init();
    ASSERT_EQ(s.area.crematoriumState, UnlockState::Lock);
    s.area.UnlockPanel();
    // The price of 100 is taken from the 1000 at the moment the countdown starts.
    EXPECT_EQ(s.game.curMoney, 900);
    EXPECT_EQ(s.area.crematoriumState, UnlockState::Unlocking);
    for (int left : {2, 1}) {
        s.Tick();
        EXPECT_EQ(s.Stored(), left);
        EXPECT_FALSE(s.Open()) << left << " s left";
    }
    // The third tick brings 1 down to 0 and opens the area in that same tick.
    s.Tick();
    EXPECT_EQ(s.Stored(), 0);
    EXPECT_TRUE(s.Open());
    EXPECT_EQ(s.area.crematoriumState, UnlockState::Unlock);
    EXPECT_EQ(GameManager::perSecondUpdataAction.Count(), 0u) << "the tick left the list";
}

TEST(AreaUnlock, TheTimeTheGameStoodClosedCountsAndAClockSetBackAddsNone) {
    // Each case starts with 100 s left. Away 150 s leaves less than nothing, so the first tick
    // opens; away 40 s leaves 60, and the tick makes 59. A negative absence counts as none, so
    // just the tick is taken off: 99.
    const struct {
        const char* name;
        float away;
        bool openAtFirstTick;
        int leftAfterFirstTick;
    } cases[] = {
        {"longer away than left", 150, true, 0},
        {"shorter away", 40, false, 59},
        {"clock set back", -500, false, 99},
    };
    for (const auto& c : cases) {
        AreaScene s;
        // Set after the constructor has zeroed it and before Init runs.
        OfflineRevenue::lastQuitTime = c.away;
        s.StartWith(100);
        s.Tick();
        EXPECT_EQ(s.Open(), c.openAtFirstTick) << c.name;
        // An opened area is judged by Open alone, so the 0 in the first case is not compared.
        if (!c.openAtFirstTick) {
            EXPECT_EQ(s.Stored(), c.leftAfterFirstTick) << c.name;
        }
    }
}

TEST(AreaUnlock, AnAdSkipPastTheEndOpensAtTheNextTickNotAtOnce) {
    AreaScene s;
    s.StartWith(1000);
    s.area.buildUnlock->AdReward(Crematorium::kPlacement);
    // One skip takes the row's 1800 s off: 1000 - 1800 is -800. The value is not cut at 0, and
    // opening is left to the tick.
    EXPECT_EQ(s.area.buildUnlock->curUnlockTime, -800);
    EXPECT_EQ(s.area.crematoriumState, UnlockState::Unlocking);
    EXPECT_FALSE(s.Open());
    s.Tick();
    EXPECT_TRUE(s.Open());
}

TEST(AreaUnlock, TheAdSkipsOfOneWorldLeaveTheOtherWorldsSkips) {
    {
        AreaScene s(1);
        s.StartWith(kCountdown);
        // Uses up the row's three skips.
        for (int i = 0; i < 3; ++i)
            s.area.buildUnlock->AdReward(Crematorium::kPlacement);
        EXPECT_TRUE(s.area.buildUnlock->SkipCountOver());
        // A second Init stands for a restart, and the count must come back from the store.
        s.area.Init();
        EXPECT_TRUE(s.area.buildUnlock->SkipCountOver()) << "the used skips survive a restart";
        EXPECT_FALSE(s.adButton.gameObject().activeSelf());
        // World 2 on the same store.
        s.game.m_iWorldID = 2;
        s.StartWith(kCountdown);
        // The field counts the skips still left, so 3 means that world 2 has used none.
        EXPECT_EQ(s.area.buildUnlock->adSkipCount, 3);
    }
    {
        AreaScene s(1);  // an earlier save kept one shared count, which world 1 carries on
        // This key names the placement without a world; one skip left there must become world 1's
        // count.
        s.Prefs().SetInt(PrefKeys::AdSkipCount(Crematorium::kPlacement), 1);
        s.StartWith(kCountdown);
        EXPECT_EQ(s.area.buildUnlock->adSkipCount, 1);
    }
}

TEST(AreaUnlock, TheDiamondPriceFallsInTenthsRoundedUpToFives) {
    // The remaining share is rounded up to tenths, and the price then up to a multiple of 5. At
    // 1799 of 3600 the share is just under a half and counts as five tenths: 50 of 100. At 100 of
    // 3600 it is one tenth of 37, or 3.7, which becomes 5.
    const struct {
        int fullPrice, remaining, total, price;
    } cases[] =
        {
            {500, 3599, 3600, 500}, {500, 1800, 3600, 250}, {500, 1, 3600, 50},
            {500, 0, 3600, 0},      {100, 1799, 3600, 50},  {37, 100, 3600, 5},
            {100, 1080, 3600, 35},  // 3 x 0.1 x 100 lies just above 30 in single precision
        };
    for (const auto& c : cases)
        EXPECT_EQ(BuildUnlock::PriceAt(c.remaining, c.total, c.fullPrice), c.price)
            << c.fullPrice << " at " << c.remaining << " of " << c.total;
    // 3909 is 3600 + 5 * 60 + 9, and each part is padded to two digits.
    EXPECT_EQ(BuildUnlock::TimeText(3909), "01:05:09");

    AreaScene s;  // the widget's tick prices what is left after it
    s.StartWith(1800);
    // Leaves 1799 of 3600 s, which is five tenths of the full price of 100.
    s.Tick();
    EXPECT_EQ(s.area.buildUnlock->curCost, 50);
}

TEST(AreaUnlock, AnEarlierSaveOpensWorldOneOnlyAndIsUnlockWritesNothing) {
    {
        AreaScene s(1);
        // This older key has no world number and counts for world 1 alone.
        s.Prefs().SetInt(PrefKeys::LegacyCrematoriumUnlock, 1);
        EXPECT_TRUE(Crematorium::IsUnlock());
        EXPECT_FALSE(s.Prefs().HasKey(PrefKeys::CrematoriumUnlock(1))) << "a query stores nothing";
        s.area.Init();
        EXPECT_EQ(s.area.crematoriumState, UnlockState::Unlock);
        // Init, unlike the query above, writes the key of the current world.
        EXPECT_TRUE(s.Open());
        s.game.m_iWorldID = 2;
        EXPECT_FALSE(Crematorium::IsUnlock());
        s.area.Init();
        EXPECT_EQ(s.area.crematoriumState, UnlockState::Lock);
    }
    {
        AreaScene s(1);
        // An older save in mid-countdown goes on from its 300 s and is not locked again.
        s.Prefs().SetInt(PrefKeys::LegacyCrematoriumUnlockTime, 300);
        s.area.Init();
        EXPECT_EQ(s.area.crematoriumState, UnlockState::Unlocking);
        EXPECT_EQ(s.area.buildUnlock->curUnlockTime, 300);
    }
    {
        AreaScene s(1);  // a world without the module
        s.Prefs().SetInt(PrefKeys::CrematoriumUnlock(1), 1);
        // Without a registered area the answer is no, even though the stored key says open.
        s.registry.crematorium = nullptr;
        EXPECT_FALSE(Crematorium::IsUnlock());
    }
}

TEST(AreaUnlock, ASecondInitLeavesOneTickAndOneBindingPerButton) {
    AreaScene s;
    s.StartWith(500);
    // StartWith has already called Init once, so this is the second call on the same area.
    s.area.Init();
    EXPECT_EQ(GameManager::perSecondUpdataAction.Count(), 1u);
    EXPECT_EQ(s.adButton.onClick.listenerCount(), 1);
    EXPECT_EQ(s.costButton.onClick.listenerCount(), 1);
    s.Tick();
    // A tick registered twice would have left 498.
    EXPECT_EQ(s.Stored(), 499) << "one second per tick";
}

TEST(AreaUnlock, APriceInAnotherCurrencyIsPaidInItBeforeTheCountdownStarts) {
    AreaScene s;
    s.Row().costType = "Diamond";
    s.area.Init();
    s.area.UnlockPanel();
    // The money on hand would cover the price, but it must not stand in for the missing diamonds.
    EXPECT_EQ(s.area.crematoriumState, UnlockState::Lock) << "no diamonds, no countdown";
    EXPECT_EQ(s.game.curMoney, 1000);
    s.game.curDiamonds = 150;
    s.area.UnlockPanel();
    EXPECT_EQ(s.area.crematoriumState, UnlockState::Unlocking);
    // The price of 100 comes out of the 150 diamonds and the money stays as it was.
    EXPECT_EQ(s.game.curDiamonds, 50);
    EXPECT_EQ(s.game.curMoney, 1000);
}

TEST(AreaUnlock, AStarCountPastTheRatioListTakesTheLastRatio) {
    AreaScene s;
    // The star count is the index into this list: 1 gives 0.25 and 2 gives 0.5. With 5 stars the
    // index is past the end and stops at the last entry, 0.5.
    s.Row().ratio = {0, 0.25f, 0.5f};
    for (const auto& [stars, ratio] : {std::pair{1, 0.25f}, {2, 0.5f}, {5, 0.5f}}) {
        // No Init follows, so the ratio has to be worked out from the stored stars at each call.
        s.Prefs().SetInt(PrefKeys::SceneStar(1), stars);
        EXPECT_FLOAT_EQ(s.area.GetActorIntoCrematoriumRatio(), ratio) << stars << " stars";
    }
}

}  // namespace
