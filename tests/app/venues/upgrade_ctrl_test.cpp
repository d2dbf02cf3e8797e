/*
 * Builds the building models from the shipped tables and checks how their controller answers
 * events. Each test first sets up the scene, the saved flags or the levels it needs, then calls
 * Models, which makes a new controller and empties the log. Requests go through LogicNodeMgr and
 * the controller handles them at once, so a test can read levels, wallet and selection on the next
 * line. What the controller sends back lands in a PanelLog attached to the same manager. The
 * upgrade requests tested here do nothing until a building has been selected.
 */
#include "venues/upgrade_ctrl.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/buildings/building_world_fixture.hpp"
#include "buildings/building_events.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/venue_table.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

namespace K = GameEventKey;
namespace E = GameEvents;
using L = BuildingLevelData;

// Keeps the building ids of the status events (122) and the keys of the panel events.
class PanelLog : public IEventListener {
  public:
    // In order of arrival, so a test can check both which buildings reported and their sequence.
    std::vector<int> statusIds;
    std::vector<std::uint32_t> panelKeys;
    bool managerTab = false;

    // Receives the three keys attached in SetUp. A status event without its data leaves no trace,
    // while a panel event is recorded by its key even when it carries nothing.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override {
        if (key == K::BuildingStatus) {
            if (const auto* status = payload.As<E::BuildingStatus>())
                statusIds.push_back(status->buildingId);
        } else {
            panelKeys.push_back(key);
        }
        // Not an else branch: the show key has already been added to panelKeys above. A bare show
        // key, without data, sets managerTab back to false.
        if (key == K::ShowUpgradePanel) {
            const auto* panel = payload.As<E::ShowUpgradePanel>();
            managerTab = panel && panel->managerTab;
        }
        return true;
    }
};

class UpgradeControl : public BuildingWorld {
  public:
    void SetUp() override {
        BuildingWorld::SetUp();
        // The manager is given the address of `log`, so the log may be emptied but has to stay the
        // same object for the whole test.
        for (std::uint32_t key : {K::BuildingStatus, K::ShowUpgradePanel, K::UpdateUpgradePanel})
            LogicNodeMgr::Instance().AttachListener(key, &log);
    }

    // The building models of `world` as its shipped tables and an empty save make them.
    UpgradeCtrl& Models(int world = 1) {
        // Only worlds other than 1 load their tables here. World 1 relies on the tables already in
        // place, so asking for world 1 after another world would build its models on that world's
        // tables; the tests go upwards, 1, 2, 3.
        if (world != 1) {
            DataCenter::Instance().Reset();
            EXPECT_TRUE(DataCenter::Instance().Load(world));
            L::InitUnitLevel(world);
            game.context().worldId = world;
        }
        // Replaces the controller of the previous call, which is destroyed here. References and
        // model pointers taken from an earlier Models call must not be used afterwards.
        game.m_upgradeCtrl = std::make_unique<UpgradeCtrl>();
        game.m_upgradeCtrl->InitValue(world);
        // Emptied last, so events sent while the models are built do not count. The assignment
        // keeps the address that SetUp attached.
        log = PanelLog{};
        return *game.m_upgradeCtrl;
    }
    // Sends a bare key without data. The overload below takes an event struct and sends it with
    // its fields.
    static void Send(std::uint32_t key) { LogicNodeMgr::Instance().SendEventNow(key); }
    template <KeyedEvent Event>
    static void Send(Event event) {
        LogicNodeMgr::Instance().SendNow(std::move(event));
    }
    // Both ends are included: Range(10, 21) gives twelve ids, and a `to` below `from` gives an
    // empty list.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> ids;
        for (int id = from; id <= to; ++id)
            ids.push_back(id);
        return ids;
    }
    static std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // The tests fill its venue pointers themselves. A pointer left null stands for a scene that
    // does not have that area.
    GameSceneManager& registry =
        engine::GameObject::Create("Registry").AddComponent<GameSceneManager>();
    PanelLog log;
};

TEST_F(UpgradeControl, EachWorldHasTheModelsOfItsBuildings) {
    struct Case {
        int world;
        std::vector<int> present;
    };
    // Worlds 1 and 2 share one set of twelve. World 3 keeps 10 to 16 but has 23 to 27 in place of
    // 17 to 21.
    const Case cases[] = {
        {1, Range(10, 21)},
        {2, Range(10, 21)},
        {3, Join(Range(10, 16), Range(23, 27))},
    };
    for (const Case& c : cases) {
        UpgradeCtrl& models = Models(c.world);
        for (const Venue& venue : Venues()) {
            const int id = venue.id();
            // Absence is checked as strictly as presence: in world 3 a model for building 17 fails
            // the test just as a missing model for 23 does.
            const bool expected =
                std::find(c.present.begin(), c.present.end(), id) != c.present.end();
            const BuildingBase* model = models.Model(id);
            ASSERT_EQ(model != nullptr, expected) << "world " << c.world << ", building " << id;
            if (model) {
                EXPECT_EQ(model->GetBuildingID(), id) << "world " << c.world;
            }
        }
        // Checked by itself, so the result does not depend on whether Venues() lists building 22.
        EXPECT_EQ(models.Model(22), nullptr);
    }
}

// The areas' saved levels reach the scene only while the area is open; their status events too.
TEST_F(UpgradeControl, AreasJoinOnlyWhenOpen) {
    Crematorium& crematorium = engine::GameObject::Create("C").AddComponent<Crematorium>();
    registry.crematorium = &crematorium;
    Models(1);
    EXPECT_FALSE(BuildingBase::IsUnlock(17)) << "the crematorium is locked";
    EXPECT_TRUE(BuildingBase::IsUnlock(10));

    // The area is opened both on the component and in the save, and the models are then built
    // anew, since the checks below look at what a fresh build passes on to the scene.
    crematorium.state = UnlockState::Unlock;
    Prefs().SetInt(PrefKeys::CrematoriumUnlock(1), 1);
    UpgradeCtrl& open = Models(1);
    for (int id : Range(17, 21))
        EXPECT_TRUE(BuildingBase::IsUnlock(id)) << id;
    open.UpdateBuildingStatus();
    // The log was emptied by Models, so these twelve ids come from the one UpdateBuildingStatus
    // call, one event per building in rising order.
    EXPECT_EQ(log.statusIds, Range(10, 21));

    // World 3: the port and the second cemetery, locked and then open.
    registry.crematorium = nullptr;
    registry.port = &engine::GameObject::Create("P").AddComponent<Port>();
    registry.subsidiaryCemetery =
        &engine::GameObject::Create("S").AddComponent<SubsidiaryCemetery>();
    UpgradeCtrl& locked = Models(3);
    EXPECT_FALSE(BuildingBase::IsUnlock(23));
    EXPECT_FALSE(BuildingBase::IsUnlock(24));
    locked.UpdateBuildingStatus();
    EXPECT_EQ(log.statusIds, Range(10, 16));

    // Only the port's flag is set. Building 23 therefore stays out, and the expected ids jump from
    // 16 to 24.
    Prefs().SetInt(PrefKeys::PortUnlock, 1);
    UpgradeCtrl& port = Models(3);
    EXPECT_FALSE(BuildingBase::IsUnlock(23)) << "the second cemetery stays locked";
    for (int id : Range(24, 27))
        EXPECT_TRUE(BuildingBase::IsUnlock(id)) << id;
    port.UpdateBuildingStatus();
    EXPECT_EQ(log.statusIds, Join(Range(10, 16), Range(24, 27)));
}

// A request to upgrade a building upgrades that building, whichever panel is open.
TEST_F(UpgradeControl, BuildingUpgradeActsOnTheBuildingItNames) {
    UpgradeCtrl& models = Models();
    // With no coins, a level gained further down can only have come from a free request. The
    // second field of BuildingUpgrade marks a request as free.
    game.wallet().Put(ResourcesType::Coin, 0);
    Send(E::BuildingUpgrade{12, true});
    EXPECT_EQ(L::GetLevelByID(12, 1), 1) << "no selection yet: nothing";

    // The selection is 13 while the requests name 12, so acting on the selected building would
    // show up as a level on 13.
    Send(E::SelectBuilding{13});
    ASSERT_EQ(models.m_curSelectBuding, models.Model(13));
    Send(E::BuildingUpgrade{12, true});
    EXPECT_EQ(L::GetLevelByID(12, 1), 2) << "the church, free of charge";
    EXPECT_EQ(L::GetLevelByID(13, 1), 1) << "the open morgue panel is left alone";

    // A free request the church refuses (busy) leaves no free level-up behind.
    BuildingBase& church = *models.Model(12);
    // A cost of zero would let the paid request below succeed without coins, and the check would
    // prove nothing.
    ASSERT_GT(church.buildingDataTable->upgradeCost, 0);
    // The busy church turns the free request down. Were the free mark kept, the paid request that
    // follows would lift the church from level 2 to 3.
    church.buildingViewModle.bIsBeUsed = true;
    Send(E::BuildingUpgrade{12, true});
    church.buildingViewModle.bIsBeUsed = false;
    Send(E::BuildingUpgrade{12, false});
    EXPECT_EQ(L::GetLevelByID(12, 1), 2) << "the next request pays again, with no coins held";

    const int cost = models.Model(14)->buildingDataTable->upgradeCost;
    ASSERT_GT(cost, 0);
    // Holding exactly the cost makes the check sharp: the level goes from 1 to 2 and the coins end
    // at 0.
    game.wallet().Put(ResourcesType::Coin, cost);
    Send(E::BuildingUpgrade{14, false});
    EXPECT_EQ(L::GetLevelByID(14, 1), 2);
    EXPECT_EQ(game.wallet().coins(), 0) << "paid in coins";
    EXPECT_EQ(L::GetLevelByID(13, 1), 1);

    // Building 22 has no model. The console is emptied first so that the message found belongs to
    // this request, and the level of 13 shows that the selected building is not upgraded instead.
    engine::Logger::ClearConsole();
    Send(E::BuildingUpgrade{22, true});
    EXPECT_TRUE(engine::Logger::ConsoleContains("BuildingUpgrade names building 22"));
    EXPECT_EQ(L::GetLevelByID(13, 1), 1);
}

TEST_F(UpgradeControl, UnitUpgradePaysMoneyOnlyForUpgradeAndBuy) {
    struct Case {
        CostStatus status;
        int dataId;
        bool pays;
    };
    const Case cases[] = {
        {CostStatus::Buy, 11012, true},      {CostStatus::Upgrade, 11012, true},
        {CostStatus::BuyFree, 11021, false}, {CostStatus::AdsFree, 11012, false},
        {CostStatus::Free, 11012, false},    {CostStatus::Ticket, 11012, false},
    };
    UpgradeCtrl& models = Models();
    // Plenty of money, so that the status of the request, not a lack of funds, decides what is
    // paid.
    game.wallet().Put(ResourcesType::Money, 100'000'000);
    Send(E::UnitUpgrade{11012, CostStatus::Buy});
    EXPECT_EQ(L::GetLevelByDataID(11012), 0) << "no selection yet: nothing";
    EXPECT_EQ(game.wallet().money(), 100'000'000);

    Send(E::SelectBuilding{11});
    for (const Case& c : cases) {
        const int status = static_cast<int>(c.status);
        // Level, price and money are read again before each request, because the cases build on
        // each other: five of the six raise unit 11012, taking it from level 0 to 5.
        const int level = L::GetLevelByDataID(c.dataId);
        const UnitViewModle* record = models.hallBuilding->FindUnitRecord(c.dataId);
        ASSERT_NE(record, nullptr) << c.dataId;
        const int price = record->uUpgradeCost;
        // With a price of zero, a paying status and a free one would look the same.
        ASSERT_GT(price, 0) << status;
        const int money = game.wallet().money();
        Send(E::UnitUpgrade{c.dataId, c.status});
        EXPECT_EQ(L::GetLevelByDataID(c.dataId), level + 1) << status;
        EXPECT_EQ(money - game.wallet().money(), c.pays ? price : 0) << status;
    }
}

TEST_F(UpgradeControl, SelectionOpensThePanelAndFollowsItsEvents) {
    UpgradeCtrl& models = Models();
    models.UpdateView();
    Send(K::UpdateBuidingUI);
    EXPECT_TRUE(log.panelKeys.empty()) << "nothing selected";

    // The three fields are the building, the unit tag to select in its panel, and whether the
    // manager tab opens; each is checked below.
    Send(E::SelectBuilding{11, 1101, true});
    EXPECT_EQ(models.m_curSelectBuding, models.Model(11));
    EXPECT_TRUE(models.m_bIsSelecte);
    EXPECT_EQ(models.hallBuilding->buildingViewModle.bCurSelecteTag, 1101);
    EXPECT_TRUE(log.managerTab);
    EXPECT_EQ(log.panelKeys, std::vector<std::uint32_t>{K::ShowUpgradePanel});

    // The log does not listen to the hide key, so its size stays at 1 unless the closed panel is
    // refreshed.
    Send(E::HideUpgradePanel{false});
    EXPECT_FALSE(models.m_bIsSelecte);
    models.UpdateView();
    Send(K::UpdateBuidingUI);
    EXPECT_EQ(log.panelKeys.size(), 1u) << "a closed panel is not refreshed";
    // The bare key reopens the panel without a new selection. The log then reads: show from the
    // selection, show from this line, and one update each from UpdateView and UpdateBuidingUI.
    Send(K::ShowUpgradePanel);
    EXPECT_TRUE(models.m_bIsSelecte);
    models.UpdateView();
    Send(K::UpdateBuidingUI);
    EXPECT_EQ(log.panelKeys,
              (std::vector<std::uint32_t>{K::ShowUpgradePanel, K::ShowUpgradePanel,
                                          K::UpdateUpgradePanel, K::UpdateUpgradePanel}));

    // An id without a model re-opens the selected panel, here on no unit.
    Send(E::SelectBuilding{99});
    EXPECT_EQ(models.m_curSelectBuding, models.Model(11));
    EXPECT_EQ(models.hallBuilding->buildingViewModle.bCurSelecteTag, 0);
    EXPECT_FALSE(log.managerTab);
    EXPECT_EQ(log.panelKeys.back(), K::ShowUpgradePanel);

    // A request without the data of its key is logged and selects nothing.
    for (const EventPayload& wrong : {EventPayload(), EventPayload(E::BuildingUpgrade{12})}) {
        engine::Logger::ClearConsole();
        EXPECT_FALSE(models.HandleEvent(K::SelectBuilding, wrong));
        EXPECT_TRUE(engine::Logger::ConsoleContains(
            "UpgradeCtrl::->HandleEvent : SelectBuilding param1 is null", engine::LogLevel::Error));
        EXPECT_EQ(models.m_curSelectBuding, models.Model(11));
    }
}

TEST_F(UpgradeControl, SumAndAllAtMaximumCoverTheOpenAreas) {
    Crematorium& crematorium = engine::GameObject::Create("C").AddComponent<Crematorium>();
    WhiteCar& car = engine::GameObject::Create("W").AddComponent<WhiteCar>();
    registry.crematorium = &crematorium;
    registry.whiteCar = &car;
    // Three levels each for two hall units and one memorial unit, raised before the models are
    // built, so that neither the base buildings nor the crematorium's area adds up to zero.
    for (int dataId : {11011, 11012, Config().memorialTable[0].unitDataIDList[0]})
        for (int i = 0; i < 3; ++i)
            L::AddLevelByDataID(dataId);
    UpgradeCtrl& models = Models();
    float base = 0;
    for (int id : Range(10, 16))
        base += models.Model(id)->GetAllSum();
    const float crematoriumArea = models.Model(17)->GetAllSum();
    ASSERT_GT(base, 0);
    // If the area were worth nothing, counting it while locked would go unnoticed.
    ASSERT_GT(crematoriumArea, 0);
    EXPECT_FLOAT_EQ(models.GetSum(), base) << "the locked crematorium does not count";
    Prefs().SetInt(PrefKeys::CrematoriumUnlock(1), 1);
    float all = base;
    for (int id : Range(17, 21))
        all += models.Model(id)->GetAllSum();
    EXPECT_FLOAT_EQ(models.GetSum(), all);

    // Sets the flags on the models directly; no unit levels change, so the cases can combine them
    // freely.
    auto atMax = [&](const std::vector<int>& ids, bool max) {
        for (int id : ids)
            models.Model(id)->m_bIsBuildingMaxLevel = max;
    };
    struct Case {
        const char* name;
        bool crematoriumOpen, carLocked;
        std::vector<int> notAtMax;
        bool allMax;
    };
    // The two locks differ: a locked shuttle is left out of the check, whereas a locked
    // crematorium makes the answer false even with every flag set.
    const Case cases[] = {
        {"all at maximum", true, false, {}, true},
        {"the morgue below", true, false, {13}, false},
        {"the furnace below", true, false, {18}, false},
        {"the shuttle below", true, false, {21}, false},
        {"the shuttle below but locked", true, true, {21}, true},
        {"the crematorium locked", false, false, {}, false},
    };
    for (const Case& c : cases) {
        // Every flag is raised before the exceptions are lowered, so nothing carries over from the
        // case before.
        atMax(Range(10, 21), true);
        atMax(c.notAtMax, false);
        Prefs().SetInt(PrefKeys::CrematoriumUnlock(1), c.crematoriumOpen ? 1 : 0);
        car.IsLock = c.carLocked;
        EXPECT_EQ(models.GetAllLevelMax(), c.allMax) << c.name;
    }

    // The last case left the crematorium locked, which gave false. With the pointer null the
    // answer turns true, although 17 to 21 are below maximum.
    registry.crematorium = nullptr;
    atMax(Range(17, 21), false);
    EXPECT_TRUE(models.GetAllLevelMax()) << "a world scene without the crematorium skips it";
}

}  // namespace
