/*
 * Checks that start-up and the reset of game statics leave a process in a known state. One test
 * dirties statics of four classes and resets them; the others call StartUpGame and then look at
 * the component registry, the VIP multiplier or the A/B groups. Statics and stored preferences
 * outlive a test, so the tests that change them clear them again at the end.
 */
#include "app/start_up.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "buildings/building_level_data.hpp"
#include "data/ab_test.hpp"
#include "data/game_data.hpp"
#include "devtools/gm.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "sdk/analytics_client.hpp"
#include "sdk/sdk_manager.hpp"
#include "ui/panel_status.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

// Statics of several folders that a second game in one process once inherited from the first.
TEST(StartUp, ResetGameStaticsPutsBackTheStaticsOfEveryFolder) {
    // Each value differs from the one expected after the reset, so a static that the reset skips
    // fails the test.
    GM::cancelStars = true;
    BuildingLevelData::idLevelDict[12] = 5;
    PanelStatus::IsUpgradePanelShow = true;
    Cemetery::VIPnumber = 3;

    ResetGameStatics();
    EXPECT_FALSE(GM::cancelStars);
    EXPECT_TRUE(BuildingLevelData::idLevelDict.empty());
    EXPECT_FALSE(PanelStatus::IsUpgradePanelShow);
    EXPECT_EQ(Cemetery::VIPnumber, 0);
}

TEST(StartUp, SceneContentCanNameTheSubsystemsComponents) {
    StartUpGame();
    for (const char* type :
         {"SceneCanvas", "EffectEvent", "BtnAni", "DoublePgAni", "ProfitAni", "StarUIAni",
          "X2HeadAni", "EffectManager", "AudioManager", "HighWay", "RedDot", "UIBox", "UIManager"})
        EXPECT_TRUE(engine::ComponentRegistry::Has(type)) << type;
}

// A VIP's price multiplier follows the cemetery's used VIP graves, the last entry beyond them.
TEST(StartUp, TheVipMultiplierFollowsTheUsedVipGraves) {
    StartUpGame();
    GameData data;
    data.Adsratiomsg.multipleVIPmoney = {2, 3, 5};
    // The used count indexes the list: 0 gives 2, 1 gives 3, 2 gives 5, and 7 lies past the end
    // and stays at 5.
    for (const auto& [used, expected] : {std::pair{0, 2}, {1, 3}, {2, 5}, {7, 5}}) {
        Cemetery::VIPnumber = used;
        EXPECT_EQ(data.GetMultipleVIPPmoney(), expected) << used << " used";
    }
    Cemetery::VIPnumber = 0;
}

TEST(StartUp, TheABTableReportsTheStoredGroupToAnalytics) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.DeleteAll();
    AbTest::ResetForTests();
    AnalyticsClient::Reset();
    // Cleared first, so the later check shows that Init set it.
    SDKManager::GAIsInit = false;
    StartUpGame();
    prefs.SetInt(PrefKeys::AbTestData, 1);
    prefs.SetInt(PrefKeys::AbTestValue(AbData::nopass), 1);
    prefs.SetInt(PrefKeys::AbTestValue(AbData::banner), 1);

    AbTest::Init();
    EXPECT_TRUE(SDKManager::GAIsInit);
    EXPECT_EQ(AnalyticsClient::CustomDimension(2), "np1_nr0_cm0_md0");
    EXPECT_EQ(AnalyticsClient::CustomDimension(3), "io0_ba1_sa0");
    // Four groups of two values make 2^4 = 16 strings, and the three groups of dimension 3 make
    // 2^3 = 8.
    EXPECT_EQ(AnalyticsClient::AllowedValues(2)->size(), 16u);
    EXPECT_EQ(AnalyticsClient::AllowedValues(3)->size(), 8u);

    AbTest::ResetForTests();
    AnalyticsClient::Reset();
    prefs.DeleteAll();
}

}  // namespace
