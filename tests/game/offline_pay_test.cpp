// What an absence pays: the cap, the burials, tips and money counted, and the stored stamp.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/offline_revenue.hpp"
#include "game/shop_state.hpp"

namespace {

// Gives each test an empty in-memory store and a clock that moves only when told. Members are
// destroyed in reverse order, so the scoped clock goes before the clock it refers to.
class OfflinePayTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::PreferenceStore::SetCurrent(prefs.get()); }
    // The current store is a bare pointer into prefs, so it is cleared before the member frees the
    // store.
    void TearDown() override { engine::PreferenceStore::SetCurrent(nullptr); }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::ManualClock clock{1'750'000'000'000, "UTC"};
    engine::ScopedClock installedClock{clock};
};

// A manager row with only two fields filled in: the product id, under which the purchase is looked
// up, and the hours it adds to the cap.
ManagerProductData Manager(const char* id, int hours) {
    ManagerProductData m;
    m.productId = id;
    m.reward = hours;
    return m;
}

// The base cap, every bought manager's hours (a negative row adds nothing), the offline-time
// minutes and the vault's offline unit.
TEST_F(OfflinePayTest, TheCapAddsBoughtManagersTheOfflineTimeAndTheVaultUnit) {
    const std::vector<ManagerProductData> managers = {Manager(ProductId::OfflineDirector1hour, 1),
                                                      Manager(ProductId::OfflineDirector2hour, 2),
                                                      Manager(ProductId::OfflineDirector4hour, -4)};
    EXPECT_EQ(OfflinePay::CapSeconds(14400, managers, 0, 0), 14400);
    ShopState::SetOwned(PrefKeys::Product(ProductId::OfflineDirector2hour));
    ShopState::SetOwned(PrefKeys::Product(ProductId::OfflineDirector4hour));
    // 7200 is the 2 hour manager and 1800 the 30 minutes. The 4 hour row is owned too, but its -4
    // hours count as nothing, so the cap is 23400 and not 9000.
    EXPECT_EQ(OfflinePay::CapSeconds(14400, managers, 30, 0), 14400 + 7200 + 1800);
    EXPECT_EQ(OfflinePay::CapSeconds(14400, managers, 30, 3600), 14400 + 7200 + 1800 + 3600);
}

TEST_F(OfflinePayTest, AnOfferCountsWholeBurialsAndTipsAndCapsTheMoney) {
    StarLevelRelationConfig star;
    star.OfflineBurialTime = 30;
    star.OfflineVaultTime = 45;
    struct Case {
        int seconds, price;
        float profitMax;
        int burials, tips, bonus;
    };
    // At 299 seconds, 299 / 30 gives 9 whole burials and 299 / 45 gives 6 tips, and 9 * 40 pays
    // 360. At 14400 seconds, 480 burials would pay 19200, which the limit of 10000 cuts.
    const Case cases[] = {
        {299, 40, 1e9f, 9, 6, 360},
        {14400, 40, 10000, 480, 320, 10000},  // the money stops at its cap
        {0, 40, 1e9f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const OfflineOffer offer = OfflinePay::Offer(c.seconds, star, c.price, c.profitMax);
        EXPECT_EQ(offer.burials, c.burials) << c.seconds;
        EXPECT_EQ(offer.tips, c.tips) << c.seconds;
        EXPECT_EQ(offer.bonus, c.bonus) << c.seconds;
    }
    StarLevelRelationConfig broken;  // no times: nothing, no division by zero
    EXPECT_EQ(OfflinePay::Offer(3600, broken, 40, 1e9f).bonus, 0);
}

TEST_F(OfflinePayTest, TheStampMeasuresTheAbsenceAndAStampAheadIsNoAbsence) {
    // A missing stamp gives an empty result, which a caller can tell from an absence of 0
    // milliseconds.
    EXPECT_FALSE(OfflinePay::MillisecondsAway(2)) << "no stamp yet";
    OfflinePay::Stamp(2);
    clock.Advance(8 * 3600 * 1000);
    EXPECT_EQ(OfflinePay::MillisecondsAway(2), 8 * 3600 * 1000);
    EXPECT_FALSE(OfflinePay::MillisecondsAway(1)) << "each world has its own stamp";
    // A stamp five seconds ahead of the clock would measure -5000, and the result is held at 0.
    prefs->SetString(PrefKeys::OfflineTimestamp(1), std::to_string(clock.UtcMilliseconds() + 5000));
    EXPECT_EQ(OfflinePay::MillisecondsAway(1), 0);
    prefs->SetString(PrefKeys::OfflineTimestamp(3), "yesterday");
    EXPECT_EQ(OfflinePay::MillisecondsAway(3), 0) << "a damaged stamp pays no absence";
}

}  // namespace
