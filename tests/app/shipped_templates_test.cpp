// Every shipped template (the prefabs, the level models and the placeholder models) builds with
// every member it holds read by the game's components. The scenes are held to the same by the
// tests that load them (WorldScenes, StartUpChain), which allow no warning at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/start_up.hpp"
#include "data/data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "world_fixture.hpp"

namespace {

class ShippedTemplates : public WorldFixture {};

TEST_F(ShippedTemplates, EveryMemberOfEveryTemplateIsRead) {
    StartUpGame();
    engine::RegisterEngineComponents();
    // Built under a switched-off holder, so nothing of them wakes.
    engine::GameObject& holder = engine::GameObject::Create("Templates");
    holder.SetActive(false);
    const std::filesystem::path root = data_test::ShippedResources();
    int built = 0;
    for (const char* folder : {"Prefabs", "Model", "Asset/Placeholders"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string path =
                entry.path().lexically_relative(root).replace_extension().generic_string();
            engine::Logger::ClearConsole();
            EXPECT_TRUE(engine::InstantiatePrefab(path, &holder.transform())) << path;
            EXPECT_FALSE(engine::Logger::ConsoleContains("unknown key", engine::LogLevel::Warning))
                << data_test::ConsoleText();
            ++built;
        }
    }
    EXPECT_GT(built, 200);
}

}  // namespace
