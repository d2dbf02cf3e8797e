#include <gtest/gtest.h>

#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "engine/scene_loader.hpp"

namespace engine {
namespace {

const Mesh kGrave{"Grave", 2};

// Content gives a mesh as its record or as a name alone; anything else is an error naming the
// field, and the mesh keeps its default.
TEST(MeshTest, ContentGivesMeshesToFiltersAndSkinnedRenderers) {
    Engine engine;
    RegisterEngineComponents();
    Logger::ClearConsole();
    ASSERT_TRUE(LoadSceneContent(R"({"objects": [
        {"name": "Fence", "components": [{"type": "MeshFilter", "mesh": "Fence_2"},
                                         {"type": "MeshRenderer"}]},
        {"name": "Grave", "components": [{"type": "SkinnedMeshRenderer", "material": "Soil",
            "sharedMesh": {"name": "Grave", "blendShapeCount": 2}}]},
        {"name": "Bad", "components": [{"type": "MeshFilter", "mesh": 5}]}
    ]})",
                                 "test"));

    EXPECT_EQ(GameObject::Find("Fence")->GetComponent<MeshFilter>()->mesh, (Mesh{"Fence_2", 0}));
    const auto& grave = *GameObject::Find("Grave")->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(grave.sharedMesh, kGrave);
    EXPECT_EQ(grave.material().name, "Soil");
    EXPECT_EQ(GameObject::Find("Grave")->GetComponent<Renderer>(), &grave);
    EXPECT_EQ(GameObject::Find("Bad")->GetComponent<MeshFilter>()->mesh, Mesh{});
    EXPECT_TRUE(Logger::ConsoleContains("objects[2].components[0].mesh", LogLevel::Error));
}

// Weights are read and written by index within the mesh's shapes; an index outside them logs a
// line naming the object and the index and changes nothing.
TEST(MeshTest, BlendShapeWeightsByIndexWithinTheMesh) {
    Engine engine;
    auto& grave = GameObject::Create("Grave_3").AddComponent<SkinnedMeshRenderer>();
    grave.sharedMesh = kGrave;
    grave.SetBlendShapeWeight(0, 100);
    grave.SetBlendShapeWeight(1, 40);

    struct Case {
        int index;
        float weight;
        float expected;  // the weight read back at the index
        bool logged;
    };
    const Case cases[] = {
        {1, 60, 60, false},
        {0, 0, 0, false},
        {2, 50, 0, true},
        {-1, 50, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Logger::ClearConsole();
        grave.SetBlendShapeWeight(c.index, c.weight);
        EXPECT_EQ(grave.GetBlendShapeWeight(c.index), c.expected);
        EXPECT_EQ(Logger::ConsoleContains("Grave_3: no blend shape " + std::to_string(c.index),
                                          LogLevel::Warning),
                  c.logged);
    }
    EXPECT_EQ(grave.GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(grave.GetBlendShapeWeight(1), 60.0f);
}

// A different mesh starts with every weight at 0, and only its own shapes can be set; giving the
// same mesh again keeps the weights.
TEST(MeshTest, SwappingTheMeshResetsItsWeights) {
    Engine engine;
    auto& grave = GameObject::Create("Grave").AddComponent<SkinnedMeshRenderer>();
    grave.sharedMesh = kGrave;
    grave.SetBlendShapeWeight(1, 100);
    grave.sharedMesh = kGrave;
    EXPECT_EQ(grave.GetBlendShapeWeight(1), 100.0f);

    grave.sharedMesh = Mesh{"Closed", 1};
    EXPECT_EQ(grave.GetBlendShapeWeight(0), 0.0f);
    Logger::ClearConsole();
    grave.SetBlendShapeWeight(1, 30);
    EXPECT_TRUE(Logger::ConsoleContains("no blend shape 1", LogLevel::Warning));
    grave.SetBlendShapeWeight(0, 70);
    EXPECT_EQ(grave.GetBlendShapeWeight(0), 70.0f);

    grave.sharedMesh = Mesh{"Open", 2};
    EXPECT_EQ(grave.GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(grave.GetBlendShapeWeight(1), 0.0f);
}

// A clone draws what its original draws, then bends and swaps apart from it.
TEST(MeshTest, ACloneCopiesMeshMaterialsAndWeights) {
    Engine engine;
    GameObject& original = GameObject::Create("Grave");
    auto& grave = original.AddComponent<SkinnedMeshRenderer>();
    grave.sharedMesh = kGrave;
    grave.materials = {Material{.name = "Soil"}, Material{.name = "Stone"}};
    grave.SetBlendShapeWeight(0, 100);
    original.AddComponent<MeshFilter>().mesh = Mesh{"Fence_1"};

    GameObject& clone = Instantiate(original);
    auto& copy = *clone.GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(copy.sharedMesh, kGrave);
    EXPECT_EQ(copy.materials, grave.materials);
    EXPECT_EQ(copy.GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(clone.GetComponent<MeshFilter>()->mesh, Mesh{"Fence_1"});

    copy.SetBlendShapeWeight(0, 0);
    copy.material().name = "Dug";
    EXPECT_EQ(grave.GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(grave.material().name, "Soil");
}

}  // namespace
}  // namespace engine
