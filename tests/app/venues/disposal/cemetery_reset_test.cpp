/*
 * Follows a full grave row from closing to reopening: the wait, the countdown board, the saved
 * remainder, the paid reset and the fence. The scene stores all four graves as used before the
 * cemetery is set up, so the row is found full and starts resetting at once. Tests then run time
 * forward and compare the row state, the board and the saved seconds. A restart is played by
 * setting the time away and building a second cemetery on the same preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/venues/disposal/cemetery_scene.hpp"
#include "buildings/time_text.hpp"
#include "data/data_center.hpp"
#include "devtools/gm.hpp"
#include "engine/input/input.hpp"
#include "game/offline_revenue.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

using namespace cemetery_test;

constexpr int kUnit = 14011;  // the first slot's row
constexpr int kGraves = 4;
constexpr float kResetTime = 10;  // per open grave: a full countdown of 40 s
constexpr int kBoardCost = 100;

// A one-second wait resumes on the first frame after it ends, so every step of a countdown may run
// one frame long.
float StepDrift(float seconds) {
    return kFrame * (seconds + 1);
}

// A cemetery scene with a scene canvas for the reset boards and a row of four open graves whose
// saved keys say all four are used, so it starts closed.
struct ResetScene : CemeteryScene {
    SceneCanvas& canvas = engine::GameObject::Create("SceneCanvas").AddComponent<SceneCanvas>();

    // The data, the canvas and the used keys must be in place before FullRow, whose InitCemetery
    // works from them.
    ResetScene() {
        DataCenter::Instance().gd = std::make_unique<GameData>();
        DataCenter::Instance().gd->costSettingData.cemeteryResetDiamondCost = kBoardCost;
        registry.sceneCanvas = &canvas;
        OfflineRevenue::lastQuitTime = 0;
        PubSDKDefault::ResetDesk();
        for (int g = 0; g < kGraves; ++g)
            Prefs().SetInt(CemeteryGraveKey(1, kUnit, g), 1);
    }
    // The game data, the time away and the ad desk are global and outlive the scene, so they are
    // cleared for the next test.
    ~ResetScene() {
        DataCenter::Instance().gd.reset();
        OfflineRevenue::lastQuitTime = 0;
        PubSDKDefault::ResetDesk();
    }

    // A saved remainder, a time away or a bonus has to be set before this call, because the row
    // works out its countdown as it starts.
    Cemetery& FullRow(const std::string& name = "Cemetery") {
        Cemetery& cemetery = MakeCemetery(1, kGraves, name);
        cemetery.InitCemetery(1, kGraves, 100, kResetTime, 0, 2, 2, kBoardCost);
        return cemetery;
    }
    static CemeteryList& Row(Cemetery& cemetery) { return *cemetery.cemeteryLists[0]; }
    static const TimeText& Board(const CemeteryList& row) {
        return *row.timeText->GetComponent<TimeText>();
    }
    // Gives -1 when nothing was saved, so an ended countdown, saved as 0, can be told apart.
    float SavedCountdown() const {
        return Prefs().GetFloat(Cemetery::CemeteryResetTimeKey(1, kUnit), -1);
    }
    // Runs until the board first shows; the seconds it took.
    float UntilBoardShows(const CemeteryList& row) {
        // The board may not exist yet in the first frames, hence the null check before activeSelf.
        return RunUntil([&] { return row.timeText && row.timeText->activeSelf(); }, 10);
    }
};

// A countdown starts from the saved seconds less the time away, held between 0 and the full 40 s.
// 25 saved and 10 away leave 15: the first step shows 14, and with the 3 s wait the row is idle
// after 18. The bonus of 0.25 cuts 40 to 30. A saved 0 means a fresh countdown.
TEST(CemeteryReset, AFullRowCountsDownFromTheSavedRemainderLessTheTimeAway) {
    struct Case {
        const char* name;
        float bonus, saved, away;
        float firstShown;     // -1: the row empties without a countdown
        float secondsToIdle;  // from the start of the row
    } cases[] = {
        {"fresh: 3 s, then 40 steps", 0, 0, 0, 39, 43},
        {"the bonus shortens it", 0.25f, 0, 0, 29, 33},
        {"resumed less the time away", 0, 25, 10, 14, 18},
        {"away longer than was left", 0, 25, 60, -1, 3},
        {"a clock set back lengthens nothing", 0, 25, -100, 24, 28},
        {"a remainder above the full countdown", 0, 500, 0, 39, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScene s;
        DirecotEffectData::directorEffect[DirecotEffectData::cemeteryEfficiency] = c.bonus;
        s.Prefs().SetFloat(Cemetery::CemeteryResetTimeKey(1, kUnit), c.saved);
        OfflineRevenue::lastQuitTime = c.away;
        Cemetery& cemetery = s.FullRow();
        const CemeteryList& row = ResetScene::Row(cemetery);
        ASSERT_EQ(row.state, CemeteryListState::Resetting);
        // A resetting row counts as taken capacity, although nobody is being buried in it.
        EXPECT_EQ(cemetery.capacityUse, 1);

        float idle = 0;
        // A row without a countdown shows no board, so waiting for one would use up the time
        // measured below.
        if (c.firstShown >= 0) {
            EXPECT_NEAR(s.UntilBoardShows(row), 3, 0.1);
            EXPECT_EQ(s.SavedCountdown(), c.firstShown);
            EXPECT_EQ(ResetScene::Board(row).text, "00:00:" + std::to_string(int(c.firstShown)));
            idle = 3;
        }
        idle += s.RunUntil([&] { return row.state == CemeteryListState::Idle; }, 60);
        EXPECT_NEAR(idle, c.secondsToIdle, StepDrift(c.secondsToIdle));
        EXPECT_EQ(s.SavedCountdown(), 0);
        EXPECT_EQ(cemetery.capacityUse, 0) << "free again";
    }
}

TEST(CemeteryReset, ACountdownResumesAfterARestart) {
    ResetScene s;
    Cemetery& before = s.FullRow();
    // The countdown moves in whole seconds, so the exact comparison with 30 is met.
    ASSERT_GE(s.RunUntil([&] { return s.SavedCountdown() == 30; }), 0);
    // The first cemetery has to be gone before the second is built, or both would write the same
    // countdown key.
    engine::Destroy(&before.gameObject());
    s.Step();

    OfflineRevenue::lastQuitTime = 12;
    Cemetery& after = s.FullRow("CemeteryAgain");
    const CemeteryList& row = ResetScene::Row(after);
    EXPECT_EQ(row.state, CemeteryListState::Resetting) << "found full";
    s.UntilBoardShows(row);
    EXPECT_EQ(s.SavedCountdown(), 17) << "30 less 12 away, less the first step";
    EXPECT_NEAR(s.RunUntil([&] { return row.state == CemeteryListState::Idle; }), 18,
                StepDrift(18));
}

TEST(CemeteryReset, TheResetEmptiesTheRowAndFreesItsKeys) {
    ResetScene s;
    engine::GameObject& model = engine::GameObject::Create("Model");
    // Hung on the factory's digger before the row is made, so that the row's digger has a child 0
    // to hide and show.
    model.transform().SetParent(&s.factory.graveDigger->transform(), false);
    Cemetery& cemetery = s.FullRow();
    CemeteryList& row = ResetScene::Row(cemetery);
    engine::Transform& digger = row.npc->transform();
    // Moved far off, so the position check after the reset proves that the digger was put back
    // beside the first grave.
    digger.set_localPosition({50, 0, 0});
    s.UntilBoardShows(row);
    EXPECT_FALSE(digger.GetChild(0)->gameObject().activeSelf()) << "the digger steps away";
    EXPECT_TRUE(row.fence->gameObject().activeSelf());

    // This family arrives while the row is closed, so it must wait in the queue and get the row
    // once it is free.
    Actor& waiting = s.MakeLeader();
    cemetery.GetIntoCemetery(waiting);
    s.RunUntil([&] { return row.state == CemeteryListState::Idle; }, 60);
    for (int g = 0; g < kGraves; ++g) {
        SCOPED_TRACE(g);
        EXPECT_FALSE(row.used[g]);
        EXPECT_FALSE(row.tombsTones[g]->activeSelf());
        // Expects a written 0: with the default of -1 a missing key would fail.
        EXPECT_EQ(s.Prefs().GetInt(CemeteryGraveKey(1, kUnit, g), -1), 0);
    }
    EXPECT_FALSE(row.timeText->activeSelf());
    EXPECT_FALSE(row.fence->gameObject().activeSelf());
    EXPECT_TRUE(digger.GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(digger.localPosition(), (row.FirstGrave()->localPosition() + Vector3{0, 1, -2}));

    EXPECT_GE(s.RunUntil([&] { return row.actor.get() == &waiting; }, 2), 0)
        << "the queue's head takes the freed row";
    // Three more seconds give a countdown that was still running the chance to write again.
    s.RunUntil([] { return false; }, 3);
    EXPECT_EQ(s.SavedCountdown(), 0) << "the ended countdown writes no more";
}

// The developer key R fences the first row, with the developer keys on only.
TEST(CemeteryReset, TheFenceClosesAroundTheOpenGraves) {
    ResetScene s;
    Cemetery& cemetery = s.MakeCemetery(1, 5);
    // Opens 3 of the row's 5 graves, so the fence must end at the third and not at the row's end.
    cemetery.InitCemetery(1, 3, 100, kResetTime, 0, 2, 2, kBoardCost);
    const CemeteryList& row = ResetScene::Row(cemetery);
    engine::Transform& parts = Child(*row.fence, "Parts");
    engine::Transform& segments = Child(parts, "Segments");
    for (int k = 0; k < 4; ++k)
        Child(segments, "Segment_" + std::to_string(k));
    engine::Transform& end = Child(parts, "End");

    // Press and release get a frame each, so the second call is a new key press and not a key
    // still held.
    const auto pressR = [&] {
        engine::Input::System().Post(engine::InputEvent::Key(engine::KeyCode::R, true));
        s.Step();
        engine::Input::System().Post(engine::InputEvent::Key(engine::KeyCode::R, false));
        s.Step();
    };
    pressR();
    EXPECT_FALSE(row.fence->gameObject().activeSelf()) << "the key is dead without developer keys";
    GM::developerKeys = true;
    pressR();
    // Switched off at once, since the flag is global.
    GM::developerKeys = false;
    EXPECT_TRUE(row.fence->gameObject().activeSelf());
    EXPECT_EQ(row.fence->localPosition(), (Vector3{0, 1, -1.75f}));
    // One segment spans the gap between two neighbouring open graves: 3 graves need 2 segments,
    // and the other two stay hidden.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(segments.GetChild(k)->gameObject().activeSelf(), k < 2) << "segment " << k;
    EXPECT_EQ(end.position(), (row.seats[2]->position() + Vector3{3.5f, 1, -1.75f}))
        << "beside the last open grave";
}

// Diamonds come first: 150 covers the price of 100 and leaves 50. With 99 nothing is taken and an
// ad decides instead.
TEST(CemeteryReset, TheBoardResetsTheRowForDiamondsOrAnAd) {
    enum class Ad { None, Watched, NotWatched, CoolingDown };
    struct Case {
        const char* name;
        int diamonds;
        Ad ad;
        bool reset;
        int diamondsAfter;
    } cases[] = {
        {"enough diamonds: paid at once", 150, Ad::None, true, 50},
        {"too few, the ad watched", 99, Ad::Watched, true, 99},
        {"too few, the ad not watched", 99, Ad::NotWatched, false, 99},
        {"too few, the ads cooling down", 99, Ad::CoolingDown, false, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScene s;
        s.canvas.cemeteryCdTime.cdTime = 30;
        s.canvas.isMissionComplet = true;
        Cemetery& cemetery = s.FullRow();
        CemeteryList& row = ResetScene::Row(cemetery);
        s.UntilBoardShows(row);
        ASSERT_EQ(ResetScene::Board(row).price, kBoardCost);
        s.game.wallet().Put(ResourcesType::Diamond, c.diamonds);
        // The ad is set to end as watched in the cooling case too, so what stops the reset there
        // is the cooldown alone.
        PubSDKDefault::SetRewardedEnd(c.ad == Ad::NotWatched
                                          ? PubSDKDefault::RewardedEnd::NotWatched
                                          : PubSDKDefault::RewardedEnd::Watched);
        if (c.ad == Ad::CoolingDown) s.canvas.cemeteryCdTime.time = 30;

        // True means that the request was taken up, not that the row was reset: an ad that is not
        // watched to the end also returns true.
        EXPECT_EQ(s.canvas.PayTimeText(*row.timeText), c.ad != Ad::CoolingDown);
        s.Step(2);
        EXPECT_EQ(row.state == CemeteryListState::Idle, c.reset);
        EXPECT_EQ(s.game.wallet().diamonds(), c.diamondsAfter);
        EXPECT_EQ(s.SavedCountdown() == 0, c.reset);
        const float saved = s.SavedCountdown();
        // Two seconds are enough for a running countdown to save a lower value, while a paid row
        // must stay at 0.
        s.RunUntil([] { return false; }, 2);
        EXPECT_EQ(s.SavedCountdown() == saved, c.reset) << "a paid row's countdown stops";
    }
}

TEST(CemeteryReset, TheBoardsPriceFollowsTheTimeItShows) {
    ResetScene s;
    const CemeteryList& row = ResetScene::Row(s.FullRow());
    // A started tenth counts in full: 39 of 40 s is 9.75 tenths and costs 100, 19 s is 4.75 and
    // costs 50, 4 s is exactly one and costs 10. The entries must fall in time, as one countdown
    // passes through them all.
    struct Shown {
        float saved;
        const char* text;
        int price;  // tenths of the full 40 s still to run, of 100, in steps of 5
    } shown[] = {{39, "00:00:39", 100}, {19, "00:00:19", 50}, {4, "00:00:04", 10}};
    for (const Shown& at : shown) {
        SCOPED_TRACE(at.text);
        ASSERT_GE(s.RunUntil([&] { return s.SavedCountdown() == at.saved; }), 0);
        EXPECT_EQ(ResetScene::Board(row).text, at.text);
        EXPECT_EQ(ResetScene::Board(row).price, at.price);
    }
}

}  // namespace
