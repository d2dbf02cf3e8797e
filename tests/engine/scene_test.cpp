#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"

namespace engine {
namespace {

struct Seat : Component {
    float height = 0;
    Ref<Transform> spot;
    std::vector<Ref<GameObject>> neighbours;
    bool sawSpotOnAwake = false;
    template <class V>
    void Fields(V& v) {
        v("height", height);
        v("spot", spot);
        v("neighbours", neighbours);
    }
    void Awake() override { sawSpotOnAwake = spot != nullptr; }
};

struct SceneTest : ::testing::Test {
    void SetUp() override { ComponentRegistry::Register<Seat>("Seat"); }
};

TEST_F(SceneTest, ContentBuildsObjectsAndResolvesReferencesBeforeAnythingWakes) {
    Engine e;
    const char* content = R"({"objects": [
        {"name": "Church", "position": {"x": 1, "y": 0, "z": 2}, "children": [
            {"name": "Pew", "layer": 10, "tag": "Seat",
             "components": [{"type": "Seat", "height": 0.5, "spot": "Church/Pew/Spot",
                             "neighbours": ["Church", "Road"]}],
             "children": [{"name": "Spot", "position": {"x": 0, "y": 0, "z": 1}}]}]},
        {"name": "Road", "active": false}
    ]})";
    ASSERT_TRUE(LoadSceneContent(content, "test"));
    GameObject* pew = GameObject::Find("Church/Pew");
    ASSERT_NE(pew, nullptr);
    EXPECT_EQ(pew->layer(), 10);
    EXPECT_TRUE(pew->CompareTag("Seat"));
    Seat* seat = pew->GetComponent<Seat>();
    ASSERT_NE(seat, nullptr);
    EXPECT_FLOAT_EQ(seat->height, 0.5f);
    EXPECT_TRUE(seat->sawSpotOnAwake);
    EXPECT_EQ(seat->spot->position(), Vector3(1, 0, 3));
    ASSERT_EQ(seat->neighbours.size(), 2u);
    EXPECT_EQ(seat->neighbours[0]->name(), "Church");
    EXPECT_FALSE(seat->neighbours[1]->activeSelf());
}

TEST_F(SceneTest, ContentErrorsAreLoggedWithTheirPlace) {
    Engine e;
    Logger::ClearConsole();
    LoadSceneContent(
        R"({"objects": [{"name": "A", "components": [{"type": "Nope"}, {"type": "Seat", "spot": "Missing"}]}]})",
        "broken");
    EXPECT_TRUE(Logger::ConsoleContains("objects[0].components[0]: unknown component type \"Nope\"",
                                        LogLevel::Error));
    EXPECT_TRUE(Logger::ConsoleContains("objects[0].components[1].spot: no object at \"Missing\"",
                                        LogLevel::Error));
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_FALSE(LoadSceneContent("{not json", "garbage"));
}

TEST_F(SceneTest, PrefabsResolveTheirOwnReferencesAndKeepWhatAnInstanceDoesNotOverride) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("prefab-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs" / "Car.json")
        << R"({"name": "Car", "rotation": {"x": 0, "y": 90, "z": 0},
        "components": [{"type": "Seat", "spot": "Wheel", "neighbours": ["."]}],
        "children": [{"name": "Wheel", "position": {"x": 0, "y": 0, "z": 2}}]})";
    fs::path previous = Resources::Root();
    Resources::SetRoot(root);
    {
        Engine e;
        ASSERT_TRUE(LoadSceneContent(
            R"({"objects": [{"prefab": "Prefabs/Car", "name": "Car 1", "position": {"x": 5, "y": 0, "z": 0}}]})",
            "test"));
        GameObject* car = GameObject::Find("Car 1");
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->transform().localPosition(), Vector3(5, 0, 0));
        EXPECT_NEAR(car->transform().localEulerAngles().y, 90.0f, 1e-3f);  // kept from the prefab
        Seat* seat = car->GetComponent<Seat>();
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->spot.get(), car->transform().Find("Wheel"));
        ASSERT_EQ(seat->neighbours.size(), 1u);
        EXPECT_EQ(seat->neighbours[0].get(), car);
        EXPECT_TRUE(seat->sawSpotOnAwake);

        GameObject* second = InstantiatePrefab("Prefabs/Car");
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, car);
        EXPECT_EQ(second->GetComponent<Seat>()->spot.get(), second->transform().Find("Wheel"));
        EXPECT_EQ(InstantiatePrefab("Prefabs/Missing"), nullptr);
    }
    Resources::SetRoot(previous);
    fs::remove_all(root);
}

TEST_F(SceneTest, LoadingReplacesTheSceneButKeepsPersistentObjects) {
    Engine e;
    e.scenes().RegisterBuilder("World1", [](Scene&) { GameObject::Create("Venue1"); });
    e.scenes().RegisterBuilder("World2", [](Scene&) { GameObject::Create("Venue2"); });
    std::vector<std::string> loaded;
    e.scenes().sceneLoaded.push_back([&](Scene& s) { loaded.push_back(s.name()); });

    GameObject& loading = GameObject::Create("Loading");
    e.scenes().DontDestroyOnLoad(loading);
    e.scenes().LoadScene("World1");
    EXPECT_EQ(GameObject::Find("Venue1"), nullptr);  // the load happens at the end of the frame
    e.StepFrame(0.0f);
    Ref<GameObject> venue1(GameObject::Find("Venue1"));
    ASSERT_FALSE(venue1 == nullptr);

    auto op = e.scenes().LoadSceneAsync("World2");
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i)
        e.StepFrame(0.0f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(venue1 == nullptr);
    op->allowSceneActivation = true;
    e.StepFrame(0.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(venue1 == nullptr);
    EXPECT_NE(GameObject::Find("Venue2"), nullptr);
    EXPECT_NE(GameObject::Find("Loading"), nullptr);
    EXPECT_EQ(e.scenes().GetActiveScene().name(), "World2");
    EXPECT_EQ(loaded, (std::vector<std::string>{"World1", "World2"}));
}

struct UnloadHook : Component {
    std::function<void()> onDestroy;
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

struct UpdateCounter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(SceneTest, WhatOnDestroyLeavesBehindAtAnUnloadBelongsToTheRightScene) {
    Engine e;
    e.scenes().RegisterBuilder("World1", [](Scene&) {
        GameObject& venue = GameObject::Create("Venue1");
        GameObject& sign = GameObject::Create("Sign", &venue.transform());
        GameObject& hearse = GameObject::Create("Hearse");
        venue.AddComponent<UnloadHook>().onDestroy = [&sign, &hearse] {
            // Made while the world unloads: it goes to the world being loaded.
            GameObject::Create("Farewell").AddComponent<UpdateCounter>();
            // Moved to the root of the world being unloaded: it goes with that world.
            sign.transform().SetParent(nullptr);
            // Kept while the world unloads: it stays.
            Engine::Current().scenes().DontDestroyOnLoad(hearse);
        };
    });
    e.scenes().RegisterBuilder("World2", [](Scene&) {});
    e.scenes().LoadScene("World1");
    e.StepFrame(0.0f);
    Ref<GameObject> sign(GameObject::Find("Venue1/Sign"));
    ASSERT_FALSE(sign == nullptr);

    e.scenes().LoadScene("World2");
    e.StepFrame(0.0f);
    EXPECT_TRUE(sign == nullptr);
    Ref<GameObject> farewell(GameObject::Find("Farewell"));
    ASSERT_FALSE(farewell == nullptr);
    EXPECT_EQ(farewell->scene(), &e.scenes().GetActiveScene());
    EXPECT_EQ(e.scenes().GetActiveScene().name(), "World2");
    GameObject* hearse = GameObject::Find("Hearse");
    ASSERT_NE(hearse, nullptr);
    EXPECT_EQ(hearse->scene(), &e.scenes().PersistentScene());
    e.StepFrame(0.0f);
    EXPECT_EQ(farewell->GetComponent<UpdateCounter>()->updates, 1);
    Destroy(farewell.get());
    e.StepFrame(0.0f);
    EXPECT_TRUE(farewell == nullptr);
    EXPECT_EQ(e.ObjectCount(), 1u);  // the hearse
}

}  // namespace
}  // namespace engine
