// Also built alone under ThreadSanitizer (tests/sdk/CMakeLists.txt): it uses only the queue and
// the bridge's gate, no engine.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/action_queue.hpp"
#include "engine/log.hpp"
#include "sdk/bridge/main_thread_gate.hpp"

namespace {

struct GateReset {
    GateReset() { MainThreadGate::Instance().Reset(); }
    ~GateReset() { MainThreadGate::Instance().Reset(); }
};

// Producers post through the gate while the main thread runs frames; every action runs on the
// main thread in its producer's order, and an action queued by a running action waits for the
// next frame.
TEST(BridgeMainThreadQueue, ActionsFromManyThreadsRunInOrderAndThoseAddedMidRunWaitAFrame) {
    GateReset reset;
    engine::ActionQueue queue;
    MainThreadGate& gate = MainThreadGate::Instance();
    constexpr int kProducers = 4;
    constexpr int kActions = 300;

    // Posted before the queue is connected: handed over first, in order.
    std::vector<int> early;  // main thread only
    std::thread before([&] {
        for (int i = 0; i < 3; ++i)
            gate.Post([&early, i] { early.push_back(i); });
    });
    before.join();
    gate.Connect(queue);
    gate.MarkMainThread();

    int frame = 0;  // main thread only, like everything the actions touch
    std::vector<std::vector<int>> ran(kProducers);
    int children = 0;
    bool allOnMain = true;
    bool childWaited = true;
    std::atomic<int> producersDone = 0;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            EXPECT_FALSE(gate.OnMainThread());
            for (int i = 0; i < kActions; ++i) {
                gate.Post([&, p, i] {
                    allOnMain = allOnMain && gate.OnMainThread();
                    ran[p].push_back(i);
                    if (i % 10 == 0) {
                        const int parentFrame = frame;
                        gate.Post([&, parentFrame] {
                            childWaited = childWaited && frame > parentFrame;
                            ++children;
                        });
                    }
                });
                if (i % 50 == 0) std::this_thread::yield();
            }
            ++producersDone;
        });
    }
    while (producersDone < kProducers) {
        queue.Run();
        ++frame;
    }
    for (std::thread& t : producers)
        t.join();
    queue.Run();
    ++frame;
    queue.Run();  // the last children

    EXPECT_EQ(early, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(allOnMain);
    EXPECT_TRUE(childWaited);
    EXPECT_EQ(children, kProducers * kActions / 10);
    for (int p = 0; p < kProducers; ++p) {
        ASSERT_EQ(ran[p].size(), std::size_t{kActions}) << p;
        for (int i = 0; i < kActions; ++i)
            EXPECT_EQ(ran[p][i], i) << "producer " << p;
    }
}

TEST(BridgeMainThreadQueue, AFailingActionIsLoggedAndTheRestOfItsBatchRuns) {
    GateReset reset;
    engine::Logger::ClearConsole();
    engine::ActionQueue queue;
    MainThreadGate::Instance().Connect(queue);
    std::vector<std::string> journal;
    MainThreadGate::Instance().Post([&] { journal.push_back("first"); });
    MainThreadGate::Instance().Post([] { throw std::runtime_error("plugin gone"); });
    MainThreadGate::Instance().Post([] { throw 7; });
    MainThreadGate::Instance().Post([&] { journal.push_back("after"); });
    queue.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "after"}));
    EXPECT_TRUE(
        engine::Logger::ConsoleContains("an action failed: plugin gone", engine::LogLevel::Error));
}

// Closed, the gate keeps what is posted for the next queue; Reset drops it.
TEST(BridgeMainThreadQueue, AClosedGateKeepsActionsForTheNextQueue) {
    GateReset reset;
    MainThreadGate& gate = MainThreadGate::Instance();
    engine::ActionQueue first, second;
    gate.Connect(first);
    gate.MarkMainThread();
    EXPECT_TRUE(gate.OnMainThread());
    gate.Close();
    EXPECT_FALSE(gate.OnMainThread());
    int ran = 0;
    gate.Post([&] { ++ran; });
    first.Run();
    EXPECT_EQ(ran, 0);
    gate.Connect(second);
    second.Run();
    EXPECT_EQ(ran, 1);

    gate.Close();
    gate.Post([&] { ++ran; });
    gate.Reset();
    gate.Connect(second);
    second.Run();
    EXPECT_EQ(ran, 1);
}

}  // namespace
