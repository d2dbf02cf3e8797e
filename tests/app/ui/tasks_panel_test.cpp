// The missions panel on the shipped tree over a small mission table: its rows, its claims and
// the bubble on the HUD's missions button.
#include <gtest/gtest.h>

#include <string>

#include "app/ad_records.hpp"
#include "app/game_manager.hpp"
#include "app/progression/mission_fixture.hpp"
#include "app/progression/mission_scene.hpp"
#include "buildings/dialog_support.hpp"
#include "engine/audio.hpp"
#include "engine/builtin_components.hpp"
#include "engine/scene_loader.hpp"
#include "framework/audio_manager.hpp"
#include "rewards/chest_ctrl.hpp"
#include "sdk/ads_manager.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"
#include "ui/play_ui.hpp"
#include "ui/tasks_panel.hpp"
#include "ui/ui_types.hpp"

namespace {

using mission_test::Missions;
using Kind = MissionConditionType;

// World 1: batch 1 holds missions 11 to 13 (a count with a target of 0 among them), batch 2 four
// missions, the last batch.
std::string Table() {
    return R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1,2]}],)"
           R"("batchMissionGroup":{"desc":"batch_desc","tips":"batch_tips","batchMissions":[)"
           R"({"id":1,"missionIds":[11,12,13],"rewardTypeStr":"FreeChest","rewardValue":5},)"
           R"({"id":2,"missionIds":[21,22,23,24],"rewardTypeStr":"FreeChest","rewardValue":6}]},)"
           R"("missions":)" +
           Missions({{11, "EarnMoney", 10, 1},
                     {12, "EarnMoney", 0, 2},
                     {13, "UpgradeParking", 3, 3},
                     {21, "ClickGetTips", 1},
                     {22, "CompletedBury", 2},
                     {23, "UpgradeParking", 2},
                     {24, "EarnMoney", 5}}) +
           R"(,"municipalMissionGroup":[{"id":1,"missions":[]}]})";
}

struct TasksScene {
    mission_test::InstalledStore installed;
    engine::Engine engine;
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    PlayUI& hud = engine::GameObject::Create("PlayUI").AddComponent<PlayUI>();
    AudioManager& audio = MakeAudio();
    TaskTips& tips = MakeOpenButton();
    MissionMgr& missions = engine::GameObject::Create("MissionMgr").AddComponent<MissionMgr>();
    TasksPanel* panel = nullptr;

    TasksScene() {
        engine.SetPreferenceStore(installed.store.get());
        ResetAdRecords();
        mission_test::MissionScene::Reset();
        engine::AudioOutput::Clear();
        game.playUI = &hud;
        DataCenter::Instance().gd = std::make_unique<GameData>();
        PubSDKBehaviour::Initialize();
        engine::RegisterEngineComponents();
        RegisterUiTypes();
        engine.StepFrame(0.1f);
        mission_test::StartWorld(missions, 1, Table());
        engine::GameObject* root = engine::InstantiatePrefab("Prefabs/UI/TasksPanel");
        panel = root ? root->GetComponent<TasksPanel>() : nullptr;
        Frame();
    }
    ~TasksScene() {
        ResetAdRecords();
        mission_test::MissionScene::Reset();
        DataCenter::Instance().gd.reset();
    }

    AudioManager& MakeAudio() {
        engine::GameObject& object = engine::GameObject::Create("AudioManager");
        object.AddComponent<engine::AudioSource>();
        object.AddComponent<engine::AudioSource>();
        auto& a = object.AddComponent<AudioManager>();
        a.bo = {"bo", 1};
        return a;
    }
    TaskTips& MakeOpenButton() {
        engine::GameObject& button = engine::GameObject::Create("TaskOpenBtn");
        hud.taskOpenBtn = &button.AddComponent<engine::Button>();
        auto& t = button.AddComponent<TaskTips>();
        t.icon =
            &engine::GameObject::Create("Icon", &button.transform()).AddComponent<engine::Image>();
        t.tipsBg =
            &engine::GameObject::Create("Tips", &button.transform()).AddComponent<engine::Image>();
        t.taskDes =
            &engine::GameObject::Create("Text", &button.transform()).AddComponent<engine::Text>();
        return t;
    }

    void Frame(float seconds = 0.1f) { engine.StepFrame(seconds); }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f)
            Frame();
    }
    void Open() {
        panel->OpenBtnOnClick();
        Frames(0.5f);
    }
    // Finishes a mission as its reports would.
    void Finish(int id) {
        missions.FinishMission(id);
        LogicNodeMgr::Instance().SendEvent(GameEventKey::UpdateTaskPanel);
        Frames(0.2f);
    }
    TaskItem& Row(std::size_t i) { return *panel->normalTaskList.at(i); }
    int ActiveRows() const {
        int n = 0;
        for (const auto& row : panel->normalTaskList)
            n += row && row->gameObject().activeSelf();
        return n;
    }
    static int Paid() { return static_cast<int>(ChestCtrl::instance().openings.size()); }
    static int BoPlayed() {
        int n = 0;
        for (const engine::AudioEvent& e : engine::AudioOutput::Events())
            n += e.clip == "bo";
        return n;
    }
};

// The bubble tells the most pressing news: a finished batch over a finished mission over one in
// progress; the news sound plays once until the bubble is back on a mission in progress.
TEST(TasksPanel, BubblePriorityAndOneNewsSound) {
    TasksScene s;
    ASSERT_TRUE(s.panel);
    LogicNodeMgr::Instance().SendEvent(GameEventKey::UpdateTaskPanel);
    s.Frames(0.2f);
    EXPECT_EQ(s.tips.ShownStatus(), TaskTips::InProgress);
    EXPECT_EQ(TasksScene::BoPlayed(), 0);

    s.Finish(11);
    EXPECT_EQ(s.tips.ShownStatus(), TaskTips::MissionWaiting);
    s.Finish(13);
    EXPECT_EQ(s.tips.ShownStatus(), TaskTips::MissionWaiting);
    EXPECT_EQ(TasksScene::BoPlayed(), 1);

    s.missions.batchMission->m_missionState = MissionState::HasFinishedButNoGetRewards;
    LogicNodeMgr::Instance().SendEvent(GameEventKey::UpdateTaskPanel);
    s.Frames(0.2f);
    EXPECT_EQ(s.tips.ShownStatus(), TaskTips::BatchWaiting);
    EXPECT_EQ(TasksScene::BoPlayed(), 1);

    // Back to a mission in progress: the next claimable state sounds again.
    s.missions.batchMission->m_missionState = MissionState::HasAccepedButNoFinish;
    for (int id : {11, 12, 13})
        s.missions.GetMission(id)->m_missionState = MissionState::HasAccepedButNoFinish;
    LogicNodeMgr::Instance().SendEvent(GameEventKey::UpdateTaskPanel);
    s.Frames(0.2f);
    EXPECT_EQ(s.tips.ShownStatus(), TaskTips::InProgress);
    s.Finish(11);
    EXPECT_EQ(TasksScene::BoPlayed(), 2);
}

// Rows of the first batch: a count reads as progress over target, a target of 0 reads as done
// (never a division by zero), a kind without a count as 0 or 1 of 1; three rows do not scroll.
// A claim pays once, however often it is tapped; the batch then claims once and the next batch
// of four comes in with scrolling.
TEST(TasksPanel, RowsClaimOnceAndTheNextBatchScrolls) {
    TasksScene s;
    ASSERT_TRUE(s.panel);
    s.Open();
    ASSERT_TRUE(s.panel->IsOpen());
    EXPECT_EQ(s.ActiveRows(), 3);
    EXPECT_FALSE(s.panel->taskScroll->vertical);
    EXPECT_EQ(s.Row(0).progressStr->text(), "0 / 10");
    EXPECT_EQ(s.Row(1).progressStr->text(), "0 / 0");
    EXPECT_FLOAT_EQ(s.Row(1).progress->fillAmount(), 1);
    EXPECT_EQ(s.Row(2).progressStr->text(), "0 / 1");
    EXPECT_FLOAT_EQ(s.Row(2).progress->fillAmount(), 0);

    for (int id : {11, 12, 13})
        s.Finish(id);
    EXPECT_EQ(s.Row(2).progressStr->text(), "1 / 1");
    for (std::size_t i = 0; i < 3; ++i) {
        s.Row(i).GetRewardBtnOnClick();
        s.Row(i).GetRewardBtnOnClick();
        s.Frame();
    }
    EXPECT_EQ(TasksScene::Paid(), 3);
    EXPECT_TRUE(s.Row(0).gotRewards->activeSelf());

    BatchTaskItem& batch = *s.panel->batchTaskItem;
    ASSERT_TRUE(batch.ButtonsLive()) << "every mission claimed: the batch is claimable";
    batch.GetRewardBtnOnClick();
    batch.GetRewardBtnOnClick();
    s.Frames(1.5f);
    EXPECT_EQ(TasksScene::Paid(), 4);
    EXPECT_EQ(ChestCtrl::instance().openings.back().count, 5);
    ASSERT_TRUE(s.panel->batchMission);
    EXPECT_EQ(s.panel->batchMission->id, 2);
    EXPECT_EQ(s.ActiveRows(), 4);
    EXPECT_TRUE(s.panel->taskScroll->vertical);
}

// A go button that can do nothing yet says so: a burial always, tips while the vault holds
// none; a mission of another kind with a guide offers the go button, and its tap closes the
// panel and asks for the mission's place.
TEST(TasksPanel, NotYetFaceOfBurialAndTipsMissions) {
    TasksScene s;
    ASSERT_TRUE(s.panel);
    for (int id : {11, 12, 13}) {
        s.Finish(id);
        s.missions.GetMissionRewards(id, 1);
    }
    s.missions.UpdateBatchMission();
    s.missions.GetBatchMissionRewards(1, 1);
    s.Frame();
    s.Open();
    ASSERT_EQ(s.panel->batchMission->id, 2);

    const UIButtonData& keys = DataCenter::Instance().Ltext.UIButtonTextData;
    struct Case {
        std::size_t row;
        Kind kind;
        bool notYet;
    };
    for (const Case& c : {Case{0, Kind::ClickGetTips, true}, Case{1, Kind::CompletedBury, true},
                          Case{2, Kind::UpgradeParking, false}}) {
        TaskItem& row = s.Row(c.row);
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(row.rewardBtnText->gameObject().activeSelf(), c.notYet);
        EXPECT_EQ(row.btnText->gameObject().activeSelf(), !c.notYet);
        EXPECT_EQ(row.getRewardsBtn->interactable, !c.notYet);
        EXPECT_EQ(row.IsEnable, !c.notYet);
        if (c.notYet) {
            EXPECT_EQ(row.rewardBtnText->text(), dialog::Localized(keys.Button_NoYet));
        }
    }
    s.Row(2).GetRewardBtnOnClick();
    s.Frames(0.5f);
    EXPECT_FALSE(s.panel->IsOpen()) << "the go tap closes the panel";
    EXPECT_EQ(TasksScene::Paid(), 4) << "a go tap pays nothing";
}

// The doubled batch claim: both buttons wait for the ad's answer; an ad that is not watched pays
// nothing and gives the buttons back; a watched one pays twice the reward once, with the
// fly-up text.
TEST(TasksPanel, DoubledBatchClaimPaysOnlyForAWatchedAd) {
    TasksScene s;
    ASSERT_TRUE(s.panel);
    s.Open();
    for (int id : {11, 12, 13}) {
        s.Finish(id);
        s.Row(static_cast<std::size_t>(id - 11)).GetRewardBtnOnClick();
        s.Frames(0.2f);
    }
    BatchTaskItem& batch = *s.panel->batchTaskItem;
    ASSERT_TRUE(batch.ButtonsLive());
    const int paid = TasksScene::Paid();

    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Held);
    batch.AdsGetRewardBtnOnClick();
    s.Frames(0.5f);
    EXPECT_FALSE(batch.getRewardsBtn->interactable) << "waiting for the ad";
    EXPECT_FALSE(batch.getRewardsByAdsBtn->interactable);
    batch.GetRewardBtnOnClick();
    batch.AdsGetRewardBtnOnClick();
    s.Frames(0.5f);
    EXPECT_EQ(TasksScene::Paid(), paid) << "taps while waiting do nothing";
    ASSERT_TRUE(PubSDKDefault::AnswerHeldRewarded(false));
    s.Frames(0.5f);
    EXPECT_EQ(TasksScene::Paid(), paid) << "an unwatched ad pays nothing";
    EXPECT_TRUE(batch.getRewardsByAdsBtn->interactable) << "the buttons are back";
    EXPECT_EQ(s.panel->batchMission->m_missionState, MissionState::HasFinishedButNoGetRewards);

    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Watched);
    batch.AdsGetRewardBtnOnClick();
    s.Frames(0.5f);
    EXPECT_EQ(TasksScene::Paid(), paid + 1);
    EXPECT_EQ(ChestCtrl::instance().openings.back().count, 10);
    EXPECT_EQ(batch.rewardTip->text(), "+10");
}

}  // namespace
