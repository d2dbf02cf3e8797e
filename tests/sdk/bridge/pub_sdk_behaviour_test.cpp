#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/engine.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"

namespace {

// Asks the bridge for the main thread and queues a call while its object is destroyed, as a
// component calling the SDK from its own end would.
class CallsOnDestroy : public engine::Component {
  public:
    int* ran = nullptr;
    void OnDestroy() override {
        EXPECT_FALSE(PubSDKBehaviour::IsMainThread());
        PubSDKBehaviour::QueueOnMainThread([ran = ran] { ++*ran; });
    }
};

TEST(PubSDKBehaviour, MainThreadOnceStartedAndOnlyThere) {
    PubSDKBehaviour::ResetForTests();
    engine::Engine engine;
    EXPECT_FALSE(PubSDKBehaviour::IsMainThread());  // made now, not yet started
    ASSERT_NE(PubSDKBehaviour::Current(), nullptr);
    engine.StepFrame(0.02f);
    EXPECT_TRUE(PubSDKBehaviour::IsMainThread());
    bool elsewhere = true;
    std::thread worker([&] { elsewhere = PubSDKBehaviour::IsMainThread(); });
    worker.join();
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(PubSDKBehaviour::Current()->gameObject().scene(), &engine.scenes().PersistentScene());
    PubSDKBehaviour::ResetForTests();
}

// Calls made while an engine goes are dropped rather than left for the next engine; the next
// engine gets a behaviour of its own, and what is queued before it starts runs in its first
// frame.
TEST(PubSDKBehaviour, AnEngineThatGoesLeavesNothingBehindForTheNext) {
    PubSDKBehaviour::ResetForTests();
    int ranFromTeardown = 0;
    {
        engine::Engine engine;
        PubSDKBehaviour::Initialize();
        engine.StepFrame(0.02f);
        engine.CreateGameObject("caller").AddComponent<CallsOnDestroy>().ran = &ranFromTeardown;
        PubSDKBehaviour::QueueOnMainThread([&] { ++ranFromTeardown; });  // never run: no frame
    }
    EXPECT_EQ(PubSDKBehaviour::Current(), nullptr);

    int ranInNext = 0;
    {
        engine::Engine engine;
        std::thread worker([&] { PubSDKBehaviour::QueueOnMainThread([&] { ++ranInNext; }); });
        worker.join();
        ASSERT_NE(PubSDKBehaviour::Current(), nullptr);
        engine.StepFrame(0.02f);
        EXPECT_TRUE(PubSDKBehaviour::IsMainThread());
        EXPECT_EQ(ranInNext, 1);
    }
    EXPECT_EQ(ranFromTeardown, 0);
    PubSDKBehaviour::ResetForTests();
}

}  // namespace
