#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "app/progression/mission_scene.hpp"
#include "game/process_state.hpp"
#include "progression/mission_camera_guide.hpp"

namespace {

using mission_test::MissionScene;
using Kind = MissionConditionType;
using State = MissionState;

int ToastsShown() {
    return static_cast<int>(ToastManager::ShownToasts().size());
}

// While batch 2 is locked, the kinds counted from the unlock on (money, taps, burials) leave its
// missions alone, while levels and manager kinds count and may finish them, without a toast. When
// the batch becomes active those show one toast each after the wait.
TEST(MissionMgr, LockedMissionsCountOnlyLevelAndManagerKindsAndToastWhenTheirBatchOpens) {
    MissionScene s;
    s.Start();
    ASSERT_EQ(s.ActiveBatch(), 1);
    EXPECT_EQ(s.StateOf(101), State::HasAccepedButNoFinish);
    EXPECT_EQ(s.StateOf(201), State::NotUnLock);

    s.Report(Kind::UseMoney, 30);
    s.Report(Kind::EarnMoney, 7);
    s.Report(Kind::CompletedBury, 1);
    s.Report(Kind::UnlockManager, 1);
    s.missions->BuildingUpgradeMission(10, 2);  // the parking building reaches level 2
    s.missions->BuildingUpgradeMission(22, 5);  // no kind
    s.missions->BuildingUpgradeMission(999, 5);
    const struct {
        int id;
        int progress;
        State state;
    } expected[] = {
        {201, 0, State::NotUnLock},
        {205, 0, State::NotUnLock},
        {203, 0, State::NotUnLock},
        {901, 0, State::NotUnLock},  // the municipal track runs once its panel asks for it
        {204, 1, State::HasFinishedButNoGetRewards},
        {202, 2, State::HasFinishedButNoGetRewards},
        {101, 7, State::HasAccepedButNoFinish},
        {102, 2, State::HasAccepedButNoFinish},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(s.At(e.id).progressValue, e.progress) << e.id;
        EXPECT_EQ(s.StateOf(e.id), e.state) << e.id;
    }
    EXPECT_EQ(ToastsShown(), 0);

    s.Report(Kind::EarnMoney, 93);
    s.missions->BuildingUpgradeMission(10, 3);
    EXPECT_EQ(ToastsShown(), 2);  // both missions of the active batch finished
    s.missions->GetMissionRewards(101, 1);
    s.missions->GetMissionRewards(102, 1);
    s.Report(Kind::MissionComplete, 1);
    s.missions->GetBatchMissionRewards(1, 1);
    ASSERT_EQ(s.ActiveBatch(), 2);
    EXPECT_EQ(s.StateOf(201), State::HasAccepedButNoFinish);
    EXPECT_EQ(s.StateOf(202), State::HasFinishedButNoGetRewards);
    ToastManager::Clear();
    s.Frames(0.65f);
    EXPECT_EQ(ToastsShown(), 0);
    s.Frames(2.5f);
    EXPECT_EQ(ToastsShown(), 2);
    EXPECT_EQ(ToastManager::ShownToasts()[0].text, "task_done");
}

// A sum stops at its target, a negative money report stops at 0 (and may lower the progress), a
// report past 32 bits stops at the target, a max below the progress changes nothing.
TEST(MissionMgr, ProgressIsHeldBetweenZeroAndTheTarget) {
    const struct {
        const char* label;
        std::vector<std::pair<Kind, int>> reports;
        int id;
        int progress;
        State state;
    } cases[] = {
        {"a sum past the target",
         {{Kind::EarnMoney, 60}, {Kind::EarnMoney, 250}},
         101,
         100,
         State::HasFinishedButNoGetRewards},
        {"a negative money report",
         {{Kind::EarnMoney, 40}, {Kind::EarnMoney, -70}},
         101,
         0,
         State::HasAccepedButNoFinish},
        {"a debit lowers the progress",
         {{Kind::EarnMoney, 40}, {Kind::EarnMoney, -15}},
         101,
         25,
         State::HasAccepedButNoFinish},
        {"a sum past 32 bits",
         {{Kind::EarnMoney, 50}, {Kind::EarnMoney, INT_MAX}},
         101,
         100,
         State::HasFinishedButNoGetRewards},
        {"a max below the progress",
         {{Kind::UpgradeParking, 2}, {Kind::UpgradeParking, 1}},
         102,
         2,
         State::HasAccepedButNoFinish},
        {"a finished mission counts no more",
         {{Kind::UpgradeParking, 3}, {Kind::UpgradeParking, 1}},
         102,
         3,
         State::HasFinishedButNoGetRewards},
    };
    for (const auto& c : cases) {
        MissionScene s;
        s.Start();
        for (const auto& [kind, value] : c.reports)
            s.Report(kind, value);
        EXPECT_EQ(s.At(c.id).progressValue, c.progress) << c.label;
        EXPECT_EQ(s.StateOf(c.id), c.state) << c.label;
    }
}

// The batch cycle: claims, the batch check, a restart before the batch claim (the finished batch
// reads back as locked until the next check), the doubled batch claim, and the world after its
// last batch, where the municipal track still counts without a toast or a panel refresh.
TEST(MissionMgr, BatchCycleSurvivesARestartBeforeTheBatchClaim) {
    MissionScene s;
    s.Start();
    s.Report(Kind::EarnMoney, 100);
    s.Report(Kind::UpgradeParking, 3);
    s.missions->GetMissionRewards(101, 1);
    s.missions->GetMissionRewards(101, 1);  // claimed already: nothing more
    EXPECT_EQ(s.ChestsOpened(), 1);
    s.missions->GetMissionRewards(102, 2);
    EXPECT_EQ(s.ChestsOpened(), 3);
    s.Report(Kind::MissionComplete, 1);
    EXPECT_EQ(s.missions->GetBatchMission()->m_missionState, State::HasFinishedButNoGetRewards);

    s.Restart();
    EXPECT_EQ(s.StateOf(101), State::HasGotRewards);
    ASSERT_EQ(s.ActiveBatch(), 1);
    EXPECT_EQ(s.missions->GetBatchMission()->m_missionState, State::NotUnLock);
    s.missions->GetBatchMissionRewards(1, 2);  // a restarted batch may still be claimed
    EXPECT_EQ(s.ChestsOpened(), 3 + 10);
    EXPECT_EQ(s.ActiveBatch(), 2);

    s.Restart();
    EXPECT_EQ(s.ActiveBatch(), 2);
    EXPECT_EQ(s.StateOf(201), State::HasAccepedButNoFinish);
    s.missions->MissionGM();
    for (int id : {201, 202, 203, 204, 205})
        s.missions->GetMissionRewards(id, 1);
    s.Report(Kind::MissionComplete, 1);
    s.missions->GetBatchMissionRewards(2, 1);
    s.Report(Kind::ClickGetTips, 1);
    s.missions->GetMissionRewards(301, 1);
    s.Report(Kind::MissionComplete, 1);
    s.missions->GetBatchMissionRewards(3, 1);
    EXPECT_EQ(s.ActiveBatch(), 0);
    s.DeliveredEvents();

    s.missions->GetMunicipalMission();
    ToastManager::Clear();
    s.Report(Kind::CompletedBury, 5);
    EXPECT_EQ(s.At(901).progressValue, 3);
    EXPECT_EQ(s.StateOf(901), State::HasFinishedButNoGetRewards);
    EXPECT_EQ(ToastsShown(), 0);
    auto events = s.DeliveredEvents();
    EXPECT_EQ(events[GameEventKey::UpdateMunicipalPanel], 1);
    EXPECT_EQ(events[GameEventKey::UpdateTaskPanel], 0);

    s.Restart();
    EXPECT_EQ(s.ActiveBatch(), 0);
    EXPECT_EQ(s.At(901).progressValue, 3);
}

// A mission unlocked with its target already met waits for the next report of its kind (or the
// next start) to finish. Reports refresh the panel only for a kind of the active batch, burials
// always refresh the municipal panel, and claims announce themselves.
TEST(MissionMgr, UnlockedMetTargetsFinishOnTheNextReportAndPanelsHearOfTheirKinds) {
    MissionScene s;
    s.store->SetString(
        PrefKeys::MissionsSave(1),
        R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"HasGotRewards"}],)"
        R"("missionSaves":[{"missionID":201,"progressValue":60,"missionStateStr":"NotUnLock"}]})");
    s.Start();
    ASSERT_EQ(s.ActiveBatch(), 2);
    EXPECT_EQ(s.StateOf(201), State::HasAccepedButNoFinish);
    EXPECT_EQ(s.At(201).progressValue, 60);
    s.DeliveredEvents();

    s.Report(Kind::UseMoney, 0);
    EXPECT_EQ(s.StateOf(201), State::HasFinishedButNoGetRewards);
    EXPECT_EQ(s.At(201).progressValue, 50);
    auto events = s.DeliveredEvents();
    EXPECT_EQ(events[GameEventKey::UpdateTaskPanel], 1);

    s.Report(Kind::ClickGetTips, 1);   // batch 3's kind
    s.Report(Kind::CompletedBury, 1);  // batch 2 holds a burial mission
    events = s.DeliveredEvents();
    EXPECT_EQ(events[GameEventKey::UpdateTaskPanel], 1);
    EXPECT_EQ(events[GameEventKey::UpdateMunicipalPanel], 1);

    ProcessState::Current().sumAllTimeMS = 4321;  // the claim carries the play time
    s.missions->GetMissionRewards(201, 1);
    events = s.DeliveredEvents();
    EXPECT_EQ(events[GameEventKey::MissionFinish], 1);
    EXPECT_EQ(events[GameEventKey::UpdateTaskPanel], 1);
    EXPECT_EQ(GameGAEvent::SentEvents().back().text, "World_1:Task:201:4321");
    ProcessState::Current().sumAllTimeMS = 0;
}

// Reports keep the save in memory: however many come in a frame, the text is written once, at the
// end of the frame, and a change still pending when the manager goes away is written then, but
// not over a clear. The missions panel hears of them once a frame too.
TEST(MissionMgr, SaveIsWrittenAtMostOncePerFrame) {
    MissionScene s;
    s.Start();
    s.DeliveredEvents();
    const std::string started = s.SaveText();
    const std::uint64_t writes = s.missions->SaveWrites();
    for (int i = 0; i < 1000; ++i)
        s.Report(Kind::EarnMoney, i % 2 ? 1 : -1);
    s.Report(Kind::EarnMoney, 30);  // 1 after the reports above, then 31
    EXPECT_EQ(s.missions->SaveWrites(), writes);
    EXPECT_EQ(s.SaveText(), started);
    EXPECT_EQ(s.DeliveredEvents()[GameEventKey::UpdateTaskPanel], 1);
    EXPECT_EQ(s.missions->SaveWrites(), writes + 1);
    EXPECT_NE(s.SaveText().find(R"({"missionID":101,"progressValue":31,)"), std::string::npos);
    s.Frame();
    EXPECT_EQ(s.missions->SaveWrites(), writes + 1);  // nothing changed, nothing written

    s.Report(Kind::EarnMoney, 5);
    s.Restart();
    EXPECT_EQ(s.At(101).progressValue, 36);

    s.Report(Kind::EarnMoney, 1);
    s.missions->ClearMission(1);
    s.Frame();
    EXPECT_EQ(s.SaveText(), "");
    s.Restart();
    EXPECT_EQ(s.At(101).progressValue, 0);
}

// A save that does not read is kept aside and the world starts afresh; a table that does not load
// leaves the save as it was, however much is reported.
TEST(MissionMgr, DamagedSaveIsKeptAsideAndAMissingTableNeverTouchesTheSave) {
    const std::string damaged = R"({"batchMissionSaves":[],"missionSaves":[{"missionID":101,)";
    {
        MissionScene s;
        s.store->SetString(PrefKeys::MissionsSave(1), damaged);
        s.Start();
        EXPECT_EQ(s.store->GetString("1Missions_Save_damaged"), damaged);
        EXPECT_EQ(data_test::CountConsole("1Missions_Save_damaged"), 1);
        EXPECT_EQ(s.ActiveBatch(), 1);
        EXPECT_EQ(s.At(101).progressValue, 0);
        EXPECT_NE(s.SaveText().find(R"({"missionID":901,"progressValue":0,)"), std::string::npos);
    }
    std::string badName = mission_test::WorldTable();
    badName.replace(badName.find("UseMoney"), 8, "Spend");
    const std::map<std::string, std::string> tables[] = {
        {},
        {{MissionMgr::missionDataPath, R"({"missions":[{"id":1,)"}},
        {{MissionMgr::missionDataPath, badName}},
    };
    for (const auto& files : tables) {
        const std::string label = files.empty() ? "no table" : files.begin()->second.substr(0, 30);
        MissionScene s;
        const std::string saved =
            R"({"batchMissionSaves":[],"missionSaves":[{"missionID":101,"progressValue":9,"missionStateStr":"HasAccepedButNoFinish"}]})";
        s.store->SetString(PrefKeys::MissionsSave(1), saved);
        mission_test::StartWorld(*s.missions, 1, files);
        EXPECT_EQ(data_test::CountConsole("读取任务数据表失败"), 1) << label;
        EXPECT_EQ(s.ActiveBatch(), 0) << label;
        s.Report(Kind::EarnMoney, 10);
        s.missions->GetMissionRewards(101, 1);
        s.Frame();
        s.engine.Destroy(&s.missions->gameObject());
        s.Frame();
        EXPECT_EQ(s.SaveText(), saved) << label;
    }
}

TEST(MissionMgr, MissionZeroIsAlwaysAClaimedStandAloneRecord) {
    MissionScene s;
    s.Start();
    std::shared_ptr<Mission> none = s.missions->GetMission(0);
    EXPECT_EQ(none->m_missionState, State::HasGotRewards);
    none->m_missionState = State::NotUnLock;
    EXPECT_EQ(s.missions->GetMission(0)->m_missionState, State::HasGotRewards);
    EXPECT_EQ(s.missions->GetMission(555), nullptr);
    EXPECT_EQ(data_test::CountConsole("不存在555的任务"), 1);
}

}  // namespace

// What the missions panel and a go request make of a kind: whether it counts progress, offers a
// go button, and where the camera goes (venue, unit key, view); the area unlocks and the kinds
// without a go button move no camera.
TEST(MissionMgr, KindLookupsAndCameraRequests) {
    struct Case {
        Kind kind;
        bool counts, guide;
        int building, unit, view;  // building 0: no camera request
    };
    const Case cases[] = {
        {Kind::UnlockParkingLot, false, true, 10, 10, 2},
        {Kind::UpgradeReceptionTime, false, true, 11, 1102, 3},
        {Kind::UpgradeBuryColumn, false, true, 14, 1402, 1},
        {Kind::UnlockCremation, false, true, 0, 0, 0},
        {Kind::UpgradeParking, false, true, 10, 10, 1},
        {static_cast<Kind>(79), false, true, 27, 27, 1},
        {Kind::ClickGetTips, true, true, 16, 16, 4},
        {Kind::CompletedBury, true, true, 14, 1401, 4},
        {Kind::EarnMoney, true, false, 0, 0, 0},
        {Kind::UnlockManager, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(MissionMgr::IsProgressType(c.kind), c.counts);
        EXPECT_EQ(MissionMgr::IsHasMisssionGuide(c.kind), c.guide);
        const auto look = MissionCameraRequest(c.kind);
        ASSERT_EQ(look.has_value(), c.building != 0);
        if (look) {
            EXPECT_EQ(look->buildingId, c.building);
            EXPECT_EQ(look->unitKey, c.unit);
            EXPECT_EQ(look->view, c.view);
        }
    }
}

namespace {

struct CameraProbe : IEventListener {
    std::vector<GameEvents::UpdateCamera> asked;
    bool HandleEvent(std::uint32_t, const EventPayload& payload) override {
        if (const auto* look = payload.As<GameEvents::UpdateCamera>()) asked.push_back(*look);
        return true;
    }
};

}  // namespace

// A go tap (event 110) asks for the camera of its mission's kind; a kind without a go button and an
// id outside the table ask for nothing.
TEST(MissionMgr, GoRequestSendsTheCameraOfItsMissionsKind) {
    MissionScene s;
    s.Start();
    CameraProbe probe;
    LogicNodeMgr::Instance().AttachListener(GameEventKey::UpdateCamera, &probe);
    for (int id : {201, 999, 102})
        LogicNodeMgr::Instance().Send(GameEvents::MissionGuide{id});
    for (int k = 0; k < 4; ++k)
        s.Frame();
    ASSERT_EQ(probe.asked.size(), 1u) << "UseMoney and an unknown id move nothing";
    EXPECT_EQ(probe.asked[0].buildingId, 10);
    EXPECT_EQ(probe.asked[0].unitKey, 10);
    EXPECT_EQ(probe.asked[0].view, 1);
    LogicNodeMgr::Instance().DetachListener(GameEventKey::UpdateCamera, &probe);
}
