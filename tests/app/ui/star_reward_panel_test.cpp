// The star-reward pop-up in a new game of world 1, headless: the star bar's preview, the offer
// of a reached level and its claims, two levels reached at once, and the A/B switch that turns
// the pop-up off.
#include <gtest/gtest.h>

#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "game/guide_prompt.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "rewards/chest_ctrl.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/hand_guide.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/star_reward_panel.hpp"
#include "venues/disposal/crematorium.hpp"

namespace game {
namespace {

using screenshot::Play;

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeSelf();
}

bool Claimed(int star) {
    return Prefs().GetInt(PrefKeys::SceneStarReward(1, star), 0) == 1;
}

int Reward(int star, ResourcesType type) {
    int sum = 0;
    for (const ResourcesReward& r : DataCenter::Instance().gd->starRewardDic.at(star).starRewards)
        if (r.resourceType == type) sum += r.rewardValue;
    return sum;
}

class StarRewardPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ChestCtrl::instance().SceneClosed();
        ASSERT_TRUE(session) << start.error();
        Play(*session, 2.0);  // game time stands still while the loading bar ends
        // Whatever the start shows (the daily login) is closed first.
        for (int k = 0; k < 5 && (PanelStatus::CurrentPanel() || PanelStatus::IsPopUpShow()); ++k) {
            PanelStatus::HideCurPlane();
            Play(*session, 1.0);
        }
        panel = engine::FindObjectOfType<StarRewardPanel>(true);
        ASSERT_TRUE(panel);
        GuidePrompt::playerFollows = true;  // from here a person taps the pop-up
    }
    void TearDown() override {
        AbData::abDataDic[AbData::starReward] = 0;
        GuidePrompt::playerFollows = false;
    }

    // The world's star level reaches `star`, as the HUD's star bar stores and announces it.
    void RiseTo(int star) {
        Prefs().SetInt(PrefKeys::SceneStar(1), star);
        LogicNodeMgr::Instance().SendEventNow(GameEventKey::SceneStarUpdate);
    }
    bool Open() const { return panel->panelObj && panel->panelObj->activeSelf(); }
    const Wallet& wallet() const { return World::Current()->wallet(); }

    screenshot::WorldStart start{1, "star-reward"};
    GameSession* session = start.session();
    StarRewardPanel* panel = nullptr;
};

// The star bar before any level: a preview of star 1 that cannot be claimed; closing it grants
// nothing. Once star 1 is reached it is offered to claim, and closing the pop-up claims it once.
TEST_F(StarRewardPanelTest, PreviewThenClaimByClosing) {
    const int diamonds = wallet().diamonds();
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::ShowStarRewardPanel);
    Play(*session, 0.5);
    ASSERT_TRUE(Open());
    EXPECT_EQ(panel->curStar, 1);
    EXPECT_FALSE(panel->isCanGetReward);
    EXPECT_TRUE(Shown(panel->noClaimBtn));
    EXPECT_FALSE(Shown(panel->claimBtn));
    EXPECT_FALSE(Shown(panel->adsClaimBtn));
    panel->hideBtn->onClick.Invoke();
    Play(*session, 3.0);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Claimed(1));
    EXPECT_EQ(wallet().diamonds(), diamonds);

    RiseTo(1);
    Play(*session, 0.5);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(panel->isCanGetReward);
    EXPECT_TRUE(Shown(panel->claimBtn));
    EXPECT_FALSE(Shown(panel->noClaimBtn));
    panel->hideBtn->onClick.Invoke();
    panel->hideBtn->onClick.Invoke();  // a second tap while it shrinks pays nothing more
    Play(*session, 3.0);
    EXPECT_TRUE(Claimed(1));
    EXPECT_EQ(wallet().diamonds(), diamonds + Reward(1, ResourcesType::Diamond));
    EXPECT_FALSE(PanelStatus::IsPopUpShow());

    // Every level claimed up to the stars: the star bar previews the next level.
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::ShowStarRewardPanel);
    Play(*session, 0.5);
    EXPECT_EQ(panel->curStar, 2);
    EXPECT_FALSE(panel->isCanGetReward);
}

// The x2 button pays the level twice once its rewarded ad has played.
TEST_F(StarRewardPanelTest, TheAdClaimPaysTwice) {
    const int diamonds = wallet().diamonds();
    RiseTo(1);
    Play(*session, 0.5);
    ASSERT_TRUE(Open());
    panel->adsClaimBtn->onClick.Invoke();
    Play(*session, 3.0);
    EXPECT_TRUE(Claimed(1));
    EXPECT_EQ(wallet().diamonds(), diamonds + 2 * Reward(1, ResourcesType::Diamond));
    EXPECT_FALSE(Open());
}

// Two levels reached before the first pop-up could show: both are offered, lowest first, each
// claimable in its turn; star 2's chest opens through the chest queue in between.
TEST_F(StarRewardPanelTest, TwoQuickRisesAreClaimedInTurn) {
    const int coins = wallet().coins();
    const std::size_t chests = ChestCtrl::instance().openings.size();
    RiseTo(1);
    RiseTo(2);
    Play(*session, 0.5);
    ASSERT_TRUE(Open());
    EXPECT_EQ(panel->curStar, 1);
    panel->claimBtn->onClick.Invoke();
    Play(*session, 1.5);
    ASSERT_TRUE(Open()) << "star 2 follows";
    EXPECT_EQ(panel->curStar, 2);
    EXPECT_TRUE(panel->isCanGetReward);
    panel->claimBtn->onClick.Invoke();
    EXPECT_EQ(ChestCtrl::instance().openings.size(), chests + 1);
    EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "kept for the chest panel";
    Play(*session, 3.0);
    EXPECT_TRUE(Claimed(1));
    EXPECT_TRUE(Claimed(2));
    EXPECT_GE(wallet().coins(),
              coins + Reward(1, ResourcesType::Coin) + Reward(2, ResourcesType::Coin));
}

// Claiming the level the crematorium needs turns to it and points the hand at the spot whose tap
// opens its unlock dialog.
TEST_F(StarRewardPanelTest, TheLevelTheCrematoriumNeedsPointsAtItsUnlock) {
    const Crematorium* area = GameSceneManager::Existing()->crematorium.get();
    ASSERT_TRUE(area && !Crematorium::IsUnlock());
    const int need = area->sceneModuleUnlockData.needStar;
    for (int star = 1; star < need; ++star)
        Prefs().SetInt(PrefKeys::SceneStarReward(1, star), 1);
    RiseTo(need);
    Play(*session, 0.5);
    ASSERT_TRUE(Open());
    ASSERT_EQ(panel->curStar, need);
    panel->claimBtn->onClick.Invoke();
    const HandGuide* guide = PlayUI::Current()->handGuide->gameObject().GetComponent<HandGuide>();
    ASSERT_TRUE(guide && guide->bg && guide->bg->activeSelf()) << "the hand points";
    const BuildUnlockPanel* dialog = PlayUI::Current()->buildUnlockPanel.get();
    ASSERT_TRUE(dialog);
    Play(*session, 1.0);
    guide->onclickButton->onClick.Invoke();
    EXPECT_TRUE(dialog->gameObject().activeSelf()) << "the unlock dialog opens";
    EXPECT_FALSE(guide->bg->activeSelf());
}

// The star table names no manager for a card reward: the cards go to a manager of the card's
// quality who works in this world, instead of being lost.
TEST_F(StarRewardPanelTest, ACardRewardGoesToAManagerOfThisWorld) {
    DirectorManager& managers = DirectorManager::Instance();
    auto worldCards = [&managers] {
        int sum = 0;
        for (const auto& [id, director] : managers.directorDict)
            if (managers.WorksInWorld(id)) sum += managers.GetDiretorCardCount(id);
        return sum;
    };
    StarReward& row = DataCenter::Instance().gd->starRewardDic.at(1);
    ResourcesReward card;
    card.resourceType = ResourcesType::RareCard;
    card.rewardValue = 2;
    row.starRewards = {card};
    const int before = worldCards();
    RiseTo(1);
    Play(*session, 0.5);
    ASSERT_TRUE(Open());
    panel->claimBtn->onClick.Invoke();
    Play(*session, 1.0);
    EXPECT_TRUE(Claimed(1));
    EXPECT_EQ(worldCards(), before + 2);
}

// Headless, nobody taps: a reached level's pop-up closes itself as its close button does, so
// each level is claimed once and the queue goes on; a level reached behind it follows.
TEST_F(StarRewardPanelTest, HeadlessThePopUpClaimsOnceByItself) {
    GuidePrompt::playerFollows = false;
    const int diamonds = wallet().diamonds();
    Prefs().SetInt(PrefKeys::SceneStarReward(1, 2), 1);  // star 2's chest is left out
    RiseTo(3);
    Play(*session, 3.0);
    EXPECT_TRUE(Claimed(1));
    EXPECT_TRUE(Claimed(3)) << "the level waiting behind it follows";
    EXPECT_FALSE(Open());
    EXPECT_FALSE(PanelStatus::CurrentPanel()) << "the queue goes on";
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_EQ(wallet().diamonds(), diamonds + Reward(1, ResourcesType::Diamond));
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::SceneStarUpdate);
    Play(*session, 1.0);
    EXPECT_EQ(wallet().diamonds(), diamonds + Reward(1, ResourcesType::Diamond)) << "once";
}

// With the A/B value "starreward" at 1 neither a star rise nor the star bar shows anything.
TEST_F(StarRewardPanelTest, TheAbSwitchKeepsThePopUpAway) {
    AbData::abDataDic[AbData::starReward] = 1;
    RiseTo(1);
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::ShowStarRewardPanel);
    Play(*session, 1.0);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Claimed(1));
}

}  // namespace
}  // namespace game
