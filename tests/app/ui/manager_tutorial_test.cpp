// The guide hand's manager tutorial in a new game: once the manager feature is unlocked in world
// 1, closing the upgrade panel starts it, once, when a person plays; its four taps open the
// manager panel and hire the first manager. In world 2 it never starts.
#include <gtest/gtest.h>

#include "app/ui/screenshot_support.hpp"
#include "engine/preference_store.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/guide_prompt.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_panel.hpp"
#include "ui/hand_guide.hpp"

namespace game {
namespace {

using screenshot::Play;

int Stage() {
    return engine::PreferenceStore::Current().GetInt(PrefKeys::GuideOpenManager, -1);
}

void CloseUpgradePanel() {
    LogicNodeMgr::Instance().SendNow(GameEvents::HideUpgradePanel{true});
}

TEST(ManagerTutorial, FourTapsOpenThePanelAndHireTheFirstManagerOnce) {
    screenshot::WorldStart start(1, "tutorial");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    HandGuide* guide = engine::FindObjectOfType<HandGuide>();
    DirectorPanel* panel = engine::FindObjectOfType<DirectorPanel>();
    DirectorManager* managers = DirectorManager::Existing();
    ASSERT_TRUE(guide && panel && managers);
    Play(*session, 1.5);  // the loading screen closes
    engine::PreferenceStore::Current().SetInt(PrefKeys::GuideOpenManager, 0);
    CloseUpgradePanel();
    EXPECT_EQ(Stage(), 0) << "a headless run has nobody to follow it";
    GuidePrompt::playerFollows = true;  // from here a person plays
    engine::PreferenceStore::Current().DeleteKey(PrefKeys::GuideOpenManager);
    CloseUpgradePanel();
    EXPECT_EQ(Stage(), -1) << "the manager feature is not unlocked yet";

    engine::PreferenceStore::Current().SetInt(PrefKeys::GuideOpenManager, 0);
    managers->AddDirectorCards(1, 5, "test");
    CloseUpgradePanel();
    EXPECT_EQ(Stage(), 1);
    Play(*session, 1.2);
    for (int tap = 0; tap < 4; ++tap) {
        ASSERT_TRUE(guide->bg->activeSelf()) << "the hand of step " << tap;
        guide->onclickButton->onClick.Invoke();
        Play(*session, 0.5);
    }
    EXPECT_TRUE(panel->panel->activeSelf());
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::DirectorLevel(1), 0), 1);
    EXPECT_FALSE(guide->bg->activeSelf());

    CloseUpgradePanel();
    Play(*session, 1.2);
    EXPECT_FALSE(guide->bg->activeSelf()) << "it runs once";
    GuidePrompt::playerFollows = false;
}

TEST(ManagerTutorial, NeverStartsInWorldTwo) {
    screenshot::WorldStart start(2, "tutorial", true);
    ASSERT_TRUE(start.session()) << start.error();
    GuidePrompt::playerFollows = true;
    engine::PreferenceStore::Current().SetInt(PrefKeys::GuideOpenManager, 0);
    CloseUpgradePanel();
    EXPECT_EQ(Stage(), 0);
    GuidePrompt::playerFollows = false;
}

}  // namespace
}  // namespace game
