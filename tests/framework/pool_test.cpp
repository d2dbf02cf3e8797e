/*
 * Checks two kinds of pool. An ObjectPool lives in the scene's ObjectPoolManager, caps its idle
 * objects and can take an object back by itself when its lifetime ends. A GameObjectPool is built
 * directly on a template and gets its objects back by hand. Both ignore a second return and pass
 * over idle objects that were destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"
#include "framework/game_object_pool.hpp"
#include "framework/object_info.hpp"
#include "framework/object_pool_manager.hpp"

namespace {

// Gives each test a fresh engine with one pool of template Coin and cap 15, and an empty scene
// Next to switch to. The engine is a member, so it exists before SetUp creates objects.
class PoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Emptied so that the message checks see what this test logged and nothing older.
        engine::Logger::ClearConsole();
        e.scenes().RegisterBuilder("Next", [](engine::Scene&) {});
        prototype = &engine::GameObject::Create("Coin");
        pool = ObjectPoolManager::Instance().CreateObjectPool("fly_coin_pool");
        pool->SetTemplate(prototype);
        pool->maxCount = 15;
    }
    engine::Engine e;
    engine::GameObject* prototype = nullptr;
    ObjectPool* pool = nullptr;
};

}  // namespace

TEST_F(PoolTest, ReturnsBeyondTheCapAreDestroyedKeepingCapPlusOneIdle) {
    // A Ref reads as false once its object is destroyed, so the losses can be counted without
    // touching dead objects.
    std::vector<engine::Ref<engine::GameObject>> out;
    for (int i = 0; i < 20; ++i)
        out.emplace_back(ObjectPoolManager::Instance().GetGameObject("fly_coin_pool", 0));
    for (auto& obj : out)
        ObjectPoolManager::Instance().RemoveGameObject("fly_coin_pool", *obj, true);
    e.StepFrame(0.02f);
    // A return is still accepted with 15 idle, which makes 16; the other 4 of the 20 are
    // destroyed.
    EXPECT_EQ(pool->IdleCount(), 16u);
    int destroyed = 0;
    for (auto& obj : out)
        if (!obj) ++destroyed;
    EXPECT_EQ(destroyed, 4);
}

TEST_F(PoolTest, ObjectsReturnThemselvesAfterTheirLifetime) {
    // A lifetime of 3 s brings an automatic return, while 0 means none.
    engine::GameObject* timed = pool->Get(3);
    engine::GameObject* kept = pool->Get(0);
    ASSERT_TRUE(timed && kept);
    EXPECT_EQ(timed->GetComponent<ObjectInfo>()->poolName, "fly_coin_pool");
    timed->transform().SetParent(nullptr);
    e.RunFor(2.9, 0.1f);
    EXPECT_TRUE(timed->activeSelf());
    e.RunFor(0.2, 0.1f);
    EXPECT_FALSE(timed->activeSelf());
    EXPECT_EQ(timed->transform().parent(), pool->parent.get());  // re-parented on return
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(pool->IdleCount(), 1u);
}

TEST_F(PoolTest, AReturnByHandStopsTheAutomaticReturn) {
    engine::GameObject* obj = pool->Get(3);
    e.RunFor(1.0, 0.1f);
    pool->Remove(*obj, true);
    EXPECT_EQ(pool->Get(0), obj);  // handed out again, now without a lifetime
    // This ends four seconds after the first Get, past its deadline of three; a timer left over
    // from then would have switched the object off.
    e.RunFor(3.0, 0.1f);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(pool->IdleCount(), 0u);
}

TEST_F(PoolTest, ADoubleReturnIsIgnored) {
    engine::GameObject* obj = pool->Get(0);
    pool->Remove(*obj, false);
    pool->Remove(*obj, false);
    EXPECT_TRUE(engine::Logger::ConsoleContains("----对象已在池中不能销毁-----"));
    EXPECT_EQ(pool->IdleCount(), 1u);
    // Two requests give two different objects, so the pool holds the object just once in spite of
    // two returns.
    EXPECT_EQ(pool->Get(0), obj);
    EXPECT_NE(pool->Get(0), obj);
}

TEST_F(PoolTest, IdleObjectsDestroyedMeanwhileAreSkipped) {
    engine::GameObject* a = pool->Get(0);
    engine::GameObject* b = pool->Get(0);
    pool->Remove(*a, true);
    pool->Remove(*b, true);
    e.DestroyImmediate(a);
    EXPECT_EQ(pool->Get(0), b);  // the live idle one, not a new copy
    EXPECT_EQ(pool->IdleCount(), 0u);
}

TEST_F(PoolTest, FailuresGiveNothing) {
    EXPECT_EQ(pool->Get(-1), nullptr);
    EXPECT_TRUE(engine::Logger::ConsoleContains("-------Error : lifeTime-------"));
    EXPECT_EQ(ObjectPoolManager::Instance().GetGameObject("no_such_pool", 0), nullptr);
    // Returning an object to an unknown pool leaves it active.
    ObjectPoolManager::Instance().RemoveGameObject("no_such_pool", *prototype, true);
    EXPECT_TRUE(prototype->activeSelf());
    ObjectPool* empty = ObjectPoolManager::Instance().CreateObjectPool("no_template");
    EXPECT_EQ(empty->Get(0), nullptr);  // nothing to copy
}

TEST_F(PoolTest, TheRegistryBelongsToTheScene) {
    // Asking for an existing name hands back the same pool with its settings instead of a new one.
    EXPECT_EQ(ObjectPoolManager::Instance().CreateObjectPool("fly_coin_pool"), pool);
    EXPECT_EQ(pool->maxCount, 15);  // settings persist
    EXPECT_TRUE(engine::GameObject::Find("ObjcetPoolManager/fly_coin_pool"));

    e.scenes().LoadScene("Next");
    e.StepFrame(0.02f);
    // After the scene change the former pool name is unknown, and the new pool has the default
    // cap.
    ObjectPool* fresh = ObjectPoolManager::Instance().CreateObjectPool("fly_star_pool");
    EXPECT_FALSE(ObjectPoolManager::Instance().IsContainsPool("fly_coin_pool"));
    EXPECT_TRUE(ObjectPoolManager::Instance().IsContainsPool("fly_star_pool"));
    EXPECT_EQ(fresh->maxCount, ObjectPool::defaultMaxCount);
    EXPECT_TRUE(engine::GameObject::Find("ObjcetPoolManager/fly_star_pool"));
}

TEST(GameObjectPool, HandsOutIdleObjectsOnceAndKeepsTheirParent) {
    engine::Engine e;
    engine::GameObject& prototype = engine::GameObject::Create("Badge");
    engine::Transform& first = engine::GameObject::Create("first").transform();
    engine::Transform& second = engine::GameObject::Create("second").transform();
    GameObjectPool pool(&prototype);

    engine::GameObject* a = pool.GetGameObject(first);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().parent(), &first);
    pool.RemoveGameObject(*a);
    pool.RemoveGameObject(*a);  // a second return is ignored
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_FALSE(a->activeSelf());

    // The parent argument counts when a copy is made, not when an idle one is reused.
    EXPECT_EQ(pool.GetGameObject(second), a);  // reused under its old parent
    EXPECT_EQ(a->transform().parent(), &first);
    EXPECT_TRUE(a->activeSelf());
    engine::GameObject* b = pool.GetGameObject(second);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->transform().parent(), &second);
    EXPECT_EQ(pool.LiveCount(), 2u);
}

TEST(GameObjectPool, SkipsIdleObjectsThatWereDestroyed) {
    engine::Engine e;
    engine::GameObject& prototype = engine::GameObject::Create("Note");
    GameObjectPool pool(&prototype);
    engine::GameObject* a = pool.GetGameObject();
    pool.RemoveGameObject(*a);
    e.DestroyImmediate(a);
    // The pool has nothing usable left, so it makes a new, active copy, and the dead entry does
    // not stay in the idle count.
    engine::GameObject* b = pool.GetGameObject();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(pool.IdleCount(), 0u);
}
