#include <gtest/gtest.h>

#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "engine/scene_loader.hpp"

namespace engine {
namespace {

// Content gives a renderer its material record or a material's name; a member it leaves out keeps
// its default, and a copied object holds its own material, so swapping one leaves the other as it
// was.
TEST(RendererMaterialTest, ContentSetsTheRecordAndCopiesOwnTheirMaterial) {
    Engine engine;
    RegisterEngineComponents();
    Logger::ClearConsole();
    ASSERT_TRUE(LoadSceneContent(R"({"objects": [
        {"name": "Sign", "components": [{"type": "MeshRenderer", "material":
            {"name": "Glow", "color": {"r": 0, "b": 0.5}, "texture": "Tex/Arrow"}}]},
        {"name": "Plain", "components": [{"type": "MeshRenderer", "material": {"name": "Dull"}}]},
        {"name": "Named", "components": [{"type": "MeshRenderer", "material": "Dull"}]}
    ]})",
                                 "test"));
    EXPECT_FALSE(Logger::ConsoleContains("", LogLevel::Warning));

    MeshRenderer& sign = *GameObject::Find("Sign")->GetComponent<MeshRenderer>();
    EXPECT_EQ(sign.material(),
              (Material{.name = "Glow", .color = Color(0, 1, 0.5f, 1), .texture = "Tex/Arrow"}));
    const Material& plain = GameObject::Find("Plain")->GetComponent<MeshRenderer>()->material();
    EXPECT_EQ(plain, (Material{.name = "Dull"}));
    EXPECT_EQ(GameObject::Find("Named")->GetComponent<MeshRenderer>()->material(), plain);

    MeshRenderer& copy = *Instantiate(sign.gameObject()).GetComponent<MeshRenderer>();
    copy.material() = plain;
    EXPECT_EQ(sign.material().name, "Glow");
    EXPECT_EQ(copy.material().name, "Dull");
}

// Content gives the whole list as "materials" and the first one as "material"; named properties
// come as maps by kind. The list is never empty, and a clone holds its own copy of every material.
TEST(RendererMaterialTest, ContentGivesMaterialListsWithNamedProperties) {
    Engine engine;
    RegisterEngineComponents();
    Logger::ClearConsole();
    ASSERT_TRUE(LoadSceneContent(R"({"objects": [
        {"name": "Grass", "components": [{"type": "MeshRenderer", "materials": [
            {"name": "Turf", "textures": {"_DiffuseTex": "Tex/Grass_1"},
             "colors": {"_Tint": {"r": 0.5, "a": 0.25}}, "floats": {"_Gloss": 0.75}},
            "Soil"]}]},
        {"name": "Empty", "components": [{"type": "MeshRenderer", "materials": []}]},
        {"name": "Both", "components": [{"type": "MeshRenderer",
            "materials": ["A", "B"], "material": "First"}]}
    ]})",
                                 "test"));
    EXPECT_FALSE(Logger::ConsoleContains("", LogLevel::Warning));

    auto materialsOf = [](const char* name) {
        return GameObject::Find(name)->GetComponent<MeshRenderer>()->materials;
    };
    Material turf{.name = "Turf"};
    turf.SetTexture("_DiffuseTex", "Tex/Grass_1");
    turf.SetColor("_Tint", Color(0.5f, 1, 1, 0.25f));
    turf.SetFloat("_Gloss", 0.75f);
    EXPECT_EQ(materialsOf("Grass"), (std::vector<Material>{turf, Material{.name = "Soil"}}));
    EXPECT_EQ(materialsOf("Empty"), std::vector<Material>(1));
    EXPECT_EQ(materialsOf("Both"),
              (std::vector<Material>{Material{.name = "First"}, Material{.name = "B"}}));

    MeshRenderer& grass = *GameObject::Find("Grass")->GetComponent<MeshRenderer>();
    MeshRenderer& copy = *Instantiate(grass.gameObject()).GetComponent<MeshRenderer>();
    EXPECT_EQ(copy.materials, grass.materials);
    copy.material().SetTexture("_DiffuseTex", "Tex/Grass_2");
    EXPECT_EQ(grass.material().GetTexture("_DiffuseTex"), "Tex/Grass_1");
}

// A list that game code empties reads as one default material rather than past its end.
TEST(RendererMaterialTest, AnEmptiedListReadsAsOneDefaultMaterial) {
    Engine engine;
    MeshRenderer& renderer = GameObject::Create("r").AddComponent<MeshRenderer>();
    renderer.materials.clear();
    const MeshRenderer& constant = renderer;
    EXPECT_EQ(constant.material(), Material{});
    renderer.material().name = "Set";
    EXPECT_EQ(renderer.materials, (std::vector<Material>{Material{.name = "Set"}}));
}

// Reading an absent property gives the kind's default, a property of one kind does not answer
// for another, and equality sees every property.
TEST(RendererMaterialTest, NamedPropertiesKeepTheirKindAndDefaults) {
    Material m{.name = "M"};
    EXPECT_EQ(m.GetColor("_Tint"), Color::White());
    EXPECT_EQ(m.GetTexture("_DiffuseTex"), "");
    EXPECT_EQ(m.GetFloat("_Gloss"), 0.0f);
    EXPECT_FALSE(m.HasProperty("_Gloss"));

    m.SetFloat("_Gloss", 2.0f);
    m.SetFloat("_Gloss", 3.0f);
    EXPECT_EQ(m.GetFloat("_Gloss"), 3.0f);
    EXPECT_TRUE(m.HasProperty("_Gloss"));
    EXPECT_EQ(m.GetColor("_Gloss"), Color::White());
    EXPECT_EQ(m.GetTexture("_Gloss"), "");

    Material other{.name = "M"};
    EXPECT_NE(m, other);
    other.SetFloat("_Gloss", 3.0f);
    EXPECT_EQ(m, other);
    other.SetTexture("_Gloss", "Tex/X");
    EXPECT_NE(m, other);
}

}  // namespace
}  // namespace engine
