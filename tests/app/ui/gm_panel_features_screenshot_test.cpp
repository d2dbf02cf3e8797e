// The developer panel's feature page and statistics over world 1, drawn offscreen, and the
// feature buttons that change the saved game, each pressed once and read back from the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "app/gm_panel.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/preference_store.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/g.hpp"
#include "framework/issuing_region.hpp"
#include "framework/pref_keys.hpp"
#include "progression/director_manager.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Click;

// Points of the 750 x 1334 screen from the top left, where the panel's layout puts its parts.
constexpr int kGmButtonX = 700, kGmButtonY = 997;
constexpr int kTabY = 107, kStatsTabX = 519, kFeatureTabX = 663;
constexpr int kLeftX = 135, kMiddleX = 375;
constexpr int kRow0 = 307, kRow8 = 979;  // the feature page's first and last rows
constexpr int kSwitchRow0 = 897;         // the statistics' switches

void Play(GameSession& session, double seconds) {
    for (int k = 0; k < seconds * 30; ++k)
        session.StepFrame(1.0 / 30);
}

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// Presses a button of the panel's feature page as a tap would.
void Press(GMPanel& panel, const std::string& name) {
    engine::Transform* found =
        panel.transform().Find("GMPanelBg/GMObjContents/GMFeaturePage/" + name);
    ASSERT_TRUE(found) << name;
    engine::Button* button = found->gameObject().GetComponent<engine::Button>();
    ASSERT_TRUE(button) << name;
    button->onClick.Invoke();
}

int HighestManagerLevel() {
    int top = 0;
    if (DirectorManager* managers = DirectorManager::Existing())
        for (const auto& [id, director] : managers->directorDict)
            top = std::max(top, Prefs().GetInt(PrefKeys::DirectorLevel(id), 0));
    return top;
}

TEST(GMPanelFeatures, PagesShowAndTheirButtonsChangeTheSavedGame) {
    screenshot::WorldStart start{1, "gm-features", true};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    Play(*session, 3);  // the panel sets itself up a little after the world starts
    GMPanel* panel = engine::FindObjectOfType<GMPanel>(true);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->issuingRegionText->text(), "国外");

    Click(*session, kGmButtonX, kGmButtonY);
    Click(*session, kFeatureTabX, kTabY);
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    offscreen.Present(session->engine());
    EXPECT_TRUE(offscreen.WriteFrame(std::filesystem::temp_directory_path() /
                                     "funeral-idle-gm-features.png"));
    EXPECT_GT(Brightness(At(offscreen.frame(), kLeftX - 90, kRow0 - 25)), 600) << "first button";
    EXPECT_GT(Brightness(At(offscreen.frame(), kLeftX - 90, kRow8 - 25)), 600) << "last row";

    // The upgrade panel's hide delay is a tap on the page: 3 s, then none again.
    Click(*session, kMiddleX, kRow8);
    EXPECT_EQ(static_cast<int>(G::UPGRADE_UI_HIDE_OFFSET_TIME), 3);
    EXPECT_EQ(panel->upgradeDelayText->text(), "取消延迟");
    Click(*session, kMiddleX, kRow8);
    EXPECT_EQ(static_cast<int>(G::UPGRADE_UI_HIDE_OFFSET_TIME), 0);
    EXPECT_EQ(panel->upgradeDelayText->text(), "延迟3秒");

    Click(*session, kStatsTabX, kTabY);
    panel->TextPanelEnable();
    Play(*session, 0.5);
    EXPECT_EQ(panel->dayTimeText->text().rfind("DayTime: 0h:0m:", 0), 0u)
        << panel->dayTimeText->text();
    EXPECT_EQ(panel->totalMoney_Day->text().rfind("钱总数：", 0), 0u);
    EXPECT_EQ(panel->sumMoneyText->text().rfind("SumMoney:", 0), 0u);
    offscreen.Present(session->engine());
    EXPECT_TRUE(
        offscreen.WriteFrame(std::filesystem::temp_directory_path() / "funeral-idle-gm-stats.png"));
    Click(*session, kLeftX, kSwitchRow0);  // customerIncome
    EXPECT_FALSE(panel->sumMoneyText->gameObject().activeSelf());

    // Each button with what it finds stored before and must leave stored after; the guide's
    // cancel reloads the world and goes last.
    struct Case {
        const char* button;
        std::vector<std::pair<std::string, int>> before, after;
    };
    const std::vector<Case> cases = {
        {"resetPurchase",
         {{PrefKeys::ProductNewGiftbag, 1},
          {PrefKeys::ProductNoAds, 1},
          {PrefKeys::ProductOfflineDirector, 1},
          {PrefKeys::RewardFirst, 1}},
         {{PrefKeys::ProductNewGiftbag, 0},
          {PrefKeys::ProductNoAds, 0},
          {PrefKeys::ProductOfflineDirector, 0},
          {PrefKeys::RewardFirst, 0}}},
        {"RouletteRefreshBtn",
         {{PrefKeys::RoulettePaynumber(1), 4}},
         {{PrefKeys::RoulettePaynumber(1), 0}}},
        {"cancelGuideButton", {{PrefKeys::NewbieGuide(1), 0}}, {{PrefKeys::NewbieGuide(1), 1}}},
    };
    for (const Case& c : cases) {
        for (const auto& [key, value] : c.before)
            Prefs().SetInt(key, value);
        Press(*panel, c.button);
        for (const auto& [key, value] : c.after)
            EXPECT_EQ(Prefs().GetInt(key, -1), value) << c.button << ": " << key;
    }

    // The managers' full level pays their coins first: with coins enough each reaches a level.
    Play(*session, 3);
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "the world came back after the reload";
    panel = engine::FindObjectOfType<GMPanel>(true);
    ASSERT_TRUE(panel);
    engine::FindObjectOfType<GameManager>()->wallet().AddCoin(100000000, "GM");
    const int before = HighestManagerLevel();
    Press(*panel, "managerLevelButton");
    EXPECT_GT(HighestManagerLevel(), before);

    // The issuing region flips and the world reloads under it.
    Press(*panel, "issuingRegionButton");
    EXPECT_EQ(IssuingRegion::issuingRegion, IssuingRegionType::CHINA);
    IssuingRegion::issuingRegion = IssuingRegionType::OVERSEAS;
}

}  // namespace
}  // namespace game
