// An hour of each world opened at its top (every area, building and unit at its top level, every
// HUD feature open) with a scripted player taking every ad offer: the long run's paths (the ad
// queue, planes, pickups, boosts, the double-income clock, full venues at the top spawn rate) log
// no warning or error at all.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ad_taker.hpp"
#include "app/game_manager.hpp"
#include "app/start_up.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "framework/pref_keys.hpp"
#include "opened_world.hpp"
#include "ui/play_ui.hpp"
#include "world_fixture.hpp"

namespace {

class OpenedWorldHour : public WorldFixture, public ::testing::WithParamInterface<int> {
  protected:
    void OpenWorldAtItsTop(int world) {
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        engine::RegisterEngineComponents();
        StartUpGame();
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(world));
        prefs->SetInt(PrefKeys::World, world);
        prefs->SetInt(PrefKeys::NewbieGuide(world), 1);
        prefs->SetInt(PrefKeys::CrematoriumUnlock(world), 1);
        prefs->SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
        prefs->SetInt(PrefKeys::PortUnlock, 1);
        prefs->SetInt(PrefKeys::SceneStar(world), PrefKeys::SceneStarTop);
        bench::SaveStarRewardsClaimed(*prefs, world);
        DirecotEffectData::Init({});
        BuildingLevelData::InitUnitLevel(world);
        bench::SaveAllAtMaximum();
        DataCenter::Instance().Reset();
        ResetStatics();
    }
};

TEST_P(OpenedWorldHour, TakesEveryOfferAndLogsNothing) {
    OpenWorldAtItsTop(GetParam());
    engine.random().Seed(3);
    engine::Logger::SetConsoleCapacity(2'000'000);
    engine::Logger::ClearConsole();
    AdTaker taker;
    int asked = 0;
    bool opened = false;
    int played = 0;
    constexpr int kHourOfFrames = 36'000;  // at 0.1 s
    engine.scenes().LoadScene("StartScene");
    for (int frame = 0; frame < 60'000 && played < kHourOfFrames; ++frame) {
        clock.Advance(100);
        engine.StepFrame(0.1f);
        GameManager* game = GameManager::Existing();
        if (!game || game->gp != GamePhase::Play) continue;
        if (!opened && game->playUI) {
            game->playUI->OpenAllUI();
            opened = true;
        }
        ++played;
        asked += taker.TakeOffers();
    }
    ASSERT_EQ(played, kHourOfFrames);
    // Offers come every few minutes once their cool-downs pass: far more than a hundred an hour.
    EXPECT_GT(asked, 100);

    std::map<std::string, int> warnings;
    for (const engine::LogLine& line : engine::Logger::Console())
        if (line.level >= engine::LogLevel::Warning) ++warnings[line.text];
    for (const auto& [text, count] : warnings)
        ADD_FAILURE() << count << " x " << text;
}

INSTANTIATE_TEST_SUITE_P(EachWorld, OpenedWorldHour, ::testing::Values(1, 2, 3));

}  // namespace
