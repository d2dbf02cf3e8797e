/*
 * Builds scenes and prefabs from JSON text, resource files and registered builder functions, then
 * checks the resulting objects and the logged lines. The loader fills the components defined here
 * by field name through their Fields visitor, turns path strings into references, and only then
 * wakes them. Each test makes its own Engine, because loading and GameObject::Find take no engine
 * argument. The console is reached through static calls, so tests that search it empty it first.
 * Scenes requested by name change inside StepFrame, so those tests step frames before they look.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "temp_resources.hpp"

namespace engine {
namespace {

struct Seat : Component {
    float height = 0;
    Ref<Transform> spot;
    std::vector<Ref<GameObject>> neighbours;
    // Left out of Fields, so content cannot set it and a true value can come only from Awake.
    bool sawSpotOnAwake = false;
    template <class V>
    void Fields(V& v) {
        // The string is the key read from the component's JSON object, so renaming one breaks the
        // content used in these tests.
        v("height", height);
        v("spot", spot);
        v("neighbours", neighbours);
    }
    // Records the state at the moment of waking. Afterwards a test would find the reference set
    // even if it had been resolved too late.
    void Awake() override { sawSpotOnAwake = spot != nullptr; }
};

// Records holding references, in a list and in a map of the content.
struct Slot {
    Ref<Transform> at;
    template <class V>
    void Fields(V& v) {
        v("at", at);
    }
};
struct Row : Component {
    std::vector<Slot> slots;
    std::map<std::string, Slot> named;
    template <class V>
    void Fields(V& v) {
        // Slot has its own Fields, so the visitor goes on into each record and a message can name
        // a place such as Row.slots[1].
        v("slots", slots);
        v("named", named);
    }
};

struct SceneTest : ::testing::Test {
    void SetUp() override {
        ComponentRegistry::Register<Seat>("Seat");
        ComponentRegistry::Register<Row>("Row");
    }
};

// The references point up to Church, down to the seat's own child Spot and ahead to Road, which
// the content defines later. A loader that resolved each path while building would not find them
// all.
TEST_F(SceneTest, ContentBuildsObjectsAndResolvesReferencesBeforeAnythingWakes) {
    Engine e;
    const char* content = R"({"objects": [
        {"name": "Church", "position": {"x": 1, "y": 0, "z": 2}, "children": [
            {"name": "Pew", "layer": 10, "tag": "Seat",
             "components": [{"type": "Seat", "height": 0.5, "spot": "Church/Pew/Spot",
                             "neighbours": ["Church", null, "Road"]}],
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
    // World position: Church at (1, 0, 2), Pew with no offset of its own and Spot at (0, 0, 1) add
    // up to (1, 0, 3).
    EXPECT_EQ(seat->spot->position(), Vector3(1, 0, 3));
    ASSERT_EQ(seat->neighbours.size(), 3u);  // a null element keeps its empty slot
    EXPECT_EQ(seat->neighbours[0]->name(), "Church");
    EXPECT_EQ(seat->neighbours[1], nullptr);
    // Being inactive does not hide Road from path resolution.
    EXPECT_FALSE(seat->neighbours[2]->activeSelf());
}

// The list holds three records so that it may grow while it is read. Each reference must end up in
// the record's final place, not in one the vector has since moved.
TEST_F(SceneTest, ReferencesInsideListedRecordsResolveInPlace) {
    Engine e;
    ASSERT_TRUE(LoadSceneContent(R"({"objects": [
        {"name": "A"}, {"name": "B"}, {"name": "C"},
        {"name": "Pews", "components": [{"type": "Row",
            "slots": [{"at": "A"}, {"at": "B"}, {"at": "C"}], "named": {"first": {"at": "B"}}}]}
    ]})",
                                 "test"));
    const Row* row = GameObject::Find("Pews")->GetComponent<Row>();
    ASSERT_EQ(row->slots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(row->slots[i].at) << i;
        EXPECT_EQ(row->slots[i].at->gameObject().name(),
                  std::string(1, static_cast<char>('A' + i)));
    }
    ASSERT_TRUE(row->named.at("first").at);
    EXPECT_EQ(row->named.at("first").at->gameObject().name(), "B");
}

// The place in a message counts from zero: the Seat is the second component, so its bad path is
// reported at components[1].spot. Such errors cost only the part they name, and object A still
// exists. Text that is not JSON makes the whole load return false.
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

// A member the loader does not read is a warning naming its file, its object by the names from
// the file's root, and its component; comments ("//", at any level and among a map's entries) and
// the members the loader reads itself are not.
TEST_F(SceneTest, UnknownKeysAreWarningsWithTheirPlaceAndCommentsAreNot) {
    Engine e;
    TempResources res;
    // The prefab has mistakes of its own, to show that warnings name the file a key stands in
    // rather than the scene that uses the prefab.
    res.Write("Prefabs/Lamp", R"({"name": "Lamp", "//": "made by hand", "glow": 1,
        "children": [{"name": "Bulb", "components": [{"type": "Seat", "hieght": 2}]}]})");
    Logger::ClearConsole();
    // The misspelt keys are deliberate and return letter for letter in the expected warnings. The
    // instance renames the prefab's root to Porch, yet the prefab's warnings still say Lamp, the
    // name in its own file.
    ASSERT_TRUE(LoadSceneContent(R"({"//": "made by hand", "version": 2, "objects": [
        {"name": "Church", "tag": "Seat", "layer": 3, "active": true, "positon": {"x": 1},
         "rotation": {"x": 0, "y": 90, "z": 0}, "scale": {"x": 2, "y": 2, "z": 2}, "//": "nave",
         "children": [{"name": "Pew", "position": {"x": 0, "y": 0, "z": 1, "w": 0},
            "components": [
                {"type": "Seat", "//": "front row", "heigth": 0.5, "spot": "Church"},
                {"type": "Row", "slots": [{"at": "Church"}, {"at": "Church", "to": 1, "//": ""}],
                 "named": {"//": "by name", "first": {"at": "Church"}}}]}]},
        {"prefab": "Prefabs/Lamp", "name": "Porch", "position": {"x": 0, "y": 0, "z": 0}}
    ]})",
                                 "Scenes/Town"));
    std::vector<std::string> warnings;
    for (const LogLine& line : Logger::Console())
        if (line.level >= LogLevel::Warning) warnings.push_back(line.text);
    // The whole list is compared, so an extra warning or error fails the test as much as a missing
    // one. The order is that of the content, with the prefab's keys where its instance stands, at
    // the end.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "Content Scenes/Town: unknown key \"version\"",
                  "Content Scenes/Town: GameObject \"Church\": unknown key \"positon\"",
                  "Content Scenes/Town: GameObject \"Church/Pew\".position: unknown key \"w\"",
                  "Content Scenes/Town: GameObject \"Church/Pew\" component Seat: unknown key "
                  "\"heigth\"",
                  "Content Scenes/Town: GameObject \"Church/Pew\" component Row.slots[1]: "
                  "unknown key \"to\"",
                  "Content Prefabs/Lamp: GameObject \"Lamp\": unknown key \"glow\"",
                  "Content Prefabs/Lamp: GameObject \"Lamp/Bulb\" component Seat: unknown key "
                  "\"hieght\"",
              }));
    const Row* row = GameObject::Find("Church/Pew")->GetComponent<Row>();
    ASSERT_NE(row, nullptr);
    // The "//" among the map's entries must not become a Slot, so just "first" remains.
    EXPECT_EQ(row->named.size(), 1u);
    EXPECT_NE(GameObject::Find("Porch/Bulb"), nullptr);
}

TEST_F(SceneTest, PrefabsResolveTheirOwnReferencesAndKeepWhatAnInstanceDoesNotOverride) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("prefab-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "Prefabs");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "Prefabs" / "Car.json")
        << R"({"name": "Car", "rotation": {"x": 0, "y": 90, "z": 0},
        "components": [{"type": "Seat", "spot": "Wheel", "neighbours": ["."]}],
        "children": [{"name": "Wheel", "position": {"x": 0, "y": 0, "z": 2}}]})";
    fs::path previous = Resources::Root();
    Resources::SetRoot(root);
    {
        // The inner scope ends the engine before the resource root is put back and the folder is
        // deleted.
        Engine e;
        ASSERT_TRUE(LoadSceneContent(
            R"({"objects": [{"prefab": "Prefabs/Car", "name": "Car 1", "position": {"x": 5, "y": 0, "z": 0}}]})",
            "test"));
        GameObject* car = GameObject::Find("Car 1");
        ASSERT_NE(car, nullptr);
        // The instance gives a position but no rotation: the first replaces the prefab's value,
        // the second stays at the prefab's 90 degrees.
        EXPECT_EQ(car->transform().localPosition(), Vector3(5, 0, 0));
        EXPECT_NEAR(car->transform().localEulerAngles().y, 90.0f, 1e-3f);  // kept from the prefab
        Seat* seat = car->GetComponent<Seat>();
        ASSERT_NE(seat, nullptr);
        // Paths in a prefab start at its own root: "Wheel" is a child of the car, and "." is the
        // car itself. In scene content they start at the scene's root objects, as in
        // "Church/Pew/Spot".
        EXPECT_EQ(seat->spot.get(), car->transform().Find("Wheel"));
        ASSERT_EQ(seat->neighbours.size(), 1u);
        EXPECT_EQ(seat->neighbours[0].get(), car);
        EXPECT_TRUE(seat->sawSpotOnAwake);

        GameObject* second = InstantiatePrefab("Prefabs/Car");
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, car);
        // The second car must refer to its own wheel. Sharing references between instances would
        // give it the first car's.
        EXPECT_EQ(second->GetComponent<Seat>()->spot.get(), second->transform().Find("Wheel"));
        EXPECT_EQ(InstantiatePrefab("Prefabs/Missing"), nullptr);
    }
    Resources::SetRoot(previous);
    fs::remove_all(root);
}

// The first three entries are objects whose "type" is not a string, so the message points at
// .type. The fourth is the bare number 7, so it points at the component itself. The fifth is sound
// and must still be built.
TEST_F(SceneTest, ComponentsWithoutATypeNameAreReportedAndTheRestIsBuilt) {
    Engine e;
    Logger::ClearConsole();
    ASSERT_TRUE(LoadSceneContent(R"({"objects": [{"name": "A", "components": [
        {"type": 5}, {"type": ["Seat"]}, {"type": null}, 7, {"type": "Seat", "height": 2}]}]})",
                                 "typeless"));
    for (const char* error : {"objects[0].components[0].type: expected string, found number",
                              "objects[0].components[1].type: expected string, found array",
                              "objects[0].components[2].type: expected string, found null",
                              "objects[0].components[3]: expected object, found number"})
        EXPECT_TRUE(
            Logger::ConsoleContains(std::string("Content typeless: ") + error, LogLevel::Error))
            << error;
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->GetComponent<Seat>(), nullptr);
    EXPECT_FLOAT_EQ(a->GetComponent<Seat>()->height, 2.0f);
}

// The names of an object's descendants, depth first.
std::vector<std::string> Descendants(const GameObject& go) {
    std::vector<std::string> names;
    for (int i = 0; i < go.transform().childCount(); ++i) {
        const GameObject& child = go.transform().GetChild(i)->gameObject();
        names.push_back(child.name());
        // The returned vector lives until the loop ends, and the non-const reference lets its
        // strings be moved out. For A holding B holding B1 the result is B, B1.
        for (std::string& n : Descendants(child))
            names.push_back(std::move(n));
    }
    return names;
}

TEST_F(SceneTest, APrefabThatIncludesItselfIsCutWhereTheLoopCloses) {
    // Declared outside the loop, so the files outlast the engines that the cases create.
    TempResources res;
    res.Write("Prefabs/Self", R"({"name": "Self", "children": [{"prefab": "Prefabs/Self"}]})");
    res.Write("Prefabs/A", R"({"name": "A", "children": [{"prefab": "Prefabs/B"}]})");
    res.Write("Prefabs/B", R"({"name": "B", "children": [{"name": "B1", "children": [
        {"prefab": "Prefabs/A"}]}]})");
    res.Write("Prefabs/Leaf", R"({"name": "Leaf"})");
    res.Write("Prefabs/Pair", R"({"name": "Pair", "children": [
        {"prefab": "Prefabs/Leaf"}, {"prefab": "Prefabs/Leaf", "children": [
            {"prefab": "Prefabs/Leaf"}]}]})");
    struct Case {
        const char* prefab;
        std::vector<std::string> descendants;
        const char* error;  // nullptr: none
    };
    // Loading A builds A, B and B1, then meets Prefabs/A again and stops, leaving B and B1 below
    // the root. Starting from B, the same loop closes one file later and leaves B1 and A. In Pair
    // a Leaf hangs below another Leaf, but Pair's file puts it there, not Leaf's, so nothing is
    // cut and all three are built.
    const Case cases[] = {
        {"Prefabs/Self", {}, "Prefabs/Self includes itself (Prefabs/Self -> Prefabs/Self)"},
        {"Prefabs/A",
         {"B", "B1"},
         "Prefabs/A includes itself (Prefabs/A -> Prefabs/B -> Prefabs/A)"},
        {"Prefabs/B",
         {"B1", "A"},
         "Prefabs/B includes itself (Prefabs/B -> Prefabs/A -> Prefabs/B)"},
        {"Prefabs/Pair", {"Leaf", "Leaf", "Leaf"}, nullptr},  // used twice is no loop
    };
    for (const Case& c : cases) {
        Engine e;
        Logger::ClearConsole();
        GameObject* go = InstantiatePrefab(c.prefab);
        ASSERT_NE(go, nullptr) << c.prefab;
        EXPECT_EQ(Descendants(*go), c.descendants) << c.prefab;
        // The error is logged under the content the load began with, even where the closing
        // reference stands in another file: for A that reference is in Prefabs/B. The scene load
        // below is likewise reported under "looped".
        if (c.error)
            EXPECT_TRUE(Logger::ConsoleContains(std::string("Content ") + c.prefab + ": ",
                                                LogLevel::Error) &&
                        Logger::ConsoleContains(c.error, LogLevel::Error))
                << c.prefab;
        else
            EXPECT_FALSE(Logger::ConsoleContains("includes itself")) << c.prefab;
    }
    Engine e;
    Logger::ClearConsole();
    ASSERT_TRUE(LoadSceneContent(R"({"objects": [{"prefab": "Prefabs/A"}]})", "looped"));
    EXPECT_TRUE(Logger::ConsoleContains("Content looped: ", LogLevel::Error));
    EXPECT_TRUE(Logger::ConsoleContains(
        "Prefabs/A includes itself (Prefabs/A -> Prefabs/B -> Prefabs/A)", LogLevel::Error));
    ASSERT_NE(GameObject::Find("A/B/B1"), nullptr);
}

// Each level adds one object and one children array, so the text nests twice as deep as the
// objects do. The load still succeeds: what lies within the limit is built, and the rest is
// dropped with a single error instead of one per level.
TEST_F(SceneTest, NestingDeeperThanTheLimitIsSkippedWithOneError) {
    // Far deeper than any stack could follow one frame per level.
    constexpr int kLevels = 100000;
    std::string content = R"({"objects": [)";
    for (int i = 0; i < kLevels; ++i)
        content += R"({"name": "n", "children": [)";
    for (int i = 0; i < kLevels; ++i)
        content += "]}";
    content += "]}";
    Engine e;
    Logger::ClearConsole();
    ASSERT_TRUE(LoadSceneContent(content, "deep"));
    int errors = 0;
    // rfind with position 0 tests for a prefix, as it can match nowhere but at the start.
    for (const LogLine& line : Logger::Console())
        if (line.text.rfind("Content deep: ", 0) == 0) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Logger::ConsoleContains(
        "nested more than " + std::to_string(kMaxObjectDepth) + " levels deep", LogLevel::Error));
    int depth = 0;
    // Follows first children in a loop instead of recursing. The root counts as level one, so the
    // chain holds exactly kMaxObjectDepth objects.
    for (const Transform* t = &GameObject::Find("n")->transform(); t;
         t = t->childCount() > 0 ? t->GetChild(0) : nullptr)
        ++depth;
    EXPECT_EQ(depth, kMaxObjectDepth);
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
    // A Ref compares equal to nullptr once its object is destroyed, so it can be checked after the
    // unload, where a raw pointer would dangle.
    Ref<GameObject> venue1(GameObject::Find("Venue1"));
    ASSERT_FALSE(venue1 == nullptr);

    auto op = e.scenes().LoadSceneAsync("World2");
    // Set before the first frame, or the load could finish at once. While it is false the load
    // waits at 0.9, is not done and leaves World1 in place, however many frames pass.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i)
        e.StepFrame(0.0f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(venue1 == nullptr);
    op->allowSceneActivation = true;
    // One frame is enough to activate the waiting scene: World1's objects go, World2's appear and
    // the operation is done.
    e.StepFrame(0.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(venue1 == nullptr);
    EXPECT_NE(GameObject::Find("Venue2"), nullptr);
    EXPECT_NE(GameObject::Find("Loading"), nullptr);
    EXPECT_EQ(e.scenes().GetActiveScene().name(), "World2");
    EXPECT_EQ(loaded, (std::vector<std::string>{"World1", "World2"}));
}

// A load that finds no scene, or content that does not read or holds no objects, is told to the
// listeners with the scene's name and the file; content that reads loads as before.
TEST_F(SceneTest, ScenesThatDoNotLoadAreToldWithTheirFile) {
    TempResources resources;
    resources.Write("Scenes/Good", R"({"objects": [{"name": "A"}]})");
    resources.Write("Scenes/Garbage", "{\"objects\": [");
    resources.Write("Scenes/Empty", "{}");
    Engine e;
    std::vector<std::string> failed;
    e.scenes().sceneLoadFailed.push_back([&](const std::string& scene, const std::string& reason) {
        failed.push_back(scene + ": " + reason);
    });
    struct Case {
        const char* scene;
        bool async;
        const char* told;  // in the reason; nullptr: the scene loads
    };
    // No builder is registered for these names, so each is looked up as the resource "Scenes/"
    // plus the name. Failures differ in stage: text that does not parse, JSON without the needed
    // array, and no file at all, the last through both ways of loading.
    const Case cases[] = {
        {"Good", false, nullptr},
        {"Garbage", false, "Scenes/Garbage: JSON parse error"},
        {"Empty", true, "Scenes/Empty: the content has no \"objects\" array"},
        {"Missing", false, "resource Scenes/Missing"},
        {"Missing", true, "resource Scenes/Missing"},
    };
    for (const Case& c : cases) {
        failed.clear();
        if (c.async)
            e.scenes().LoadSceneAsync(c.scene);
        else
            e.scenes().LoadScene(c.scene);
        // Several frames give the asynchronous loads time to finish too. They also show that a
        // failure is told once, not again on each frame.
        for (int i = 0; i < 4; ++i)
            e.StepFrame(0.0f);
        if (!c.told) {
            EXPECT_TRUE(failed.empty()) << c.scene;
            EXPECT_NE(GameObject::Find("A"), nullptr);
            continue;
        }
        ASSERT_EQ(failed.size(), 1u) << c.scene;
        EXPECT_EQ(failed[0].rfind(std::string(c.scene) + ": ", 0), 0u) << failed[0];
        EXPECT_NE(failed[0].find(c.told), std::string::npos) << failed[0];
    }
}

struct UnloadHook : Component {
    std::function<void()> onDestroy;
    void OnDestroy() override {
        // Calling an empty std::function throws, so a hook that was never set is skipped.
        if (onDestroy) onDestroy();
    }
};

struct UpdateCounter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// World1's hook changes the object tree in the middle of the unload, when one scene is going and
// the next is not yet built. Each of its three actions must settle in a different scene: the new
// one, the old one and the persistent one.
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
    // Builds nothing, so whatever exists after the switch was left by World1 or its hook.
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
    // Farewell was made during the unload at the end of the previous frame, so the step above is
    // the first to update it.
    EXPECT_EQ(farewell->GetComponent<UpdateCounter>()->updates, 1);
    Destroy(farewell.get());
    e.StepFrame(0.0f);
    EXPECT_TRUE(farewell == nullptr);
    // A count of one also shows that the venue and its sign were not merely hidden from Find.
    EXPECT_EQ(e.ObjectCount(), 1u);  // the hearse
}

}  // namespace
}  // namespace engine
