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
    EXPECT_EQ(sign.material, (Material{"Glow", Color(0, 1, 0.5f, 1), "Tex/Arrow"}));
    const Material& plain = GameObject::Find("Plain")->GetComponent<MeshRenderer>()->material;
    EXPECT_EQ(plain, (Material{"Dull", Color::White(), ""}));
    EXPECT_EQ(GameObject::Find("Named")->GetComponent<MeshRenderer>()->material, plain);

    MeshRenderer& copy = *Instantiate(sign.gameObject()).GetComponent<MeshRenderer>();
    copy.material = plain;
    EXPECT_EQ(sign.material.name, "Glow");
    EXPECT_EQ(copy.material.name, "Dull");
}

}  // namespace
}  // namespace engine
