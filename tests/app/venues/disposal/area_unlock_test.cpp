/*
 * Builds a small world with one area that opens on a countdown and drives it through purchase,
 * ticks, ad skips, diamond payment and restart. AreaKeys gives each area type its keys, channel,
 * mission and registry slot, so one typed test body can run for the three areas. A test first sets
 * the row or the saved values, then calls Init, directly or through StartWith, and then Tick,
 * which plays the game's once-a-second call. Preferences, the tick list, the quit time and the
 * game data are process-wide, so AreaScene resets them when it is built and when it goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.hpp"
#include "app/progression/mission_fixture.hpp"
#include "app/progression/mission_scene.hpp"
#include "buildings/build_unlock.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/offline_revenue.hpp"
#include "game/process_state.hpp"
#include "game/shop_opener.hpp"
#include "game/time_manager.hpp"
#include "game/toast_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// One hour in seconds. As the row's full time it is also the total a part-run countdown is priced
// against, so 1800 s left is half.
constexpr int kCountdown = 3600;

// Where each area keeps its open flag and its seconds left, and its place in the registry.
template <class Area>
struct AreaKeys;

template <>
struct AreaKeys<Crematorium> {
    static constexpr int kMission = 71;  // the mission to open it
    static std::string Open(int world) { return PrefKeys::CrematoriumUnlock(world); }
    static std::string Time(int world) { return PrefKeys::CrematoriumUnlockTime(world); }
    static std::string Channel() { return Crematorium::kDiamondChannel; }
    // The registry holds the plain address. Crematorium::IsUnlock answers false while this slot is
    // null, whatever the store says.
    static void Register(GameSceneManager& registry, Crematorium& area) {
        registry.crematorium = &area;
    }
};

// Port's keys are the same in each world. The world parameter is ignored but kept, so that
// AreaScene can call any specialisation alike.
template <>
struct AreaKeys<Port> {
    static constexpr int kMission = 91;
    static std::string Open(int) { return PrefKeys::PortUnlock; }
    static std::string Time(int) { return PrefKeys::PortUnlockTime; }
    static std::string Channel() { return Port::kChannel; }
    static void Register(GameSceneManager& registry, Port& area) { registry.port = &area; }
};

// As with Port, one pair of keys serves whatever world is current, which is why the tests of
// separate worlds use Crematorium.
template <>
struct AreaKeys<SubsidiaryCemetery> {
    static constexpr int kMission = 81;
    static std::string Open(int) { return PrefKeys::SubsidiaryCemeteryUnlock; }
    static std::string Time(int) { return PrefKeys::SubsidiaryCemeteryUnlockTime; }
    static std::string Channel() { return SubsidiaryCemetery::kChannel; }
    static void Register(GameSceneManager& registry, SubsidiaryCemetery& area) {
        registry.subsidiaryCemetery = &area;
    }
};

// A world scene with one area that opens on a countdown, registered and closed: its three looks,
// its unlock row (an hour's countdown for 100 money at no stars, three ad skips of 30 minutes), a
// full diamond price of 100 and a widget with its two buttons.
template <class Area>
struct AreaScene {
    using Keys = AreaKeys<Area>;

    // Members are built in this order and depend on it: the engine before the game objects, and
    // the area before the two buttons, whose initialisers call Widget and walk down from the
    // area's transform.
    engine::Engine engine;
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    Area& area = WithLooks(engine::GameObject::Create("Area")).template AddComponent<Area>();
    engine::Button& adButton = Widget("Unlock/Bg/AdButton");
    engine::Button& costButton = Widget("Unlock/Bg/CostButton");

    // Clears what an earlier scene may have left before filling in its own values. Init is not
    // called here, so a test can still change the row, the store or the quit time before the area
    // reads them.
    explicit AreaScene(int world = 1) {
        Prefs().DeleteAll();
        ProcessState::Current().perSecondUpdataAction = nullptr;
        OfflineRevenue::lastQuitTime = 0;
        game.context().worldId = world;
        game.wallet().Put(ResourcesType::Money, 1000);
        Keys::Register(registry, area);
        auto gd = std::make_unique<GameData>();
        SceneModuleUnlockData& row = gd->sceneModuleUnlockDatasDict[area.sceneModuleUnlockId];
        row.id = area.sceneModuleUnlockId;
        row.costType = "Money";
        row.cost = 100;
        row.time = kCountdown;
        // Each ad takes 1800 s off, so two cover the 3600 s countdown and a third goes below zero.
        row.adSkipTime = 1800;
        row.adSkipCount = 3;
        gd->costSettingData.crematoriumDiamondCost = 100;
        gd->costSettingData.subsidiaryCrematoriumDiamondCost = 100;
        gd->costSettingData.PortDiamondCost = 100;
        DataCenter::Instance().gd = std::move(gd);
    }
    // Runs while the members still exist. The tick list is emptied because its entries call into
    // an area that is about to go; releasing the game data ends any reference taken from Row().
    ~AreaScene() {
        Prefs().DeleteAll();
        ProcessState::Current().perSecondUpdataAction = nullptr;
        OfflineRevenue::lastQuitTime = 0;
        DataCenter::Instance().gd.reset();
    }
    static engine::GameObject& WithLooks(engine::GameObject& object) {
        for (const char* look : {"Lock", "Unlocking", "Unlock"})
            engine::GameObject::Create(look, &object.transform());
        return object;
    }
    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
    SceneModuleUnlockData& Row() {
        return DataCenter::Instance().gd->sceneModuleUnlockDatasDict[area.sceneModuleUnlockId];
    }

    // Makes the button at a slash-separated path below the widget, adding only the steps that are
    // missing: the path to CostButton reuses the Unlock and Bg made for AdButton.
    engine::Button& Widget(const std::string& path) {
        engine::Transform* at = &area.transform();
        for (const char* step : {"Unlocking", "BuildUnlockCanvas", "BuildUnlock"}) {
            engine::Transform* next = at->Find(step);
            at = next ? next : &engine::GameObject::Create(step, at).transform();
        }
        engine::Transform* parent = at;
        std::size_t from = 0;
        // Each pass takes the text up to the next slash. At the last step find gives npos and
        // substr takes the rest, so the loop may end only after that step is made.
        for (std::size_t slash = path.find('/');; slash = path.find('/', from)) {
            const std::string step = path.substr(from, slash - from);
            engine::Transform* next = parent->Find(step);
            parent = next ? next : &engine::GameObject::Create(step, parent).transform();
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return parent->gameObject().AddComponent<engine::Button>();
    }
    // The list is tested again before each call, because the tick that opens the area takes itself
    // off and can leave the list empty.
    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i)
            if (ProcessState::Current().perSecondUpdataAction)
                ProcessState::Current().perSecondUpdataAction();
    }
    // Reads the store and not the area, so it shows what a restart would find in the world that is
    // current at the call.
    int Stored() const { return Prefs().GetInt(Keys::Time(game.context().worldId)); }
    bool Open() const { return Prefs().GetInt(Keys::Open(game.context().worldId)) == 1; }
    // A world start with `left` seconds of countdown saved.
    void StartWith(int left) {
        // Saved before Init, which is where the area picks up a countdown under way. A test for
        // another world changes worldId before calling this.
        Prefs().SetInt(Keys::Time(game.context().worldId), left);
        area.Init();
    }
};

// What the three areas share runs once for each of them.
template <class Area>
class TimedAreas : public ::testing::Test {};
using Areas = ::testing::Types<Crematorium, Port, SubsidiaryCemetery>;
TYPED_TEST_SUITE(TimedAreas, Areas);

using CrematoriumScene = AreaScene<Crematorium>;

// The price of 100 leaves 900 of the 1000 money, the ticks store 2, 1 and 0, and only the one that
// reaches zero sets the open flag.
TYPED_TEST(TimedAreas, ABoughtCountdownIsStoredEachSecondAndOpensAtItsLastTick) {
    AreaScene<TypeParam> s;
    s.Row().time = 3;
    s.area.Init();
    ASSERT_EQ(s.area.state, UnlockState::Lock);
    s.area.UnlockPanel();
    EXPECT_EQ(s.game.wallet().money(), 900);
    EXPECT_EQ(s.area.state, UnlockState::Unlocking);
    for (int left : {2, 1}) {
        s.Tick();
        EXPECT_EQ(s.Stored(), left);
        EXPECT_FALSE(s.Open()) << left << " s left";
    }
    s.Tick();
    EXPECT_EQ(s.Stored(), 0);
    EXPECT_TRUE(s.Open());
    EXPECT_EQ(s.area.state, UnlockState::Unlock);
    EXPECT_EQ(ProcessState::Current().perSecondUpdataAction.Count(), 0u)
        << "the tick left the list";
}

// With 100 s saved, 150 s away uses up the countdown; 40 s away leaves 60, which the first tick
// makes 59; and -500 counts as no time away, so the tick alone leaves 99.
TYPED_TEST(TimedAreas, TheTimeTheGameStoodClosedCountsAndAClockSetBackAddsNone) {
    const struct {
        const char* name;
        float away;
        bool openAtFirstTick;
        int leftAfterFirstTick;
    } cases[] = {
        {"longer away than left", 150, true, 0},
        {"shorter away", 40, false, 59},
        {"clock set back", -500, false, 99},
    };
    for (const auto& c : cases) {
        AreaScene<TypeParam> s;
        // Has to follow the scene's constructor, which zeroes it, and precede Init.
        OfflineRevenue::lastQuitTime = c.away;
        s.StartWith(100);
        s.Tick();
        EXPECT_EQ(s.Open(), c.openAtFirstTick) << c.name;
        if (!c.openAtFirstTick) {
            EXPECT_EQ(s.Stored(), c.leftAfterFirstTick) << c.name;
        }
    }
}

// 1000 s less one ad's 1800 s gives -800. The skip only lowers the count and leaves the opening to
// the tick, so the tick must accept any value at or below zero.
TYPED_TEST(TimedAreas, AnAdSkipPastTheEndOpensAtTheNextTickNotAtOnce) {
    AreaScene<TypeParam> s;
    s.StartWith(1000);
    s.area.buildUnlock->AdReward();
    EXPECT_EQ(s.area.buildUnlock->curUnlockTime, -800);
    EXPECT_EQ(s.area.state, UnlockState::Unlocking);
    EXPECT_FALSE(s.Open());
    s.Tick();
    EXPECT_TRUE(s.Open());
}

// Skips are stored by world. Three ads use up the row's three in world 1, a second Init reads that
// back and keeps the ad button hidden, and world 2 still begins with 3.
TEST(AreaUnlock, TheAdSkipsOfOneWorldLeaveTheOtherWorldsSkips) {
    {
        CrematoriumScene s(1);
        s.StartWith(kCountdown);
        for (int i = 0; i < 3; ++i)
            s.area.buildUnlock->AdReward();
        EXPECT_TRUE(s.area.buildUnlock->SkipCountOver());
        s.area.Init();
        EXPECT_TRUE(s.area.buildUnlock->SkipCountOver()) << "the used skips survive a restart";
        EXPECT_FALSE(s.adButton.gameObject().activeSelf());
        // World 2 on the same store.
        s.game.context().worldId = 2;
        s.StartWith(kCountdown);
        EXPECT_EQ(s.area.buildUnlock->adSkipCount, 3);
    }
    {
        CrematoriumScene s(1);  // an earlier save kept one shared count, which world 1 carries on
        // Stored before StartWith, so that Init finds the old shared count and none for world 1:
        // one skip is left instead of the row's 3.
        s.Prefs().SetInt(PrefKeys::AdSkipCount(Crematorium::kPlacement), 1);
        s.StartWith(kCountdown);
        EXPECT_EQ(s.area.buildUnlock->adSkipCount, 1);
    }
}

// The share of time left goes up to the next tenth, then the price up to the next multiple of 5.
// 1799 of 3600 is 0.4997, taken as 0.5, so 100 costs 50; 100 of 3600 is taken as 0.1, so 37 gives
// 3.7 and costs 5. No time left costs nothing.
TEST(AreaUnlock, TheDiamondPriceFallsInTenthsRoundedUpToFives) {
    const struct {
        int fullPrice, remaining, total, price;
    } cases[] =
        {
            {500, 3599, 3600, 500}, {500, 1800, 3600, 250}, {500, 1, 3600, 50},
            {500, 0, 3600, 0},      {100, 1799, 3600, 50},  {37, 100, 3600, 5},
            {100, 1080, 3600, 35},  // 3 x 0.1 x 100 lies just above 30 in single precision
        };
    for (const auto& c : cases)
        EXPECT_EQ(BuildUnlock::PriceAt(c.remaining, c.total, c.fullPrice), c.price)
            << c.fullPrice << " at " << c.remaining << " of " << c.total;
    // 3909 s is 3600 + 5 x 60 + 9, with each part shown in two digits.
    EXPECT_EQ(TimeManager::GetTimeWithHours(3909), "01:05:09");

    CrematoriumScene s;  // the widget's tick prices what is left after it
    s.StartWith(1800);
    s.Tick();
    EXPECT_EQ(s.area.buildUnlock->curCost, 50);
}

// The old keys name no world and count for world 1. IsUnlock may answer from them but must not
// write; storing the flag under the world's own key is Init's work, so HasKey is checked before
// Init and Open after it.
TEST(AreaUnlock, AnEarlierSaveOpensWorldOneOnlyAndIsUnlockWritesNothing) {
    {
        CrematoriumScene s(1);
        s.Prefs().SetInt(PrefKeys::LegacyCrematoriumUnlock, 1);
        EXPECT_TRUE(Crematorium::IsUnlock());
        EXPECT_FALSE(s.Prefs().HasKey(PrefKeys::CrematoriumUnlock(1))) << "a query stores nothing";
        s.area.Init();
        EXPECT_EQ(s.area.state, UnlockState::Unlock);
        EXPECT_TRUE(s.Open());
        s.game.context().worldId = 2;
        EXPECT_FALSE(Crematorium::IsUnlock());
        s.area.Init();
        EXPECT_EQ(s.area.state, UnlockState::Lock);
    }
    {
        CrematoriumScene s(1);
        s.Prefs().SetInt(PrefKeys::LegacyCrematoriumUnlockTime, 300);
        s.area.Init();
        EXPECT_EQ(s.area.state, UnlockState::Unlocking);
        EXPECT_EQ(s.area.buildUnlock->curUnlockTime, 300);
    }
    {
        CrematoriumScene s(1);  // a world without the module
        s.Prefs().SetInt(PrefKeys::CrematoriumUnlock(1), 1);
        // The open flag is stored, yet the answer is no: the query needs a registered crematorium
        // as well.
        s.registry.crematorium = nullptr;
        EXPECT_FALSE(Crematorium::IsUnlock());
    }
}

// Init can run again on a live area, so it must replace its tick and button bindings and not add
// to them. Bound twice, the tick would take 500 to 498 in one second.
TYPED_TEST(TimedAreas, ASecondInitLeavesOneTickAndOneBindingPerButton) {
    AreaScene<TypeParam> s;
    s.StartWith(500);
    s.area.Init();
    EXPECT_EQ(ProcessState::Current().perSecondUpdataAction.Count(), 1u);
    EXPECT_EQ(s.adButton.onClick.listenerCount(), 1);
    EXPECT_EQ(s.costButton.onClick.listenerCount(), 1);
    s.Tick();
    EXPECT_EQ(s.Stored(), 499) << "one second per tick";
}

// The row's costType picks the currency. Without diamonds the area stays locked despite 1000
// money; with 150, the price of 100 leaves 50 and the money is untouched.
TYPED_TEST(TimedAreas, APriceInAnotherCurrencyIsPaidInItBeforeTheCountdownStarts) {
    AreaScene<TypeParam> s;
    s.Row().costType = "Diamond";
    s.area.Init();
    s.area.UnlockPanel();
    EXPECT_EQ(s.area.state, UnlockState::Lock) << "no diamonds, no countdown";
    EXPECT_EQ(s.game.wallet().money(), 1000);
    s.game.wallet().Put(ResourcesType::Diamond, 150);
    s.area.UnlockPanel();
    EXPECT_EQ(s.area.state, UnlockState::Unlocking);
    EXPECT_EQ(s.game.wallet().diamonds(), 50);
    EXPECT_EQ(s.game.wallet().money(), 1000);
}

// The star count is the index into the ratios: 1 gives 0.25, 2 gives 0.5, and 5 lies past the
// three entries and takes the last. No Init is needed, as the stars are read at each call.
TYPED_TEST(TimedAreas, AStarCountPastTheRatioListTakesTheLastRatio) {
    AreaScene<TypeParam> s;
    s.Row().ratio = {0, 0.25f, 0.5f};
    for (const auto& [stars, ratio] : {std::pair{1, 0.25f}, {2, 0.5f}, {5, 0.5f}}) {
        s.Prefs().SetInt(PrefKeys::SceneStar(1), stars);
        EXPECT_FLOAT_EQ(s.area.GetActorIntoRatio(), ratio) << stars << " stars";
    }
}

// Counts the times the shop is asked to open.
struct ShopProbe : ShopOpener {
    // Static, so the count outlasts a scene and a test must zero it before use.
    static inline int opened = 0;
    void ShowShopPanel(ShopProductType, bool) override { ++opened; }
    engine::GameObject* PanelRoot() const override { return nullptr; }
    OrderGrant RewardOrder(const std::string&, const std::string&) override {
        return OrderGrant::Refused;
    }
    std::string GetProductTypeName(const std::string& id) const override { return id; }
    bool IsSetUp() const override { return false; }
    void ChargeCost() override {}
    void PurchaseProduct(const std::string&, const std::string&) override {}
    const std::vector<T3DirectorData>* T3DirectorDatas() const override { return nullptr; }
    // Matches what SetLocator takes. The one probe is made at the first call and lives until the
    // process ends, so the pointer stays good.
    static ShopOpener* Find() {
        static ShopProbe probe;
        return &probe;
    }
};

// The widget's own diamond button: too few diamonds is a toast and nothing more (the shop stays
// shut, the countdown goes on); with enough it pays, reports the spending, unbinds and hides, and
// the area opens at its next tick.
TYPED_TEST(TimedAreas, TheWidgetsDiamondButtonPaysAndTheAreaOpensAtItsNextTick) {
    AreaScene<TypeParam> s;
    ShopOpener::SetLocator(&ShopProbe::Find);
    // The count, the toasts and the sent events may hold entries from an earlier typed run, and
    // the exact counts below rely on starting empty.
    ShopProbe::opened = 0;
    ToastManager::Clear();
    GameGAEvent::Clear();
    s.StartWith(1800);
    const BuildUnlock& widget = *s.area.buildUnlock;
    // Copied before the click, because curCost can change with the countdown while the wallet and
    // the report are checked against the price at this moment.
    const int price = widget.curCost;
    ASSERT_GT(price, 0);
    s.game.wallet().Put(ResourcesType::Diamond, price - 1);
    s.costButton.onClick.Invoke();
    EXPECT_EQ(s.game.wallet().diamonds(), price - 1) << "too few diamonds";
    ASSERT_EQ(ToastManager::ShownToasts().size(), 1u);
    EXPECT_EQ(ToastManager::ShownToasts()[0].resourcesType, ResourcesType::Diamond);
    EXPECT_EQ(ShopProbe::opened, 0) << "the widget does not open the shop";
    EXPECT_EQ(widget.curUnlockTime, 1800) << "the countdown goes on";

    // Put sets the balance and does not add to it, so paying the price leaves exactly 50.
    s.game.wallet().Put(ResourcesType::Diamond, price + 50);
    s.costButton.onClick.Invoke();
    EXPECT_EQ(s.game.wallet().diamonds(), 50);
    EXPECT_EQ(widget.curUnlockTime, 0);
    EXPECT_EQ(s.costButton.onClick.listenerCount(), 0);
    EXPECT_FALSE(widget.buildUnlockObj->activeSelf());
    const std::string line =
        "DiamondsCost:1:" + AreaKeys<TypeParam>::Channel() + ":" + std::to_string(price);
    // Adds 0 or 1 for each event sent, so spending reported twice fails just as spending not
    // reported does.
    int reported = 0;
    for (const GameGAEvent::Sent& sent : GameGAEvent::SentEvents())
        reported += sent.kind == "Design" && sent.text == line;
    EXPECT_EQ(reported, 1) << line;
    EXPECT_EQ(s.area.state, UnlockState::Unlocking) << "not at once";
    s.Tick();
    EXPECT_TRUE(s.Open());
    EXPECT_EQ(s.area.state, UnlockState::Unlock);
    EXPECT_EQ(ProcessState::Current().perSecondUpdataAction.Count(), 0u);
    ShopOpener::SetLocator(nullptr);
}

// The row's count applies while nothing is stored. A stored 0 is a real count and hides the button
// although the row allows 3, so a missing key must not be treated as zero.
TYPED_TEST(TimedAreas, TheAdButtonHidesWhenNoSkipIsLeftStoredOrNot) {
    const struct {
        const char* name;
        int rowSkips, storedSkips;  // -1: nothing stored
        bool shown;
    } cases[] = {
        {"skips left", 3, -1, true},
        {"a row without skips", 0, -1, false},
        {"skips used up", 3, 0, false},
    };
    for (const auto& c : cases) {
        AreaScene<TypeParam> s;
        s.Row().adSkipCount = c.rowSkips;
        s.StartWith(kCountdown);
        // The key is read from the widget after the first Init; the second Init then picks up the
        // stored count.
        if (c.storedSkips >= 0) {
            s.Prefs().SetInt(s.area.buildUnlock->adSkipKey, c.storedSkips);
            s.area.Init();
        }
        EXPECT_EQ(s.adButton.gameObject().activeSelf(), c.shown) << c.name;
    }
}

// Hears the guide hand's point (event 120).
class HandProbe : public IEventListener {
  public:
    std::vector<engine::Vector3> points;
    bool HandleEvent(std::uint32_t, const EventPayload& payload) override {
        if (const auto* go = payload.As<GameEvents::TaskGoGuide>()) points.push_back(go->lookAt);
        return true;
    }
    int GetListenerPriority(std::uint32_t) override { return 0; }
};

// The go button of a mission to open an area (kinds 7 to 9) sends 110 with the mission; the area
// of that kind brings the camera over to it and then points the guide hand at it, and the areas
// of the other kinds, and the mission manager, move nothing.
TYPED_TEST(TimedAreas, TheGoButtonOfTheAreasMissionBringsTheCameraAndThenTheHand) {
    AreaScene<TypeParam> s;
    CameraBoundary& bounds = DataCenter::Instance().gd->cameraBoundary;
    bounds.minSize = 5;
    bounds.maxSize = 30;
    bounds.startSize = 20;
    // Limits far wider than the places used, so that clamping does not alter the expected camera
    // position.
    bounds.minBoundary = bounds.maxBoundary = {-1000, 1000, -1000, 1000};
    engine::GameObject& rig = engine::GameObject::Create("CameraRoot");
    engine::GameObject& eye = engine::GameObject::Create("Main Camera", &rig.transform());
    eye.AddComponent<engine::Camera>().orthographic = true;
    CameraManager& camera = eye.AddComponent<CameraManager>();
    s.game.world().cameraManager() = &camera;
    MissionMgr& missions = engine::GameObject::Create("MissionMgr").AddComponent<MissionMgr>();
    s.engine.StepFrame(0.02f);
    // All three missions go into one batch, so each typed run has the two missions of the other
    // areas as well as the area's own.
    mission_test::StartWorld(
        missions, 1,
        R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1]}],)"
        R"("batchMissionGroup":{"desc":"d","tips":"t","batchMissions":[{"id":1,)"
        R"("missionIds":[71,81,91],"rewardTypeStr":"FreeChest","rewardValue":1}]},)"
        R"("missions":)" +
            mission_test::Missions({{71, "UnlockCremation", 1},
                                    {81, "UnlockSubsidiaryCemetery", 1},
                                    {91, "UnlockSeaBurial", 1}}) +
            R"(,"municipalMissionGroup":[{"id":1,"missions":[]}]})");
    s.area.transform().set_position({40, 0, -30});
    const engine::Vector3 look = s.area.transform().position();
    camera.cameraRoot->set_position({0, 20, 0});
    HandProbe hand;
    constexpr std::uint32_t kHandKeys[] = {GameEventKey::TaskGoGuide};
    AttachListenerToKeys(hand, kHandKeys);
    // Ten frames of 0.1 s give the camera one second to arrive and the hand event time to follow.
    auto go = [&](int mission) {
        LogicNodeMgr::Instance().Send(GameEvents::MissionGuide{mission});
        for (int frame = 0; frame < 10; ++frame)
            s.engine.StepFrame(0.1f);
    };

    // The other areas' missions go first, while the camera is at its start and the hand has heard
    // nothing; later their effect could not be told from that of the area's own.
    for (int other : {71, 81, 91})
        if (other != AreaKeys<TypeParam>::kMission) go(other);
    EXPECT_TRUE(hand.points.empty());
    EXPECT_LT(engine::Vector3::Distance(camera.cameraRoot->position(), {0, 20, 0}), 0.01f);

    go(AreaKeys<TypeParam>::kMission);
    // The camera stands off to the side of the area: from (40, 0, -30) the offset gives about
    // (30.08, 20, -18.72).
    const engine::Vector3 expected = look + engine::Vector3{-9.91503f, 20, 11.2847f};
    EXPECT_LT(engine::Vector3::Distance(camera.cameraRoot->position(), expected), 0.01f);
    EXPECT_NEAR(camera.camera->orthographicSize, 25, 0.01f);
    EXPECT_TRUE(s.game.taps().m_bIsUnFollow);
    ASSERT_EQ(hand.points.size(), 1u);
    EXPECT_LT(engine::Vector3::Distance(hand.points[0], look + engine::Vector3{0, 1, 0}), 0.01f);
    // The probe is a local object that is destroyed before the scene, so it must leave the event
    // keys first.
    DetachListenerFromKeys(hand, kHandKeys);
}

}  // namespace
