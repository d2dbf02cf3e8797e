/*
 * Checks when four singleton bases find, create, initialise and forget their instance. Instances
 * created as components belong to the scene and go with it at a scene load, while the plain
 * singleton lives outside any scene and has to be reset after each test. The fixture owns the
 * engine and offers LoadNextScene to swap in an empty scene.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "framework/single_instance.hpp"
#include "framework/singleton.hpp"
#include "framework/singleton_auto_mono.hpp"
#include "framework/singleton_mono.hpp"

namespace {

class Manager : public SingleInstance<Manager> {
  public:
    // Counts on this instance only, so 1 after a scene load means that the new instance ran its
    // own Init.
    int inits = 0;

  protected:
    void Init() override { ++inits; }
};

class AutoThing : public SingletonAutoMono<AutoThing> {};
class FoundOnly : public SingletonMono<FoundOnly> {};

class PlainThing : public Singleton<PlainThing> {
  public:
    int value = 0;
    // A Ref tests false once its object is destroyed, so a singleton that outlives the scene can
    // hold one and check it.
    engine::Ref<engine::GameObject> sceneObject;
};

class SingletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        e.scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    }
    void TearDown() override { PlainThing::ResetForTests(); }  // it would outlive the test
    void LoadNextScene() {
        e.scenes().LoadScene("Next");
        // The load takes effect in the frame step; without it the old scene's instances would
        // still be found.
        e.StepFrame(0.02f);
    }
    engine::Engine e;
};

}  // namespace

TEST_F(SingletonTest, SingleInstanceFindsOrCreatesAndInitialisesOnEachAcquisition) {
    EXPECT_TRUE(Manager::InstanceNull());
    EXPECT_TRUE(Manager::InstanceNull());  // asking never creates
    Manager& created = Manager::Instance();
    // The type name follows the prefix directly, with no space between them.
    EXPECT_EQ(created.gameObject().name(), "Singleton ofManager");
    EXPECT_EQ(created.inits, 1);
    EXPECT_EQ(&Manager::Instance(), &created);
    EXPECT_EQ(created.inits, 1);
    EXPECT_FALSE(Manager::InstanceNull());

    LoadNextScene();
    EXPECT_TRUE(Manager::InstanceNull());
    Manager& again = Manager::Instance();
    EXPECT_EQ(again.inits, 1);  // a new instance, initialised again
}

TEST_F(SingletonTest, TheFirstComponentFoundBecomesTheInstance) {
    Manager& first = engine::GameObject::Create("a").AddComponent<Manager>();
    // A second candidate, so that the search has a choice; the component created first wins.
    engine::GameObject::Create("b").AddComponent<Manager>();
    EXPECT_TRUE(Manager::InstanceNull());  // placed in the scene but not asked for yet
    EXPECT_EQ(&Manager::Instance(), &first);
    EXPECT_EQ(first.inits, 1);
}

TEST_F(SingletonTest, SingletonMonoOnlyFinds) {
    EXPECT_EQ(FoundOnly::Instance(), nullptr);
    EXPECT_FALSE(FoundOnly::IsInitialized());
    // The failed lookup returned null and left no object behind.
    EXPECT_EQ(e.ObjectCount(), 0u);
    FoundOnly& placed = engine::GameObject::Create("loading").AddComponent<FoundOnly>();
    // Placing the component is not enough: IsInitialized turns true only after Instance has found
    // it.
    EXPECT_FALSE(FoundOnly::IsInitialized());
    EXPECT_EQ(FoundOnly::Instance(), &placed);
    EXPECT_TRUE(FoundOnly::IsInitialized());
}

TEST_F(SingletonTest, SingletonAutoMonoCreatesAnObjectNamedAfterTheType) {
    EXPECT_FALSE(AutoThing::IsInitialized());
    AutoThing& made = AutoThing::Instance();
    EXPECT_EQ(made.gameObject().name(), "AutoThing");
    EXPECT_TRUE(AutoThing::IsInitialized());
    LoadNextScene();
    EXPECT_FALSE(AutoThing::IsInitialized());
}

TEST_F(SingletonTest, APlainSingletonOutlivesSceneLoads) {
    EXPECT_FALSE(PlainThing::IsInitialized());
    PlainThing::Instance().value = 5;
    PlainThing::Instance().sceneObject = &engine::GameObject::Create("old");
    LoadNextScene();
    EXPECT_TRUE(PlainThing::IsInitialized());
    EXPECT_EQ(PlainThing::Instance().value, 5);
    EXPECT_FALSE(PlainThing::Instance().sceneObject);  // its scene object is gone
}
