/*
 * Checks the helpers around G against tables of inputs and expected results: number and time
 * formats, lookups of building and text ids, scene names and preference keys. Several loops append
 * the input to the expectation, so that a failure names its row. Where an effect is not a return
 * value, it is read back from the engine's log or from an in-memory preference store.
 */
#include "framework/g.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/number_format.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "framework/scenes.hpp"

TEST(NumberFormat, ShortNumbersOfTheInterface) {
    struct Case {
        int num;
        const char* formatNum;
        const char* withOut;
    };
    // Shortening starts at 10,000, and negative numbers stay whole. For example, 12345 / 1000 =
    // 12.345 becomes 12.3K, or 12K without decimals. Millions carry two decimals below ten million
    // and one from there on, so 1234567 gives 1.23M but 12345678 gives 12.3M.
    const std::vector<Case> cases = {
        {0, "0", "0"},
        {-12345, "-12345", "-12345"},
        {9999, "9999", "9999"},
        {10000, "10.0K", "10K"},
        {12345, "12.3K", "12K"},
        {12250, "12.3K", "12K"},  // halves round away from zero
        {99999, "100.0K", "100K"},
        {999999, "1000.0K", "1000K"},  // still thousands below 1,000,000
        {1000000, "1.00M", "1M"},
        {1005000, "1.01M", "1M"},  // seven digits "1.005000" first, then rounded
        {1234567, "1.23M", "1M"},
        {1500000, "1.50M", "2M"},
        {2500000, "2.50M", "3M"},
        {9999999, "10.00M", "10M"},  // the two-decimal branch is chosen before rounding
        {12345678, "12.3M", "12M"},
        {2000000000, "2.00B", "2B"},
        {INT_MAX, "2.15B", "2B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(G::FormatNum(c.num), c.formatNum) << c.num;
        EXPECT_EQ(G::FormatNumWithOut(c.num), c.withOut) << c.num;
    }
}

TEST(NumberFormat, TheBattlePassFormatHasStrictThresholds) {
    struct Case {
        int num;
        const char* text;
    };
    // A limit itself still belongs to the smaller unit: 1000 stays whole and 1001 is the first K.
    // Unlike G::FormatNum, this format shortens from just above 1000 and keeps one decimal in
    // every unit, so 1050 / 1000 = 1.05 becomes 1.1K.
    const std::vector<Case> cases = {
        {1000, "1000"},    {1001, "1.0K"},          {1050, "1.1K"},       {1000000, "1000.0K"},
        {1000001, "1.0M"}, {1000000000, "1000.0M"}, {1000000001, "1.0B"}, {-5000, "-5000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathUtilLite::FormatNum(c.num), c.text) << c.num;
}

TEST(NumberFormat, DecimalsOfAnySizeOfValue) {
    // The float nearest to 1.005 lies slightly below it, so rounding its exact value would give
    // 1.00; the expected 1.01 follows its short decimal form. The zeros after 1e20 have the same
    // reason. A negative value that rounds to zero loses its sign, and -2.5 rounds away from zero.
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.005f, 2, "1.01"},
        {-0.004f, 2, "0.00"},
        {-2.5f, 0, "-3"},
        {0.25f, 4, "0.2500"},
        {3.0f, 0, "3"},
        {123456.7f, 1, "123456.7"},
        {1e20f, 2, "100000000000000000000.00"},
        {5e-10f, 3, "0.000"},
        {1.5f, 20, "1.50000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDecimals(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(NumberFormat, MinutesAndSeconds) {
    EXPECT_EQ(G::FormatTime(125), "02:05");
    EXPECT_EQ(G::FormatTime(59), "00:59");
    // Minutes are not carried over into hours: 3600 / 60 = 60 is printed as it is.
    EXPECT_EQ(G::FormatTime(3600), "60:00");
    EXPECT_EQ(MathUtilLite::FormatTime(61), "01:01");
}

TEST(G, BuildingIdsByName) {
    // Several names may share an id, and the short spellings Shipyar and Bartian count beside the
    // full ones. Case matters, and a name is not matched by its beginning: CremationIdle gives 19,
    // not the 18 of Cremation. An unknown name gives -1.
    const std::vector<std::pair<const char*, int>> cases = {
        {"Parking", 10},    {"Memorial", 17},  {"Cremation", 18},
        {"Cremator", 18},   {"Lounge", 19},    {"CremationIdle", 19},
        {"Cinerarium", 20}, {"Cemetery2", 23}, {"SubsidiaryCemetery", 23},
        {"Shipyar", 24},    {"Shipyard", 24},  {"Bartian", 26},
        {"Bartizan", 26},   {"Carriage", 27},  {"parking", -1},
        {"Buggy", -1},      {"", -1},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(G::GetBuilingId(name), id) << name;
}

namespace {
// The lookups accept these local types, so they are templates that depend on the member names,
// capitals included: LanguageId here and in Building, languageId in TextEntry.
struct Unit {
    std::string name;
    std::string LanguageId;
};
struct Building {
    std::string LanguageId;
};
struct TextEntry {
    int buildId;
    std::string languageId;
};
}  // namespace

TEST(G, UnitTextIdsFallBackToTheBuildingThenToNull) {
    const std::vector<Unit> units = {{"Receptionist", "unit_reception"}, {"Hall", "unit_hall"}};
    const std::map<int, Building> buildings = {{10, {"building_parking"}}, {11, {"building_hall"}}};
    EXPECT_EQ(UnitTextId("Receptionist", units, buildings), "unit_reception");
    EXPECT_EQ(UnitTextId("Hall", units, buildings), "unit_hall");  // a unit wins
    // No unit has this name, so it is turned into its building id, 10, and the text comes from
    // that entry of the map.
    EXPECT_EQ(UnitTextId("Parking", units, buildings), "building_parking");
    EXPECT_EQ(UnitTextId("Vault", units, buildings), "NULL");  // a building without a model
    // A miss gives the four letters NULL as text, not an empty string.
    EXPECT_EQ(UnitTextId("Nothing", units, buildings), "NULL");
}

TEST(G, HandBookTextIdsAreLookedUpByIdThenByPositionWithinBounds) {
    const std::vector<TextEntry> texts = {{10, "t_parking"}, {13, "t_morgue"}, {14, "t_cemetery"}};
    struct Case {
        const char* id;
        const char* text;
    };
    // "13" equals a buildId; "1" equals none and is used as index 1, which leads to the same text.
    // With three entries the last valid index is 2, and negative or non-numeric ids must never be
    // used as an index.
    const std::vector<Case> cases = {
        {"13", "t_morgue"}, {"1", "t_morgue"},  // no entry carries 1: the entry at position 1
        {"0", "t_parking"}, {"3", "NULL"},      // past the end
        {"99", "NULL"},     {"-1", "NULL"},    {"abc", "NULL"}, {"", "NULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandBookTextId(c.id, texts), c.text) << c.id;
    EXPECT_TRUE(engine::Logger::ConsoleContains("G::GetBuilingUnitIdHandBook-> no entry at 99"));
}

TEST(G, SceneNamesAndChannels) {
    EXPECT_EQ(Scenes::GetSceneName(0), "PlayScene");
    EXPECT_EQ(Scenes::GetSceneName(1), "PlayScene");
    EXPECT_EQ(Scenes::GetSceneName(2), "PlayScene_2");
    EXPECT_EQ(Scenes::GetSceneName(3), "PlayScene_3");
    // Worlds 0 and 1 share the plain name, and a number without a scene name of its own falls back
    // to it.
    EXPECT_EQ(Scenes::GetSceneName(7), "PlayScene");
    EXPECT_EQ(ResourcesChannel::GetVIP(true) + ResourcesChannel::Reception, "vip_reception");
    EXPECT_EQ(ResourcesChannel::GetVIP(false), "");
}

TEST(G, DebugArrayWritesOneLine) {
    engine::Logger::ClearConsole();
    G::DebugArray(std::vector<int>{1, 2, 3}, "ids");
    // An empty array still writes its brackets.
    G::DebugArray(std::vector<int>{}, "");
    EXPECT_TRUE(engine::Logger::ConsoleContains("ids: [ 1 2 3 ]"));
    EXPECT_TRUE(engine::Logger::ConsoleContains("[ ]"));
}

TEST(PrefKeys, WorldBoundKeysNeverMeetAcrossWorlds) {
    struct Case {
        std::string key;
        const char* text;
    };
    // The place of the world number differs by key: Money2 has it last, 1_14 first. Values are
    // stored under these texts, so changing one would leave earlier saved values out of reach.
    const std::vector<Case> cases = {
        {PrefKeys::Money(2), "Money2"},
        {PrefKeys::SceneStar(3), "Scene_Star3"},
        {PrefKeys::BuildingLevel(1, 14), "1_14"},
        {PrefKeys::UnitLevel(2, 1001, 10013), "2_1001_10013"},
        {PrefKeys::BuildingUnlock(3, 23), "3:BuildingUnlock_23"},
        {PrefKeys::RepairIndex(1, 5), "1_5_Index"},
        {PrefKeys::BlackmenIdleTime(2, 0), "2_blackmen_idle_time_0"},
        {PrefKeys::NewbieGuideStep(1, 4), "World_1:NewbieGuide:4"},
        {PrefKeys::MissionsSave(2), "2Missions_Save"},
        {PrefKeys::SceneStarReward(1, 3), "Scene_Star_Reward13"},
        {PrefKeys::BoneAshUrns(2001, 2), "bone_ash_2001_2"},
        {PrefKeys::GraveRowResetTime(1, 1401), "1_1401_reset_time"},
        {PrefKeys::RouletteNextSpinTime(3), "roulette_next_spin_time_3"},
        {PrefKeys::AdOffer(1, G::ADS_Double), "1reward_Ads_Double"},
        {PrefKeys::AbTestValue("banner"), "abtest_banner"},
        {PrefKeys::Product("no_ads"), "product_no_ads"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, c.text);

    auto store = engine::PreferenceStore::OpenInMemory();
    store->SetInt(PrefKeys::Money(1), 500);
    store->SetInt(PrefKeys::Diamond, 7);
    // 500 was stored under Money1 alone, so world 2, which asks for Money2, must find nothing.
    EXPECT_FALSE(store->HasKey(PrefKeys::Money(2)));
    EXPECT_EQ(store->GetInt(PrefKeys::Money(1)), 500);
    EXPECT_EQ(std::string(PrefKeys::Diamond), G::DIAMONDS);  // shared by all worlds
}
