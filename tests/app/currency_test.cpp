/*
 * Runs the wallet of a GameManager through credits, spends, refusals and loads, and checks what
 * each leaves in the balance, the stored preferences, the HUD, the mission counters and the
 * analytics events. The table tests build a new WalletScene for each row, set the start balances
 * with Put, run one operation held in a lambda and compare the result with the row. Event checks
 * read the global list behind GameGAEvent, so events of an earlier row must be gone before the
 * next one runs. Game data is shared too, through DataCenter: a test that needs it installs a
 * GameData before the wallet call that reads it and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/wallet_fixture.hpp"
#include "data/data_center.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "ui/animations/profit_ani.hpp"

namespace {

// An analytics event as a row expects it. The money table marks "no event" with a null kind, while
// the other table wraps the whole struct in an optional; ExpectLastEvent takes the optional form.
struct Event {
    const char* kind;  // "Earn" or "Consume", or nullptr for none
    float amount;
};

// Compares the newest event only, so earlier ones in the list go unnoticed. An expectation of
// nullopt is stricter: nothing at all may have been sent, and the currency is then not looked at.
void ExpectLastEvent(const char* label, const char* currency, std::optional<Event> expected) {
    const auto& sent = GameGAEvent::SentEvents();
    if (!expected) {
        EXPECT_TRUE(sent.empty()) << label;
        return;
    }
    // Stops here on an empty list, because back() on it would be undefined. The assertion returns
    // from this helper only, so the caller's loop goes on with its next row.
    ASSERT_FALSE(sent.empty()) << label;
    EXPECT_EQ(sent.back().kind, expected->kind) << label;
    EXPECT_EQ(sent.back().text, currency) << label;
    EXPECT_FLOAT_EQ(sent.back().amount, expected->amount) << label;
}

// AddMoney and UseMoney both cap a debit at the balance but report to different missions: a debit
// through AddMoney lowers EarnMoney, one through UseMoney raises UseMoney. Events and missions
// carry the amount that really moved, not the amount asked: 1000 added at INT_MAX - 500 counts as
// 500, and 500 taken from 300 counts as 300.
TEST(Currency, MoneyIsDoubledSaturatedAndSpentAtMostToTheBalance) {
    using M = MissionConditionType;
    const struct {
        const char* label;
        int start;
        bool boost;
        std::function<void(GameManager&)> op;
        int money;
        M mission;
        // The change in mission progress, not its final value; it is negative for a debit made
        // through AddMoney.
        int missionValue;
        // A credit of 0 sends nothing, whereas a refused negative spend still sends a Consume of
        // 0, so the two rows expect different things here.
        Event event;
    } cases[] = {
        {"doubled while the boost runs",
         0,
         true,
         [](GameManager& g) { g.wallet().AddMoney(100, "parking", true); },
         200,
         M::EarnMoney,
         200,
         {"Earn", 200}},
        {"not doubled when the payment may not be",
         0,
         true,
         [](GameManager& g) { g.wallet().AddMoney(100, "parking", false); },
         100,
         M::EarnMoney,
         100,
         {"Earn", 100}},
        {"zero is neither earned nor spent",
         50,
         false,
         [](GameManager& g) { g.wallet().AddMoney(0, "parking", true); },
         50,
         M::EarnMoney,
         0,
         {nullptr, 0}},
        {"a credit past the top stops there",
         INT_MAX - 500,
         false,
         [](GameManager& g) { g.wallet().AddMoney(1000, "parking", true); },
         INT_MAX,
         M::EarnMoney,
         500,
         {"Earn", 500}},
        {"a doubled credit past 32 bits stops at the top",
         0,
         true,
         [](GameManager& g) { g.wallet().AddMoney(1500000000, "vault", true); },
         INT_MAX,
         M::EarnMoney,
         INT_MAX,
         {"Earn", static_cast<float>(INT_MAX)}},
        {"a debit lowers the balance",
         1000,
         false,
         [](GameManager& g) { g.wallet().AddMoney(-400, "dev", true); },
         600,
         M::EarnMoney,
         -400,
         {"Consume", 400}},
        {"a debit past the balance leaves 0, not the top",
         300,
         false,
         [](GameManager& g) { g.wallet().AddMoney(-500, "dev", true); },
         0,
         M::EarnMoney,
         -300,
         {"Consume", 300}},
        {"a spend past the balance takes what is there",
         300,
         false,
         [](GameManager& g) { g.wallet().UseMoney(500, "upgrade"); },
         0,
         M::UseMoney,
         300,
         {"Consume", 300}},
        {"a spend within the balance",
         300,
         false,
         [](GameManager& g) { g.wallet().UseMoney(200, "upgrade"); },
         100,
         M::UseMoney,
         200,
         {"Consume", 200}},
        {"a negative cost spends nothing",
         300,
         false,
         [](GameManager& g) { g.wallet().UseMoney(-50, "upgrade"); },
         300,
         M::UseMoney,
         0,
         {"Consume", 0}},
    };
    for (const auto& c : cases) {
        WalletScene s;
        s.StartMoneyMissions();
        // Put sets the start balance without counting as income: the zero row starts at 50 and
        // still expects no event and no mission progress.
        s.game.wallet().Put(ResourcesType::Money, c.start);
        s.ads.IsADSDouble = c.boost;
        c.op(s.game);
        EXPECT_EQ(s.game.wallet().money(), c.money) << c.label;
        // The scene plays world 1 unless a test changes the context, so the balance is stored
        // under that world's key.
        EXPECT_EQ(s.Prefs().GetInt(PrefKeys::Money(1)), c.money) << c.label;
        EXPECT_EQ(s.hud.moneyText->text(), G::FormatNum(c.money)) << c.label;
        // Progress is expected to start from 1000, which leaves room for a debit to show: -400
        // gives 600. The sum is done in long long because 1000 + INT_MAX does not fit an int; the
        // clamp then brings it back to INT_MAX.
        EXPECT_EQ(s.MissionProgress(c.mission),
                  std::clamp<long long>(1000LL + c.missionValue, 0, INT_MAX))
            << c.label;
        ExpectLastEvent(c.label, "Money",
                        c.event.kind ? std::optional<Event>(c.event) : std::nullopt);
    }
}

// The floating "+" texts under the HUD's money anchor, by text.
std::vector<std::string> FloatingGains(const engine::Transform& anchor) {
    // Inactive children are skipped. Each active child must carry a ProfitAni with its text set,
    // since both are dereferenced unchecked.
    std::vector<std::string> out;
    for (int i = 0; i < anchor.childCount(); ++i) {
        const engine::GameObject& gain = anchor.GetChild(i)->gameObject();
        if (gain.activeSelf()) out.push_back(gain.GetComponent<ProfitAni>()->text->text());
    }
    return out;
}

TEST(Currency, EarningsCountForTheDayAndTheTotalAndRefreshTheWalletViews) {
    WalletScene s;
    // The template has to be complete before the first credit: a ProfitAni whose text points at a
    // Text on a child object. It stays inactive itself, while the gain shown under the anchor must
    // be active, or FloatingGains would not list it.
    engine::GameObject& gainTemplate = engine::GameObject::Create("Gain");
    gainTemplate.SetActive(false);
    gainTemplate.AddComponent<ProfitAni>().text =
        &engine::GameObject::Create("Text", &gainTemplate.transform()).AddComponent<engine::Text>();
    s.hud.Perfabprofitani = &gainTemplate;
    engine::Transform& moneyAnchor = engine::GameObject::Create("MoneyGains").transform();
    s.hud.profitTextTrans = {&moneyAnchor};
    // World 2 moves the balance to Money(2), while the keys for the day and the total take no
    // world.
    s.game.context().worldId = 2;
    // Starting at 10 and INT_MAX - 5 makes one credit of 100 show both outcomes: the day reaches
    // 110 and the total, with room for only 5, stops at INT_MAX.
    s.game.wallet().PutEarnings(10, INT_MAX - 5);
    s.game.wallet().AddMoney(100, "parking", true);
    EXPECT_EQ(s.game.wallet().moneyToday(), 110);
    EXPECT_EQ(s.game.wallet().moneyTotal(), INT_MAX);
    EXPECT_EQ(s.Prefs().GetInt(PrefKeys::Money(2)), 100);
    EXPECT_EQ(s.Prefs().GetInt(PrefKeys::MoneyDay), 110);
    EXPECT_EQ(s.Prefs().GetInt(PrefKeys::MoneyTotal), INT_MAX);
    EXPECT_EQ(FloatingGains(moneyAnchor), std::vector<std::string>{"+100"});
    EXPECT_EQ(s.panel->viewUpdates, 1);
    EXPECT_EQ(s.roulette.planeUpdates, 1);

    s.game.wallet().AddMoney(0, "parking", true);
    EXPECT_EQ(FloatingGains(moneyAnchor).size(), 1u);  // nothing earned, nothing floats
    s.game.wallet().UseMoney(30, "upgrade");
    EXPECT_EQ(s.statuses.count, 3);
    // The count was 1 after the first credit. As the spend adds none, the second update comes from
    // the credit of 0, which refreshes the panel although it earns nothing.
    EXPECT_EQ(s.panel->viewUpdates, 2);  // a spend refreshes the markers only
}

// The four balances compared as one value, so a row also proves that the currencies it does not
// name stayed at 0. The stream operator lets a failed comparison print the amounts by name.
struct Balances {
    int money = 0, diamonds = 0, coins = 0, tickets = 0;
    friend bool operator==(const Balances&, const Balances&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Balances& b) {
        return out << "money " << b.money << ", diamonds " << b.diamonds << ", coins " << b.coins
                   << ", tickets " << b.tickets;
    }
};

// The same shortage ends differently by entry point: UseResources refuses and leaves the balance
// alone, while UseCoin and UseDiamonds take what is there. With 5 coins and a cost of 10, the
// first returns false and keeps 5; the second leaves 0 and reports 5 consumed.
TEST(Currency, OtherCurrenciesSpendWhatIsAskedOrRefuseAndNeverGoBelowZero) {
    using R = ResourcesType;
    const struct {
        const char* label;
        Balances start;
        std::function<bool(GameManager&)> op;
        bool result;
        Balances after;
        const char* currency;
        std::optional<Event> event;
    } cases[] = {
        {"three tickets spent by type",
         {.tickets = 5},
         [](GameManager& g) { return g.wallet().UseResources(R::Ticket, 3, "Ads_Money"); },
         true,
         {.tickets = 2},
         "Ticket",
         Event{"Consume", 3}},
        {"too few tickets refused",
         {.tickets = 2},
         [](GameManager& g) { return g.wallet().UseResources(R::Ticket, 3, "Ads_Money"); },
         false,
         {.tickets = 2},
         "Ticket",
         std::nullopt},
        {"one ticket per ad",
         {.tickets = 5},
         [](GameManager& g) { return g.wallet().UseTickts("Ads_Money"); },
         true,
         {.tickets = 4},
         "Ticket",
         Event{"Consume", 1}},
        {"no ticket to spend",
         {},
         [](GameManager& g) { return g.wallet().UseTickts("Ads_Money"); },
         false,
         {},
         "Ticket",
         std::nullopt},
        {"coins spent past the balance stop at 0",
         {.coins = 5},
         [](GameManager& g) {
             // The outcome of this call is read from the balance and the event; the true returned
             // below only fills the table's result column.
             g.wallet().UseCoin(10, "manager");
             return true;
         },
         true,
         {.coins = 0},
         "Coin",
         Event{"Consume", 5}},
        {"too few coins refused by type",
         {.coins = 5},
         [](GameManager& g) { return g.wallet().UseResources(R::Coin, 10, "manager"); },
         false,
         {.coins = 5},
         "Coin",
         std::nullopt},
        {"diamonds spent past the balance stop at 0",
         {.diamonds = 30},
         [](GameManager& g) {
             g.wallet().UseDiamonds(50, "skip");
             return true;
         },
         true,
         {.diamonds = 0},
         "Diamond",
         Event{"Consume", 30}},
        {"diamonds stop at the top",
         {.diamonds = INT_MAX - 10},
         [](GameManager& g) {
             g.wallet().AddDiamonds(1000, "shop");
             return true;
         },
         true,
         {.diamonds = INT_MAX},
         "Diamond",
         Event{"Earn", 10}},
        {"a negative cost is refused",
         {.diamonds = 30},
         [](GameManager& g) { return g.wallet().UseResources(R::Diamond, -5, "skip"); },
         false,
         {.diamonds = 30},
         "Diamond",
         std::nullopt},
        {"money added by type may be doubled",
         {},
         [](GameManager& g) { return g.wallet().AddResources(R::Money, 100); },
         true,
         {.money = 200},
         "Money",
         Event{"Earn", 200}},
        {"no balance of that type to add to",
         {},
         [](GameManager& g) { return g.wallet().AddResources(R::Jewel, 1); },
         false,
         {},
         "",
         std::nullopt},
        {"no balance of that type to spend",
         {.money = 10},
         [](GameManager& g) { return g.wallet().UseResources(R::Income, 1, "x"); },
         false,
         {.money = 10},
         "",
         std::nullopt},
    };
    for (const auto& c : cases) {
        WalletScene s;
        // The boost runs in all rows, which is why 100 money added by type arrives as 200.
        s.ads.IsADSDouble = true;
        s.game.wallet().Put(ResourcesType::Money, c.start.money);
        s.game.wallet().Put(ResourcesType::Diamond, c.start.diamonds);
        s.game.wallet().Put(ResourcesType::Coin, c.start.coins);
        s.game.wallet().Put(ResourcesType::Ticket, c.start.tickets);
        EXPECT_EQ(c.op(s.game), c.result) << c.label;
        Balances after{s.game.wallet().money(), s.game.wallet().diamonds(), s.game.wallet().coins(),
                       s.game.wallet().tickets()};
        EXPECT_EQ(after, c.after) << c.label;
        // Stored values are compared only where something was booked. Each such row involves a
        // single currency, so the other keys are expected to read 0.
        if (c.event) {
            EXPECT_EQ(s.Prefs().GetInt(PrefKeys::Diamond), after.diamonds) << c.label;
            EXPECT_EQ(s.Prefs().GetInt(PrefKeys::Coin), after.coins) << c.label;
            EXPECT_EQ(s.Prefs().GetInt(PrefKeys::TicketBalance), after.tickets) << c.label;
        }
        ExpectLastEvent(c.label, c.currency, c.event);
    }
}

// Star comes from the preferences of the current world and OfflineTime from what Put stored, while
// a type with no source, such as Income, gives -1 rather than 0.
TEST(Currency, BalancesOfTypesWithoutAWalletReadTheirOwnSources) {
    WalletScene s;
    s.game.context().worldId = 2;
    s.Prefs().SetInt(PrefKeys::SceneStar(2), 4);
    // A different value for world 1 exposes a read that ignores the world in the context.
    s.Prefs().SetInt(PrefKeys::SceneStar(1), 1);
    s.game.wallet().Put(ResourcesType::OfflineTime, 90);
    EXPECT_EQ(s.game.wallet().GetCurResources(ResourcesType::Star), 4);
    EXPECT_EQ(s.game.wallet().GetCurResources(ResourcesType::OfflineTime), 90);
    EXPECT_EQ(s.game.wallet().GetCurResources(ResourcesType::Income), -1);
}

TEST(Currency, ProgressPointsAreStoredAndOpenTheHudFeaturesTheyReach) {
    WalletScene s;
    auto data = std::make_unique<GameData>();
    // Clears all thresholds first, so that the one set next is the only one the points have to
    // climb to.
    data->sumValueUnlockSetting = {};
    data->sumValueUnlockSetting.showX2ButtonProgressSumValue = 4;  // the other rows open at 0
    DataCenter::Instance().gd = std::move(data);
    s.game.wallet().AddSumOfAllUnits(2.5f);
    EXPECT_FALSE(s.ads.X2BtnProgressComplete) << "2 points, below 4";
    // The points add up across calls, 2.5 + 1.75 = 4.25, and the fraction is kept in the store
    // even though the threshold is a whole number.
    s.game.wallet().AddSumOfAllUnits(1.75f);
    EXPECT_FLOAT_EQ(s.Prefs().GetFloat(PrefKeys::SumOfAllUnitsFloat(1)), 4.25f);
    EXPECT_TRUE(s.ads.X2BtnProgressComplete) << "4 points, truncated from 4.25";
    DataCenter::Instance().gd.reset();
}

// A new player gets originMoney whether the key is absent or holds 0. A returning player never
// does: a stored 0 is a real balance, and a missing or negative one loads as 0.
TEST(Currency, LoadingGivesANewPlayerTheStartMoneyAndAReturningOneWhatWasStored) {
    const struct {
        const char* label;
        bool newPlayer;
        std::optional<int> stored;
        int money;
    } cases[] = {
        {"returning player with 0 keeps 0", false, 0, 0},
        {"returning player keeps the balance", false, 12345, 12345},
        {"returning player with nothing stored has 0", false, std::nullopt, 0},
        {"returning player with a negative balance has 0", false, -20, 0},
        {"new player gets the start money", true, std::nullopt, 200},
        {"new player with a stored 0 gets the start money", true, 0, 200},
    };
    for (const auto& c : cases) {
        WalletScene s;
        auto data = std::make_unique<GameData>();
        data->originBuildData.originMoney = 200;
        DataCenter::Instance().gd = std::move(data);
        s.game.context().worldId = 3;
        s.game.context().newbieGuide = c.newPlayer;
        // With nullopt the key is left unwritten, which keeps "nothing stored" apart from "0
        // stored".
        if (c.stored) s.Prefs().SetInt(PrefKeys::Money(3), *c.stored);
        s.game.wallet().LoadBalances();
        // The start money is needed only during LoadBalances, so the shared data can go before the
        // checks.
        DataCenter::Instance().gd.reset();
        EXPECT_EQ(s.game.wallet().money(), c.money) << c.label;
        // The start money must also reach the store, not just the wallet in memory.
        if (c.newPlayer) {
            EXPECT_EQ(s.Prefs().GetInt(PrefKeys::Money(3)), 200) << c.label;
        }
    }
}

// A negative Diamond value counts as unusable and the legacy key supplies 70 instead. The points
// are the one value here kept per world, under world 1.
TEST(Currency, LoadingReadsTheSharedBalancesAndFallsBackToTheOldDiamonds) {
    WalletScene s;
    s.game.context().newbieGuide = false;
    s.Prefs().SetInt(PrefKeys::Diamond, -3);
    s.Prefs().SetInt(PrefKeys::LegacyOldDiamond, 70);
    s.Prefs().SetInt(PrefKeys::TicketBalance, 2);
    s.Prefs().SetInt(PrefKeys::Coin, 9);
    s.Prefs().SetInt(PrefKeys::MoneyTotal, 1000);
    s.Prefs().SetFloat(PrefKeys::SumOfAllUnitsFloat(1), 12.5f);
    s.game.wallet().LoadBalances();
    EXPECT_EQ(s.game.wallet().diamonds(), 70);
    EXPECT_EQ(s.game.wallet().tickets(), 2);
    EXPECT_EQ(s.game.wallet().coins(), 9);
    EXPECT_EQ(s.game.wallet().moneyTotal(), 1000);
    EXPECT_FLOAT_EQ(s.game.wallet().points(), 12.5f);
}

}  // namespace

// The factor applies only while the boost flag is set, and the flag is read at each call: the same
// wallet returns 999 before it is switched on and 999 * 0.75 = 749.25, cut to 749, after.
TEST(Currency, TheCostReductionBoostLowersCostsByTheWorldsFactorTruncated) {
    WalletScene scene;
    DataCenter::Instance().gd = std::make_unique<GameData>();
    DataCenter::Instance().gd->Adsratiomsg.ReduceCostssatio = 0.75f;
    EXPECT_EQ(scene.game.wallet().AdsReduceCosts(999), 999) << "no boost";
    scene.ads.IsADSReduceCosts = true;
    EXPECT_EQ(scene.game.wallet().AdsReduceCosts(999), 749) << "749.25 truncated";
    EXPECT_EQ(scene.game.wallet().AdsReduceCosts(0), 0);
    DataCenter::Instance().gd.reset();
}
