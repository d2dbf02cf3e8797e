// The shipped collection book in a scene of its own: small entry and reward tables, a world whose
// ads play at once, the currency flights recorded, on a fresh preference store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "framework/process_static.hpp"
#include "framework/test_world_controller.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/collection_track.hpp"
#include "ui/hand_book/hand_book_ctrl.hpp"
#include "ui/hand_book/hand_book_item.hpp"
#include "ui/hand_book/hand_book_panel.hpp"
#include "ui/hand_book/reward_ctrl.hpp"
#include "ui/hand_book/reward_item.hpp"
#include "ui/hand_book/tip_item.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/ui_types.hpp"
#include "ui/upgrade_panel_scene.hpp"
#include "venues/arrival/factory.hpp"

namespace {

// One recorded call of PlayUI::flyCoins; the remaining arguments are dropped.
struct Flight {
    int amount;
    std::string type, channel;
};

// The icon, prefix plus id, is also the name under which the store remembers the entry: relic 1 is
// found under PrefKeys::HandBookSeen("relic_1").
Collectionmsg Entry(int id, const std::string& prefix, int order, const std::string& model) {
    Collectionmsg row;
    row.Id = id;
    row.icon = prefix + std::to_string(id);
    row.model = model;
    row.Name = "name_" + row.icon;
    row.UnlockType = "Init";
    row.Order = order;
    return row;
}

CollectionRewards Reward(int id, int condition, const std::string& type, int value) {
    CollectionRewards row;
    row.RewardId = id;
    row.conditionValue = condition;
    row.rewardTypeStr = type;
    row.rewardValue = value;
    return row;
}

// Customers 1 to 3 shown in the order 2, 3, 1; relics 1 to 8, the eighth of the second's model.
// The customer track: 5 diamonds at 1, a rare chest at 2, 7 coins at 3; the relic track: an epic
// card that names no manager at 2, 10 coins at 4.
struct BookScene {
    // The first member, so it is built before the engine and the world and destroyed after them.
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::Engine engine;
    TestWorldController& controller =
        engine::GameObject::Create("GameManager").AddComponent<TestWorldController>();
    RecordedAds ads;
    NoRewards rewards;
    std::unique_ptr<World> world_ = std::make_unique<World>();
    HandBookCtrl* book = nullptr;
    HandBookPanel* panel = nullptr;
    RewardCtrl* track = nullptr;
    // Static, like the world pointer below, so that the constructor's lambdas reach both without a
    // capture. Only one scene may live at a time, as a second would overwrite them.
    static inline std::vector<Flight> flights;
    static inline World* world = nullptr;

    // Clears the process-wide state and makes the in-memory store current before the tables and
    // the world go in. With featureOpen false the feature's key stays unset, and a test can set it
    // later to play the opening.
    explicit BookScene(bool featureOpen = true) {
        ProcessStatics::ResetAll();
        engine::PreferenceStore::SetCurrent(prefs.get());
        PanelStatus::Clean();
        ChestCtrl::instance().SceneClosed();
        ChestCtrl::instance().openings.clear();
        auto gd = std::make_unique<GameData>();
        // Indexed by id - 1: customer 1 gets order 3, customer 2 gets 1 and customer 3 gets 2,
        // which shows them as 2, 3, 1.
        const int orders[] = {3, 1, 2};
        for (int id = 1; id <= 3; ++id)
            gd->collectionCustomer.push_back(
                Entry(id, "customer_", orders[id - 1], "Customer_0" + std::to_string(id)));
        // Relic 8 repeats the model "R2" of relic 2, which gives the lookup by model a duplicate
        // to resolve.
        for (int id = 1; id <= 8; ++id)
            gd->collectionRelics.push_back(
                Entry(id, "relic_", id, id == 8 ? "R2" : "R" + std::to_string(id)));
        gd->collectionCustomerRewards = {Reward(1, 1, "Diamond", 5), Reward(2, 2, "RareChest", 1),
                                         Reward(3, 3, "Coin", 7)};
        gd->collectionRelicsRewards = {Reward(1, 2, "EpicCard", 1), Reward(2, 4, "Coin", 10)};
        DataCenter::Instance().gd = std::move(gd);
        world_->context().newbieGuide = false;
        world_->Wire(controller, ads, rewards);
        world = world_.get();
        World::SetLocator([] { return world; });
        flights.clear();
        PlayUI::flyCoins = [](int amount, int, engine::Vector3, const std::string& type,
                              const std::string& channel, bool) {
            flights.push_back({amount, type, channel});
        };
        if (featureOpen) prefs->SetInt(PrefKeys::Collction(1), 1);
        engine::RegisterEngineComponents();
        RegisterUiTypes();
    }
    // The body runs before any member is destroyed, so the hook, the locator and the current store
    // are let go while the objects behind them still live. Without this the static pointers would
    // outlast the scene.
    ~BookScene() {
        PlayUI::flyCoins = nullptr;
        World::SetLocator(nullptr);
        world = nullptr;
        PanelStatus::Clean();
        ChestCtrl::instance().SceneClosed();
        DataCenter::Instance().gd.reset();
        engine::PreferenceStore::SetCurrent(nullptr);
        ProcessStatics::ResetAll();
    }
    // The shipped tree, built and started.
    void Build() {
        // Keys that the book should find at its start must be in the store before this call, as
        // the grid test does for customer 2. The fatal assertions return from the enclosing
        // function, so they need one returning void and could not stand in the constructor.
        engine::GameObject* root = engine::InstantiatePrefab("Prefabs/UI/HandBookPanel");
        ASSERT_TRUE(root);
        book = root->GetComponent<HandBookCtrl>();
        ASSERT_TRUE(book && book->handBookPanel);
        panel = book->handBookPanel.get();
        track = panel->rewardCtrl.get();
        ASSERT_TRUE(track);
        book->Init();
        engine.StepFrame(0.05f);
    }
    void Run(float seconds) { engine.RunFor(seconds, 1.0f / 30); }
    // The book as the queue shows it.
    void Open() {
        book->ShowPanel();
        Run(0.1f);
    }
    // The kind's name is itself the store key of its collected count, so a test can also set that
    // count directly.
    int Count(const char* kind) const { return prefs->GetInt(kind); }
};

TEST(HandBook, NewUnlockRefusesWhatItCannotCollectAndReportsWhatItDid) {
    BookScene s;
    s.Build();
    // An id below the first, an id past the eighth relic, and a kind that has no table.
    const struct {
        const char* type;
        int id;
    } refused[] = {{"Relics", 0}, {"Relics", 9}, {"Other", 1}};
    for (const auto& c : refused) {
        EXPECT_FALSE(s.book->NewUnlock(c.type, c.id)) << c.type << " " << c.id;
        EXPECT_EQ(s.Count("Relics"), 0);
    }

    // One accepted entry changes several places together: the stored count, the seen key, the
    // panel's record, the item's unlocked state and the queue of notices.
    EXPECT_TRUE(s.book->NewUnlock("Relics", 1));
    EXPECT_EQ(s.Count("Relics"), 1);
    EXPECT_EQ(s.prefs->GetInt(PrefKeys::HandBookSeen("relic_1")), 1);
    EXPECT_TRUE(s.panel->textGet("Relics", 1));
    EXPECT_TRUE(s.panel->handbookItems_Relics[0]->isUnlock);
    EXPECT_EQ(s.book->showTips.size(), 1u) << "a notice of the new entry";
    EXPECT_FALSE(s.book->NewUnlock("Relics", 1)) << "held already";
    EXPECT_EQ(s.Count("Relics"), 1);
    EXPECT_EQ(s.book->showTips.size(), 1u);

    // Sets the count to the table's three rows without collecting anyone, so customer 1 is refused
    // although it is not held.
    s.prefs->SetInt("Customer", 3);
    EXPECT_FALSE(s.book->NewUnlock("Customer", 1)) << "the count is at the table's length";
    EXPECT_FALSE(s.panel->textGet("Customer", 1));

    // With every relic reward claimed the entry is still collected, but reported as not new.
    s.prefs->SetInt(PrefKeys::NowReward("Relics"), 2);
    // The relic track has two rewards, so 2 means all are claimed. False does not mean refused
    // here: the count still goes from 1 to 2.
    EXPECT_FALSE(s.book->NewUnlock("Relics", 2));
    EXPECT_EQ(s.Count("Relics"), 2);
    EXPECT_TRUE(s.panel->textGet("Relics", 2));
}

// Until the feature opens the waiting kinds' customers come with their figures, as kinds seen
// already; the opening turns them new, so that each one's first customer is collected.
TEST(HandBook, CustomerModelsWaitForTheFeatureAndTurnNewInTheSpawnerWhenItOpens) {
    BookScene s(false);
    Factory& factory = engine::GameObject::Create("Spawner").AddComponent<Factory>();
    // The factory has to be registered before Build, because the building already hands it the
    // three waiting models.
    GameSceneManager::Instance().factory = &factory;
    s.Build();
    ASSERT_EQ(s.book->NewAdd.size(), 3u) << "the three kinds of the start wait";
    ASSERT_EQ(factory.variant.size(), 3u);
    EXPECT_EQ(factory.variantCame, (std::vector<bool>{true, true, true}));
    s.book->AddNewVisitorModel(nullptr);
    EXPECT_EQ(s.book->NewAdd.size(), 3u) << "still closed";
    s.book->NewUnlock("Customer", 1);
    EXPECT_TRUE(s.book->showTips.empty()) << "no notice while closed";

    s.prefs->SetInt(PrefKeys::Collction(1), 1);
    // The same call that did nothing while the key was unset now empties the waiting list. The
    // variants stay at three and only their flags turn from true to false, so no model is added
    // twice.
    s.book->AddNewVisitorModel(nullptr);
    EXPECT_TRUE(s.book->NewAdd.empty());
    ASSERT_EQ(factory.variant.size(), 3u);
    EXPECT_EQ(factory.variantCame, (std::vector<bool>{false, false, false}));
    s.book->TestConditions("Init", 0);
    EXPECT_EQ(factory.variant.size(), 3u) << "the same models again change nothing";
}

TEST(HandBook, NoticesShowOneAtATimeAndWaitBehindPanels) {
    BookScene s;
    s.Build();
    // Both notices are queued at once, but only the front one is active.
    s.book->NewUnlock("Relics", 1);
    s.book->NewUnlock("Relics", 3);
    ASSERT_EQ(s.book->showTips.size(), 2u);
    EXPECT_TRUE(s.book->showTips[0]->gameObject().activeSelf());
    EXPECT_FALSE(s.book->showTips[1]->gameObject().activeSelf());
    EXPECT_EQ(s.book->showTips[0]->ID, 1);

    // Raised while the first notice is on screen: 5.2 s outlasts its 5 s, so it leaves the queue
    // and relic 3's notice moves to index 0, still hidden.
    PanelStatus::IsUpgradePanelShow = true;
    s.Run(5.2f);
    ASSERT_EQ(s.book->showTips.size(), 1u) << "the first went after its 5 s";
    EXPECT_FALSE(s.book->showTips[0]->gameObject().activeSelf()) << "waits behind the panel";
    PanelStatus::IsUpgradePanelShow = false;
    // The upgrade flag is down by now, so the pop-up alone holds the notice back.
    PanelStatus::SetIsPopUpShow(true);
    s.book->showfirsttip();
    EXPECT_FALSE(s.book->showTips[0]->gameObject().activeSelf()) << "waits behind a pop-up";
    PanelStatus::SetIsPopUpShow(false);
    s.book->showfirsttip();
    EXPECT_TRUE(s.book->showTips[0]->gameObject().activeSelf());
    EXPECT_EQ(s.book->showTips[0]->ID, 3);
}

// The first customer of a new kind: the camera closes in on it, gives the taps back once it is
// there, then follows it until a gesture releases it; a kind held already is not followed.
TEST(HandBook, TheCameraFollowsANewKindsFirstCustomerUntilAGestureReleasesIt) {
    BookScene s;
    s.Build();
    // The camera hangs under a root, and it is the root's position that the follow moves and the
    // checks read.
    engine::GameObject& root = engine::GameObject::Create("CameraRoot");
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.transform().SetParent(&root.transform());
    eye.AddComponent<engine::Camera>();
    CameraManager& cam = eye.AddComponent<CameraManager>();
    // Bounds this wide keep the positions used here from being clamped.
    cam.minBoundary = cam.maxBoundary = engine::Vector4(-1000, 1000, -1000, 1000);
    s.world->cameraManager() = &cam;
    engine::GameObject& who = engine::GameObject::Create("Visitor");
    who.transform().set_position({30, 0, 30});
    Actor& actor = who.AddComponent<Actor>();
    s.Run(0.1f);

    // "Customer_01" is the model of customer 1, so the appearance also collects that entry.
    s.book->NewVisitorAppear(actor, "Customer_01");
    EXPECT_TRUE(s.panel->textGet("Customer", 1));
    s.Run(3);
    TapRouter& taps = s.world->taps();
    EXPECT_FALSE(taps.m_bIsLockMouse) << "the close-in ended at its aim";
    // The root settles 12 below the visitor in x and 12 above it in z: a visitor at (30, 30) puts
    // it at (18, 42).
    EXPECT_NEAR(root.transform().position().x, 30 - 12, 0.5f) << "following";
    EXPECT_NEAR(root.transform().position().z, 30 + 12, 0.5f);

    // Stands for the gesture. The visitor then moves to 60, where a camera still following would
    // be drawn towards x = 48; the root stays at 18.
    taps.m_bIsUnFollow = true;
    who.transform().set_position({60, 0, 60});
    s.Run(1);
    EXPECT_NEAR(root.transform().position().x, 18, 0.5f) << "released";

    // Cleared first, so that the root staying at 18 shows that no new follow began, rather than
    // one that was released.
    taps.m_bIsUnFollow = false;
    s.book->NewVisitorAppear(actor, "Customer_01");
    s.Run(1);
    EXPECT_FALSE(taps.m_bIsUnFollow) << "a kind held already: no follow";
    EXPECT_NEAR(root.transform().position().x, 18, 0.5f);
}

TEST(HandBook, TheListsComeFromTheStoreTheGridsFollowTheOrderAndScrollByRows) {
    BookScene s;
    s.prefs->SetInt(PrefKeys::HandBookSeen("customer_2"), 1);
    s.Build();
    EXPECT_EQ(s.panel->GetItems_Customer, std::vector<int>{2});
    EXPECT_EQ(s.panel->NotGetItems_Customer, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.panel->NotGetItems_Relics.size(), 8u);
    // The item list runs by id, so customer 2 is at index 1, while the grid below runs by display
    // order and has the same customer as its first child.
    EXPECT_TRUE(s.panel->handbookItems_Customer[1]->isUnlock);
    EXPECT_EQ(s.panel->handbookItems_Customer[0]->NameText->text(), "???");

    engine::Transform& grid = *s.panel->CustomerParent;
    ASSERT_EQ(grid.childCount(), 3);
    EXPECT_EQ(grid.GetChild(0)->gameObject().name(), "Customer_2");
    EXPECT_EQ(grid.GetChild(1)->gameObject().name(), "Customer_3");
    EXPECT_EQ(grid.GetChild(2)->gameObject().name(), "Customer_1");

    // The grid has three items to a row and scrolls 350 per row: relic 3 is still in row 0, relic
    // 4 starts row 1 at 350 and relic 7 starts row 2 at 700.
    const struct {
        int id;
        float y;
    } rows[] = {{1, 0}, {3, 0}, {4, 350}, {7, 700}};
    for (const auto& c : rows) {
        s.panel->UpdateViewHight("Relics", c.id);
        EXPECT_FLOAT_EQ(s.panel->RelicsParent->localPosition().y, c.y) << "relic " << c.id;
    }
    EXPECT_EQ(HandBookPanel::GetID("R2"), 8) << "the last row of the model";
    EXPECT_EQ(HandBookPanel::GetID("R5"), 5);
    // An unknown model gives 0, which is no entry's id, as ids start at 1.
    EXPECT_EQ(HandBookPanel::GetID("none"), 0);
}

TEST(HandBookTrack, TheBarFillsToEachMarkerAtItsCondition) {
    // With markers at 2 and 4 each stretch is half the bar, filled evenly: 3 collected is the
    // first half plus half of the second, 0.75. Counts past the last marker stay at 1.
    const struct {
        int collected;
        float fill;
    } cases[] = {{0, 0}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {4, 1}, {9, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(collection::TrackFill(c.collected, {2, 4}), c.fill) << c.collected;

    BookScene s;
    s.Build();
    ASSERT_EQ(s.track->rewardItems_Relics.size(), 2u);
    const float half = s.track->rewardItems_Relics[0]->transform().localPosition().x;
    const float end = s.track->rewardItems_Relics[1]->transform().localPosition().x;
    EXPECT_LT(half, end) << "the markers stand along the bar";
    // The shown bar gives the same values as the table above, since the relic conditions are also
    // 2 and 4.
    s.book->NewUnlock("Relics", 1);
    EXPECT_FLOAT_EQ(s.track->RelicsParent->fillAmount(), 0.25f);
    s.book->NewUnlock("Relics", 2);
    EXPECT_FLOAT_EQ(s.track->RelicsParent->fillAmount(), 0.5f);
}

// A chest claimed once goes through the chest queue too, so that it waits for a chest on screen
// instead of taking its panel.
TEST(HandBookTrack, AChestClaimedOnceGoesThroughTheQueue) {
    BookScene s;
    s.Build();
    s.Open();
    // Two customers reach the conditions 1 and 2, so two rewards are ready and each claim takes
    // the next in order.
    s.book->NewUnlock("Customer", 1);
    s.book->NewUnlock("Customer", 2);
    s.track->ListSwitch("Customer");
    s.track->ClaimClick();  // the diamonds
    s.track->ClaimClick();  // the rare chest
    EXPECT_EQ(collection::ClaimedCount("Customer"), 2);
    // The diamonds leave no entry in the queue, so its only opening is the chest.
    ASSERT_EQ(ChestCtrl::instance().openings.size(), 1u);
    EXPECT_EQ(ChestCtrl::instance().openings[0].type, ChestType::Rare);
    EXPECT_EQ(ChestCtrl::instance().openings[0].count, 1);
}

TEST(HandBookTrack, RewardsAreClaimedInOrderAndTheAdClaimDoublesThemAChestTwice) {
    BookScene s;
    s.Build();
    s.Open();
    // Picks the track that the claims act on; whether its claim button shows depends on the
    // collected count.
    s.track->ListSwitch("Customer");
    EXPECT_FALSE(s.track->GetBtn->activeSelf()) << "nothing collected yet";
    s.track->ClaimClick();
    EXPECT_TRUE(s.flights.empty());

    s.book->NewUnlock("Customer", 1);
    s.track->ListSwitch("Customer");
    EXPECT_TRUE(s.track->GetBtn->activeSelf());
    s.track->ClaimClick();
    ASSERT_EQ(s.flights.size(), 1u);
    EXPECT_EQ(s.flights[0].amount, 5);
    EXPECT_EQ(s.flights[0].type, "Diamond");
    EXPECT_EQ(s.flights[0].channel, "collection_diamonds");
    EXPECT_EQ(collection::ClaimedCount("Customer"), 1);
    EXPECT_FALSE(s.track->GetBtn->activeSelf()) << "the rare chest needs 2 customers";
    // One reward is claimed and the next needs 2 customers with only 1 collected, so the ad is not
    // even requested.
    s.track->DoubleClick();
    EXPECT_TRUE(s.ads.rewarded.empty()) << "no ad for a reward not reached";

    s.book->NewUnlock("Customer", 2);
    s.track->ListSwitch("Customer");
    // The scene's ads play at once, so the claim is complete when this returns. The doubled chest
    // is a single opening with a count of 2, not two openings.
    s.track->DoubleClick();
    EXPECT_EQ(s.ads.rewarded, std::vector<std::string>{"NowReward"});
    ASSERT_EQ(ChestCtrl::instance().openings.size(), 1u);
    EXPECT_EQ(ChestCtrl::instance().openings[0].type, ChestType::Rare);
    EXPECT_EQ(ChestCtrl::instance().openings[0].count, 2);
    EXPECT_EQ(collection::ClaimedCount("Customer"), 2);

    // A reward that cannot be paid leaves the track where it is.
    s.book->NewUnlock("Customer", 3);
    // The third reward is 7 coins, and without this hook they have no way to be paid out. The
    // claimed count must not move then, or the reward would be lost; the button stays so that it
    // can be claimed later.
    PlayUI::flyCoins = nullptr;
    s.track->ListSwitch("Customer");
    s.track->ClaimClick();
    EXPECT_EQ(collection::ClaimedCount("Customer"), 2);
    EXPECT_TRUE(s.track->GetBtn->activeSelf());
    s.book->NewUnlock("Relics", 1);
    s.book->NewUnlock("Relics", 2);
    s.track->ListSwitch("Relics");
    // Two relics meet the first condition, so it is the card that stops the claim and not the
    // count.
    s.track->ClaimClick();
    EXPECT_EQ(collection::ClaimedCount("Relics"), 0) << "a card for no manager is not given";
}

TEST(HandBookTrack, TheBookOpensOnTheTabWithARewardWaitingTheRelicsWhenBoth) {
    BookScene s;
    s.Build();
    s.Open();
    // Puts the relics up as the last tab, which Redinit must keep while neither track has a reward
    // ready.
    s.panel->RelicsClick();
    s.track->Redinit(*s.panel);
    EXPECT_TRUE(s.panel->ViewRelicsParent->activeSelf()) << "none waits: the tab last shown";

    // One customer is enough for the first customer reward, and that outweighs the relics tab
    // shown before.
    s.book->NewUnlock("Customer", 1);
    s.track->Redinit(*s.panel);
    EXPECT_TRUE(s.panel->ViewCustomerParent->activeSelf());
    EXPECT_TRUE(s.panel->ViewCustomerTip->activeSelf());

    // The first relic reward needs two relics, so both unlocks are required before this track has
    // one waiting.
    s.book->NewUnlock("Relics", 1);
    s.book->NewUnlock("Relics", 2);
    // Switches away from the relics first, so that finding them shown afterwards is the work of
    // Redinit and not left over.
    s.panel->CustomerClick();
    s.track->Redinit(*s.panel);
    EXPECT_TRUE(s.panel->ViewRelicsParent->activeSelf()) << "both wait: the relics";
    EXPECT_FALSE(s.panel->ViewCustomerParent->activeSelf());
}

}  // namespace
