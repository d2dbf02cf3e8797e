#include "ui/panel_status.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/test_world_controller.hpp"
#include "game/world.hpp"
#include "ui/recording_panel.hpp"
#include "ui/return_game_ui.hpp"

namespace {

using Lines = std::vector<std::string>;

// A scene with a game controller for the queue's delayed steps, and panels that write their
// shows and hides into one log.
struct QueueScene {
    engine::Engine engine;
    engine::GameObject& controller = []() -> engine::GameObject& {
        engine::GameObject& o = engine::GameObject::Create("GameManager");
        o.AddComponent<TestWorldController>();
        return o;
    }();
    Lines log;

    QueueScene() { PanelStatus::Clean(); }
    ~QueueScene() { PanelStatus::Clean(); }

    RecordingPanel& Panel(const std::string& name, bool popUp = false) {
        RecordingPanel& panel = engine::GameObject::Create(name).AddComponent<RecordingPanel>();
        panel.log = &log;
        panel.popUp = popUp;
        return panel;
    }
    // Asks for a main panel with a show action that logs itself.
    void Ask(RecordingPanel& panel) {
        const std::string name = panel.gameObject().name();
        PanelStatus::ShowPanelQueue(panel, [this, name] { log.push_back("action " + name); });
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            engine.StepFrame(0.05f);
    }
    static std::vector<const PanelHaviourHandler*> Waiting() {
        std::vector<const PanelHaviourHandler*> out;
        for (const PanelStatus::PanelHaviour& record : PanelStatus::WaitingPanels())
            out.push_back(record.panelHaviourHandler.get());
        return out;
    }
    static const PanelHaviourHandler* Current() {
        const auto& current = PanelStatus::CurrentPanel();
        return current ? current->panelHaviourHandler.get() : nullptr;
    }
};

// The quit dialog with the parts it looks up.
ReturnGameUI& MakeQuitDialog() {
    engine::GameObject& root = engine::GameObject::Create("ReturnGameUI");
    engine::GameObject& bg = engine::GameObject::Create("BG", &root.transform());
    bg.AddComponent<engine::Image>();
    bg.SetActive(false);
    engine::GameObject& window = engine::GameObject::Create("bg", &bg.transform());
    for (const char* name : {"YesButton", "NoButton", "CloseButton"})
        engine::GameObject::Create(name, &window.transform()).AddComponent<engine::Button>();
    return root.AddComponent<ReturnGameUI>();
}

}  // namespace

// Panels asked for while one shows come one after the other, each 0.5 s of game time after the
// one before it closed, with its show action just before it shows. Asking again for the panel
// on screen or for a waiting one changes nothing.
TEST(PanelQueue, QueuedPanelsShowHalfASecondAfterThePreviousCloses) {
    QueueScene s;
    RecordingPanel& a = s.Panel("A");
    RecordingPanel& b = s.Panel("B");
    RecordingPanel& c = s.Panel("C");
    for (RecordingPanel* p : {&a, &b, &c, &a, &b})
        s.Ask(*p);
    EXPECT_EQ(s.log, (Lines{"action A", "show A"}));
    EXPECT_EQ(QueueScene::Current(), &a);
    EXPECT_EQ(QueueScene::Waiting(), (std::vector<const PanelHaviourHandler*>{&b, &c}));

    for (const std::string next : {"B", "C"}) {
        SCOPED_TRACE(next);
        s.log.clear();
        PanelStatus::HideCurPlane();  // the current panel closes and reports it
        s.Play(0.45f);
        EXPECT_EQ(s.log.size(), 1u) << "only the close, the next one waits";
        s.Play(0.1f);
        ASSERT_EQ(s.log.size(), 3u);
        EXPECT_EQ(s.log[1], "action " + next);
        EXPECT_EQ(s.log[2], "show " + next);
    }
    EXPECT_EQ(QueueScene::Current(), &c);
    EXPECT_TRUE(PanelStatus::WaitingPanels().empty());
    EXPECT_EQ(a.shows + b.shows + c.shows, 3);
}

// A panel opened within the pause after a close takes the screen at once; the panel that was
// waiting finds it taken and goes to the back of the queue, to show after it.
TEST(PanelQueue, APanelOpenedInThePauseGoesFirstAndTheWaitingOneQueuesBehindIt) {
    QueueScene s;
    RecordingPanel& a = s.Panel("A");
    RecordingPanel& b = s.Panel("B");
    RecordingPanel& d = s.Panel("D");
    s.Ask(a);
    s.Ask(b);
    a.HidePanel();
    s.Play(0.2f);
    s.Ask(d);
    EXPECT_EQ(QueueScene::Current(), &d);
    s.Play(0.4f);
    EXPECT_EQ(QueueScene::Current(), &d);
    EXPECT_EQ(QueueScene::Waiting(), (std::vector<const PanelHaviourHandler*>{&b}));
    EXPECT_EQ(b.shows, 0);

    d.HidePanel();
    s.Play(0.55f);
    EXPECT_EQ(QueueScene::Current(), &b);
    EXPECT_EQ(b.shows, 1);
}

// Closing reports that do not come from the panel on screen change nothing: a pop-up's close,
// a pop-up not in the list, another panel's report, a report with no panel on screen. The one
// on screen keeps its place and no waiting panel starts.
TEST(PanelQueue, ReportsNotFromThePanelOnScreenStartNothing) {
    QueueScene s;
    RecordingPanel& main = s.Panel("Main");
    RecordingPanel& waiting = s.Panel("Waiting");
    RecordingPanel& popUp = s.Panel("PopUp", true);
    RecordingPanel& stranger = s.Panel("Stranger");
    s.Ask(main);
    s.Ask(waiting);
    popUp.ShowPanel();

    engine::Logger::ClearConsole();
    popUp.HidePanel();
    PanelStatus::HidePanelInform(popUp, false);  // no longer in the list
    PanelStatus::HidePanelInform(stranger, true);
    s.Play(1.0f);
    EXPECT_TRUE(engine::Logger::ConsoleContains("当前隐藏的面板和记录的不一致"));
    EXPECT_EQ(QueueScene::Current(), &main);
    EXPECT_EQ(QueueScene::Waiting(), (std::vector<const PanelHaviourHandler*>{&waiting}));
    EXPECT_TRUE(PanelStatus::PopUps().empty());

    PanelStatus::Clean();
    PanelStatus::HidePanelInform(main, true);
    EXPECT_TRUE(engine::Logger::ConsoleContains("当前隐藏的面板变量为Null"));
    EXPECT_EQ(waiting.shows, 0);
}

// The back key closes the newest pop-up, then the older one, then the main panel under them;
// with nothing open it opens the quit dialog, which the key closes again. A dialog opened again
// while it still shrinks stays open at full size, and Yes ends the application.
TEST(PanelQueue, BackKeyClosesNewestFirstThenOpensTheQuitDialog) {
    QueueScene s;
    ReturnGameUI& quit = MakeQuitDialog();
    s.Play(0.05f);  // the dialog finds its parts
    RecordingPanel& main = s.Panel("Main");
    s.Ask(main);
    s.Panel("Older", true).ShowPanel();
    s.Panel("Newer", true).ShowPanel();
    s.log.clear();
    for (int k = 0; k < 3; ++k)
        PanelStatus::HideCurPlane();
    EXPECT_EQ(s.log, (Lines{"hide Newer", "hide Older", "hide Main"}));

    engine::GameObject& bg = *quit.panel;
    PanelStatus::HideCurPlane();
    EXPECT_TRUE(bg.activeSelf());
    EXPECT_TRUE(bg.GetComponent<engine::Image>()->enabled());
    ASSERT_EQ(PanelStatus::PopUps().size(), 1u);
    EXPECT_EQ(PanelStatus::PopUps()[0].get(), &quit);

    PanelStatus::HideCurPlane();
    EXPECT_FALSE(bg.GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(PanelStatus::PopUps().empty());
    s.Play(0.3f);
    EXPECT_FALSE(bg.activeSelf());

    PanelStatus::HideCurPlane();
    s.Play(0.1f);
    PanelStatus::HideCurPlane();  // closes, and at once opens again
    PanelStatus::HideCurPlane();
    s.Play(0.3f);
    EXPECT_TRUE(bg.activeSelf());
    EXPECT_EQ(bg.transform().GetChild(0)->localScale(), engine::Vector3::One());

    EXPECT_FALSE(s.engine.quitRequested());
    quit.yesButton->onClick.Invoke();
    EXPECT_TRUE(s.engine.quitRequested());
}

// The pop-up flag closes the upgrade panel when it goes up, and locks the scene's taps with it
// outside the newbie guide only. Clean forgets the records and both flags without hiding
// anything and without touching the lock.
TEST(PanelQueue, PopUpFlagAndClean) {
    QueueScene s;
    World world;
    static World* live = nullptr;
    live = &world;
    World::SetLocator([] { return live; });
    struct Probe : IEventListener {
        std::vector<bool> closes;
        bool HandleEvent(std::uint32_t, const EventPayload& payload) override {
            if (const auto* e = payload.As<GameEvents::HideUpgradePanel>())
                closes.push_back(e->closes);
            return true;
        }
    } probe;
    LogicNodeMgr::Instance().AttachListener(GameEventKey::HideUpgradePanel, &probe);

    world.context().newbieGuide = true;
    PanelStatus::SetIsPopUpShow(true);
    EXPECT_FALSE(world.taps().m_bIsLockMouse) << "the guide keeps its own lock";
    EXPECT_TRUE(probe.closes.empty());

    world.context().newbieGuide = false;
    PanelStatus::IsUpgradePanelShow = true;
    PanelStatus::SetIsPopUpShow(true);
    EXPECT_TRUE(world.taps().m_bIsLockMouse);
    EXPECT_EQ(probe.closes, std::vector<bool>{true});
    PanelStatus::SetIsPopUpShow(false);
    EXPECT_FALSE(world.taps().m_bIsLockMouse);
    EXPECT_EQ(probe.closes.size(), 1u) << "closing the flag leaves the upgrade panel alone";

    RecordingPanel& main = s.Panel("Main");
    s.Ask(main);
    s.Ask(s.Panel("Waiting"));
    s.Panel("PopUp", true).ShowPanel();
    PanelStatus::SetIsPopUpShow(true);
    s.log.clear();
    PanelStatus::Clean();
    s.Play(1.0f);
    EXPECT_TRUE(s.log.empty()) << "nothing hidden, nothing shown";
    EXPECT_FALSE(PanelStatus::CurrentPanel());
    EXPECT_TRUE(PanelStatus::WaitingPanels().empty());
    EXPECT_TRUE(PanelStatus::PopUps().empty());
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_FALSE(PanelStatus::IsUpgradePanelShow);
    EXPECT_TRUE(world.taps().m_bIsLockMouse) << "the lock is the scene's own";

    LogicNodeMgr::Instance().DetachListener(GameEventKey::HideUpgradePanel, &probe);
    World::SetLocator(nullptr);
}
