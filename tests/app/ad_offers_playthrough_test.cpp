// Ten minutes of a new player's world 1 with every HUD feature open, played twice on one seed by
// the greedy player: once declining every ad offer, once with the scripted player taking every
// offer that shows. The offers' rewards and boosts show in the run's income.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "ad_taker.hpp"
#include "app/game_manager.hpp"
#include "app/run_report.hpp"
#include "app/start_up.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "framework/g.hpp"
#include "framework/resources_channel.hpp"
#include "game/ads_ctrl.hpp"
#include "greedy_player.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"
#include "venues/visit_tally.hpp"
#include "world_fixture.hpp"

namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr int kFramesPerShopping = 50;
constexpr double kPlaySeconds = 600;
const std::int64_t kStart = LocalToUtc("Europe/Berlin", 2025, 6, 10, 12, 0);

struct Outcome {
    double customerIncome = 0;  // the services and the collected tips
    std::map<std::string, double> moneyByChannel;
    int adsAsked = 0;
    double doubledSeconds = 0;       // game time with double income running
    std::set<std::string> warnings;  // the texts of the warnings and errors logged
};

class AdOffersPlaythrough : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameGAEvent::Clear();
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        engine::RegisterEngineComponents();
        StartUpGame();
    }
    void TearDown() override {
        GameGAEvent::Clear();
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }

    // A new player's game from the start scene on a fresh save, the clock and the random source
    // as at the start of the test.
    Outcome Play(bool takeOffers) {
        prefs->DeleteAll();
        ResetStatics();
        GameGAEvent::Clear();
        VisitTally::Clear();
        clock.Set(kStart);
        engine.random().Seed(3);
        Outcome outcome;
        GreedyPlayer player;
        AdTaker taker;
        engine::Logger::SetConsoleCapacity(1'000'000);
        engine::Logger::ClearConsole();
        engine.scenes().LoadScene("StartScene");
        std::optional<long long> startFrame;
        for (long long frame = 0; frame < 20'000; ++frame) {
            clock.Advance(static_cast<std::int64_t>(kFrameSeconds * 1000));
            engine.StepFrame(kFrameSeconds);
            GameManager* game = GameManager::Existing();
            if (!game || game->gp != GamePhase::Play) continue;
            PlayUI* hud = game->playUI.get();
            if (!startFrame) {
                startFrame = frame;
                if (hud) hud->OpenAllUI();
            }
            const long long frames = frame - *startFrame;
            if (frames * kFrameSeconds >= kPlaySeconds) break;
            if (frames % kFramesPerShopping == 0) player.StartRound(*game);
            player.Step(*game);
            if (takeOffers) outcome.adsAsked += taker.TakeOffers();
            if (hud && hud->adsCtrl && hud->adsCtrl->IsADSDouble)
                outcome.doubledSeconds += kFrameSeconds;
        }
        RunReport report;
        AddIncome(report, GameGAEvent::Totals("Earn", G::MONEY));
        AddVisits(report, VisitTally::Counts());
        outcome.customerIncome = static_cast<double>(report.incomeByVenue[ResourcesChannel::Vault]);
        for (const auto& [venue, served] : report.servedByVenue)
            outcome.customerIncome += static_cast<double>(report.incomeByVenue[venue]);
        for (const auto& [channel, tally] : GameGAEvent::Totals("Earn", G::MONEY))
            outcome.moneyByChannel[channel] += tally.amount;
        for (const engine::LogLine& line : engine::Logger::Console())
            if (line.level >= engine::LogLevel::Warning) outcome.warnings.insert(line.text);
        return outcome;
    }
};

TEST_F(AdOffersPlaythrough, TakingEveryOfferShowsInTheIncome) {
    const Outcome declined = Play(false);
    const Outcome again = Play(false);
    EXPECT_EQ(again.customerIncome, declined.customerIncome);
    const Outcome taken = Play(true);

    EXPECT_EQ(declined.doubledSeconds, 0);
    EXPECT_GT(taken.adsAsked, 0);
    EXPECT_GT(taken.doubledSeconds, 0) << "the double-income offer was taken";
    // The money pile's and the money plane's sums.
    for (const char* channel : {"scene_money", "vip_plane"}) {
        EXPECT_EQ(declined.moneyByChannel.count(channel), 0u) << channel;
        const auto paid = taken.moneyByChannel.find(channel);
        EXPECT_TRUE(paid != taken.moneyByChannel.end() && paid->second > 0) << channel;
    }
    EXPECT_GT(taken.customerIncome, declined.customerIncome);
    // Taking the offers logs nothing a declining player's game does not; the gift-pack pop-up
    // which may follow an ad is in the HUD.
    // (The runs after the first are compared, which both start with the last run's world scene
    // still loaded.)
    for (const std::string& warning : taken.warnings)
        EXPECT_TRUE(again.warnings.count(warning)) << warning;
}

}  // namespace
