/*
 * Checks that actions posted to the MainThreadQueue, from any thread, run on the thread that steps
 * the engine at the start of its next frame. Post stores the action and StepFrame drains the batch
 * waiting at that moment. The tests cover order, posting from inside an action, an action that
 * throws, and actions tied to an owner.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/main_thread_queue.hpp"

namespace engine {
namespace {

// Notes its Update, to show where in the frame the queue runs.
class UpdateNoter : public Cloneable<UpdateNoter> {
  public:
    std::vector<std::string>* journal = nullptr;
    void Update() override { journal->push_back("Update"); }
};

TEST(MainThreadQueue, ActionsFromManyThreadsRunOnTheMainThreadAtTheNextFrameStartInPostOrder) {
    Engine engine;
    MainThreadQueue& queue = MainThreadQueue::Current();
    std::vector<std::string> journal;
    engine.CreateGameObject("noter").AddComponent<UpdateNoter>().journal = &journal;
    engine.StepFrame(0.02f);
    journal.clear();

    constexpr int kThreads = 4;
    constexpr int kActions = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Neither ran nor allOnMain is locked: the workers just post, and the actions that write them
    // are expected to run on this thread alone.
    std::vector<std::pair<int, int>> ran;
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop goes on changing it; the rest may be captured by reference
        // since the workers are joined within this scope.
        workers.emplace_back([&, t] {
            for (int i = 0; i < kActions; ++i)
                queue.Post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    ran.emplace_back(t, i);
                });
        });
    }
    // Joining before the step makes sure that all 2000 actions are queued, and that "posted" comes
    // after them.
    for (std::thread& w : workers)
        w.join();
    queue.Post([&] { journal.push_back("posted"); });
    EXPECT_TRUE(ran.empty());

    engine.StepFrame(0.02f);
    EXPECT_TRUE(allOnMain);
    ASSERT_EQ(ran.size(), std::size_t{kThreads * kActions});
    // How the threads interleave is open, so order is checked per thread: next[t] holds the index
    // due from thread t.
    std::vector<int> next(kThreads, 0);
    for (auto [t, i] : ran)
        EXPECT_EQ(i, next[t]++) << "thread " << t;
    EXPECT_EQ(journal, (std::vector<std::string>{"posted", "Update"}));
}

TEST(MainThreadQueue, AnActionPostedWhileDrainingRunsTheNextFrame) {
    Engine engine;
    MainThreadQueue& queue = MainThreadQueue::Current();
    std::vector<std::string> journal;
    queue.Post([&] {
        journal.push_back("first");
        // Joins the following batch, so an action that reposts itself would run once per frame
        // rather than hold up this one.
        queue.Post([&] { journal.push_back("second"); });
    });
    engine.StepFrame(0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    engine.StepFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST(MainThreadQueue, AFailingActionIsLoggedAndTheRestOfItsBatchStillRuns) {
    Engine engine;
    MainThreadQueue& queue = MainThreadQueue::Current();
    // Removes earlier output, so the match below can come only from this test.
    Logger::ClearConsole();
    std::vector<std::string> journal;
    queue.Post([&] { journal.push_back("before"); });
    queue.Post([] { throw std::runtime_error("service gone"); });
    queue.Post([&] { journal.push_back("after"); });
    engine.StepFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(Logger::ConsoleContains("an action failed: service gone", LogLevel::Error));
}

TEST(MainThreadQueue, AnActionWhoseOwnerIsDestroyedOrMarkedForItIsSkipped) {
    Engine engine;
    MainThreadQueue& queue = MainThreadQueue::Current();
    GameObject& gone = engine.CreateGameObject("gone");
    GameObject& marked = engine.CreateGameObject("marked");
    GameObject& kept = engine.CreateGameObject("kept");
    std::vector<std::string> journal;
    const Ref<Object> goneRef(&gone);
    // The handle is copied into the worker's closure. Its object is alive when posting and
    // destroyed below, so the skip must be decided when the action is due.
    std::thread worker([&, goneRef] { queue.Post(goneRef, [&] { journal.push_back("gone"); }); });
    worker.join();
    queue.Post([&] {
        journal.push_back("marks");
        // Runs in the same batch just ahead of the action owned by "marked". That object still
        // exists at that point, so a check for null alone would let its action through.
        Destroy(&marked);
    });
    queue.Post(Ref<Object>(&marked), [&] { journal.push_back("marked"); });
    queue.Post(Ref<Object>(&kept), [&] { journal.push_back("kept"); });
    engine.DestroyImmediate(&gone);

    engine.StepFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"marks", "kept"}));
}

}  // namespace
}  // namespace engine
