// The star-reward pop-up and the municipal track's panel over world 1, drawn offscreen as the
// player sees them, and claimed with the player's taps on their buttons.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/guide_prompt.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/chest_ctrl.hpp"
#include "ui/municipal/municipal_panel.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/star_reward_panel.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Click;
using screenshot::Keep;
using screenshot::Play;

constexpr int kStarClaimX = 255, kStarClaimY = 917;        // the pop-up's claim button
constexpr int kHudMunicipalX = 693, kHudMunicipalY = 317;  // the HUD's municipal button
constexpr int kMunicipalClaimX = 525, kMunicipalClaimY = 857;

// Lets the loading bar end (game time stands still meanwhile), then closes whatever the start
// shows (the daily login).
void ClearPanels(GameSession& session) {
    Play(session, 2.0);
    for (int k = 0; k < 5 && (PanelStatus::CurrentPanel() || PanelStatus::IsPopUpShow()); ++k) {
        PanelStatus::HideCurPlane();
        Play(session, 1.0);
    }
}

const Wallet& Balances() {
    return World::Current()->wallet();
}

TEST(ProgressionPanelsScreenshot, TheStarRewardIsClaimedWithItsButton) {
    ChestCtrl::instance().SceneClosed();
    screenshot::WorldStart start(1, "star-shot");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ClearPanels(*session);
    GuidePrompt::playerFollows = true;  // from here a person taps the pop-up
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    const int diamonds = Balances().diamonds();
    engine::PreferenceStore::Current().SetInt(PrefKeys::SceneStar(1), 1);
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::SceneStarUpdate);
    Play(*session, 1.0);
    const StarRewardPanel* panel = engine::FindObjectOfType<StarRewardPanel>(true);
    ASSERT_TRUE(panel && panel->panelObj->activeSelf());
    Keep(*session, offscreen, "star_reward.png");
    EXPECT_GT(Brightness(At(offscreen.frame(), 375, 500)), 300) << "the window";

    Click(*session, kStarClaimX, kStarClaimY);
    Play(*session, 3.0);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::SceneStarReward(1, 1), 0), 1);
    EXPECT_GT(Balances().diamonds(), diamonds);
    EXPECT_FALSE(panel->panelObj->activeSelf());
    Keep(*session, offscreen, "star_reward_claimed.png");
    GuidePrompt::playerFollows = false;
}

// Two rewards reached at once are claimed one tap each, in track order; the claim button then
// waits for the next target.
TEST(ProgressionPanelsScreenshot, TheMunicipalRewardsAreClaimedInTrackOrder) {
    ChestCtrl::instance().SceneClosed();
    screenshot::WorldStart start(1, "municipal-shot");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ClearPanels(*session);
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    MunicipalPanel* panel = engine::FindObjectOfType<MunicipalPanel>(true);
    ASSERT_TRUE(panel);
    const auto& track = MissionMgr::Instance().GetMunicipalMission().missions;
    ASSERT_GE(track.size(), 3u);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::CompletedBury,
                                                 track[1]->conditionValue);
    Play(*session, 0.5);
    EXPECT_TRUE(panel->isCanGetReward) << "the badge's predicate";
    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->municipalShowBtn);
    engine::Transform* badge = hud->municipalShowBtn->Find("RedDot");
    ASSERT_TRUE(badge);
    auto badgeAlpha = [badge] {
        const auto* group = badge->gameObject().GetComponent<engine::CanvasGroup>();
        return group ? group->alpha() : -1.0f;
    };
    hud->municipalShowBtn->gameObject().SetActive(true);  // as its feature gate opens it
    Play(*session, 0.1);
    EXPECT_EQ(badgeAlpha(), 1.0f);
    Click(*session, kHudMunicipalX, kHudMunicipalY);
    Play(*session, 2.0);
    ASSERT_TRUE(panel->isShowStatus);
    EXPECT_EQ(panel->rewardTipList.size(), track.size());
    Keep(*session, offscreen, "municipal.png");

    const int money = Balances().money();
    Click(*session, kMunicipalClaimX, kMunicipalClaimY);
    EXPECT_EQ(track[0]->m_missionState, MissionState::HasGotRewards);
    EXPECT_EQ(track[1]->m_missionState, MissionState::HasFinishedButNoGetRewards);
    EXPECT_TRUE(panel->isCanGetReward);
    Play(*session, 2.0);
    EXPECT_GT(Balances().money(), money) << "the first reward is money";
    Click(*session, kMunicipalClaimX, kMunicipalClaimY);
    EXPECT_EQ(track[1]->m_missionState, MissionState::HasGotRewards);
    EXPECT_FALSE(panel->isCanGetReward);
    EXPECT_FALSE(panel->getRewardBtn->interactable);
    EXPECT_EQ(panel->getRewardCount, 2);
    EXPECT_EQ(badgeAlpha(), 0.0f);
    Play(*session, 1.0);
    Keep(*session, offscreen, "municipal_claimed.png");
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(PrefKeys::FirstMunicipalGetReward, 0), 1);

    // The mayor's lines rotate: a line typed out stays its duration, then the next is typed.
    const MayorUI* mayor = panel->mayorUI.get();
    ASSERT_TRUE(mayor && !mayor->mayorData.talls.empty());
    for (int k = 0; k < 6 * 30 && !mayor->isTallFinish; ++k)
        session->StepFrame(1.0 / 30);
    ASSERT_TRUE(mayor->isTallFinish) << "the first line is typed out";
    Play(*session, mayor->mayorData.talls.front().duration + 0.2);
    EXPECT_FALSE(mayor->isTallFinish) << "the next line is being typed";
}

}  // namespace
}  // namespace game
