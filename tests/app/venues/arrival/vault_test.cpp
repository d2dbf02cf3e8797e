/*
 * Checks the tip box from the size of a single tip, through filling, the cap and collection, to
 * the offline time left and the camera views, and also the registry of hint objects that the box
 * uses to point a hand at its pile. Most vault tests build a fresh VaultScene, set the wallet,
 * static coefficients or stored gratuity, call the vault directly and then read its sum, the saved
 * preference and the recorded feed. The tip factors and the game data are global, so they have to
 * be put back between cases. The last suite loads the scenes of worlds 1 to 3 and checks that the
 * vault and its hints are wired up there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/start_up.hpp"
#include "app/venues/arrival/camera_view_probe.hpp"
#include "app/venues/arrival/recording_news_feed.hpp"
#include "app/wallet_fixture.hpp"
#include "app/world_fixture.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "data/world_records.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "framework/scenes.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/objects_show_or_hide.hpp"
#include "venues/arrival/vault.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject& Child(GameObject& parent, const char* name, Vector3 at = {}) {
    GameObject& child = GameObject::Create(name, &parent.transform());
    child.transform().set_position(at);
    return child;
}

// A world with its HUD's news feed, a vault at (10, 0, 20) with its money pile (hidden) and
// pyramid, and the hint registry holding "PointHand". A tip is (√SumOfAllUnits × 1 + 1) × 1 with
// no manager bonus: 11 at the 100 set here. The box holds 500.
struct VaultScene : WalletScene {
    // Members initialise in the order they are declared, after the base class, so hud exists here
    // and each parent below exists before its children. Reordering these lines would use
    // references that are not bound yet.
    RecordingNewsFeed& feed = hud.gameObject().AddComponent<RecordingNewsFeed>();
    GameObject& hints = GameObject::Create("ObjectsShowOrHide");
    GameObject& hand = Child(Child(hints, "Hints"), "PointHand");
    GameObject& vaultObject = GameObject::Create("Vault");
    GameObject& pile = Child(vaultObject, "Fx_Mesh_money");
    GameObject& pyramid = Child(vaultObject, "Pyramid");
    Vault* vault = nullptr;

    VaultScene() {
        vaultObject.transform().set_position({10, 0, 20});
        // The pile is placed after its parent, since moving the vault carries its children along.
        // The height of 1 sets the pile apart from the vault itself when the hand's position is
        // checked.
        pile.transform().set_position({10, 1, 20});
        hand.SetActive(false);
        // The registry is added once its children exist: the HintScene tests find its table filled
        // without any frame having been stepped.
        hints.AddComponent<ObjectsShowOrHide>();
        vault = &vaultObject.AddComponent<Vault>();
        // Only the pyramid is assigned by hand. The pile is not, yet the tests expect the vault to
        // show and hide it.
        vault->triangularPyramid = &pyramid;
        vault->gratuityMax = 500;
        hud.feedsCtrl = &feed;
        DirecotEffectData::Init({});
        Vault::SetGratuityCoefficients(1, 1);
        UpgradeChargeTable::chargeRatio = 1;
        game.wallet().SetSumOfAllUnits(100);
    }
    // The bonus table, the coefficients and the charge ratio are static and outlive the scene.
    // Without this reset, a row with a ratio of 1.5 would change the tips of every test after it.
    ~VaultScene() {
        DirecotEffectData::directorEffect.clear();
        Vault::SetGratuityCoefficients(1, 1);
        UpgradeChargeTable::chargeRatio = 1;
    }

    // Flattens the recorded lines to strings such as "tip 11" in the order they were posted, so
    // one comparison checks kind, amount and order.
    std::vector<std::string> Feed() const {
        std::vector<std::string> lines;
        for (const RecordingNewsFeed::Line& line : feed.lines)
            lines.push_back((line.msgType == FeedMsgType::Tip_Max    ? "max "
                             : line.msgType == FeedMsgType::Get_Tips ? "tip "
                                                                     : "other ") +
                            std::to_string(line.money));
        return lines;
    }
    // The default of -1 tells a key that was not written from a stored 0.
    int Stored() const { return Prefs().GetInt(PrefKeys::VaultGratuity(1), -1); }
};

// The base tip is (√units × a + b) × ratio, and the director's charge multiplies it by 1 plus the
// sum of the bonuses before truncating. Row two gives (10 × 2 + 3) × 1.5 = 34.5, charged as 34.
// Row four gives 11.5 × 2 = 23, where truncating before the bonus would give 22.
TEST(VaultTip, GrowsWithTheRootOfAllUnitsAndTheManagerBonuses) {
    const struct {
        float sumOfAllUnits, a, b, ratio;
        float vaultIncome, vaultAllIncome, allModuleIncome;
        float baseTip;
        int tip;
    } cases[] = {
        {100, 1, 1, 1, 0, 0, 0, 11, 11},
        {100, 2, 3, 1.5f, 0, 0, 0, 34.5f, 34},             // truncated, not rounded
        {100, 1, 1, 1, 0.5f, 0.25f, 0.25f, 11, 22},        // every bonus adds to the factor
        {100, 1, 1.5f, 1, 0.5f, 0.25f, 0.25f, 11.5f, 23},  // the bonus takes the whole tip
        {0, 1, 1, 1, 0, 0, 0, 1, 1},                       // a new world tips B
    };
    for (const auto& c : cases) {
        VaultScene s;
        s.game.wallet().SetSumOfAllUnits(c.sumOfAllUnits);
        Vault::SetGratuityCoefficients(c.a, c.b);
        UpgradeChargeTable::chargeRatio = c.ratio;
        DirecotEffectData::directorEffect[DirecotEffectData::vaultIncome] = c.vaultIncome;
        DirecotEffectData::directorEffect[DirecotEffectData::VaultAllIncome] = c.vaultAllIncome;
        DirecotEffectData::directorEffect[DirecotEffectData::allModuleIncome] = c.allModuleIncome;
        EXPECT_FLOAT_EQ(s.vault->GetACustomerTip(), c.baseTip) << c.sumOfAllUnits << " " << c.a;
        EXPECT_EQ(s.vault->ChargeFromDirector(), c.tip) << c.sumOfAllUnits << " " << c.a;
    }
}

TEST(VaultBox, FillsToItsCapAndSaysSoOnceUntilCollected) {
    VaultScene s;
    // The saved amount has to be in place before InitVault, which reads it.
    s.Prefs().SetInt(PrefKeys::VaultGratuity(1), 495);
    s.vault->InitVault();
    ASSERT_EQ(s.vault->gratuitySum, 495);
    EXPECT_TRUE(s.pile.activeSelf());
    EXPECT_FALSE(s.pyramid.activeSelf());

    // 495 + 11 = 506 is cut to 500, so only 5 of this tip go in.
    s.vault->VisitorGiveGratuity();
    EXPECT_EQ(s.vault->gratuitySum, 500);
    EXPECT_EQ(s.Stored(), 500);
    // A full box takes nothing more, but the feed still shows the customer's tip.
    s.vault->VisitorGiveGratuity();
    EXPECT_EQ(s.vault->gratuitySum, 500);
    // The cap line comes before the line of the tip that caused it. Both tips show the full 11,
    // though the first added 5 and the second nothing.
    EXPECT_EQ(s.Feed(), (std::vector<std::string>{"max 0", "tip 11", "tip 11"}));

    // Collecting re-arms the cap message.
    s.vault->ReceiveGratuity();
    s.feed.lines.clear();
    // 100 tips of 11 make 1100 and fill the box again. The feed gets the cap line alone, because
    // offline tips are not listed one by one.
    s.vault->OfflineGiveGratuity(100);
    EXPECT_EQ(s.Feed(), (std::vector<std::string>{"max 0"}));
}

TEST(VaultBox, AFullBoxAtWorldStartSaysSoAtOnce) {
    VaultScene s;
    s.Prefs().SetInt(PrefKeys::VaultGratuity(1), 800);  // stored under a larger cap
    s.vault->InitVault();
    EXPECT_EQ(s.vault->gratuitySum, 500);
    EXPECT_EQ(s.Feed(), (std::vector<std::string>{"max 0"}));
}

TEST(VaultBox, CollectionPaysTheContentsDoubledUnderTheBoostAndEmptiesTheBox) {
    for (bool boost : {false, true}) {
        VaultScene s;
        s.ads.IsADSDouble = boost;
        s.vault->OfflineGiveGratuity(100);
        // The payout is measured as a difference, so the wallet's starting money does not matter.
        const int before = s.game.wallet().money();
        s.vault->ReceiveGratuity();
        EXPECT_EQ(s.game.wallet().money() - before, boost ? 1000 : 500) << boost;
        EXPECT_EQ(s.vault->gratuitySum, 0) << boost;
        // Reading 0 rather than -1 shows that collection writes the empty box to the save, so a
        // reload cannot bring the old contents back.
        EXPECT_EQ(s.Stored(), 0) << boost;
        EXPECT_FALSE(s.pile.activeSelf()) << boost;
        EXPECT_TRUE(s.pyramid.activeSelf()) << boost;
    }
}

TEST(VaultBox, TheFirstTipEverPointsTheHandAtThePileAndCollectionHidesIt) {
    VaultScene s;
    s.vault->VisitorGiveGratuity();
    EXPECT_TRUE(s.hand.activeSelf());
    EXPECT_EQ(s.hand.transform().position(), (Vector3{10, 1, 20}));
    // This preference records that the hint was given, which is why the tip after the collection
    // leaves the hand hidden.
    EXPECT_EQ(s.Prefs().GetInt(PrefKeys::FirstTip), 1);
    s.vault->ReceiveGratuity();
    EXPECT_FALSE(s.hand.activeSelf());
    s.vault->VisitorGiveGratuity();
    EXPECT_FALSE(s.hand.activeSelf()) << "only the first tip ever shows the hand";
}

// With tips of 11, 45 make 495 and stay under the cap, while 46 make 506 and are cut to 500. A
// billion tips come to 11 billion, beyond a 32-bit int, so the cap has to apply before any
// conversion to int.
TEST(VaultOffline, FillsByWholeTipsUpToTheCap) {
    const struct {
        int number;
        int contents;
        bool full;
    } cases[] = {
        {0, 0, false},   {10, 110, false},        {45, 495, false},
        {46, 500, true}, {1000000000, 500, true},  // no overflow on the way
        {-3, 0, false},                            // refused
    };
    for (const auto& c : cases) {
        VaultScene s;
        EXPECT_EQ(s.vault->OfflineGiveGratuity(c.number), c.contents) << c.number;
        // A negative count leaves the save untouched, hence -1, whereas a count of 0 does write a
        // 0.
        EXPECT_EQ(s.Stored(), c.number < 0 ? -1 : c.contents) << c.number;
        EXPECT_EQ(!s.feed.lines.empty(), c.full) << c.number;
    }
}

// Time is the room divided by the tip, rounded down to whole tips, times the star level's seconds
// per tip. At 490 the room of 10 holds no tip of 11, giving 0, while an empty box with tips of 1
// gives 500 × 60 = 30000 seconds.
TEST(VaultOffline, TheTimeLeftCountsWholeTipsOfRoomAtTheStarLevelsRate) {
    const struct {
        float tipsUnits;  // SumOfAllUnits
        float contents;
        float seconds;
    } cases[] = {
        {100, 0, 45 * 60},  // 500 / 11 = 45 whole tips, a minute each at star 2
        {100, 490, 0},      // 10 left is less than a tip
        {100, 500, 0},
        {0, 0, 500 * 60},  // a tip of 1
    };
    for (const auto& c : cases) {
        VaultScene s;
        G::dc.gd = std::make_unique<GameData>();
        G::dc.gd->starLevelRelationConfigDict[2].OfflineVaultTime = 60;
        // The stored star level picks the config row, so it has to match the row filled just
        // above.
        s.Prefs().SetInt(PrefKeys::SceneStar(1), 2);
        s.game.wallet().SetSumOfAllUnits(c.tipsUnits);
        s.vault->gratuitySum = c.contents;
        EXPECT_FLOAT_EQ(s.vault->MaxOfflineGratuityTime(), c.seconds) << c.contents;
        // The game data is global and VaultScene's destructor does not touch it. The check above
        // is an EXPECT, so this reset runs even when a row fails.
        DataCenter::Instance().Reset();
    }
}

TEST(VaultOffline, ATipOfNothingGivesNoTimeRatherThanAnEndlessOne) {
    VaultScene s;
    G::dc.gd = std::make_unique<GameData>();
    G::dc.gd->starLevelRelationConfigDict[0].OfflineVaultTime = 60;
    Vault::SetGratuityCoefficients(0, 0);
    // Both contents are needed: with a tip of 0, an empty box would divide 500 by 0 and get
    // infinity, and a full one 0 by 0 and get NaN.
    for (float contents : {0.0f, 500.0f}) {
        s.vault->gratuitySum = contents;
        const float seconds = s.vault->MaxOfflineGratuityTime();
        EXPECT_TRUE(std::isfinite(seconds)) << contents;
        EXPECT_EQ(seconds, 0) << contents;
    }
    DataCenter::Instance().Reset();
}

// Two shifts add up on the base view. World 3 moves it by (-4, +4) in x and z, and the overview by
// (+5, -5), so the overview in world 3 stands at -16.9 - 4 + 5 = -15.9. The guide view uses the
// overview's shift with its own size.
TEST(VaultCamera, ViewsByWorldUnitAndView) {
    const struct {
        int world, unitKey, dataid;
        Vector3 target;
        float size;
        // The second number of "select" follows the unit key: 1601 gives 16011 and 1602 gives
        // 16021, while 16 and 1603 both give 16.
        std::vector<std::string> sent;
    } cases[] = {
        // The anchor stands at (0, 0, 0): the base view looks from (-16.9, 20, 16.5).
        {1, 16, CameraView::Overview, {-11.9f, 20, 11.5f}, 14, {}},
        {3, 16, CameraView::Overview, {-15.9f, 20, 15.5f}, 20, {}},
        {1, 16, CameraView::Back, {-16.9f, 20, 16.5f}, 20, {}},
        {3, 16, CameraView::Back, {-20.9f, 20, 20.5f}, 20, {}},
        {1, 16, 16011, {-16.9f, 20, 16.5f}, 12, {}},
        {3, 16, 16011, {-20.9f, 20, 20.5f}, 18, {}},
        {1, 16, CameraView::Guide, {-11.9f, 20, 11.5f}, 16, {"look 0,0", "select 16,16"}},
        {1, 1602, CameraView::Guide, {-11.9f, 20, 11.5f}, 16, {"look 0,0", "select 16,16021"}},
        {1, 1601, CameraView::Guide, {-11.9f, 20, 11.5f}, 16, {"look 0,0", "select 16,16011"}},
        {1, 1603, CameraView::Guide, {-11.9f, 20, 11.5f}, 16, {"look 0,0", "select 16,16"}},
    };
    for (const auto& c : cases) {
        VaultScene s;
        s.game.context().worldId = c.world;
        GameObject& anchor = GameObject::Create("CameraPoint");
        s.vault->cameraOffsetPoint = &anchor.transform();
        EventProbe probe;
        probe.Listen();
        s.engine.StepFrame(0.02f);

        Vector3 target;
        float size = 0;
        CallBack<> finish;
        EXPECT_TRUE(s.vault->TryGetCameraPosition(c.unitKey, c.dataid, target, size, finish));
        // The events are compared only after this call, so the test does not tell those sent by
        // finish from any sent while the position was worked out.
        finish();
        EXPECT_NEAR(target.x, c.target.x, 1e-4) << c.world << " " << c.unitKey << " " << c.dataid;
        EXPECT_NEAR(target.z, c.target.z, 1e-4) << c.world << " " << c.unitKey << " " << c.dataid;
        EXPECT_EQ(target.y, 20);
        EXPECT_EQ(size, c.size) << c.world << " " << c.unitKey << " " << c.dataid;
        EXPECT_EQ(probe.seen, c.sent) << c.world << " " << c.unitKey << " " << c.dataid;
    }
}

// An empty box still gets the view and its size, but finish shows the hand only when there are
// tips to point at.
TEST(VaultCamera, TheTipBoxViewPointsAtTipsUntilTheNextTap) {
    for (bool tips : {false, true}) {
        VaultScene s;
        s.vault->gratuitySum = tips ? 40 : 0;
        Vector3 target;
        float size = 0;
        CallBack<> finish;
        EXPECT_TRUE(
            s.vault->TryGetCameraPosition(16, CameraView::VaultTipBox, target, size, finish));
        EXPECT_EQ(size, 16);
        finish();
        EXPECT_EQ(s.hand.activeSelf(), tips);
        // The callback may be unset when the box is empty, so it is tested before the call. With
        // tips, calling it must hide the hand and also clear the callback, or the next tap would
        // run it again.
        if (s.game.taps().ClickCallBack) s.game.taps().ClickCallBack();
        EXPECT_FALSE(s.hand.activeSelf()) << tips;
        EXPECT_FALSE(s.game.taps().ClickCallBack)
            << "the hand leaves the click callback with itself";
    }
}

// A registry whose hint group holds "Hand", "Glow" and a second "Hand".
struct HintScene {
    // The engine is declared first so that it exists before the objects below are created and is
    // destroyed last.
    engine::Engine engine;
    GameObject& root = GameObject::Create("ObjectsShowOrHide");
    GameObject& group = Child(root, "Hints");
    GameObject& hand = Child(group, "Hand");
    GameObject& glow = Child(group, "Glow");
    GameObject& laterHand = Child(group, "Hand");
    // Declared after the three hints so that they are already in the group when the registry is
    // added.
    ObjectsShowOrHide& hints = root.AddComponent<ObjectsShowOrHide>();

    HintScene() {
        for (GameObject* o : {&hand, &glow, &laterHand})
            o->SetActive(false);
    }
};

TEST(ObjectsShowOrHide, ShowsMovesAndHidesTheObjectOfAKey) {
    HintScene s;
    // Three objects make two keys, because both hands share one name.
    ASSERT_EQ(s.hints.nameObjDic.size(), 2u);
    s.hints.ShowObj("Glow", {1, 2, 3});
    s.hints.ShowObj("Glow", {4, 5, 6});
    EXPECT_TRUE(s.glow.activeSelf());
    EXPECT_EQ(s.glow.transform().position(), (Vector3{4, 5, 6}));
    s.hints.Hide("Glow");
    EXPECT_FALSE(s.glow.activeSelf());
    s.hints.ShowObj("Glow");
    EXPECT_TRUE(s.glow.activeSelf());
    EXPECT_EQ(s.glow.transform().position(), (Vector3{4, 5, 6})) << "shown where it stands";

    // The later of two objects of one name holds the key.
    s.hints.ShowObj("Hand");
    EXPECT_TRUE(s.laterHand.activeSelf());
    EXPECT_FALSE(s.hand.activeSelf());
}

TEST(ObjectsShowOrHide, AnUnknownKeyChangesNothingAndIsLogged) {
    HintScene s;
    // Glow is switched on first so that an unknown key hiding the wrong object would show up, just
    // as the two hidden hands reveal one shown by mistake.
    s.glow.SetActive(true);
    engine::Logger::ClearConsole();
    s.hints.ShowObj("Nothing", {1, 1, 1});
    s.hints.ShowObj("Nothing");
    s.hints.Hide("Nothing");
    EXPECT_TRUE(engine::Logger::ConsoleContains("Nothing", engine::LogLevel::Warning));
    EXPECT_TRUE(s.glow.activeSelf());
    EXPECT_FALSE(s.hand.activeSelf() || s.laterHand.activeSelf());
    // A destroyed hint is skipped in the same way.
    engine::Destroy(&s.glow);
    s.engine.StepFrame(0.02f);
    // The console is cleared so that the count covers just the next two calls, one message from
    // ShowObj and one from Hide.
    engine::Logger::ClearConsole();
    s.hints.ShowObj("Glow");
    s.hints.Hide("Glow");
    EXPECT_EQ(data_test::CountConsole("no hint object \"Glow\""), 2) << data_test::ConsoleText();
}

// The parameter is the world number, from which the test gets the scene's name.
class VaultContent : public WorldFixture, public ::testing::WithParamInterface<int> {};

TEST_P(VaultContent, TheWorldSceneHoldsTheVaultsLooksAndTheHints) {
    StartUpGame();
    // Component types and the resource root are both set before the scene is read, since loading
    // needs the first to build its objects and the second to find the text.
    engine::RegisterEngineComponents();
    engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    const std::string path = std::string("Scenes/") + Scenes::GetSceneName(GetParam());
    const auto text = engine::Resources::LoadText(path);
    ASSERT_TRUE(text && engine::LoadSceneContent(*text, path));

    GameObject* vaultObject = GameObject::Find("Vault");
    ASSERT_TRUE(vaultObject);
    const Vault* vault = vaultObject->GetComponent<Vault>();
    ASSERT_TRUE(vault);
    ASSERT_TRUE(vault->moneyModel && vault->triangularPyramid);
    // No frame has been stepped since the load, so these are the looks a world opens with: pile
    // hidden, pyramid shown.
    EXPECT_FALSE(vault->moneyModel->activeSelf());
    EXPECT_TRUE(vault->triangularPyramid->activeSelf());
    EXPECT_TRUE(vault->cameraOffsetPoint && vault->upgradeFxPoint);
    EXPECT_FALSE(vault->scenes.empty());

    ObjectsShowOrHide& hints = ObjectsShowOrHide::Instance();
    for (const char* key : {"PointHand", "RemainsGuide"}) {
        // The key is asserted before at(), which would throw on a missing one, and the object is
        // asserted before it is dereferenced.
        ASSERT_TRUE(hints.nameObjDic.count(key)) << key;
        const GameObject* hint = hints.nameObjDic.at(key).obj.get();
        ASSERT_TRUE(hint) << key;
        EXPECT_FALSE(hint->activeSelf()) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, VaultContent, ::testing::Values(1, 2, 3));

}  // namespace
