// The manager top-up's price and the manager texts that carry numbers or word order.

#include "rewards/director_top_up.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"

namespace {

// Prices a top-up from a manager's stored progress and the diamond rates. The store must be
// current before Make runs, since Make passes level and cards through it.
class DirectorTopUpTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::PreferenceStore::SetCurrent(prefs.get()); }
    void TearDown() override { engine::PreferenceStore::SetCurrent(nullptr); }

    // Builds manager 9 with the given progress. A hire needs 10 cards, and each later level needs
    // 20 cards and 500 coins. The id is fixed, so each call overwrites the progress stored by the
    // one before.
    Director Make(DirectorQuality quality, int level, int cards) {
        DirectorData d;
        d.id = 9;
        d.quality = static_cast<int>(quality);
        d.employType = "event";
        d.unlockCount = 10;
        for (int r = 0; r < 5; ++r) {
            DirectorUpgradeData& row = d.directorUpgradeData.emplace_back();
            row.needExp = 20;
            row.needCoin = 500;
        }
        // Level and cards are stored before the Director is constructed, because DirectorData has
        // no place for them and the Director takes them from the store.
        prefs->SetInt(PrefKeys::DirectorLevel(9), level);
        prefs->SetInt(PrefKeys::DirectorExp(9), cards);
        return Director(d);
    }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::Engine engine;
};

TEST_F(DirectorTopUpTest, OnlyWhatIsMissingIsPriced) {
    const DiamondsValue rates;  // 1 a coin, 15 a rare card, 25 an epic card
    // At level 0 the cards are measured against unlockCount and coins play no part: 10 - 4 = 6
    // rare cards at 15 make 90. From level 1 on the level row counts: 500 - 200 = 300 coins at 1
    // make 300. A surplus of cards or coins counts as 0 missing and does not lower the other part.
    struct Case {
        const char* what;
        DirectorQuality quality;
        int level, cards, coins;
        int missingCards, missingCoins;
        long long price;
    } cases[] = {
        {"rare, 4 of 10 cards to hire", DirectorQuality::Rare, 0, 4, 0, 6, 0, 90},
        {"epic, 25 of 20 cards, 200 of 500 coins", DirectorQuality::Epic, 2, 25, 200, 0, 300, 300},
        {"both missing", DirectorQuality::Epic, 1, 5, 100, 15, 400, 15 * 25 + 400},
        {"hire with more cards than needed", DirectorQuality::Rare, 0, 14, 0, 0, 0, 0},
        {"more coins than needed", DirectorQuality::Rare, 1, 0, 9000, 20, 0, 300},
    };
    for (const Case& c : cases) {
        const Director d = Make(c.quality, c.level, c.cards);
        const DirectorTopUp t = DirectorTopUp::Of(d, c.coins, rates);
        EXPECT_EQ(t.missingCards, c.missingCards) << c.what;
        EXPECT_EQ(t.missingCoins, c.missingCoins) << c.what;
        EXPECT_EQ(t.Price(), c.price) << c.what;
    }
    // At level 1 with nothing in hand, 20 cards and 500 coins are missing. With each rate at
    // INT_MAX the price is 520 times that, which fits in 64 bits but not in 32.
    const DiamondsValue dear{INT_MAX, INT_MAX, INT_MAX};
    const DirectorTopUp t = DirectorTopUp::Of(Make(DirectorQuality::Epic, 1, 0), 0, dear);
    EXPECT_EQ(t.Price(), 520LL * INT_MAX) << "no wrap in 32 bits";
}

// The locator lambda captures nothing, so it reaches the test's local world through this variable.
World* liveWorld = nullptr;

TEST_F(DirectorTopUpTest, PayingBuysTheMissingCardsThenHiresOrRefusesWithoutSpending) {
    World world;
    liveWorld = &world;
    World::SetLocator([] { return liveWorld; });
    DirectorManager& managers = DirectorManager::Instance();
    managers.DJD = {};
    // Make also leaves level 0 and 4 cards in the store, and Init builds the Director in
    // directorDict from this data and that progress.
    managers.DJD.directorDatas = {Make(DirectorQuality::Rare, 0, 4).directorData};
    managers.Init(nullptr);
    Director& d = managers.directorDict.at(9);

    // The hire costs 6 * 15 = 90, so 89 is one diamond short. A refusal must leave wallet, cards
    // and state as they were.
    world.wallet().Put(ResourcesType::Diamond, 89);
    EXPECT_FALSE(DirectorTopUp::Pay(d));
    EXPECT_EQ(world.wallet().diamonds(), 89);
    EXPECT_EQ(d.exp, 4);
    EXPECT_EQ(d.directorState, DirectorState::HoldButLock);

    // 100 - 90 leaves 10. The 6 bought cards join the 4 held, and the hire uses up all 10, so exp
    // ends at 0 and the new level is stored.
    world.wallet().Put(ResourcesType::Diamond, 100);
    EXPECT_TRUE(DirectorTopUp::Pay(d));
    EXPECT_EQ(world.wallet().diamonds(), 10);
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.exp, 0);
    EXPECT_EQ(d.directorState, DirectorState::Unlock);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DirectorLevel(9)), 1);

    // Hired with 20 cards and no coins: 500 coins bought, the level step takes them.
    d.AddExp(20);
    // The cards are complete, so the 500 coins alone are paid for: 600 - 500 leaves 100. The coins
    // pass through the wallet and end at 0.
    world.wallet().Put(ResourcesType::Diamond, 600);
    EXPECT_TRUE(DirectorTopUp::Pay(d));
    EXPECT_EQ(world.wallet().diamonds(), 100);
    EXPECT_EQ(world.wallet().coins(), 0);
    EXPECT_EQ(d.level, 2);
    // The locator is cleared while the local world still exists, so no later lookup can reach a
    // destroyed one.
    World::SetLocator(nullptr);
    liveWorld = nullptr;
}

TEST(DirectorTexts, BonusesAndGatesReadAsThePanelShowsThem) {
    // GainStep shows the difference of two bonuses and drops a zero decimal, so 5% has none and
    // 2.5% keeps it. CardGain shows one bonus and keeps one decimal even when it is zero.
    EXPECT_EQ(DirectorTexts::GainStep(0.10f, 0.15f), "+5%");
    EXPECT_EQ(DirectorTexts::GainStep(0.10f, 0.125f), "+2.5%");
    EXPECT_EQ(DirectorTexts::CardGain(0.05f), "+5.0%");
    EXPECT_EQ(DirectorTexts::CardGain(0.125f), "+12.5%");
    EXPECT_EQ(DirectorTexts::NeedBuildingLevel(SystemLanguage::English, "Church", "Need", "Lv.", 3),
              "Need\nChurch Lv.3");
    EXPECT_EQ(DirectorTexts::NeedBuildingLevel(SystemLanguage::ChineseTraditional, "教堂", "需要",
                                               "等級", 3),
              "需要\n教堂等級3");
    // The arguments come in the same order for every language and the function arranges them. In
    // Japanese the word for need goes to the end, after the level, where the other two languages
    // put it first.
    EXPECT_EQ(
        DirectorTexts::NeedBuildingLevel(SystemLanguage::Japanese, "教会", "が必要", "レベル", 3),
        "教会\nレベル3が必要");
}

}  // namespace
