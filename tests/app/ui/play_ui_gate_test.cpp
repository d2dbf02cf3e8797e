// The HUD's feature gate: which features a mission claim or a progress sum opens, that a feature
// opens once, and that the replay at world start rebuilds what play had opened.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "app/recording_hand_book.hpp"
#include "app/wallet_fixture.hpp"
#include "data/data_center.hpp"
#include "engine/ui/selectable.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/director_manager.hpp"

namespace {

// Each row's mission and progress value: unreachable unless the case gives them.
constexpr int kUnusedMission = 5000, kUnreachable = 100000;

// The rows the tests look at, by row number from 1: x2 offer (1), VIP offers (2), event 213 (4),
// managers (5), shop (6), collection (7), bus-event offer (12), battle pass (13), extra-customer
// offer (14).
struct GateScene : WalletScene {
    // Counts the events of row 4, so a test can tell one opening from two; Opened() only asks
    // whether there was one.
    StatusCount noMoneyAds;
    // Created under the HUD's transform, which works in a member initializer because the HUD
    // belongs to the base scene and is built first.
    engine::Button& managerButton = Button("ManagerButton");
    engine::Button& shopButton = Button("ShopButton");
    engine::GameObject& collection = engine::GameObject::Create("CollectionBtn");
    RecordingHandBook book;

    GateScene() {
        auto data = std::make_unique<GameData>();
        MissionUnlockSetting& m = data->missionUnlockSetting;
        SumValueUnlockSetting& s = data->sumValueUnlockSetting;
        // Both arrays list the rows in the same order, so one index gives a row's mission and its
        // sum; the row number is the index plus 1. The fourth entries, upgradeNoMoney, are row 4,
        // for example. A row added to one array must go to the same place in the other, and the
        // loop's bound of 14 must follow.
        int* missions[] = {&m.showX2ButtonProgressMissionId,
                           &m.vipButtonProgressMissionId,
                           &m.resetTimeMissonId,
                           &m.upgradeNoMoneyMissonId,
                           &m.directorMissonId,
                           &m.shopMissonId,
                           &m.CollectionMissonId,
                           &m.municipalUnlockMissionId,
                           &m.insertAdId,
                           &m.RouletteId,
                           &m.MoveSpeedAdId,
                           &m.SpecialEvenAdId,
                           &m.battlePassId,
                           &m.SpecialEven2AdId};
        int* sums[] = {
            &s.showX2ButtonProgressSumValue, &s.vipButtonProgressSumValue, &s.resetTimeSumValue,
            &s.upgradeNoMoneySumValue,       &s.directorSumValue,          &s.shopSumValue,
            &s.CollectionSumValue,           &s.municipalUnlockSumValue,   &s.insertAdSumValue,
            &s.RouletteAdSumValue,           &s.MoveSpeedAdSumValue,       &s.SpecialEvenAdSumValue,
            &s.battlePassSumValue,           &s.SpecialEven2AdSumValue};
        // Missions become 5000 to 5013 and sums 100000, above the largest progress a case reports
        // (99999). Rows not set again below, such as 2 and 6, therefore stay shut unless OpenAllUI
        // opens them.
        for (int row = 0; row < 14; ++row) {
            *missions[row] = kUnusedMission + row;
            *sums[row] = kUnreachable;
        }
        m.showX2ButtonProgressMissionId = 101, s.showX2ButtonProgressSumValue = 10;
        m.upgradeNoMoneyMissonId = 104, s.upgradeNoMoneySumValue = 0;
        m.directorMissonId = -1, s.directorSumValue = -1;  // any progress report opens it
        // Mission id 0 is a real id here, and the negative value keeps progress from opening the
        // row: only a report of mission 0 does.
        m.CollectionMissonId = 0, s.CollectionSumValue = -1;
        m.SpecialEvenAdId = 112, s.SpecialEvenAdSumValue = 20;
        m.battlePassId = 113, s.battlePassSumValue = -5;
        // The sum stays at 100000, so only mission 114 opens this row through the gate.
        m.SpecialEven2AdId = 114;
        DataCenter::Instance().gd = std::move(data);
        DirectorManager::Instance().openUI = false;
        hud.managerButton = &managerButton;
        hud.shopButton = &shopButton;
        hud.CollectionBtn = &collection;
        // All three start inactive, so an active one in Opened() means that something opened it.
        for (engine::GameObject* button :
             {&managerButton.gameObject(), &shopButton.gameObject(), &collection})
            button->SetActive(false);
        LogicNodeMgr::Instance().AttachListener(GameEventKey::NoMoneyShowAdButton, &noMoneyAds);
        AddLockedOffers();
    }
    // The data centre outlives the scene, so the settings are taken out of it here. Two scenes
    // must not be alive together: the first to go would clear the other's settings.
    ~GateScene() { DataCenter::Instance().gd.reset(); }

    // The mission-unlocked offers, locked until the gate opens them.
    void AddLockedOffers() {
        // Offer 10 belongs to row 12 and offer 11 to row 14. Offer 9 stands for none of the rows
        // looked at and shows whether an offer is unlocked by mistake.
        for (int id : {9, 10, 11}) {
            AdsEfficient& offer = engine::GameObject::Create("Offer").AddComponent<AdsEfficient>();
            offer.DataId = id;
            offer.IsUnlock = false;
            ads.adsEfficients.emplace_back(offer);
        }
    }
    std::vector<int> UnlockedOffers() const {
        std::vector<int> ids;
        for (const engine::Ref<AdsEfficient>& offer : ads.adsEfficients)
            if (offer && offer->IsUnlock) ids.push_back(offer->DataId);
        return ids;
    }

    engine::Button& Button(const char* name) {
        return engine::GameObject::Create(name, &hud.transform()).AddComponent<engine::Button>();
    }
    // The rows open now, by their effects.
    std::set<int> Opened() {
        // Opened() is more than a read: it steps two frames so that queued events arrive. Some
        // tests call it for that alone and drop the result.
        engine.StepFrame(0.02f);  // event 213 is queued
        engine.StepFrame(0.02f);
        std::set<int> rows;
        if (ads.X2BtnProgressComplete) rows.insert(1);
        if (ads.vipBtnProgressComplete) rows.insert(2);
        if (noMoneyAds.count > 0) rows.insert(4);
        if (managerButton.gameObject().activeSelf()) rows.insert(5);
        if (shopButton.gameObject().activeSelf()) rows.insert(6);
        if (collection.activeSelf()) rows.insert(7);
        // Offer 9 has no row and gives 0, which the erase below removes; a test that cares about
        // it must ask UnlockedOffers().
        for (int offer : UnlockedOffers())
            rows.insert(offer == 10 ? 12 : offer == 11 ? 14 : 0);
        // The battle pass is read from the stored preferences, as its opening leaves no button or
        // offer to look at here.
        if (Prefs().GetInt(BPMgr::BATTLE_PASS_TAG) == 1) rows.insert(13);
        rows.erase(0);
        return rows;
    }
};

TEST(FeatureGate, OpensTheRowsOfAMissionOrOfAProgressValueReached) {
    const struct {
        const char* label;
        int id, sum;
        std::set<int> opened;
    } cases[] = {
        {"progress 0 reaches value 0, and the row of mission id -1", -1, 0, {4, 5}},
        {"progress 9 is short of 10", -1, 9, {4, 5}},
        {"progress 10 reaches 10", -1, 10, {1, 4, 5}},
        {"no progress opens a negative value", -1, kUnreachable - 1, {1, 4, 5, 12}},
        {"the mission of a row", 101, -1, {1}},
        {"the mission of a row with a negative value", 113, -1, {13}},
        {"mission id 0", 0, -1, {7}},
        {"a mission no row names", 777, -1, {}},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case, since a row opened by one case would still be open in the
        // next.
        GateScene s;
        s.hud.MissionCompletUpdataUI(c.id, c.sum);
        EXPECT_EQ(s.Opened(), c.opened) << c.label;
    }
}

TEST(FeatureGate, AnOpenedFeatureIsNotOpenedAgainByLaterMatches) {
    GateScene s;
    // Row 4 is matched three times: progress 0 and 5 both reach its value 0, and 104 is its
    // mission. Only the first match may send event 213.
    s.hud.MissionCompletUpdataUI(-1, 0);
    s.hud.MissionCompletUpdataUI(-1, 5);
    s.hud.MissionCompletUpdataUI(104, -1);
    s.hud.MissionCompletUpdataUI(0, -1);
    s.hud.MissionCompletUpdataUI(0, -1);
    s.hud.MissionCompletUpdataUI(113, -1);
    s.hud.MissionCompletUpdataUI(113, -1);
    // Called for its frames: without them the queued event would not have reached the counter.
    s.Opened();
    EXPECT_EQ(s.noMoneyAds.count, 1) << "event 213 is queued once";
    EXPECT_EQ(s.book.modelHandOvers, 1) << "the collection book opens once";
    EXPECT_EQ(s.Prefs().GetInt(BPMgr::BATTLE_PASS_TAG), 1) << "the battle pass opened";
    EXPECT_EQ(s.Prefs().GetInt(PrefKeys::Collction(1)), 1);
}

TEST(FeatureGate, TheReplayAtWorldStartRebuildsWhatPlayOpened) {
    // Missions 101 and 114 (the last row's) claimed; progress 10.
    const auto claimed = [](GateScene& s) {
        // The save is stored before the world starts, so that the missions come up with their
        // rewards already taken.
        s.Prefs().SetString(
            PrefKeys::MissionsSave(1),
            R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"HasGotRewards"}],)"
            R"("missionSaves":[{"missionID":101,"progressValue":1,"missionStateStr":"HasGotRewards"},)"
            R"({"missionID":114,"progressValue":1,"missionStateStr":"HasGotRewards"}]})");
        mission_test::StartWorld(
            MissionMgr::Instance(), 1,
            R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1]}],)"
            R"("batchMissionGroup":{"desc":"d","tips":"t","batchMissions":[{"id":1,"missionIds":[101,114]}]},)"
            R"("missions":[{"id":101,"conditionTypeStr":"EarnMoney","conditionValue":1,"rewardTypeStr":"Money"},)"
            R"({"id":114,"conditionTypeStr":"EarnMoney","conditionValue":1,"rewardTypeStr":"Money"}],)"
            R"("municipalMissionGroup":[{"id":1,"missions":[]}]})");
        // 10.5 reaches the values of rows 1 and 4 (10 and 0) but not the 20 of row 12, the same
        // outcome as the 10 reported in play.
        s.game.wallet().SetSumOfAllUnits(10.5f);
    };
    std::set<int> played;
    {
        // The block ends the played scene before the restarted one is built, so its destructor
        // cannot clear the new scene's settings; only the set of rows is carried over.
        GateScene s;
        s.hud.MissionCompletUpdataUI(0, -1);  // as every world start does
        s.hud.MissionCompletUpdataUI(101, -1);
        s.hud.MissionCompletUpdataUI(114, -1);
        s.hud.MissionCompletUpdataUI(-1, 10);
        played = s.Opened();
    }
    // Mission 0 gives row 7, mission 101 row 1 and mission 114 row 14; progress 10 adds rows 4 and
    // 5.
    EXPECT_EQ(played, (std::set<int>{1, 4, 5, 7, 14}));
    GateScene restarted;
    claimed(restarted);
    // The replay takes no arguments: it works from the saved missions and the wallet's sum. Row 7
    // is expected too, though no saved mission has id 0.
    restarted.hud.InitMissonCompletUpdataUI();
    EXPECT_EQ(restarted.Opened(), played);
    // Opened() drops offer 9, so the list itself is compared to show that 9 and 10 stayed locked.
    EXPECT_EQ(restarted.UnlockedOffers(), std::vector<int>{11}) << "the last row only";
}

// The stored switch "open_director_manager" of 1 shows the manager button when the manager root
// starts, whatever the gate says; another value leaves the button as the gate has it.
TEST(FeatureGate, TheStoredManagerSwitchShowsTheManagerButtonWhenTheManagerRootStarts) {
    // 2 shows that the switch is compared with 1, not merely tested for being non-zero. The gate
    // is not run here, so the button otherwise stays hidden as the scene left it.
    for (int stored : {0, 2, 1}) {
        GateScene s;
        // Stored before the frame is stepped, so that the manager root finds it when it starts.
        s.Prefs().SetInt(PrefKeys::OpenDirectorManager, stored);
        DirectorManager::Instance();
        s.engine.StepFrame(0.02f);
        EXPECT_EQ(s.managerButton.gameObject().activeSelf(), stored == 1) << stored;
    }
}

TEST(FeatureGate, TheDevelopersOpeningOpensEveryRowButTheBattlePassWithoutMarkingTheBundle) {
    GateScene s;
    engine::GameObject& bundle = s.Button("ManagerBundle").gameObject();
    bundle.SetActive(false);
    s.hud.managerBundle = bundle.GetComponent<engine::Button>();
    s.hud.OpenAllUI();
    // Rows 2 and 6 open although their missions and sums are out of reach: this opening does not
    // look at the conditions. Only row 13 is absent.
    EXPECT_EQ(s.Opened(), (std::set<int>{1, 2, 4, 5, 6, 7, 12, 14}));
    EXPECT_TRUE(bundle.activeSelf());
    EXPECT_FALSE(s.hud.isShowmanagerBundle);
    s.hud.OpenAllUI();
    s.Opened();
    EXPECT_EQ(s.noMoneyAds.count, 2) << "each opening runs every row again";
    // Progress 0 reaches row 4's value, so the count would become 3 if OpenAllUI had not left the
    // row marked as open.
    s.hud.MissionCompletUpdataUI(-1, 0);
    s.Opened();
    EXPECT_EQ(s.noMoneyAds.count, 2) << "the gate finds the rows open";
}

}  // namespace
