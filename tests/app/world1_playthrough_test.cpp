// World 1 played headless from the start scene by the greedy player, through the game's panels and
// dialogs, and compared with the balance model's continuous player (no sessions, offline pay
// or ads), whose figures the table generator writes to GameData/BalanceFigures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_manager.hpp"
#include "app/run_report.hpp"
#include "app/start_up.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/json.hpp"
#include "engine/resources.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "greedy_player.hpp"
#include "progression/direcot_effect_data.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/visit_tally.hpp"
#include "world_fixture.hpp"

namespace {

constexpr float kFrameSeconds = 0.1f;     // 10 frames per second of game time
constexpr int kFramesPerShopping = 50;    // the player looks at the balances every 5 s
constexpr double kAgreement = 0.25;       // the game and the model agree within this share
constexpr double kPlayBeyondModel = 1.3;  // play on past the model's second star by this factor

struct ModelFigures {
    double incomeFrom = 0, incomeTo = 0;  // the window of the start income, in minutes
    double incomePerMinute = 0;
    std::vector<double> starSeconds;
};

std::optional<ModelFigures> ReadModelFigures() {
    const auto text = engine::Resources::LoadText("GameData/BalanceFigures");
    if (!text) return std::nullopt;
    const auto doc = engine::json::Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("world1")) return std::nullopt;
    const auto& w = doc["world1"];
    ModelFigures f;
    f.incomeFrom = w["startIncomeMinutes"][0].get<double>();
    f.incomeTo = w["startIncomeMinutes"][1].get<double>();
    f.incomePerMinute = w["startIncomePerMinute"].get<double>();
    for (const auto& s : w["starSeconds"])
        f.starSeconds.push_back(s.get<double>());
    return f;
}

// The money the customers have paid so far: the services and the tips collected from the vault
// (not rewards, repairs or missions).
double CustomerIncome() {
    RunReport report;
    AddIncome(report, GameGAEvent::Totals("Earn", G::MONEY));
    AddVisits(report, VisitTally::Counts());
    double sum = static_cast<double>(report.incomeByVenue[ResourcesChannel::Vault]);
    for (const auto& [venue, served] : report.servedByVenue)
        sum += static_cast<double>(report.incomeByVenue[venue]);
    return sum;
}

// What was spent through channels that start with `prefix`.
double SpentThrough(const std::string& currency, const std::string& prefix) {
    double sum = 0;
    for (const auto& [channel, tally] : GameGAEvent::Totals("Consume", currency))
        if (channel.rfind(prefix, 0) == 0) sum += tally.amount;
    return sum;
}

class World1Playthrough : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameGAEvent::Clear();
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        engine::RegisterEngineComponents();
        StartUpGame();
        engine.random().Seed(1);
    }
    void TearDown() override {
        GameGAEvent::Clear();
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }

    // A new player's game from the start scene: once world 1 plays, the greedy player looks at the
    // game every 5 s and plays its round through the panels frame by frame, and `afterFrame` hears
    // the seconds played, until it says stop.
    void Play(const std::function<bool(GameManager&, double played)>& afterFrame) {
        engine.scenes().LoadScene("StartScene");
        std::optional<long long> startFrame;  // the first frame the world plays
        for (long long frame = 0;; ++frame) {
            clock.Advance(static_cast<std::int64_t>(kFrameSeconds * 1000));
            engine.StepFrame(kFrameSeconds);
            GameManager* game = GameManager::Existing();
            if (!game || game->gp != GamePhase::Play) {
                ASSERT_FALSE(startFrame) << "the world stopped playing";
                ASSERT_LT(frame, 600) << "the world did not start within a minute";
                continue;
            }
            if (!startFrame) startFrame = frame;
            const long long frames = frame - *startFrame;
            if (frames % kFramesPerShopping == 0) player.StartRound(*game);
            player.Step(*game);
            if (!afterFrame(*game, frames * static_cast<double>(kFrameSeconds))) return;
        }
    }

    GreedyPlayer player;
};

// Ten minutes in, the player has bought unit items and levels with money and the progress points
// follow; no building level is bought, as the panel offers one only once every item of the
// building's level is at its cap, which takes longer than ten minutes.
TEST_F(World1Playthrough, TheGreedyPlayerBuysThroughTheGamesOwnCalls) {
    float startPoints = -1;
    float points = 0;
    Play([&](GameManager& game, double played) {
        if (startPoints < 0) startPoints = game.wallet().points();
        points = game.wallet().points();
        return played < 600;
    });
    EXPECT_GT(SpentThrough(G::MONEY, "item_upgarde_"), 0);
    int buildingLevels = 0;
    for (int id = 10; id <= 16; ++id)
        buildingLevels += BuildingLevelData::GetLevelByID(id, 1);
    EXPECT_EQ(buildingLevels, 7) << "a building level bought before its items were full";
    EXPECT_EQ(SpentThrough(G::DIAMONDS, ResourcesChannel::PanelExchange), 0);
    EXPECT_GT(points, startPoints);
    EXPECT_GT(CustomerIncome(), 0);
}

// The first batch's mission to call a new customer finishes once the greedy player taps the HUD's
// new-customer button, which shows when its cooldown has passed.
TEST_F(World1Playthrough, ATapOfTheNewCustomerButtonCountsForItsMission) {
    constexpr int kCallCustomerMission = 1003;
    std::shared_ptr<Mission> mission;
    Play([&](GameManager&, double played) {
        mission = MissionMgr::Instance().GetMission(kCallCustomerMission);
        return played < 300 && !(mission && mission->progressValue > 0);
    });
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->m_conditionType, MissionConditionType::ClickNewCustomer);
    EXPECT_GE(mission->progressValue, 1);
    EXPECT_NE(mission->m_missionState, MissionState::NotUnLock);
}

// The third batch's missions give the parking lot's manager his hire's cards (after a little over
// an hour of play): the greedy player hires him through the manager root, his post writes his
// bonus into the effect table, and the hire is reported.
TEST_F(World1Playthrough, TheGreedyPlayerHiresAManagerOnceTheCardsAllow) {
    constexpr int kParkingManager = 1;
    auto level = [] {
        const DirectorManager* root = DirectorManager::Existing();
        return root ? root->GetDiretorLevel(kParkingManager) : 0;
    };
    double played = 0;
    Play([&](GameManager&, double seconds) {
        played = seconds;
        return seconds < 7200 && level() == 0;
    });
    const DirectorManager* root = DirectorManager::Existing();
    ASSERT_TRUE(root);
    ASSERT_EQ(level(), 1) << "not hired after " << played << " s, holding "
                          << root->GetDiretorCardCount(kParkingManager) << " cards";
    EXPECT_FLOAT_EQ(DirecotEffectData::Effect(DirecotEffectData::parkinglotIncome), 0.05f);
    const auto& sent = GameGAEvent::SentEvents();
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const auto& e) {
        return e.text.find("unlock_director:1:1") != std::string::npos;
    }));
}

// The balance model and the game agree within 25 % on the start income and on the play time to
// the first and the second star. About 35 s of wall time: the suite runs once, in the normal build
// only (tests/CMakeLists.txt).
using World1Balance = World1Playthrough;
TEST_F(World1Balance, StartIncomeAndTheFirstTwoStarsAgreeWithTheBalanceModel) {
    const std::optional<ModelFigures> model = ReadModelFigures();
    ASSERT_TRUE(model && model->starSeconds.size() >= 2) << "GameData/BalanceFigures unreadable";
    const double playSeconds = kPlayBeyondModel * model->starSeconds[1];
    std::map<int, double> starSeconds;  // star -> seconds of play when reached
    std::map<double, double> incomeAt;  // minute of the income window -> income by then
    Play([&](GameManager& game, double played) {
        for (double minute : {model->incomeFrom, model->incomeTo})
            if (!incomeAt.count(minute) && played >= minute * 60)
                incomeAt[minute] = CustomerIncome();
        for (int s = 1; s <= game.wallet().GetCurResources(ResourcesType::Star); ++s)
            starSeconds.emplace(s, played);
        return !starSeconds.count(2) && played < playSeconds;
    });

    const double income = (incomeAt[model->incomeTo] - incomeAt[model->incomeFrom]) /
                          (model->incomeTo - model->incomeFrom);
    std::printf("start income per minute: game %.1f, model %.1f\n", income, model->incomePerMinute);
    EXPECT_NEAR(income, model->incomePerMinute, kAgreement * model->incomePerMinute);
    for (int star : {1, 2}) {
        const double expected = model->starSeconds[star - 1];
        ASSERT_TRUE(starSeconds.count(star)) << "star " << star << " not reached in " << playSeconds
                                             << " s; the model has " << expected << " s";
        std::printf("star %d after: game %.0f s, model %.0f s\n", star, starSeconds[star],
                    expected);
        EXPECT_NEAR(starSeconds[star], expected, kAgreement * expected) << "star " << star;
    }
    // As the model credits it, the first star's reward was claimed on its pop-up.
    EXPECT_EQ(prefs->GetInt(PrefKeys::SceneStarReward(1, 1), 0), 1);
}

}  // namespace
