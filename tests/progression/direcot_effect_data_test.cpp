// The manager effect table: its rebuild per world, the shop's income managers, the writing rule
// and the readers' rules for incomes, timers and the extra-customer draw.

#include "progression/direcot_effect_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "game/shop_state.hpp"
#include "progression/director_manager.hpp"

namespace {

using Effects = DirecotEffectData;

// The effect table, the icon table, the set of reported keys and the shop data are static, so they
// outlive a test. The fixture empties them both before and after each test, which lets a test that
// skips Init start with no keys in the table at all.
class DirecotEffectDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStatics();
        engine::PreferenceStore::SetCurrent(prefs.get());
    }
    // Runs while the members are still alive, so the current-store pointer is dropped before prefs
    // is destroyed.
    void TearDown() override {
        ResetStatics();
        engine::PreferenceStore::SetCurrent(nullptr);
    }
    static void ResetStatics() {
        Effects::directorEffect.clear();
        Effects::directorEffectSprite.clear();
        // A key already in this set is not logged again, so a leftover from another test would
        // break the one-line counts below.
        Effects::reportedMissingKeys.clear();
        ShopState::shopJsonData.reset();
        engine::Logger::ClearConsole();
    }

    // Sets only the saved purchase flag. The effect table does not follow until Init or
    // ShopDirectorUpdata runs.
    static void Buy(const std::string& productId) {
        engine::PreferenceStore::Current().SetInt("product_" + productId, 1);
    }
    // Counts lines, not occurrences, and matches a fragment anywhere in a line. A key contained in
    // another key would count that one's lines as well.
    static int ConsoleLinesWith(const std::string& fragment) {
        return static_cast<int>(std::count_if(engine::Logger::Console().begin(),
                                              engine::Logger::Console().end(),
                                              [&](const engine::LogLine& line) {
                                                  return line.text.find(fragment) != line.text.npos;
                                              }));
    }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::Engine engine;
};

// EXPECT is used because ASSERT cannot leave a function that returns a value. An unreadable table
// records a failure and yields an empty list instead of dereferencing null.
std::vector<DirectorData> ShippedManagers() {
    auto file = DataManager::GetInstance().ReadObject<ManagerDataFile>("GameData/managerdata");
    EXPECT_TRUE(file);
    return file ? file->directorDatas : std::vector<DirectorData>{};
}

TEST_F(DirecotEffectDataTest, InitFromTheShippedManagerTableStartsTheWorldFromZeroPlusPurchases) {
    Effects::directorEffect[Effects::parkinglotIncome] = 0.5f;  // the previous world's values
    Effects::directorEffect["written_by_an_old_post"] = 0.2f;
    Effects::directorEffectSprite["earlier_world_key"] = "UI/DirectorEffect/old";
    Buy("sales_director_1");

    std::vector<DirectorData> managers = ShippedManagers();
    managers.emplace_back();                                     // no level rows
    managers.emplace_back().directorUpgradeData.emplace_back();  // a first row without effects
    // The reference stays valid because nothing is appended to managers after it; one more
    // emplace_back could reallocate the vector.
    DirectorData& late = managers.emplace_back();  // shares the cemetery manager's first key
    late.effectSpriteName = "gain_late_cemetery";
    late.directorUpgradeData.emplace_back().effect = {Effects::cemeteryIncome};
    Effects::Init(managers);

    // The exact size catches a leftover such as "written_by_an_old_post", which the loop below
    // would pass over because it looks up only the known keys.
    EXPECT_EQ(Effects::directorEffect.size(), 45u);
    for (const char* key : Effects::keys) {
        // The purchase saved above is read during Init: a reward of 500 in units of 1/10000 gives
        // 0.05. The other keys start at 0, including the one that held 0.5.
        const float expected = std::string(key) == Effects::allModuleIncome ? 0.05f : 0.0f;
        const auto entry = Effects::directorEffect.value().find(key);
        ASSERT_NE(entry, Effects::directorEffect.value().end()) << key;
        EXPECT_EQ(entry->second, expected) << key;
    }
    // The icon of each manager's first effect; two managers share "cemetery_income" and the
    // later wins; entries of an earlier world stay.
    EXPECT_EQ(Effects::directorEffectSprite.at(Effects::parkinglotIncome),
              "UI/DirectorEffect/gain_parking");
    EXPECT_EQ(Effects::directorEffectSprite.at(Effects::cemeteryIncome),
              "UI/DirectorEffect/gain_late_cemetery");
    EXPECT_EQ(Effects::directorEffectSprite.at(Effects::CemeteryAllIncome),
              "UI/DirectorEffect/gain_subsidiarycemetery");
    EXPECT_EQ(Effects::directorEffectSprite.at(Effects::createShipEfficiency),
              "UI/DirectorEffect/gain_shipyar");
    EXPECT_EQ(Effects::directorEffectSprite.at("earlier_world_key"), "UI/DirectorEffect/old");
    // Only a manager's first row supplies an icon key, so an effect that first appears at a higher
    // level gets no entry here.
    EXPECT_FALSE(Effects::directorEffectSprite.count(Effects::ParkingLotAllIncome));  // level 3's
}

TEST_F(DirecotEffectDataTest, ShopUpdateRecomputesTheBoughtIncomeManagersAndReplacesTheValue) {
    Effects::Init({});
    EXPECT_EQ(Effects::Effect(Effects::allModuleIncome), 0.0f);

    Buy("sales_director_1");  // reward 500
    Effects::ShopDirectorUpdata();
    EXPECT_EQ(Effects::Effect(Effects::allModuleIncome), 0.05f);

    // This value must vanish. The update sums the rewards of the bought managers, (500 + 1000) /
    // 10000 = 0.15, and stores that sum rather than adding it to 0.3.
    DirectorManager::DirectorEffect(Effects::allModuleIncome, 0.3f);  // a manager wrote it since
    Buy("sales_director_2");                                          // reward 1000
    Effects::ShopDirectorUpdata();
    EXPECT_EQ(Effects::Effect(Effects::allModuleIncome), 0.15f);
    // Both church keys are 0, so the income is 100 × 1.15 = 115, from the shop's share alone.
    EXPECT_EQ(Effects::Income(Effects::churchIncome, Effects::ChurchAllIncome, 100), 115);
}

TEST_F(DirecotEffectDataTest, AManagerLevelReplacesItsValueAndAnUnknownKeyIsAdded) {
    Effects::Init({});
    DirectorManager::DirectorEffect(Effects::cemeteryIncome, Effects::FromTenThousandths(1500));
    // The second write leaves 0.25, not 0.15 + 0.25 = 0.40: a level's value is the whole bonus,
    // not a step on top of the last one.
    DirectorManager::DirectorEffect(Effects::cemeteryIncome, Effects::FromTenThousandths(2500));
    EXPECT_EQ(Effects::Effect(Effects::cemeteryIncome), 0.25f);

    DirectorManager::DirectorEffect("not_read_by_anyone", 0.1f);
    EXPECT_EQ(Effects::directorEffect.size(), 46u);
}

TEST_F(DirecotEffectDataTest, AMissingKeyReadsZeroWithOneLogLine) {
    // Init is left out on purpose, so the table is empty. The own key is read here and again
    // inside Income, yet it may be logged only once. With zero bonuses the charge of 90 comes back
    // unchanged.
    EXPECT_EQ(Effects::Effect(Effects::cemeteryIncome), 0.0f);
    EXPECT_EQ(Effects::Income(Effects::cemeteryIncome, Effects::CemeteryAllIncome, 90), 90);
    EXPECT_EQ(ConsoleLinesWith(Effects::cemeteryIncome), 1);
    EXPECT_EQ(ConsoleLinesWith(Effects::CemeteryAllIncome), 1);

    // After a rebuild every key is there: nothing more is logged.
    Effects::Init({});
    // Drops the lines logged above, so the empty check covers only the read that follows.
    engine::Logger::ClearConsole();
    EXPECT_EQ(Effects::Effect(Effects::cemeteryIncome), 0.0f);
    EXPECT_TRUE(engine::Logger::Console().empty());
}

// Values as the writers store them (units of 1/10000).
struct IncomeCase {
    const char* what;
    int own, venueWide, allModules;
    int baseCharge;
    // The first is the result of the Income overload that takes a venue-wide key, the second that
    // of the overload without one.
    int withVenueWide, withoutVenueWide;
};

TEST_F(DirecotEffectDataTest, IncomeIsTruncatedAfterASinglePrecisionSumInTheOrderOwnOneWideAll) {
    // Single precision decides some rows. 1.05f lies just under 1.05, so 100 × 1.05f stays below
    // 105 and truncates to 104. The fourth row's sum ends just under 1.075, so 40 times it stays
    // below 43 and gives 42. For the negative charge, -31 × 1.05 = -32.55 becomes -32, not -33.
    // The last row reaches 3000000000 and must be held at the int maximum, since converting a
    // float beyond the range of int is undefined in C++.
    const IncomeCase cases[] = {
        {"no bonus", 0, 0, 0, 77, 77, 77},
        {"1.05f × 100 truncates to 104", 0, 0, 500, 100, 104, 104},
        {"1.15f × 100 rounds up to 115 in single precision", 1500, 0, 0, 100, 115, 115},
        {"0.025 + 1 + 0.025 + 0.025 falls below 1.075", 250, 250, 250, 40, 42, 42},
        {"the venue-wide bonus only where the reader has one", 1000, 2500, 0, 200, 270, 220},
        {"a negative base charge truncates toward zero", 500, 0, 0, -31, -32, -32},
        {"past the range of int", 5000, 0, 0, 2000000000, 2147483647, 2147483647},
    };
    for (const IncomeCase& c : cases) {
        Effects::Init({});
        // Were this bonus to leak into the church's income, the row without bonuses would give 107
        // instead of 77.
        DirectorManager::DirectorEffect(Effects::MorgueAllIncome, 0.4f);  // another venue's
        DirectorManager::DirectorEffect(Effects::churchIncome, Effects::FromTenThousandths(c.own));
        DirectorManager::DirectorEffect(Effects::ChurchAllIncome,
                                        Effects::FromTenThousandths(c.venueWide));
        DirectorManager::DirectorEffect(Effects::allModuleIncome,
                                        Effects::FromTenThousandths(c.allModules));
        EXPECT_EQ(Effects::Income(Effects::churchIncome, Effects::ChurchAllIncome, c.baseCharge),
                  c.withVenueWide)
            << c.what;
        EXPECT_EQ(Effects::Income(Effects::churchIncome, c.baseCharge), c.withoutVenueWide)
            << c.what;
    }
}

TEST_F(DirecotEffectDataTest, TimersSpeedUpAndCoolingAndRowResetShorten) {
    struct Case {
        const char* key;
        float value;
        // Both rules share this signature, so one loop can run them. TimerStep multiplies by 1 +
        // value, 0.04 × 1.5 = 0.06, and ShortenedDuration by 1 − value, 120 × 0.75 = 90.
        float (*rule)(std::string_view, float);
        float input, expected;
    } const cases[] = {
        {Effects::memorialEfficiency, 0, &Effects::TimerStep, 0.02f, 0.02f},
        {Effects::memorialEfficiency, 0.5f, &Effects::TimerStep, 0.04f, 0.06f},
        {Effects::bartizanEfficiency, 1.0f, &Effects::TimerStep, 0.02f, 0.04f},
        {Effects::crematorCoolingEfficiency, 0.5f, &Effects::ShortenedDuration, 12, 6},
        {Effects::cemeteryEfficiency, 0.25f, &Effects::ShortenedDuration, 4 * 30.0f, 90},
        {Effects::cemeteryEfficiency, 0, &Effects::ShortenedDuration, 120, 120},
    };
    for (const Case& c : cases) {
        Effects::Init({});
        DirectorManager::DirectorEffect(c.key, c.value);
        EXPECT_FLOAT_EQ(c.rule(c.key, c.input), c.expected) << c.key << " " << c.value;
    }
}

TEST_F(DirecotEffectDataTest, ExtraCustomerDrawTakesTheCeilingOfTenSharesAndNeverMoreThanTen) {
    // The count is the share times ten, rounded up and held between 0 and 10: 0.25 gives 2.5 and
    // so 3, and 1.5 gives 15 and so 10. A share of 0.3 must give 3, although 0.3f is slightly
    // above 0.3 and an exact product would round up to 4.
    const struct {
        float share;
        std::size_t drawn;
    } cases[] = {{0, 0},     {0.01f, 1}, {0.25f, 3},  {0.3f, 3},
                 {1.0f, 10}, {1.5f, 10}, {40.0f, 10}, {-0.5f, 0}};
    for (const auto& c : cases) {
        Effects::Init({});
        DirectorManager::DirectorEffect(Effects::receptionNewCustomer, c.share);
        std::vector<int> offsets(10);
        std::iota(offsets.begin(), offsets.end(), 0);
        // The same offsets list serves all three draws, so each call must leave it usable for the
        // next.
        for (int visitorCount : {0, 10, 20}) {
            const std::vector<int> draw = Effects::ExtraCustomerDraw(offsets, visitorCount);
            ASSERT_EQ(draw.size(), c.drawn) << c.share;
            // Distinct spawn numbers of the coming block of ten.
            EXPECT_EQ(std::set<int>(draw.begin(), draw.end()).size(), draw.size());
            // An offset of 0 to 9 becomes visitorCount + offset + 1. With 10 visitors the block is
            // 11 to 20, so the current count itself is never drawn.
            for (int spawn : draw) {
                EXPECT_GT(spawn, visitorCount);
                EXPECT_LE(spawn, visitorCount + 10);
            }
        }
        EXPECT_EQ(std::set<int>(offsets.begin(), offsets.end()).size(), 10u);  // still 0 to 9
    }
}

}  // namespace
