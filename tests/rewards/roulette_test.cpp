// The roulette: the fill rules, the weighted draw, the stored wheel, the spin prices and the
// prize that is stored with its slot when the spin is paid.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "framework/pref_keys.hpp"
#include "framework/process_static.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "rewards/roulette_manager.hpp"
#include "rewards/roulette_wheel.hpp"

namespace {

// A wheel of 8 slots with pools 1 (kind "Coin", prizes 1 to 5), 2 ("Diamond", 11 to 15) and 3
// ("RareDirector", prizes 21 to 28 of manager 1).
RouletteJsonData SmallTable() {
    RouletteJsonData t;
    t.rouletteOriginData.MaxNumber = 8;
    t.rouletteArrays = {{1, "Coin", {1, 2, 3, 4, 5}},
                        {2, "Diamond", {11, 12, 13, 14, 15}},
                        {3, "RareDirector", {21, 22, 23, 24, 25, 26, 27, 28}}};
    for (int id : {1, 2, 3, 4, 5})
        t.rouletteThings.push_back({id, "Coin", id, 10, 10});
    for (int id : {11, 12, 13, 14, 15})
        t.rouletteThings.push_back({id, "Diamond", id, 10, 10});
    for (int id = 21; id <= 28; ++id)
        t.rouletteThings.push_back({id, "Director_1", 1, 10, 10});
    t.thingIcons = {{"Coin", "coin"}, {"Diamond", "diamond"}, {"RareDirector", "rare"}};
    t.Init();
    return t;
}

std::map<std::string, int> SlotsByKind(const RouletteWheel& wheel) {
    std::map<std::string, int> n;
    for (const RouletteSlot& s : wheel)
        ++n[s.poolKind];
    return n;
}

struct RouletteTest : ::testing::Test {
    engine::Engine engine;
    RouletteTest() {
        ProcessStatics::ResetAll();
        engine::PreferenceStore::Current().DeleteAll();
        engine.random().Seed(11);
    }
    ~RouletteTest() override {
        engine::PreferenceStore::Current().DeleteAll();
        ProcessStatics::ResetAll();
    }
};

// One entry of each priority makes the wheel: of the two priority-1 entries one is used, with 2
// or 3 of its bound of 4 slots; the last entry takes all slots left; every position is used once
// and a pool's prize at most once.
TEST_F(RouletteTest, FillFollowsTheRecipe) {
    const RouletteJsonData table = SmallTable();
    const std::vector<RouletteArrayList> recipe = {{3, 2, 1, 1}, {1, 1, 2, 4}, {2, 1, 2, 4}};
    std::set<int> firstCounts;
    std::set<std::string> firstKinds;
    for (int round = 0; round < 60; ++round) {
        const RouletteWheel wheel =
            roulette::Fill(table, recipe, engine::Random::Current(), [](int) { return "face"; });
        ASSERT_EQ(wheel.size(), 8u);
        std::set<int> positions, prizes;
        for (const RouletteSlot& s : wheel) {
            positions.insert(s.position);
            EXPECT_TRUE(prizes.insert(s.prizeId).second) << "prize " << s.prizeId << " twice";
            EXPECT_FALSE(s.taken);
        }
        EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        std::map<std::string, int> kinds = SlotsByKind(wheel);
        EXPECT_EQ(kinds.size(), 2u) << "one priority-1 entry and the priority-2 entry";
        const int first = kinds.count("Coin") ? kinds["Coin"] : kinds["Diamond"];
        firstKinds.insert(kinds.count("Coin") ? "Coin" : "Diamond");
        firstCounts.insert(first);
        EXPECT_EQ(kinds["RareDirector"], 8 - first) << "the last entry takes the rest";
        EXPECT_EQ(wheel.front().poolKind == "RareDirector" ? wheel.front().icon : "rare", "rare");
    }
    EXPECT_EQ(firstCounts, (std::set<int>{2, 3}));
    EXPECT_EQ(firstKinds.size(), 2u) << "either priority-1 entry is chosen";
}

// Minimums above the wheel's slots give an empty wheel; a roulette holding one stores no wheel
// and refuses to spin, and its next start draws a new wheel.
TEST_F(RouletteTest, MinimumsOverTheWheelLeaveItEmpty) {
    const RouletteJsonData table = SmallTable();
    EXPECT_TRUE(
        roulette::Fill(table, {{1, 1, 5, 5}, {2, 2, 4, 4}}, engine::Random::Current(), [](int) {
            return "";
        }).empty());

    RouletteManager& r = engine::GameObject::Create("Wheel").AddComponent<RouletteManager>();
    r.Init();
    ASSERT_TRUE(r.OpenThisManager);
    for (auto& [key, content] : r.RJD.ContentsDic)
        content.RouletteList = {{content.RouletteList.front().Arrayid, 1, 99, 99}};
    r.ResetRoulette(true);
    EXPECT_TRUE(r.RouletteList.empty());
    EXPECT_EQ(engine::PreferenceStore::Current().GetString(PrefKeys::RouletteString(1)), " ");
    r.SpinClick();
    EXPECT_EQ(r.NowCostNumber, 0);
    EXPECT_FALSE(r.InRolette);

    RouletteManager& again = engine::GameObject::Create("Again").AddComponent<RouletteManager>();
    again.Init();
    EXPECT_EQ(again.RouletteList.size(),
              static_cast<std::size_t>(again.RJD.rouletteOriginData.MaxNumber));
}

// A draw of r = 0 takes the first shuffled candidate, so a weight-0 prize still comes up; the
// weighted one comes up far more often.
TEST_F(RouletteTest, WeightedDrawTakesTheFirstOnZero) {
    std::map<int, int> drawn;
    for (int i = 0; i < 2000; ++i)
        ++drawn[roulette::WeightedDraw(
            {7, 8}, [](int c) { return c == 7 ? 0 : 10; }, engine::Random::Current())];
    EXPECT_GT(drawn[7], 0);
    EXPECT_GT(drawn[8], drawn[7] * 5);
    EXPECT_EQ(roulette::WeightedDraw(
                  {}, [](int) { return 1; }, engine::Random::Current()),
              -1);
}

// A stored wheel reads back as it was; a text that is not a wheel of the table reads as none,
// and a roulette that finds one draws a fresh wheel instead.
TEST_F(RouletteTest, StoredWheelRoundTrip) {
    const RouletteJsonData table = SmallTable();
    RouletteWheel wheel = roulette::Fill(table, {{1, 1, 2, 4}, {3, 2, 1, 1}},
                                         engine::Random::Current(), [](int) { return ""; });
    wheel[2].taken = true;
    const std::string text = roulette::SaveRouletteString(wheel);
    EXPECT_EQ(roulette::ParseRouletteString(text, table), wheel);
    for (const char* bad : {"", " ", "1,True", "0,True,1,10,a,b|0,False,2,10,a,b",
                            "8,True,1,10,a,b", "0,Yes,1,10,a,b", "0,True,99,10,a,b",
                            "x,True,1,10,a,b", "0,True,1,10,a,b,c", "0,True,1,10,a,b|"})
        EXPECT_FALSE(roulette::ParseRouletteString(bad, table)) << bad;

    engine::PreferenceStore::Current().SetString(PrefKeys::RouletteString(1), "3,True,|||");
    RouletteManager& r = engine::GameObject::Create("Wheel").AddComponent<RouletteManager>();
    r.Init();
    EXPECT_EQ(r.RouletteList.size(), static_cast<std::size_t>(r.RJD.rouletteOriginData.MaxNumber));
    EXPECT_TRUE(roulette::ParseRouletteString(
        engine::PreferenceStore::Current().GetString(PrefKeys::RouletteString(1)), r.RJD));
}

// The wheel stops with slot p at the pointer, after five full turns.
TEST_F(RouletteTest, StopAngleBringsTheSlotToThePointer) {
    for (int slots : {6, 8, 10})
        for (int p = 0; p < slots; ++p) {
            const float angle = 360.0f / slots;
            const float stop = roulette::StopAngle(angle, p);
            EXPECT_NEAR(std::fmod(stop + angle * p + 3600.0f, 360.0f), 0.0f, 1e-3) << p;
            EXPECT_LE(stop, -1800.0f);
        }
}

// A roulette of a world with a wallet, on the shipped table, with a clock that stands still.
struct RouletteWorld : RouletteTest {
    engine::ManualClock clock{1'800'000'000'000};
    engine::ScopedClock scoped{clock};
    static inline World* live = nullptr;
    World world;
    RouletteWorld() {
        live = &world;
        World::SetLocator([] { return live; });
    }
    ~RouletteWorld() override {
        World::SetLocator(nullptr);
        live = nullptr;
    }
    RouletteManager& Start(const char* name) {
        RouletteManager& r = engine::GameObject::Create(name).AddComponent<RouletteManager>();
        r.Init();
        return r;
    }
    // What the wallet and the cards hold of each prize kind.
    std::map<std::string, int> Holdings() const {
        int cards = 0;
        for (const auto& [id, director] : DirectorManager::Instance().directorDict)
            cards += director.exp;
        return {{"Coin", world.wallet().coins()},
                {"Diamond", world.wallet().diamonds()},
                {"Money", world.wallet().money()},
                {"Director", cards}};
    }
};

// A game that ends between the spin and the prize pop-up's close finds the prize owed at its
// next start and pays it once; the slot stays won and the spin counted. A prize whose pop-up
// closed is not paid again.
TEST_F(RouletteWorld, PrizeSurvivesAKillOnce) {
    RouletteManager& first = engine::GameObject::Create("First").AddComponent<RouletteManager>();
    first.UnlockThisUI();  // the HUD's gates replay before the roulette starts
    first.Init();
    EXPECT_TRUE(first.OpenUI);
    ASSERT_EQ(first.costtype, RouletteManager::RoulettePay::Free);
    first.SpinClick();
    ASSERT_EQ(first.NowCostNumber, 1);
    const std::optional<int> owed = first.PendingPrize();
    ASSERT_TRUE(owed);
    const RouletteThing thing = first.RJD.ThingsDic.at(*owed);
    const std::string kind = thing.ThingTypeName.starts_with("Director_") ? "Director"
                             : thing.ThingTypeName == "Income"            ? "Money"
                                                                          : thing.ThingTypeName;
    const std::map<std::string, int> before = Holdings();
    engine::Destroy(&first.gameObject());  // the game is killed before the pop-up closes

    RouletteManager& second = Start("Second");
    EXPECT_FALSE(second.PendingPrize());
    EXPECT_EQ(second.NowCostNumber, 1);
    int taken = 0;
    for (const RouletteSlot& s : second.RouletteList)
        taken += s.taken;
    EXPECT_EQ(taken, 1);
    const int expected = thing.ThingTypeName == "Income" ? 0 : thing.Number;  // no venues here
    EXPECT_EQ(Holdings()[kind] - before.at(kind), expected);
    Start("Third");
    second.CloseRewardBg();
    EXPECT_EQ(Holdings()[kind] - before.at(kind), expected) << "paid once";
}

// A spin after a WaitToFree price waits its seconds from the spin, with the badge off, and is
// free once they passed; after every spin of the wheel the spin button does nothing.
TEST_F(RouletteWorld, WaitToFreeCountsDownFromTheSpin) {
    engine::PreferenceStore::Current().SetInt(PrefKeys::RouletteDailyResetWord(1), 1);
    RouletteManager& r = Start("Wheel");
    const int wait = r.RJD.CostDic.at(r.RJD.rouletteOriginData.CostIds[1]).CostNumber;
    ASSERT_EQ(r.RJD.CostDic.at(r.RJD.rouletteOriginData.CostIds[1]).CostType, "WaitToFree");
    clock.Advance(3'600'000);  // an hour after the start, the first spin
    r.SpinClick();
    r.CloseRewardBg();
    EXPECT_EQ(r.costtype, RouletteManager::RoulettePay::WaitToFree);
    EXPECT_EQ(r.NextSpinTime, RouletteManager::NowSeconds() + wait);
    EXPECT_FALSE(r.RewardStatus);
    clock.Advance((wait - 1) * 1000LL);
    r.Tick();
    EXPECT_FALSE(r.RewardStatus);
    clock.Advance(1000);
    r.Tick();
    EXPECT_TRUE(r.RewardStatus);
    r.SpinClick();
    EXPECT_EQ(r.NowCostNumber, 2);

    r.CloseRewardBg();
    r.NowCostNumber = r.RJD.rouletteOriginData.MaxNumber;
    r.UpdatePlane();
    r.costtype = RouletteManager::RoulettePay::Free;
    r.SpinClick();
    EXPECT_EQ(r.NowCostNumber, r.RJD.rouletteOriginData.MaxNumber);
}

// The day's resets are priced by their order and end with the list; the daily renewal offers
// them again from the first price and draws a new wheel.
TEST_F(RouletteWorld, ResetsEndWithTheDayAndComeBack) {
    RouletteManager& r = Start("Wheel");
    r.Tick();  // the first renewal of the world
    world.wallet().Put(ResourcesType::Diamond, 1000);
    const std::size_t resets = r.RJD.rouletteOriginData.ResetCostId.size();
    for (std::size_t i = 0; i < resets; ++i) {
        ASSERT_TRUE(r.resetOffered);
        r.InRolette = false;
        r.UseReset();
    }
    EXPECT_FALSE(r.resetOffered);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::RouletteResetnumber),
              static_cast<int>(resets));
    engine::PreferenceStore::Current().SetInt(PrefKeys::RouletteDailyResetWord(1), 0);
    r.Tick();
    EXPECT_TRUE(r.resetOffered);
    EXPECT_EQ(r.NowResetCostNumber, 0);
    EXPECT_EQ(r.NowCostNumber, 0);
}

}  // namespace
