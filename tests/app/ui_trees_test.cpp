// The interface's trees (resources/Prefabs/UI): each builds cleanly with the game's components,
// and holds every path the code looks up in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/start_up.hpp"
#include "data/data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "world_fixture.hpp"

namespace {

class UiTrees : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StartUpGame();
        engine::RegisterEngineComponents();
        engine::Logger::ClearConsole();
    }
};

TEST_F(UiTrees, EveryTreeBuildsWithoutAWarning) {
    const std::filesystem::path folder = engine::Resources::Root() / "Prefabs/UI";
    std::vector<std::string> trees;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") trees.push_back(entry.path().stem().string());
    ASSERT_FALSE(trees.empty());
    for (const std::string& tree : trees) {
        SCOPED_TRACE(tree);
        engine::Logger::ClearConsole();
        engine::GameObject* root = engine::InstantiatePrefab("Prefabs/UI/" + tree);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->name(), tree);
        EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning))
            << data_test::ConsoleText();
    }
}

// The paths below a tree's root that the code finds objects by.
TEST_F(UiTrees, ThePathsTheCodeLooksUpAreThere) {
    struct Lookup {
        const char* tree;
        std::vector<std::string> paths;
    };
    const Lookup lookups[] = {
        // BuildUnlockPanel's parts, by their paths from the dialog.
        {"PlayCanvas",
         {"BuildUnlockPanel/CloseButton", "BuildUnlockPanel/UnlockButton",
          "BuildUnlockPanel/CompletButton", "BuildUnlockPanel/TopText",
          "BuildUnlockPanel/Bg/ExplainTextBg/ExplainText", "BuildUnlockPanel/Bg/BuildBg",
          "BuildUnlockPanel/NeedImage", "BuildUnlockPanel/NeedImage/MoneyText",
          "BuildUnlockPanel/NeedImage/UnlockingBg", "BuildUnlockPanel/SkipButton",
          "BuildUnlockPanel/SkipButton/Text", "BuildUnlockPanel/NeedStar",
          "BuildUnlockPanel/NeedStar/StarText"}},
        // The pickup pop-ups' texts, found under their windows.
        {"PlayCanvas",
         {"Ads_Coin/Window/AdsBg/title/Text", "Ads_Coin/Window/AdsBg/explain/Text",
          "Ads_Diamonds/Window/AdsBg/title/Text", "Ads_Diamonds/Window/AdsBg/explain/Text",
          "Ads_Money/Window/AdsBg/title/Text", "Ads_Money/Window/AdsBg/explain/Text"}},
        // The world-space canvas's templates: a bar's fill is its second child, a board's parts
        // are under the first button of its content, a bubble's picture is "content".
        {"SceneBar", {"Bg", "Fill"}},
        {"TimeBulletinBoard",
         {"Content/ResetButton/TimeText", "Content/ResetButton/Reset",
          "Content/ResetButton/Diamonds/CostText", "Content/ResetButton/AdImage",
          "Content/ResetButton/Tickets", "Content/ResetButton/Free",
          "Content/ResetButton/ShowAdImageButton"}},
        {"EmojiFrame", {"content"}},
    };
    for (const Lookup& lookup : lookups) {
        engine::GameObject* root =
            engine::InstantiatePrefab(std::string("Prefabs/UI/") + lookup.tree);
        ASSERT_TRUE(root) << lookup.tree;
        for (const std::string& path : lookup.paths)
            EXPECT_TRUE(root->transform().Find(path)) << lookup.tree << "/" << path;
    }
}

}  // namespace
