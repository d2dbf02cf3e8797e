// A player who comes back to world 1: the daily login offers the day's slot first, and once it is
// closed the offline offer opens with what the balance model expects the absence to pay.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "continued_world.hpp"
#include "engine/json.hpp"
#include "engine/resources.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "game/packed_date_time.hpp"
#include "ui/daily_login_panel.hpp"
#include "ui/offline/offline_ctrl.hpp"
#include "ui/offline/offline_panel.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/vault.hpp"

namespace {

constexpr std::int64_t kHourMs = 3600 * 1000;
constexpr double kAgreement = 0.05;

// The balance model's start of world 1: the items it holds and what 8 hours away pay there.
struct ModelStart {
    double offlinePay8h = 0;
    std::vector<int> items;
};

std::optional<ModelStart> ReadModelStart() {
    const auto text = engine::Resources::LoadText("GameData/BalanceFigures");
    if (!text) return std::nullopt;
    const auto doc = engine::json::Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc["world1"].contains("offlinePay8hAtStart")) return std::nullopt;
    ModelStart start;
    start.offlinePay8h = doc["world1"]["offlinePay8hAtStart"].get<double>();
    for (const auto& item : doc["world1"]["startItems"])
        start.items.push_back(item.get<int>());
    return start;
}

class ComeBack : public ContinuedWorld {
  protected:
    ComeBack() { personPlays = true; }  // in the window, but for the headless case

    // World 1, last played 8 hours ago, on the third day since the install with day 0 claimed.
    GameManager* ReturnAfterEightHours(int lastLoginDay = 0) {
        if (const std::optional<ModelStart> start = ReadModelStart())
            for (int item : start->items)
                prefs->SetInt(PrefKeys::UnitLevel(1, item / 10, item), 1);
        prefs->SetString(PrefKeys::FirstLoginTime,
                         PackedDateTime::Pack(clock.UtcMilliseconds() - 50 * kHourMs));
        prefs->SetString(PrefKeys::OfflineTimestamp(1),
                         std::to_string(clock.UtcMilliseconds() - 8 * kHourMs));
        return Continue(1, {{PrefKeys::DailyLoginRewardGainedCount, 1},
                            {PrefKeys::DailyLoginRewardGainedDay, lastLoginDay},
                            {PrefKeys::DailyLoginReward(0), 1}});
    }
    void RunSeconds(float seconds) { RunFixedSteps(static_cast<int>(seconds / 0.02f)); }
};

TEST_F(ComeBack, TheDayLoginComesFirstThenTheOfflineOfferPaysWhatTheModelExpects) {
    const std::optional<ModelStart> model = ReadModelStart();
    ASSERT_TRUE(model) << "GameData/BalanceFigures has no offline figure";
    const double* expected = &model->offlinePay8h;
    prefs->SetInt(PrefKeys::LoginCount, 2);  // the bundle offer may follow from this launch on
    GameManager* game = ReturnAfterEightHours();
    ASSERT_TRUE(game);
    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud);
    hud->isShowmanagerBundle = true;
    RunSeconds(1.5f);
    DailyLogin* login = engine::FindObjectOfType<DailyLogin>();
    OfflinePanel* offline = engine::FindObjectOfType<OfflinePanel>();
    ASSERT_TRUE(login && offline);
    ASSERT_TRUE(login->panel && login->panel->activeSelf()) << "the day's login is offered";
    ASSERT_EQ(login->dailyLoginStatuses.size(), 7u);
    EXPECT_FALSE(offline->isActive) << "the offline offer waits for the daily login";

    const int diamonds = game->wallet().diamonds();
    login->closeButton->onClick.Invoke();  // closing claims the day's slot at x1
    RunSeconds(2.0f);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DailyLoginReward(1)), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DailyLoginRewardGainedCount), 2);
    EXPECT_GT(game->wallet().coins() + game->wallet().diamonds(), diamonds) << "day 1 paid";
    EXPECT_FALSE(login->panel->activeSelf());

    ASSERT_TRUE(offline->isActive) << "the offline offer opens once the daily login closed";
    EXPECT_TRUE(hud->isShowmanagerBundle) << "the bundle offer waits for the offline offer";
    std::printf("offline offer: game %d, model %.0f\n", offline->offlineBonus, *expected);
    EXPECT_NEAR(offline->offlineBonus, *expected, kAgreement * *expected);
    EXPECT_GT(offline->NumberOfBurials, 0);

    const int money = game->wallet().money();
    RunSeconds(0.5f);  // the x1 button is free once the opening is over
    offline->gainBtn->onClick.Invoke();
    RunSeconds(2.0f);
    EXPECT_FALSE(offline->isActive);
    EXPECT_FALSE(hud->isShowmanagerBundle) << "the bundle offer follows the offline offer";
    EXPECT_GE(game->wallet().money() - money, offline->offlineBonus);
    EXPECT_EQ(prefs->GetString(PrefKeys::OfflineTimestamp(1)),
              std::to_string(clock.UtcMilliseconds()))
        << "stamping resumed";
}

// Without an absence to pay, the bundle offer follows the daily login's close at once.
TEST_F(ComeBack, TheBundleOfferFollowsTheDailyLoginWhenNoOfflineOfferWaits) {
    prefs->SetInt(PrefKeys::LoginCount, 2);
    GameManager* game = ReturnAfterEightHours();
    ASSERT_TRUE(game);
    prefs->SetString(PrefKeys::OfflineTimestamp(1), std::to_string(clock.UtcMilliseconds()));
    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud);
    hud->isShowmanagerBundle = true;
    RunSeconds(1.5f);
    DailyLogin* login = engine::FindObjectOfType<DailyLogin>();
    ASSERT_TRUE(login && login->panel && login->panel->activeSelf());
    login->closeButton->onClick.Invoke();
    RunSeconds(2.0f);
    OfflinePanel* offline = engine::FindObjectOfType<OfflinePanel>();
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->isActive);
    EXPECT_FALSE(hud->isShowmanagerBundle);
}

// Nobody plays a headless run: the day's login closes itself as its close button does, claiming
// the day's slot at x1, and the offline offer that follows is taken at x1, so the offline clock
// runs on.
TEST_F(ComeBack, HeadlessTheDayLoginAndTheOfflineOfferAreTakenAtX1) {
    personPlays = false;
    GameManager* game = ReturnAfterEightHours();
    ASSERT_TRUE(game);
    const int wealth = game->wallet().coins() + game->wallet().diamonds();
    const int money = game->wallet().money();
    RunSeconds(4.0f);
    DailyLogin* login = engine::FindObjectOfType<DailyLogin>();
    OfflinePanel* offline = engine::FindObjectOfType<OfflinePanel>();
    ASSERT_TRUE(login && offline);
    EXPECT_FALSE(login->panel->activeSelf());
    EXPECT_EQ(prefs->GetInt(PrefKeys::DailyLoginReward(1)), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DailyLoginRewardGainedCount), 2);
    EXPECT_GT(game->wallet().coins() + game->wallet().diamonds(), wealth) << "day 1 paid at x1";
    EXPECT_FALSE(offline->isActive);
    EXPECT_GT(offline->offlineBonus, 0);
    EXPECT_GE(game->wallet().money() - money, offline->offlineBonus) << "the offer paid at x1";
    EXPECT_EQ(prefs->GetString(PrefKeys::OfflineTimestamp(1)),
              std::to_string(clock.UtcMilliseconds()))
        << "stamping resumed";
}

// A return of focus or a suspension while the offer waits opens no second offer, so the tips of
// the absence go into the vault once.
TEST_F(ComeBack, TheOfferOfOneAbsencePaysItsTipsOnce) {
    GameManager* game = ReturnAfterEightHours(2);  // today's login is done
    ASSERT_TRUE(game);
    RunSeconds(2.0f);
    OfflinePanel* offline = engine::FindObjectOfType<OfflinePanel>();
    ASSERT_TRUE(offline && offline->isActive);
    OfllineCtrl* ctrl = engine::FindObjectOfType<OfllineCtrl>();
    ASSERT_TRUE(ctrl);
    Vault* vault = engine::FindObjectOfType<Vault>();
    ASSERT_TRUE(vault);
    const int tips = vault->OfflineGiveGratuity(0);
    EXPECT_GT(tips, 0);
    ctrl->OnApplicationFocus(false);
    RunSeconds(1.5f);
    ctrl->OnApplicationFocus(true);
    RunSeconds(1.5f);
    ctrl->OfflineBonus();
    EXPECT_EQ(vault->OfflineGiveGratuity(0), tips) << "no second offer added tips";
}

// x3 spends the star row's diamonds and pays three times the x1 money; without the diamonds it
// spends nothing, pays nothing and the offer stays open.
TEST_F(ComeBack, TripleSpendsTheDiamondsAndPaysThreeTimes) {
    GameManager* game = ReturnAfterEightHours(2);
    ASSERT_TRUE(game);
    RunSeconds(2.0f);
    OfflinePanel* offline = engine::FindObjectOfType<OfflinePanel>();
    ASSERT_TRUE(offline && offline->isActive);
    const int price = G::dc.gd->starLevelRelationConfig[0].OfflineTripleDiamonds;
    game->wallet().UseDiamonds(game->wallet().diamonds(), "test");
    const int money = game->wallet().money();
    offline->TripleGainBtnOnClick();
    RunSeconds(1.0f);
    EXPECT_TRUE(offline->isActive) << "too few diamonds: the offer stays";
    EXPECT_EQ(game->wallet().money(), money);

    game->wallet().AddDiamonds(price, "test");
    offline->TripleGainBtnOnClick();
    RunSeconds(2.0f);
    EXPECT_FALSE(offline->isActive);
    EXPECT_EQ(game->wallet().diamonds(), 0);
    EXPECT_GE(game->wallet().money() - money, 3 * offline->offlineBonus);
}

// During the newbie guide the check opens nothing and leaves the stamp alone.
TEST_F(ComeBack, NoOfferDuringTheNewbieGuide) {
    GameManager* game = ReturnAfterEightHours(2);
    ASSERT_TRUE(game);
    game->context().newbieGuide = true;
    const std::string stamp = prefs->GetString(PrefKeys::OfflineTimestamp(1));
    RunSeconds(2.0f);
    OfflinePanel* offline = engine::FindObjectOfType<OfflinePanel>();
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->isActive);
    EXPECT_EQ(prefs->GetString(PrefKeys::OfflineTimestamp(1)), stamp);
}

}  // namespace
