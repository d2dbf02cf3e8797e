/*
 * Tests repair points, the repair dialog and the exchange dialog in world 1, with small repair
 * tables written by the tests. A point takes a row of its building when it starts, registers with
 * RepairCtrl and shows its marker once the current event's condition holds; events sent through
 * LogicNodeMgr make it check again. The dialog opens on a ShowRepairPanel event and its button
 * pays for and finishes the point's event. Tests therefore set the tables first, then create
 * points, then let frames run. RepairDialog and Exchange build on the Repair fixture, which resets
 * the static state before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/progression/mission_fixture.hpp"
#include "building_world_fixture.hpp"
#include "buildings/building_events.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/dialog_support.hpp"
#include "buildings/repair_ctrl.hpp"
#include "buildings/restore_point.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/haptic_device.hpp"
#include "framework/haptics.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/time_manager.hpp"
#include "game/toast_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"
#include "shop/shop_panel.hpp"
#include "ui/panel_status.hpp"
#include "ui/repair_panel.hpp"
#include "ui/resources_tips.hpp"

namespace {

namespace K = GameEventKey;
namespace E = GameEvents;
using L = BuildingLevelData;
using engine::GameObject;
using Limit = RepairLimitType;

// Mission 101 counts repairs; mission 102 is the one a repair event can wait on.
const char* kMissions =
    R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1]}],)"
    R"("batchMissionGroup":{"desc":"d","tips":"t","batchMissions":[)"
    R"({"id":1,"missionIds":[101,102],"rewardTypeStr":"FreeChest","rewardValue":1}]},)"
    R"("missions":[{"id":101,"desc":"m","conditionTypeStr":"RenovateCount","conditionValue":5,)"
    R"("rewardTypeStr":"FreeChest","rewardValue":1},)"
    R"({"id":102,"desc":"m","conditionTypeStr":"EarnMoney","conditionValue":5,)"
    R"("rewardTypeStr":"FreeChest","rewardValue":1}],)"
    R"("municipalMissionGroup":[{"id":1,"missions":[]}]})";

// World 1 with small repair tables of its own, the repair registry on the scene's event bus and
// the recorders of toasts, analytics and haptics emptied.
class Repair : public BuildingWorld {
  public:
    void SetUp() override {
        BuildingWorld::SetUp();
        // Comes before StartWorld and IninValue, because resetting the registry after IninValue
        // would undo its setup.
        ResetStatics();
        mission_test::StartWorld(MissionMgr::Instance(), 1, kMissions);
        RepairCtrl::Instance().IninValue();
    }
    void TearDown() override {
        // Runs while the preference store and the tables still exist, since the base TearDown
        // takes both away.
        ResetStatics();
        BuildingWorld::TearDown();
    }
    // These registries and recorders are static and would carry entries from one test to the next.
    // Checks on exact counts, such as one toast or two analytics events, rely on an empty start.
    static void ResetStatics() {
        RepairCtrl::ResetForTests();
        PanelStatus::SetIsPopUpShow(false);
        PanelStatus::Clean();
        ResourcesTips::tips = nullptr;
        ToastManager::Clear();
        GameGAEvent::Clear();
        HapticDevice::ClearPerformed();
        Haptics::ResetForTests();
    }

    // With Limit::Star the default value 0 is met by a world without stars, so tests use it for an
    // event that holds at once. Limit::None is the opposite: its marker does not appear.
    static RepairEvent Event(int id, Limit limit, int value = 0,
                             ResourcesUsed cost = {ResourcesType::Money, 100},
                             std::vector<ResourcesReward> rewards = {}) {
        RepairEvent e;
        e.id = id;
        e.m_limitType = limit;
        e.limitValue = value;
        e.repairUsed = cost;
        e.repairRewards = std::move(rewards);
        return e;
    }
    static RepairPointData Row(int id, BuildingType building, std::vector<int> chain) {
        RepairPointData row;
        // This id is part of the preference key under which the point's progress is saved.
        row.id = id;
        row.name = "repair_" + std::to_string(id);
        row.buildingId = static_cast<int>(building);
        // Event ids in the order in which they are to be repaired; the saved progress is an index
        // into this list.
        row.repairEventsId = std::move(chain);
        return row;
    }
    // Both hooks run after the rows are swapped, so that whatever they derive comes from the new
    // rows and not from the shipped ones. Call this before the points start, because a point takes
    // its row at its start.
    void Tables(std::vector<RepairPointData> rows, std::vector<RepairEvent> events) {
        Config().repairTable.repairPoints = std::move(rows);
        Config().repairTable.OnAfterRead();
        Config().repairEventTable.repairEvents = std::move(events);
        Config().repairEventTable.Init();
    }

    // A point with its marker and effects; it starts on the next frame.
    RestorePoint& Point(const std::string& name, BuildingType building,
                        engine::Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        RestorePoint& point = object.AddComponent<RestorePoint>();
        point.showPoint = &GameObject::Create("Marker", &object.transform());
        point.startRepairFx = &GameObject::Create("StartFx", &object.transform());
        point.endRepairFx = &GameObject::Create("EndFx", &object.transform());
        // Decides which rows the point can take. It may still be set here because the point does
        // not look for its row before the next frame.
        point.buildingType = building;
        return point;
    }
    // Starts the new points and runs their first status check.
    void Settle() { Run(0.3f); }
    // Small equal steps keep the timed checks repeatable. Rounding in the float sum can add a
    // frame, so tests leave some room around the delays they look at.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            engine.StepFrame(0.05f);
    }
    // Both overloads deliver at once, so a test can check the result on the following line without
    // running a frame. This one sends a bare key, the other a typed event with its data.
    static void Send(std::uint32_t key) { LogicNodeMgr::Instance().SendEventNow(key); }
    template <KeyedEvent Event>
    static void Send(Event event) {
        LogicNodeMgr::Instance().SendNow(std::move(event));
    }
    // An empty reference counts as not shown, so the tests need no null check of their own.
    static bool Shown(const engine::Ref<GameObject>& object) {
        return object && object->activeSelf();
    }
};

TEST_F(Repair, MarkerFollowsItsConditionOnItsOwnEvent) {
    struct Case {
        const char* name;
        Limit limit;
        int value;
        std::uint32_t event;                // the event that re-checks it
        std::function<void(Repair&)> meet;  // makes the condition hold
    };
    const std::vector<Case> cases = {
        {"Star", Limit::Star, 2, K::SceneStarUpdate,
         [](Repair& t) { t.Prefs().SetInt(PrefKeys::SceneStar(1), 2); }},
        {"UpgradeValue", Limit::UpgradeValue, 40, K::UpgradeValueUpdate,
         [](Repair& t) { t.game.wallet().SetSumOfAllUnits(40); }},
        {"Mission", Limit::Mission, 102, K::MissionFinish,
         [](Repair&) {
             // Changes the state without making the points check again. The loop below depends on
             // that: the marker must stay hidden until MissionFinish is sent by the test.
             MissionMgr::Instance().ModifyMissionState(102, MissionState::HasGotRewards);
         }},
        {"None", Limit::None, 0, 0, [](Repair&) {}},
    };
    // One building for each point, because a building shows at most one marker and points sharing
    // one would block each other.
    const BuildingType buildings[] = {BuildingType::Parking, BuildingType::Hall,
                                      BuildingType::Farewell, BuildingType::Embalming};
    std::vector<RepairPointData> rows;
    std::vector<RepairEvent> events;
    // Row, event and chain entry share the number i + 1, so point i waits on the condition of case
    // i.
    for (int i = 0; i < 4; ++i) {
        rows.push_back(Row(i + 1, buildings[i], {i + 1}));
        events.push_back(Event(i + 1, cases[i].limit, cases[i].value));
    }
    Tables(rows, events);
    std::vector<RestorePoint*> points;
    for (int i = 0; i < 4; ++i)
        points.push_back(&Point(cases[i].name, buildings[i]));
    // Puts the sum below the 40 that the UpgradeValue case asks for, whatever the world started
    // with.
    game.wallet().SetSumOfAllUnits(0);
    Settle();

    const std::uint32_t keys[] = {K::SceneStarUpdate, K::UpgradeValueUpdate, K::MissionFinish};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FALSE(points[i]->IsShowPoint()) << "not met yet";
        cases[i].meet(*this);
        // The condition already holds here, so a marker that appeared now would mean that the
        // point listens to events of other types. The None case has no key of its own and receives
        // all three.
        for (std::uint32_t key : keys)
            if (key != cases[i].event) Send(key);
        EXPECT_FALSE(points[i]->IsShowPoint()) << "another type's event leaves it waiting";
        if (cases[i].event) Send(cases[i].event);
        EXPECT_EQ(points[i]->IsShowPoint(), cases[i].limit != Limit::None);
    }
}

TEST_F(Repair, FinishingStoresTheIndexShowsTheNextMarkerAndPlaysTheShow) {
    Tables({Row(5, BuildingType::Farewell, {1, 2})},
           {Event(1, Limit::Star), Event(2, Limit::Star)});
    RestorePoint& point = Point("Point", BuildingType::Farewell);
    Settle();
    ASSERT_TRUE(point.IsShowPoint());

    point.FinishCurEvent();
    // The index of the event just finished is saved, counted from 0, while GetCurLv counts from 1
    // and already names the next one. The default of -1 keeps index 0 apart from nothing stored.
    EXPECT_EQ(Prefs().GetInt(PrefKeys::RepairIndex(1, 5), -1), 0) << "the finished index";
    EXPECT_EQ(point.GetCurLv(), 2);
    ASSERT_TRUE(point.GetMsg());
    EXPECT_EQ(point.GetMsg()->id, 2);
    EXPECT_TRUE(point.IsShowPoint()) << "the next event's condition already holds";
    // The design event and the publisher's event of the same name.
    ASSERT_EQ(GameGAEvent::SentEvents().size(), 2u);
    // The row's id is 5, so the 1 in the text belongs to the finished event and not to the point.
    // The day index comes from the fixture's fixed clock.
    for (const GameGAEvent::Sent& sent : GameGAEvent::SentEvents())
        EXPECT_EQ(sent.text, "World_1:repair:1:" + std::to_string(TimeManager::GetTodayIndex()));

    // The show is sampled between its steps. After 0.5 s nothing has begun, after 1.1 s the haptic
    // and the start effect are there, after 3.1 s the end effect has replaced the start effect,
    // and after 6.1 s it is gone too.
    Run(0.5f);
    EXPECT_TRUE(HapticDevice::Performed().empty());
    EXPECT_FALSE(Shown(point.startRepairFx));
    Run(0.6f);  // 0.8 s after the show began, two frames after the repair
    EXPECT_EQ(HapticDevice::Performed(),
              std::vector<HapticDevice::Constant>{HapticDevice::Constant::CONFIRM});
    EXPECT_TRUE(Shown(point.startRepairFx));
    Run(2);
    EXPECT_FALSE(Shown(point.startRepairFx));
    EXPECT_TRUE(Shown(point.endRepairFx));
    Run(3);
    EXPECT_FALSE(Shown(point.endRepairFx));
}

TEST_F(Repair, StoredIndexResumesTheChain) {
    struct Case {
        int stored;  // -1: nothing stored
        bool finished;
        int eventId;
    };
    // The stored number is the last finished index, so the point resumes one further. Nothing
    // stored begins with event 1, a stored 1 goes on with chain entry 2, which is event 3, and a
    // stored 2 was the last entry, so the chain is finished and there is no event.
    const Case cases[] = {{-1, false, 1}, {1, false, 3}, {2, true, 0}};
    const BuildingType buildings[] = {BuildingType::Parking, BuildingType::Hall,
                                      BuildingType::Farewell};
    std::vector<RepairPointData> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Row(i + 1, buildings[i], {1, 2, 3}));
        // Written before the points start, which is when they read it. The -1 case writes nothing,
        // so it covers a key that does not exist.
        if (cases[i].stored >= 0) Prefs().SetInt(PrefKeys::RepairIndex(1, i + 1), cases[i].stored);
    }
    Tables(rows, {Event(1, Limit::Star), Event(2, Limit::Star), Event(3, Limit::Star)});
    std::vector<RestorePoint*> points;
    for (int i = 0; i < 3; ++i)
        points.push_back(&Point("Point_" + std::to_string(i), buildings[i]));
    Settle();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(points[i]->isRepairFinish, cases[i].finished);
        EXPECT_EQ(points[i]->IsShowPoint(), !cases[i].finished);
        // Event ids here start at 1, so 0 can stand for a point without an event.
        EXPECT_EQ(points[i]->GetMsg() ? points[i]->GetMsg()->id : 0, cases[i].eventId);
    }
}

TEST_F(Repair, BrokenConfigurationEndsThePointWithItsLog) {
    // Event 999 is in the chain but not in the event table. The stored index 0 marks event 1 as
    // done, so the point meets the broken entry at its start and not after a repair.
    Tables({Row(7, BuildingType::Farewell, {1, 999})}, {Event(1, Limit::Star)});
    Prefs().SetInt(PrefKeys::RepairIndex(1, 7), 0);
    RestorePoint& broken = Point("Broken", BuildingType::Farewell);
    // No row names the Cemetery, so this point finds nothing to take.
    RestorePoint& rowless = Point("Rowless", BuildingType::Cemetery);
    Settle();

    EXPECT_TRUE(engine::Logger::ConsoleContains(
        "id 7的修理点中不存在 id : 999的修理事件，请检查配置！", engine::LogLevel::Error));
    EXPECT_TRUE(broken.isRepairFinish);
    EXPECT_FALSE(broken.IsShowPoint());
    EXPECT_FALSE(broken.GetMsg());

    EXPECT_TRUE(engine::Logger::ConsoleContains("建筑修复点找不到数据，请检查配置数据！",
                                                engine::LogLevel::Error));
    EXPECT_FALSE(rowless.gameObject().activeSelf());
    EXPECT_TRUE(RepairCtrl::Instance().PointsOfBuilding(BuildingType::Cemetery).empty());
    // The refusal has to happen on enabling as well as at the first start. Otherwise a point
    // without a row would be back in the scene, and in the registry, after being switched on.
    rowless.gameObject().SetActive(true);
    EXPECT_FALSE(rowless.gameObject().activeSelf()) << "switched on again, still without a row";
    EXPECT_TRUE(RepairCtrl::Instance().PointsOfBuilding(BuildingType::Cemetery).empty());
}

TEST_F(Repair, AtMostOneMarkerPerBuilding) {
    Tables({Row(1, BuildingType::Farewell, {1}), Row(2, BuildingType::Farewell, {2})},
           {Event(1, Limit::Star), Event(2, Limit::Star)});
    GameObject& group = GameObject::Create("RepairPoints");
    RestorePoint& first = Point("Church_1", BuildingType::Farewell, &group.transform());
    RestorePoint& second = Point("Church_2", BuildingType::Farewell, &group.transform());
    Settle();
    // Which of the two wins is left open, so the test works out the roles from the result.
    ASSERT_NE(first.IsShowPoint(), second.IsShowPoint()) << "exactly one marker";
    RestorePoint& shown = first.IsShowPoint() ? first : second;
    RestorePoint& waiting = first.IsShowPoint() ? second : first;
    // While one marker is up the building reports that it cannot show another, and that holds back
    // the waiting point on each check.
    EXPECT_FALSE(RepairCtrl::Instance().IsCanShowRepairPoint(BuildingType::Farewell));
    Send(K::SceneStarUpdate);
    EXPECT_FALSE(waiting.IsShowPoint()) << "a re-check keeps the one marker";

    // The chain has a single event, so finishing it ends the point and frees the building's place.
    // The other point is not told about that and takes the place at its next check.
    shown.FinishCurEvent();
    EXPECT_TRUE(shown.isRepairFinish);
    EXPECT_FALSE(shown.IsShowPoint());
    EXPECT_FALSE(waiting.IsShowPoint()) << "until the next re-check";
    Send(K::SceneStarUpdate);
    EXPECT_TRUE(waiting.IsShowPoint());
}

// The points of one building take the building's rows in the order of their scene paths, so
// each keeps its saved progress whichever starts first.
TEST_F(Repair, PointsOfABuildingGetTheSameRowsInAnyStartOrder) {
    for (bool secondFirst : {false, true}) {
        SCOPED_TRACE(secondFirst);
        // Limit::None keeps markers out of the picture, so that just the assignment of rows is
        // compared.
        Tables({Row(3, BuildingType::Farewell, {1}), Row(4, BuildingType::Farewell, {2})},
               {Event(1, Limit::None), Event(2, Limit::None)});
        GameObject& group = GameObject::Create("RepairPoints");
        RestorePoint& one = Point("Church_1", BuildingType::Farewell, &group.transform());
        RestorePoint& two = Point("Church_2", BuildingType::Farewell, &group.transform());
        // Both are switched off before their first frame, so neither has started yet. One is then
        // switched on and gets a frame to itself, which makes it the first to start.
        one.gameObject().SetActive(false);
        two.gameObject().SetActive(false);
        (secondFirst ? two : one).gameObject().SetActive(true);
        engine.StepFrame(0.05f);
        (secondFirst ? one : two).gameObject().SetActive(true);
        Settle();
        // Church_1 comes first by path and takes row 3 even when Church_2 has started before it.
        // If the rows went out by start order, the two points would swap their saved progress.
        EXPECT_EQ(one.pointData.id, 3);
        EXPECT_EQ(two.pointData.id, 4);
        // Removes the points of this round and lets frames pass, because the next round creates
        // points with the same names for the same building.
        engine.Destroy(&group);
        Settle();
    }
}

// A point switched off and on again registers again: the re-checks reach it and it counts for
// its building's one marker.
TEST_F(Repair, AReEnabledPointRegistersAgain) {
    // Event 2 has no condition that can be met, so the second point cannot take the building's one
    // marker.
    Tables({Row(1, BuildingType::Farewell, {1}), Row(2, BuildingType::Farewell, {2})},
           {Event(1, Limit::UpgradeValue, 40), Event(2, Limit::None)});
    GameObject& group = GameObject::Create("RepairPoints");
    RestorePoint& point = Point("Church_1", BuildingType::Farewell, &group.transform());
    Point("Church_2", BuildingType::Farewell, &group.transform());
    game.wallet().SetSumOfAllUnits(0);
    Settle();
    ASSERT_EQ(point.pointData.id, 1);

    point.gameObject().SetActive(false);
    // Switching the object off removes the point from the registry at once, without a frame.
    EXPECT_EQ(RepairCtrl::Instance().PointsOfBuilding(BuildingType::Farewell).size(), 1u);
    point.gameObject().SetActive(true);
    Settle();
    EXPECT_EQ(RepairCtrl::Instance().PointsOfBuilding(BuildingType::Farewell).size(), 2u);
    EXPECT_EQ(point.pointData.id, 1) << "the same row";
    game.wallet().SetSumOfAllUnits(40);
    Send(K::UpgradeValueUpdate);
    // The sum rose from 0 to 40 only after the point had been switched on again, so the marker
    // shows that its subscription was renewed too.
    EXPECT_TRUE(point.IsShowPoint()) << "the re-check reaches it";
    EXPECT_FALSE(RepairCtrl::Instance().IsCanShowRepairPoint(BuildingType::Farewell));
}

// ---- the repair dialog ----

// A row of an amount: icons of money, diamonds, coins and tickets, and a text.
ResItemUI& AmountRow(const std::string& name, engine::Transform* parent) {
    GameObject& object = GameObject::Create(name, parent);
    Icons& icons = object.AddComponent<Icons>();
    // All four icons are created, and they start active. Filling the row is what leaves a single
    // one on, so a reward row that was not filled would still read as Money.
    for (ResourcesType type :
         {ResourcesType::Money, ResourcesType::Diamond, ResourcesType::Coin, ResourcesType::Ticket})
        icons.resourcesIcons.push_back(
            {type, &GameObject::Create(ResourcesTypeName(type), &object.transform())});
    ResItemUI& row = object.AddComponent<ResItemUI>();
    row.icons = &icons;
    row.tipText = &GameObject::Create("Text", &object.transform()).AddComponent<engine::Text>();
    return row;
}

ResourcesType IconShown(const Icons& set) {
    // Gives the first active icon in list order, and None when all of them are off.
    for (const ResourcesIcon& icon : set.resourcesIcons)
        if (icon.iconObj->activeSelf()) return icon.resourcesType;
    return ResourcesType::None;
}

ResourcesType IconShown(const ResItemUI& row) {
    return IconShown(*row.icons);
}

class RepairDialog : public Repair {
  public:
    // Builds the dialog by hand, with the parts that RepairPanel expects to be given. The mask
    // lies beside the dialog and not inside it, so the two can be switched separately.
    void SetUp() override {
        Repair::SetUp();
        GameObject& canvas = GameObject::Create("PlayCanvas");
        GameObject& dialog = GameObject::Create("RepairPanel", &canvas.transform());
        panel.panelObj = &dialog;
        panel.mask = &GameObject::Create("Mask", &canvas.transform());
        panel.exchangeItem = &AmountRow("Cost", &dialog.transform());
        GameObject& items = GameObject::Create("Items", &dialog.transform());
        // The template for reward rows. It sits in a parent of its own, where the copies made from
        // it are placed as well.
        panel.itemPrefab = &AmountRow("Reward", &items.transform());
        panel.repairBtn =
            &GameObject::Create("RepairBtn", &dialog.transform()).AddComponent<engine::Button>();
        panel.hideBtn =
            &GameObject::Create("HideBtn", &dialog.transform()).AddComponent<engine::Button>();
        for (engine::Ref<engine::Text>* text :
             {&panel.titleText, &panel.tipsNameText, &panel.tipsLvText, &panel.rewardTitleText})
            *text = &GameObject::Create("Text", &dialog.transform()).AddComponent<engine::Text>();

        // The first event costs 100 money and gives three different rewards, so that mixed-up rows
        // would show. The second gives none, which lets a test see the rows of the first being
        // hidden.
        Tables({Row(5, BuildingType::Farewell, {1, 2})},
               {Event(1, Limit::Star, 0, {ResourcesType::Money, 100},
                      {{"", 2, ResourcesType::Coin},
                       {"", 5, ResourcesType::Diamond},
                       {"", 1, ResourcesType::Ticket}}),
                Event(2, Limit::Star)});
        point = &Point("Point", BuildingType::Farewell);
        Settle();
        ASSERT_TRUE(point->IsShowPoint());
    }
    // Sends the event that asks for the dialog directly, so these tests need no camera, collider
    // or touch position.
    void Tap() { Send(E::ShowRepairPanel{point}); }
    void Click(engine::Ref<engine::Button>& button) { button->onClick.Invoke(); }
    // The list keeps rows that are switched off, so the active ones have to be counted to know
    // what the player sees.
    std::vector<ResItemUI*> ShownRewards() {
        std::vector<ResItemUI*> rows;
        for (const auto& row : panel.resItemUIList)
            if (row->gameObject().activeSelf()) rows.push_back(row.get());
        return rows;
    }

    // Created while the fixture is constructed. That works because base class members come first
    // in C++, so the engine and the clock already exist.
    RepairPanel& panel = GameObject::Create("RepairDialog").AddComponent<RepairPanel>();
    RestorePoint* point = nullptr;
};

TEST_F(RepairDialog, ShowsTheEventAndIgnoresARequestWhileAPopUpShows) {
    EXPECT_FALSE(panel.panelObj->activeSelf());
    // The request is dropped and not queued: after the flag is cleared the dialog opens because of
    // the second tap.
    PanelStatus::SetIsPopUpShow(true);
    Tap();
    EXPECT_FALSE(panel.panelObj->activeSelf()) << "another pop-up is open";
    PanelStatus::SetIsPopUpShow(false);

    Tap();
    ASSERT_TRUE(panel.panelObj->activeSelf());
    EXPECT_TRUE(panel.mask->activeSelf());
    EXPECT_TRUE(PanelStatus::IsPopUpShow());
    ASSERT_EQ(PanelStatus::PopUps().size(), 1u);
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    EXPECT_EQ(panel.titleText->text(), point->GetName());
    EXPECT_EQ(panel.tipsNameText->text(),
              dialog::Localized(keys.Text_RepairPanel_Renovate) + " " + point->GetName());
    EXPECT_EQ(panel.tipsLvText->text(), dialog::Localized(keys.Text_lv) + " 1");
    // Default amounts aside, the dialog shows the cost of the current event, 100 money, in the
    // exchange row.
    EXPECT_EQ(IconShown(*panel.exchangeItem), ResourcesType::Money);
    EXPECT_EQ(panel.exchangeItem->tipText->text(),
              GetResourcesShowTips(ResourcesType::Money, 100, 0));
    const std::vector<ResItemUI*> rows = ShownRewards();
    ASSERT_EQ(rows.size(), 3u) << "copies of the template for the rewards";
    EXPECT_EQ(rows[1]->transform().parent(), rows[0]->transform().parent());
    // Each copy shows its own icon and text.
    EXPECT_EQ(IconShown(*rows[0]), ResourcesType::Coin);
    EXPECT_EQ(IconShown(*rows[1]), ResourcesType::Diamond);
    EXPECT_EQ(IconShown(*rows[2]), ResourcesType::Ticket);
    EXPECT_EQ(rows[0]->tipText->text(), GetResourcesShowTips(ResourcesType::Coin, 2, 0));
    EXPECT_EQ(rows[1]->tipText->text(), GetResourcesShowTips(ResourcesType::Diamond, 5, 0));
}

TEST_F(RepairDialog, RepairPaysGrantsReportsAndToastsWhenShort) {
    // Half of the price. The other resources are set to zero so that the amounts at the end are
    // exactly what the repair granted.
    game.wallet().Put(ResourcesType::Money, 50);
    for (ResourcesType type : {ResourcesType::Coin, ResourcesType::Diamond, ResourcesType::Ticket})
        game.wallet().Put(type, 0);
    Tap();
    Click(panel.repairBtn);
    ASSERT_EQ(ToastManager::ShownToasts().size(), 1u);
    EXPECT_EQ(ToastManager::ShownToasts()[0].text,
              dialog::Localized(DataCenter::Instance().Ltext.uIToastData.Toast_NO_MONEY));
    EXPECT_EQ(ToastManager::ShownToasts()[0].resourcesType, ResourcesType::Money);
    EXPECT_EQ(game.wallet().money(), 50);
    EXPECT_EQ(point->GetCurLv(), 1);
    EXPECT_TRUE(panel.panelObj->activeSelf()) << "the dialog stays open";

    // 150 held minus the cost of 100 leaves 50. The dialog has stayed open since the refused
    // attempt, so the button works without another tap.
    game.wallet().Put(ResourcesType::Money, 150);
    Click(panel.repairBtn);
    EXPECT_EQ(game.wallet().money(), 50);
    EXPECT_EQ(point->GetCurLv(), 2);
    EXPECT_EQ(MissionMgr::Instance().GetMission(101)->progressValue, 1);
    // The pop-up state and the mask are released straight away, while the panel itself still needs
    // time to shrink. That is why the panel is checked only after the frames below.
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_TRUE(PanelStatus::PopUps().empty());
    EXPECT_FALSE(panel.mask->activeSelf());
    Run(1.5f);
    EXPECT_FALSE(panel.panelObj->activeSelf()) << "shrunk away";
    EXPECT_EQ(game.wallet().coins(), 2);
    EXPECT_EQ(game.wallet().diamonds(), 5);
    EXPECT_EQ(game.wallet().tickets(), 1);

    // The closing animation has shrunk the panel, so opening it again has to restore its scale.
    // The three rows of the first event must be switched off as well.
    Tap();
    EXPECT_TRUE(panel.panelObj->activeSelf());
    EXPECT_EQ(panel.panelObj->transform().localScale(), engine::Vector3::One());
    EXPECT_EQ(ShownRewards().size(), 0u) << "the second event grants nothing";
}

// ---- the exchange dialog ----

class Exchange : public Repair {
  public:
    void SetUp() override {
        Repair::SetUp();
        GameObject& dialog = GameObject::Create("ResourcesTips");
        tips.tipsObj = &dialog;
        tips.maskObj = &GameObject::Create("Mask");
        for (engine::Ref<engine::Text>* text : {&tips.tipsText, &tips.countText, &tips.nameText})
            *text = &GameObject::Create("Text", &dialog.transform()).AddComponent<engine::Text>();
        tips.usedBtn =
            &GameObject::Create("UsedBtn", &dialog.transform()).AddComponent<engine::Button>();
        tips.closeBtn =
            &GameObject::Create("CloseBtn", &dialog.transform()).AddComponent<engine::Button>();
        // The dialog is given as many rows as it can show; those beyond the number of needs are
        // switched off when it opens.
        for (int i = 0; i < ResourcesTips::MAX_SHOW_COUNT; ++i)
            tips.needResources.emplace_back(&AmountRow("Need", &dialog.transform()));
        tips.resourcesIcons = AmountRow("Price", &dialog.transform()).icons;
        // The frame lets the component start and enter itself in the static reference, through
        // which Open reaches it.
        engine.StepFrame(0.05f);
        ASSERT_EQ(ResourcesTips::tips.get(), &tips);

        game.m_upgradeCtrl = std::make_unique<UpgradeCtrl>();
        game.m_upgradeCtrl->InitValue(1);
        Send(E::SelectBuilding{12});
        // The price of the upgrade from the building's present level, read after the model exists.
        cost = game.m_upgradeCtrl->Model(12)->buildingDataTable->upgradeCost;
        // The tests hold cost - 3 coins and sometimes one fewer. With at least 4 that is never
        // below 0, and the player always holds a coin when the dialog opens.
        ASSERT_GE(cost, 4);
        // Diamonds asked for each coin that is missing.
        rate = Config().diamondsValue.coin;
    }
    // The building item's request: coins short for the church's upgrade, paid with diamonds,
    // then the free upgrade.
    void Open(const std::vector<ResourcesUsed>& needs) {
        // The callback runs when the payment has succeeded. Its true marks the upgrade as free,
        // because the coins and diamonds were already taken by the exchange and would otherwise be
        // charged twice.
        ResourcesTips::tips->ShowTips(CallBack<>([] {
                                          Send(E::BuildingUpgrade{12, true});
                                      }),
                                      ResourcesType::Diamond, "tip", needs);
    }
    // Passes the whole price and not the missing part; the dialog works out the shortfall from the
    // wallet.
    void Open() { Open({{ResourcesType::Coin, cost}}); }
    void Click() { tips.usedBtn->onClick.Invoke(); }

    ResourcesTips& tips = GameObject::Create("Tips").AddComponent<ResourcesTips>();
    ShopPanel& shop = GameObject::Create("Shop").AddComponent<ShopPanel>();
    int cost = 0;
    int rate = 1;
};

TEST_F(Exchange, DiamondsPayTheCoinsShortAsHeldAtTheConfirmation) {
    struct Case {
        int coinsAtOpen;
        int coinsAtConfirm;  // earned or spent meanwhile
    };
    const int held = cost - 3;
    // With a cost of 10 the dialog opens at 7 coins and shows 3 missing. Confirming at 7 costs 3
    // times the rate, at 9 just once the rate, and at 6 four times the rate. In each case the
    // coins end at 0, since those held are used before diamonds.
    for (const Case c : {Case{held, held}, Case{held, held + 2}, Case{held, held - 1}}) {
        SCOPED_TRACE(std::to_string(c.coinsAtOpen) + " -> " + std::to_string(c.coinsAtConfirm));
        // Read for each case because every round raises the church by one level. The price stays
        // the one from SetUp, since the dialog charges the need it is given.
        const int level = L::GetLevelByID(12, 1);
        game.wallet().Put(ResourcesType::Coin, c.coinsAtOpen);
        game.wallet().Put(ResourcesType::Diamond, 100000);
        Open();
        ASSERT_TRUE(tips.tipsObj->activeSelf());
        EXPECT_TRUE(tips.maskObj->activeSelf());
        EXPECT_EQ(tips.countText->text(), G::FormatNum(rate * (cost - c.coinsAtOpen)));
        EXPECT_EQ(tips.needResources[0]->tipText->text(), G::FormatNum(cost - c.coinsAtOpen));
        EXPECT_EQ(IconShown(*tips.needResources[0]), ResourcesType::Coin);
        EXPECT_FALSE(tips.needResources[1]->gameObject().activeSelf());
        EXPECT_EQ(IconShown(*tips.resourcesIcons), ResourcesType::Diamond);

        // Changed while the dialog is open. The text above still shows the amount from the
        // opening, but the payment has to follow the wallet as it is now.
        game.wallet().Put(ResourcesType::Coin, c.coinsAtConfirm);
        Click();
        EXPECT_EQ(game.wallet().coins(), 0) << "every coin held";
        EXPECT_EQ(game.wallet().diamonds(), 100000 - rate * (cost - c.coinsAtConfirm));
        EXPECT_EQ(L::GetLevelByID(12, 1), level + 1) << "the free upgrade";
        EXPECT_FALSE(tips.tipsObj->activeSelf());
        EXPECT_FALSE(engine::Logger::ConsoleContains("资源使用出问题"));
    }
}

TEST_F(Exchange, AFailedSpendGivesNoUpgrade) {
    struct Case {
        const char* name;
        ResourcesUsed need;
        int diamonds;
        bool toast;
    };
    const int held = cost - 3;
    // The exact price for three missing coins. The first case holds one diamond fewer, the closest
    // it can come without being enough.
    const int price = rate * (cost - held);
    const Case cases[] = {
        {"diamonds short", {ResourcesType::Coin, cost}, price - 1, true},
        {"need not spendable", {ResourcesType::Star, 1}, 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a toast and the shop's entry among the pop-ups, which would spoil
        // the counts of the second.
        ToastManager::Clear();
        PanelStatus::Clean();
        engine::Logger::ClearConsole();
        const int level = L::GetLevelByID(12, 1);
        game.wallet().Put(ResourcesType::Coin, held);
        game.wallet().Put(ResourcesType::Diamond, c.diamonds);
        Open({c.need});
        ASSERT_TRUE(tips.tipsObj->activeSelf());
        Click();
        // A failed exchange must not be half done: the coins, which would be used first, are still
        // all there when the diamonds fall short.
        EXPECT_EQ(game.wallet().coins(), held) << "nothing spent";
        EXPECT_EQ(game.wallet().diamonds(), c.diamonds);
        EXPECT_EQ(L::GetLevelByID(12, 1), level) << "no upgrade";
        EXPECT_FALSE(tips.tipsObj->activeSelf());
        EXPECT_EQ(ToastManager::ShownToasts().size(), c.toast ? 1u : 0u);
        // Short of diamonds, the player gets a toast and is led to the shop. A need that cannot be
        // spent is a mistake of the caller, so it goes to the error log and shows no toast.
        if (c.toast) {
            EXPECT_EQ(ToastManager::ShownToasts()[0].resourcesType, ResourcesType::Diamond);
            ASSERT_EQ(PanelStatus::PopUps().size(), 1u) << "the shop, forced open";
            EXPECT_EQ(PanelStatus::PopUps()[0].get(), &shop);
        } else {
            EXPECT_TRUE(engine::Logger::ConsoleContains(
                "ResourcesTips::UsedBtnOnClick->资源使用出问题！", engine::LogLevel::Error));
        }
    }
}

}  // namespace
