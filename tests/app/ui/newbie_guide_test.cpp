// The newbie guide of a new player of world 1 who follows it, as in the window: its talk cycle,
// the reports of its steps, the buy under the guide, the speed-up button and the skip.
#include "ui/newbie_guide.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_manager.hpp"
#include "app/ui/screenshot_support.hpp"
#include "buildings/building_base.hpp"
#include "buildings/building_level_data.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace game {
namespace {

using Status = NewbieGuide::TallFinishStatus;
constexpr double kFrame = 1.0 / 30;

// A new game of world 1 whose player follows the guide; the guide's script is stopped, so that a
// test drives the guide itself.
struct GuideWorld {
    screenshot::WorldStart start{1, "newbie-guide", false, true};
    GameSession* session = start.session();
    NewbieGuide* guide = nullptr;

    GuideWorld() {
        if (!session) return;
        guide = NewbieGuide::Of(PlayUI::Current());
        if (guide) guide->StopAllCoroutines();
    }
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            session->StepFrame(kFrame);
    }
    static bool Shows(const engine::GameObject* object) { return object && object->activeSelf(); }
    bool NextShows() const { return Shows(&guide->closeBtn->gameObject()); }
    bool CloseShows() const { return Shows(&guide->stipTallBtn->gameObject()); }
    bool PanelShows() const { return Shows(guide->tallPanel.get()); }
};

// Records the keys of the events it listens to, in order.
struct KeyRecorder : IEventListener {
    std::vector<std::uint32_t> keys;
    explicit KeyRecorder(std::initializer_list<std::uint32_t> listened) : listened_(listened) {
        AttachListenerToKeys(*this, listened_);
    }
    ~KeyRecorder() override { DetachListenerFromKeys(*this, listened_); }
    bool HandleEvent(std::uint32_t key, const EventPayload&) override {
        keys.push_back(key);
        return true;
    }

  private:
    std::vector<std::uint32_t> listened_;
};

// Design events named `name`, or `name` + ":" + a value.
int DesignEvents(const std::string& name) {
    const auto& sent = GameGAEvent::SentEvents();
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&name](const auto& e) {
        return e.kind == "Design" && (e.text == name || e.text.rfind(name + ":", 0) == 0);
    }));
}

bool Has(const std::vector<std::uint32_t>& keys, std::uint32_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// How a fully typed talk ends, by whether it ends by itself and how it is to end: which button
// shows, and what its timer does once its duration has passed.
TEST(NewbieGuideTalks, EndByTheirButtonOrByThemselvesAsTheTableSays) {
    struct Case {
        bool isAutoStip;
        Status status;
        bool next, close;   // the buttons that show once typed
        bool endsByItself;  // after the duration the talk has gone and the next is current
        bool scriptGoesOn;  // ... and the go-on flag is set
    } cases[] = {
        {true, Status::AutoNextStep, true, false, true, true},
        {true, Status::CloseTall, false, true, true, false},
        {false, Status::AutoNextStep, true, false, false, false},
        {false, Status::CloseTall, false, true, false, false},
    };
    GuideWorld w;
    ASSERT_TRUE(w.guide) << w.start.error();
    NewbieGuide& g = *w.guide;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isAutoStip ? "auto " : "") +
                     (c.status == Status::CloseTall ? "CloseTall" : "AutoNextStep"));
        g.tallIdValueDic[g.tallId].isAutoStip = c.isAutoStip;
        g.tallIdValueDic[g.tallId].duration = 1;
        g.tallFinishStatus = c.status;
        const int shown = g.tallId;
        g.ShowTalls();
        g.m_bIsNextStep = false;
        w.Play(0.7);  // the portrait and the frame pop in, the text starts
        g.trendsText->Stop();
        g.UpdateTallStatus();  // as when typing finishes
        EXPECT_EQ(w.NextShows(), c.next);
        EXPECT_EQ(w.CloseShows(), c.close);
        w.Play(1.5);
        EXPECT_EQ(!w.PanelShows(), c.endsByItself);
        EXPECT_EQ(g.tallId != shown, c.endsByItself);
        EXPECT_EQ(g.m_bIsNextStep, c.scriptGoesOn);
        if (!c.endsByItself) (c.next ? g.NextStepBtnOnClick() : g.FinishTallBtnOnClick());
    }
}

// Past the last talk of the table the next is the first again; each step number is reported once
// per installation, also when the guide starts again and counts from 1.
TEST(NewbieGuideTalks, WrapAroundTheTableAndReportEachStepOnce) {
    GuideWorld w;
    ASSERT_TRUE(w.guide) << w.start.error();
    NewbieGuide& g = *w.guide;
    const std::string first = "World_1:NewbieGuide:1", second = "World_1:NewbieGuide:2";
    GameGAEvent::Clear();
    g.LogGuideStep = 0;
    g.LogEvent();
    g.LogEvent();
    g.LogGuideStep = 0;  // a restart of the guide
    g.LogEvent();
    EXPECT_EQ(DesignEvents(first), 1);
    EXPECT_EQ(DesignEvents(second), 1);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(first), 1);

    ASSERT_GT(g.talls.size(), 1u);
    g.tallId = static_cast<int>(g.talls.size());
    g.NextPrepare();
    EXPECT_EQ(g.tallId, 1);
}

// Opening the upgrade panel under the guide shows the buy hole; a buy closes the panel two frames
// later and lets the script go on; closing without a buy makes the panel buy all the same.
TEST(NewbieGuideBuy, ABuyOrAClosedPanelEndsTheBuyStep) {
    GuideWorld w;
    ASSERT_TRUE(w.guide) << w.start.error();
    NewbieGuide& g = *w.guide;
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    KeyRecorder sent{GameEventKey::HideUpgradePanel, GameEventKey::UpgradeOnClick};

    BuildingBase* hall = UpgradeCtrl::Current()->Model(11);
    ASSERT_TRUE(hall);
    g.m_bIsNextStep = false;
    hall->UpdateUIView(true, 0, false);
    EXPECT_TRUE(g.m_bIsBuyShow);
    EXPECT_TRUE(GuideWorld::Shows(g.buyHole.get()));
    bus.SendEventNow(GameEventKey::UnitUpgrade);
    EXPECT_TRUE(g.m_bIsBuy);
    EXPECT_FALSE(GuideWorld::Shows(g.buyHole.get()));
    w.Play(0.3);
    EXPECT_TRUE(Has(sent.keys, GameEventKey::HideUpgradePanel)) << "the panel closes";
    EXPECT_FALSE(Has(sent.keys, GameEventKey::UpgradeOnClick)) << "bought already";
    EXPECT_TRUE(g.m_bIsNextStep);
    EXPECT_FALSE(g.m_bIsBuyShow || g.m_bIsBuy);
    EXPECT_TRUE(World::Current()->taps().m_bIsLockMouse) << "world taps locked again";

    sent.keys.clear();
    g.m_bIsNextStep = false;
    hall->UpdateUIView(true, 0, false);
    bus.SendNow(GameEvents::HideUpgradePanel{true});
    w.Play(0.3);
    EXPECT_TRUE(Has(sent.keys, GameEventKey::UpgradeOnClick)) << "the panel buys all the same";
    EXPECT_TRUE(g.m_bIsNextStep);
    EXPECT_FALSE(g.m_bIsBuyShow);
}

// Held, the speed-up runs the game three times as fast; it ends when the press ends, also when
// its release never reaches the button, and when the game loses focus.
TEST(NewbieGuideSpeedUp, EndsWithThePressOrTheFocus) {
    GuideWorld w;
    ASSERT_TRUE(w.guide) << w.start.error();
    NewbieGuide& g = *w.guide;
    using Kind = engine::InputEvent::Kind;
    const engine::Vector2 point{100, 100};

    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, point, 0));
    w.session->StepFrame(kFrame);
    g.SpeedUpPointerDown();
    w.session->StepFrame(kFrame);
    EXPECT_EQ(engine::Time::timeScale(), NewbieGuide::kSpeedUpScale);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, point, 0));
    w.session->StepFrame(kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "released elsewhere, no pointer-up on the button";

    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, point, 0));
    w.session->StepFrame(kFrame);
    g.SpeedUpPointerDown();
    g.OnApplicationFocus(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, point, 0));
    w.session->StepFrame(kFrame);
}

// The skip grants the first desk and dressing room and ends the guide for good at once.
TEST(NewbieGuideSkip, GrantsTheFirstRoomsAndEndsTheGuide) {
    GuideWorld w;
    ASSERT_TRUE(w.guide) << w.start.error();
    NewbieGuide& g = *w.guide;
    GameGAEvent::Clear();
    SpeedManager::ActorSpeed = 0;
    g.SkipGuide();
    w.Play(0.5);
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    EXPECT_EQ(prefs.GetInt(PrefKeys::NewbieGuide(1)), 1);
    EXPECT_TRUE(g.m_bIsFinish);
    EXPECT_FALSE(WorldContext::GuideRunning());
    EXPECT_FALSE(World::Current()->taps().m_bIsLockMouse);
    EXPECT_EQ(SpeedManager::ActorSpeed, 1);
    EXPECT_GE(BuildingLevelData::GetLevelByDataID(11011), 1) << "the first reception desk";
    EXPECT_GE(BuildingLevelData::GetLevelByDataID(13011), 1) << "the first dressing room";
    EXPECT_FALSE(GuideWorld::Shows(&g.skip->gameObject()));
    EXPECT_FALSE(w.PanelShows());
    EXPECT_EQ(DesignEvents("World_1:skipnewbie:1"), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// In world 2 the guide is two talks; their next buttons end it, and the customers start coming.
TEST(NewbieGuideWorld2, TwoTalksEndTheGuide) {
    screenshot::WorldStart start{2, "newbie-guide-2", true, true};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    NewbieGuide* guide = NewbieGuide::Of(PlayUI::Current());
    ASSERT_TRUE(guide && WorldContext::GuideRunning());
    int taps = 0;
    for (double t = 0; t < 60 && !guide->m_bIsFinish; t += 0.25) {
        for (int k = 0; k < 7; ++k)
            session->StepFrame(kFrame);
        engine::GameObject& next = guide->closeBtn->gameObject();
        if (!next.activeInHierarchy()) continue;
        const engine::Vector3 p = next.transform().position();
        screenshot::Click(*session, static_cast<int>(p.x), static_cast<int>(1334 - p.y));
        ++taps;
    }
    EXPECT_TRUE(guide->m_bIsFinish);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::NewbieGuide(2)), 1);
    EXPECT_FALSE(WorldContext::GuideRunning());
    EXPECT_FALSE(World::Current()->taps().m_bIsLockMouse);
}

}  // namespace
}  // namespace game
