/*
 * Exercises the event bus and logic tree rooted in LogicNodeMgr: queued events, synchronous
 * dispatch, changes made during a delivery, leaves, child nodes and the lifetimes of what is
 * attached. The fixture creates a hook, the root and a second hook in that order, so an action can
 * be placed ahead of or behind the root's step within a frame. Listeners record the key and frame
 * of each delivery, which the tests compare with the frame of queueing. SendEvent and Send queue
 * an event, while SendNow, SendEventNow and DispatchEvent deliver it before they return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"
#include "engine/time.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/timer.hpp"

namespace {

constexpr std::uint32_t kKey = GameEventKey::BuildingUpgrade;
constexpr std::uint32_t kOtherKey = GameEventKey::SelectBuilding;

// Equality covers key and frame, so comparing one vector checks what arrived, when and in which
// order.
struct Received {
    std::uint32_t key;
    long long frame;
    friend bool operator==(const Received&, const Received&) = default;
};

class RecordingListener : public IEventListener {
  public:
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override {
        got.push_back({key, engine::Time::frameCount()});
        lastPayload = payload;
        // Runs after the event is recorded, so a hook that changes the listener lists or destroys
        // other listeners still leaves this delivery counted.
        if (onEvent) onEvent(key);
        return result;
    }
    std::vector<Received> got;
    EventPayload lastPayload;
    std::function<void(std::uint32_t)> onEvent;
    // Tells the bus whether the event was handled; a test sets it to false to play a failing
    // listener or to let the delivery go on.
    bool result = true;
};

// Runs actions in given frames from its own Update.
class FrameHook : public engine::Component {
  public:
    void Update() override {
        // An action runs only when its exact frame number comes up, so it must be registered
        // before this component's Update in that frame.
        for (auto& [frame, action] : actions)
            if (engine::Time::frameCount() == frame) action();
    }
    std::vector<std::pair<long long, std::function<void()>>> actions;
};

// Counts instead of setting flags, because the fixed phase may run several times in one frame.
class CountingLogic : public ILogic {
  public:
    void OnFixedUpdate() override { ++fixed; }
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++late; }
    int fixed = 0, updates = 0, late = 0;
};

// Components that run before and after the root in each frame.
class EventBusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Logger::ClearConsole();
        // The creation order matters: the first call of Instance() stands between the two hooks,
        // which places the root's step between their Updates.
        before = &engine::GameObject::Create("before").AddComponent<FrameHook>();
        root = &LogicNodeMgr::Instance();
        after = &engine::GameObject::Create("after").AddComponent<FrameHook>();
    }
    static void AtFrame(FrameHook* hook, long long frame, std::function<void()> action) {
        hook->actions.emplace_back(frame, std::move(action));
    }

    // Declared as a member, so it exists before SetUp creates objects. The pointers below are
    // borrowed from its scene and must not be used once another scene has replaced it.
    engine::Engine e;
    FrameHook* before = nullptr;
    LogicNodeMgr* root = nullptr;
    FrameHook* after = nullptr;
};

}  // namespace

TEST_F(EventBusTest, QueuedEventsArriveAtTheSecondPassAfterQueueing) {
    RecordingListener listener;
    root->AttachListener(kKey, &listener);
    root->AttachListener(kOtherKey, &listener);
    // Frame 2: one event before the root's step, one after it, one from a timer callback.
    AtFrame(before, 2, [&] { root->SendEvent(kKey); });
    AtFrame(after, 2, [&] { root->SendEvent(kOtherKey); });
    std::shared_ptr<Timer> timer;
    AtFrame(before, 1, [&] {
        timer = Timer::FrameTimer(
            2, [&] { root->SendEvent(kOtherKey); }, Timer::TimerMode::Once, true);
    });
    for (int i = 0; i < 6; ++i)
        e.StepFrame(0.02f);
    // An event queued ahead of the root's step in frame 2 has that frame's pass as its first and
    // arrives in frame 3. One queued behind the step meets its first pass in frame 3 and arrives
    // in frame 4.
    EXPECT_EQ(listener.got, (std::vector<Received>{{kKey, 3}, {kOtherKey, 4}, {kOtherKey, 4}}));
}

TEST_F(EventBusTest, AnEventQueuedByAListenerArrivesAtTheNextPass) {
    RecordingListener first, second;
    // Send takes the key from the struct, so this reaches the listeners of kOtherKey. It is called
    // inside frame 2's pass, and the new event therefore waits one frame, until 3.
    first.onEvent = [&](std::uint32_t) { root->Send(GameEvents::SelectBuilding{7}); };
    root->AttachListener(kKey, &first);
    root->AttachListener(kOtherKey, &second);
    AtFrame(before, 1, [&] { root->SendEvent(kKey); });
    for (int i = 0; i < 4; ++i)
        e.StepFrame(0.02f);
    ASSERT_EQ(first.got, (std::vector<Received>{{kKey, 2}}));
    ASSERT_EQ(second.got, (std::vector<Received>{{kOtherKey, 3}}));
    const auto* select = second.lastPayload.As<GameEvents::SelectBuilding>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->buildingId, 7);
}

// The data reaches the listeners of its struct's key and is read only as that struct; a copy of
// the payload keeps it after the delivery.
TEST_F(EventBusTest, APayloadIsReadAsTheStructItWasSentAs) {
    RecordingListener listener;
    root->AttachListener(kKey, &listener);
    // Delivers before it returns, so the record can be checked without stepping a frame.
    root->SendNow(GameEvents::BuildingUpgrade{12, true});
    ASSERT_EQ(listener.got.size(), 1u);
    EXPECT_EQ(listener.got[0].key, kKey);
    const auto* upgrade = listener.lastPayload.As<GameEvents::BuildingUpgrade>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->buildingId, 12);
    EXPECT_TRUE(upgrade->free);
    EXPECT_FALSE(engine::Logger::ConsoleContains("EventPayload"));

    // The payload remembers which event it was sent as. Asking for another struct gives null and
    // logs both keys instead of reading the data as the wrong type.
    EXPECT_EQ(listener.lastPayload.As<GameEvents::SelectBuilding>(), nullptr);
    EXPECT_TRUE(engine::Logger::ConsoleContains(
        "EventPayload: the data of event 101 is read as that of event 102",
        engine::LogLevel::Error));

    // Sent without a struct, so the copy in lastPayload is replaced by one without data, and even
    // the matching type now reads as null.
    root->SendEventNow(kKey);
    EXPECT_EQ(listener.lastPayload.As<GameEvents::BuildingUpgrade>(), nullptr);
    EXPECT_TRUE(engine::Logger::ConsoleContains("EventPayload: no data for event 101",
                                                engine::LogLevel::Error));
}

TEST_F(EventBusTest, ChangesDuringAPassTakeEffectAtTheNextFrameStep) {
    RecordingListener sender, latecomer, leaver;
    root->AttachListener(kKey, &sender);
    root->AttachListener(kKey, &leaver);
    // During the delivery of the first event, attach one listener and detach another.
    sender.onEvent = [&](std::uint32_t) {
        root->AttachListener(kKey, &latecomer);
        root->DetachListener(kKey, &leaver);
    };
    AtFrame(before, 1, [&] {
        // Two events share one pass: the second shows whether the changes made while the first was
        // delivered have already taken effect.
        root->SendEvent(kKey);
        root->SendEvent(kKey);
    });
    // Placed behind the root's step of frame 2, so that the third event finds no hook and changes
    // no list again.
    AtFrame(after, 2, [&] { sender.onEvent = nullptr; });
    AtFrame(before, 3, [&] { root->SendEvent(kKey); });
    for (int i = 0; i < 5; ++i)
        e.StepFrame(0.02f);
    // Both events of frame 2's pass reach the leaver and neither reaches the latecomer.
    EXPECT_EQ(leaver.got, (std::vector<Received>{{kKey, 2}, {kKey, 2}}));
    EXPECT_EQ(latecomer.got, (std::vector<Received>{{kKey, 4}}));
    EXPECT_EQ(sender.got.size(), 3u);
}

TEST_F(EventBusTest, ADuplicateAttachIsIgnoredAndKeysAreSeparate) {
    RecordingListener listener;
    root->AttachListener(kKey, &listener);
    root->AttachListener(kKey, &listener);
    root->AttachListener(kOtherKey, &listener);
    root->SendEventNow(kKey);
    root->SendEventNow(kOtherKey);
    // Two and not three: the repeated attach under kKey adds nothing, while kOtherKey has its own
    // entry for the same listener.
    EXPECT_EQ(listener.got.size(), 2u);
}

TEST_F(EventBusTest, SynchronousDispatchUsesTheListenersAsTheyStoodAtItsStart) {
    RecordingListener a, self, c, d;
    auto doomed = std::make_unique<RecordingListener>();
    self.onEvent = [&](std::uint32_t key) { root->DetachListener(key, &self); };
    a.onEvent = [&](std::uint32_t key) {
        root->DetachListener(key, &c);  // removed, but called in this delivery
        root->AttachListener(key, &d);  // added, called from the next delivery on
        root->DetachListener(key, doomed.get());
        doomed.reset();  // destroyed meanwhile: must not be called
    };
    // The order is part of the test: a comes first and changes the list while self, doomed and c
    // are still due in the same delivery.
    for (IEventListener* l : std::initializer_list<IEventListener*>{&a, &self, doomed.get(), &c})
        root->AttachListener(kKey, l);

    EXPECT_TRUE(root->DispatchEvent(kKey));
    EXPECT_EQ(a.got.size(), 1u);
    EXPECT_EQ(self.got.size(), 1u);
    EXPECT_EQ(c.got.size(), 1u);
    EXPECT_EQ(d.got.size(), 0u);

    // Without this the hook would run again in the second delivery, with doomed already null.
    a.onEvent = nullptr;
    // Runs over the changed list, now a and d; self and c were detached and keep their count of 1.
    root->SendEventNow(kKey);
    EXPECT_EQ(a.got.size(), 2u);
    EXPECT_EQ(self.got.size(), 1u);
    EXPECT_EQ(c.got.size(), 1u);
    EXPECT_EQ(d.got.size(), 1u);
}

TEST_F(EventBusTest, UnknownKeysAndFailingListenersAreLogged) {
    // No listener was ever attached under this key, so it has no entry at all. That is logged as
    // an error, unlike the emptied list further down.
    EXPECT_FALSE(root->DispatchEvent(150));
    EXPECT_TRUE(engine::Logger::ConsoleContains(
        "LogicNodeMgr(LogicNode)::TriggerEvent-> EventKey 150 is not Exit!",
        engine::LogLevel::Error));

    RecordingListener failing, next;
    failing.result = false;
    root->AttachListener(kKey, &failing);
    root->AttachListener(kKey, &next);
    EXPECT_TRUE(root->DispatchEvent(kKey));  // the last listener's result
    // A listener that returns false is logged but does not stop the others of the same node.
    EXPECT_EQ(next.got.size(), 1u);
    EXPECT_TRUE(
        engine::Logger::ConsoleContains("RecordingListener 101 is Error", engine::LogLevel::Error));

    // An entry stays once created: an emptied list delivers to nobody without an error, and
    // handles nothing.
    root->DetachListener(kKey, &failing);
    root->DetachListener(kKey, &next);
    // The console still holds the line about key 150, which would match the text searched for
    // below.
    engine::Logger::ClearConsole();
    EXPECT_FALSE(root->DispatchEvent(kKey));
    EXPECT_FALSE(engine::Logger::ConsoleContains("is not Exit!"));
}

TEST_F(EventBusTest, RequestsQueuedForObjectsDestroyedBeforeTheQueueRunsAreDropped) {
    // The listener detaches itself when destroyed, as listeners do.
    struct SelfDetaching : RecordingListener {
        // Runs before the RecordingListener part is torn down, so the root is handed a pointer to
        // a listener that is still intact.
        ~SelfDetaching() override { LogicNodeMgr::Instance().DetachListener(kKey, this); }
    };
    auto detachedInPass = std::make_unique<SelfDetaching>();
    auto detachedAfterPass = std::make_unique<SelfDetaching>();
    auto leaf = std::make_unique<CountingLogic>();
    // Taken while the listeners live. A weak pointer expires only when no strong one is left, so
    // these show later whether anything still holds on to the anchors.
    const std::weak_ptr<const void> anchors[] = {detachedInPass->ListenerAnchor(),
                                                 detachedAfterPass->ListenerAnchor()};
    RecordingListener sender;
    root->AttachListener(kOtherKey, &sender);
    // Frame 1: a timer callback attaches a listener and a leaf. Frame 2: a queued event attaches
    // another listener and destroys it in the same pass.
    AtFrame(before, 1, [&] {
        Timer::FrameTimer(
            1,
            [&] {
                root->AttachListener(kKey, detachedAfterPass.get());
                root->AttachLogic(leaf.get(), LogicNode::LogicType::Update, 0);
            },
            Timer::TimerMode::Once, true);
    });
    sender.onEvent = [&](std::uint32_t) {
        root->AttachListener(kKey, detachedInPass.get());
        // Runs the destructor, whose detach follows the attach above while that request is still
        // waiting for the next frame step.
        detachedInPass.reset();
    };
    root->SendEvent(kOtherKey);  // delivered in frame 2
    // After the root's step: detaching finds nothing yet, and both objects go.
    AtFrame(after, 1, [&] {
        detachedAfterPass.reset();
        // CountingLogic declares no destructor that detaches, so the leaf is taken off by hand
        // before it is freed.
        root->DetachLogic(leaf.get());
        leaf.reset();
    });
    for (int i = 0; i < 3; ++i)
        e.StepFrame(0.02f);
    ASSERT_EQ(sender.got.size(), 1u);
    for (const auto& anchor : anchors)
        EXPECT_TRUE(anchor.expired());
    RecordingListener witness;
    // Delivering under kKey walks the list for which the dropped requests were meant; a stale
    // pointer left in it would be called here.
    root->AttachListener(kKey, &witness);
    root->SendEventNow(kKey);
    EXPECT_EQ(witness.got.size(), 1u);
}

TEST_F(EventBusTest, LeavesRunInTheirPhasesAndAreAttachedOnce) {
    CountingLogic everyPhase, updateOnly;
    root->AttachLogic(&everyPhase, LogicNode::LogicType::Default, 0);
    root->AttachLogic(&everyPhase, LogicNode::LogicType::Default, 0);  // ignored
    root->AttachLogic(&updateOnly, LogicNode::LogicType::Update, 0);
    e.StepFrame(0.05f);  // two fixed steps of 0.02 s
    // Had the repeated attach counted, the three values would be 4, 2 and 2.
    EXPECT_EQ(everyPhase.fixed, 2);
    EXPECT_EQ(everyPhase.updates, 1);
    EXPECT_EQ(everyPhase.late, 1);
    EXPECT_EQ(updateOnly.fixed, 0);
    EXPECT_EQ(updateOnly.updates, 1);
    root->DetachLogic(&everyPhase);
    // One more frame tells the two apart: the detached leaf stays at 1 update while the other goes
    // to 2.
    e.StepFrame(0.05f);
    EXPECT_EQ(everyPhase.updates, 1);
    EXPECT_EQ(updateOnly.updates, 2);
}

TEST_F(EventBusTest, TheRootBelongsToTheScene) {
    // The next scene is built empty, so a root found in it can only come from a later call of
    // Instance().
    e.scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    RecordingListener listener;
    root->AttachListener(kKey, &listener);
    root->SendEvent(kKey);
    int fired = 0;
    Timer::DelayTimer(
        0.5f, [&] { ++fired; }, Timer::TimerMode::Once, true);
    // The event is queued and the 0.5 s timer is pending at this point. The full second run below
    // would let both through if they outlived the old root.
    e.scenes().LoadScene("Next");
    e.StepFrame(0.02f);
    EXPECT_FALSE(LogicNodeMgr::IsInitialized());
    e.RunFor(1.0, 0.02f);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(listener.got.empty());
    // Creates a root in the new scene. The fixture's root pointer belongs to the old one, so the
    // checks go through this reference.
    LogicNodeMgr& fresh = LogicNodeMgr::Instance();
    EXPECT_TRUE(LogicNodeMgr::IsInitialized());
    EXPECT_EQ(fresh.gameObject().name(), "LogicNodeMgr");
    EXPECT_FALSE(fresh.DispatchEvent(kKey));  // the new root knows no listener
}

TEST_F(EventBusTest, ADisabledRootKeepsItsQueuedEvents) {
    RecordingListener listener;
    root->AttachListener(kKey, &listener);
    root->SendEvent(kKey);
    root->set_enabled(false);
    // A disabled root refuses synchronous dispatch as well, although a listener is attached under
    // the key.
    EXPECT_FALSE(root->DispatchEvent(kKey));
    for (int i = 0; i < 3; ++i)
        e.StepFrame(0.02f);
    EXPECT_TRUE(listener.got.empty());
    root->set_enabled(true);
    // The event queued before the pause arrives within two frames and exactly once: it is neither
    // lost nor repeated.
    for (int i = 0; i < 2; ++i)
        e.StepFrame(0.02f);
    EXPECT_EQ(listener.got.size(), 1u);
}

namespace {
// Adds nothing to LogicNode; it gives the tests a node that can be attached below the root.
class ChildNode : public LogicNode {};
}  // namespace

TEST_F(EventBusTest, ChildNodesGoFirstByPriority) {
    auto& low = engine::GameObject::Create("low").AddComponent<ChildNode>();
    auto& high = engine::GameObject::Create("high").AddComponent<ChildNode>();
    // The larger number goes first: high is attached after low but receives the event before it.
    high.SetNodePriority(5);
    root->AttachLogicNode(&low);
    root->AttachLogicNode(&high);
    root->AttachLogicNode(&high);  // already there: ignored
    EXPECT_TRUE(engine::Logger::ConsoleContains("AttachLogicNode_Now -> node is Exit"));

    std::vector<std::string> order;
    RecordingListener onLow, onHigh, onRoot;
    onLow.onEvent = [&](std::uint32_t) { order.push_back("low"); };
    onHigh.onEvent = [&](std::uint32_t) { order.push_back("high"); };
    onRoot.onEvent = [&](std::uint32_t) { order.push_back("root"); };
    onHigh.result = false;  // not handled: delivery goes on
    low.AttachListener(kKey, &onLow);
    high.AttachListener(kKey, &onHigh);
    root->AttachListener(kKey, &onRoot);
    // The first child that handles the event ends the delivery.
    EXPECT_TRUE(root->DispatchEvent(kKey));
    // high returns false, so the event moves on to low, which handles it; the root's own listener
    // comes after the children and is not reached.
    EXPECT_EQ(order, (std::vector<std::string>{"high", "low"}));
}

TEST_F(EventBusTest, ObjectsDestroyedWithoutDetachingAreSkippedAndLeaveNoEntry) {
    auto& child = engine::GameObject::Create("child").AddComponent<ChildNode>();
    root->AttachLogicNode(&child);
    RecordingListener onRoot;
    root->AttachListener(kKey, &onRoot);
    auto gone = std::make_unique<RecordingListener>();
    const std::weak_ptr<const void> anchor = gone->ListenerAnchor();
    child.AttachListener(kKey, gone.get());
    gone.reset();
    // The child's list holds nobody alive: the event is not handled there and reaches the root.
    EXPECT_TRUE(root->DispatchEvent(kKey));
    EXPECT_EQ(onRoot.got.size(), 1u);
    EXPECT_TRUE(anchor.expired());

    // A leaf destroyed while attached is not called, and a logic built in its place is a leaf of
    // its own.
    union Place {
        Place() {}
        ~Place() {}
        CountingLogic logic;
    } place;
    CountingLogic* leaf = std::construct_at(&place.logic);
    root->AttachLogic(leaf, LogicNode::LogicType::Update, 0);
    e.StepFrame(0.02f);
    std::destroy_at(leaf);
    // Same address as the destroyed leaf: a comparison by pointer alone would take this object for
    // one already attached.
    leaf = std::construct_at(&place.logic);
    engine::Logger::ClearConsole();
    root->AttachLogic(leaf, LogicNode::LogicType::Update, 0);
    EXPECT_FALSE(engine::Logger::ConsoleContains("already attached"));
    e.StepFrame(0.02f);
    // The new object counts from 0 and one frame was stepped. If the old entry also called this
    // address, the value would be 2.
    EXPECT_EQ(leaf->updates, 1);
    // The union does not end the lifetime of logic, so this must be done by hand.
    std::destroy_at(leaf);
}
