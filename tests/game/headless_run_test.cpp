#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.hpp"
#include "game/headless_run.hpp"

namespace game {
namespace {

TEST(HeadlessRunTest, TheSampleSceneIsTappedAndItsButtonClicked) {
    const auto dir = std::filesystem::temp_directory_path() / "funeral-idle-headless-test";
    std::filesystem::remove_all(dir);
    RunOptions options;
    options.seconds = 3;
    options.dataDir = dir;
    engine::Logger::ClearConsole();
    const RunSummary summary = RunHeadless(options);
    EXPECT_EQ(summary.taps, 1);
    EXPECT_EQ(summary.clicks, 1);
    EXPECT_TRUE(engine::Logger::ConsoleContains("tapped Kiosk"));
    EXPECT_TRUE(engine::Logger::ConsoleContains("clicked Button"));
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Error));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
