// The manager cards: the state built from saved values, the hire, the level steps and the
// refusals, through the manager root with a recorded world in place of the scene.

#include "progression/director_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

// The scene as the managers see it: which buildings are open at what level, and what the managers
// asked of the posts and the panel.
class RecordedWorld : public DirectorWorld {
  public:
    // Both are keyed by building id. A building absent from open is locked, and one absent from
    // levels is at level 0.
    std::set<int> open;
    std::map<int, int> levels;
    // Manager ids in call order, so a test can check both who was drawn and how often.
    std::vector<int> shown, redrawn;
    int badges = 0, arrows = 0, postSetUps = 0;

    bool IsBuildingUnlocked(int b) const override { return open.contains(b); }
    // Uses at() because operator[] is not const and would insert the missing building.
    int BuildingLevel(int b) const override { return levels.contains(b) ? levels.at(b) : 0; }
    void SetUpPosts() override { ++postSetUps; }
    void ShowDirector(const Director& d) override { shown.push_back(d.directorData.id); }
    void UpdataDirectorUI(const Director& d) override { redrawn.push_back(d.directorData.id); }
    void ShowRedNode() override { ++badges; }
    void ShowPointArrows(int) override { ++arrows; }
    std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int) override { return {}; }
};

// A manager of five rows; row r needs (r + 1) × 10 cards and (r + 1) × 250 coins, and gives
// (r + 1) × 500 of "morgue_income".
DirectorData Manager(int id, int actOn, const char* employType, int condition, int unlockCount) {
    DirectorData d;
    d.id = id;
    d.actOn = actOn;
    d.employType = employType;
    d.employCondition = condition;
    d.unlockCount = unlockCount;
    // A manager at level L has the effect of row L − 1 and pays that row's price for the next
    // step. Level 2 therefore reads row 1: 20 cards, 500 coins and an effect of 1000, which is
    // 0.1.
    for (int r = 0; r < 5; ++r) {
        DirectorUpgradeData& row = d.directorUpgradeData.emplace_back();
        row.effect = {"morgue_income"};
        row.effectValues = {(r + 1) * 500};
        row.needExp = (r + 1) * 10;
        row.needCoin = (r + 1) * 250;
    }
    return d;
}

// At namespace scope so that the locator lambda can read it without a capture. It points at the
// fixture's world only between SetUp and TearDown.
World* liveWorld = nullptr;

// The manager root is a singleton shared by the tests, so each test rebuilds it through Start.
// Saved values and scene must be set before that call, because the managers' state is built from
// them there.
class DirectorCards : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetCurrent(prefs.get());
        liveWorld = &world;
        World::SetLocator([] { return liveWorld; });
        GameGAEvent::Clear();
    }
    void TearDown() override {
        // The locator goes first, so no lookup can reach the world once its pointer is cleared and
        // the member is destroyed.
        World::SetLocator(nullptr);
        liveWorld = nullptr;
        engine::PreferenceStore::SetCurrent(nullptr);
        GameGAEvent::Clear();
    }

    // The root over `managers` with saved levels and cards, started in the recorded world.
    DirectorManager& Start(std::vector<DirectorData> managers) {
        DirectorManager& root = DirectorManager::Instance();
        root.DJD = {};
        root.DJD.directorDatas = std::move(managers);
        // The root gets a copy of scene, with its lists empty and its counters at 0. Changes to
        // scene after this point do not reach the started root, and what the managers ask for is
        // recorded in the copy, not in scene.
        auto recorded = std::make_unique<RecordedWorld>(scene);
        recorded->open = scene.open;
        recorded->levels = scene.levels;
        // Ownership moves to the root, so the recording must afterwards be reached through
        // Recorded().
        root.Init(std::move(recorded));
        return root;
    }
    RecordedWorld& Recorded() {
        // The cast holds only after Start, which is what gives the root a RecordedWorld.
        return static_cast<RecordedWorld&>(*DirectorManager::Instance().World());
    }
    // Writes to the store alone; a manager already loaded keeps its level and cards until the next
    // Start.
    void Save(int id, int level, int exp) {
        prefs->SetInt(PrefKeys::DirectorLevel(id), level);
        prefs->SetInt(PrefKeys::DirectorExp(id), exp);
    }
    // Matches a fragment anywhere in an event's text, so a fragment ending in a number also
    // matches a longer number that begins with the same digits.
    bool Sent(const std::string& text) const {
        const auto& sent = GameGAEvent::SentEvents();
        return std::any_of(sent.begin(), sent.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::Engine engine;
    World world;
    RecordedWorld scene;  // what the started root's world copies
};

TEST_F(DirectorCards, TheStateIsBuiltFromTheSavedLevelAndCards) {
    struct Case {
        const char* what;
        int level, exp;
        const char* employType;
        int condition;
        bool open;
        DirectorState state;
        int loadedLevel;
    };
    // Building 13 is at level 3, which meets condition 2 but not 4. One star meets the "star"
    // condition of 1, while 6 stars miss the "all_star" condition of 8. Held cards make a manager
    // hireable even with the building closed. A level past the five rows is cut to 5, whereas a
    // negative level is kept as it is and leaves the manager locked.
    const Case cases[] = {
        {"new, building closed", 0, 0, "level", 2, false, DirectorState::Lock, 0},
        {"new, building level reached", 0, 0, "level", 2, true, DirectorState::HoldButLock, 0},
        {"new, building level short", 0, 0, "level", 4, true, DirectorState::Lock, 0},
        {"new, world stars reached", 0, 0, "star", 1, true, DirectorState::HoldButLock, 0},
        {"new, stars of all worlds short", 0, 0, "all_star", 8, true, DirectorState::Lock, 0},
        {"event managers wait for cards", 0, 0, "event", 0, true, DirectorState::Lock, 0},
        {"cards held", 0, 3, "event", 0, false, DirectorState::HoldButLock, 0},
        {"hired", 2, 7, "level", 2, false, DirectorState::Unlock, 2},
        {"last row", 5, 0, "level", 2, false, DirectorState::FullLevel, 5},
        {"past the last row", 9, 0, "level", 2, false, DirectorState::FullLevel, 5},
        {"negative level", -1, 0, "level", 2, true, DirectorState::Lock, -1},
        {"negative cards", 0, -4, "level", 2, true, DirectorState::Lock, 0},
    };
    scene.levels = {{13, 3}};
    prefs->SetInt(PrefKeys::SceneStar(1), 1);
    prefs->SetInt(PrefKeys::StarAll, 6);
    for (const Case& c : cases) {
        scene.open = c.open ? std::set<int>{13} : std::set<int>{};
        Save(4, c.level, c.exp);
        DirectorManager& root = Start({Manager(4, 13, c.employType, c.condition, 10)});
        const Director& d = root.directorDict.at(4);
        EXPECT_EQ(d.directorState, c.state) << c.what;
        EXPECT_EQ(d.level, c.loadedLevel) << c.what;
    }
    // Each Start makes a new recording, so the 1 is the last case's count and not a sum over the
    // twelve.
    EXPECT_EQ(Recorded().postSetUps, 1);
    EXPECT_EQ(Recorded().badges, 1);
}

TEST_F(DirectorCards, CardsMakeAManagerHireableAndTheHireKeepsTheSurplus) {
    DirectorManager& root = Start({Manager(4, 13, "event", 0, 10)});
    EXPECT_FALSE(root.AddDirectorCards(99, 5, "Chest")) << "not in the table";
    EXPECT_FALSE(root.AddDirectorCards(4, 0, "Chest"));
    EXPECT_FALSE(root.AddDirectorCards(4, -3, "Chest")) << "a grant never takes cards";
    EXPECT_EQ(root.directorDict.at(4).directorState, DirectorState::Lock);

    // An "event" manager leaves Lock by holding cards. With 12 he also has the 10 a hire takes, so
    // IsCanUnlock holds as well.
    ASSERT_TRUE(root.AddDirectorCards(4, 12, "Chest"));
    Director& d = root.directorDict.at(4);
    EXPECT_EQ(d.directorState, DirectorState::HoldButLock);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DirectorExp(4)), 12);
    EXPECT_TRUE(Sent("World_1:add_directorCard:4:Chest"));
    EXPECT_EQ(Recorded().redrawn, std::vector<int>{4});
    EXPECT_TRUE(d.IsCanUnlock());
    EXPECT_FALSE(d.IsCanUpGrade()) << "not hired: the badge counts him only as hireable";

    // The first two members are the coins and cards of the step, filled in before it is taken. The
    // event text puts cards first: {0, 10} is sent as "10:0", and {500, 20} in the next test as
    // "20:500".
    root.msg = {0, 10, 0, 0};
    // A hire takes two calls in this order, the manager's own Unlock and then the root's
    // DirectorUnlock. The checks below hold for the pair: 12 − 10 leaves 2 cards at level 1.
    d.Unlock();
    ASSERT_TRUE(root.DirectorUnlock(4));
    EXPECT_EQ(d.directorState, DirectorState::Unlock);
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.exp, 2);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DirectorLevel(4)), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DirectorExp(4)), 2);
    EXPECT_EQ(Recorded().shown, std::vector<int>{4});
    EXPECT_TRUE(Sent("World_1:unlock_director:4:1"));
    EXPECT_TRUE(Sent("ManagerUpgrade:4:1:10:0:0:0"));
    EXPECT_EQ(root.msg.curCard, 0) << "the hire's record does not follow the next payment";
    EXPECT_FALSE(root.DirectorUnlock(99));
}

TEST_F(DirectorCards, AnUpgradeSpendsItsRowAndStopsAtFullLevel) {
    // Level 2 pays row 1, so 25 − 20 leaves 5 cards and 900 − 500 leaves 400 coins.
    Save(3, 2, 25);
    world.wallet().Put(ResourcesType::Coin, 900);
    DirectorManager& root = Start({Manager(3, 12, "level", 2, 10)});
    Director& d = root.directorDict.at(3);
    EXPECT_EQ(d.GetCurLevelNeedCardCount(), 20) << "row 1";
    EXPECT_EQ(d.GetCurLevelNeedCoinCount(), 500);
    EXPECT_FLOAT_EQ(d.GetCurLevelEffectValue(), 0.1f);
    EXPECT_FLOAT_EQ(d.GetNextLevelEffectValue(), 0.15f);

    root.msg = {500, 20, 0, 0};
    ASSERT_TRUE(root.DirectorUpgrade(3));
    EXPECT_EQ(d.level, 3);
    EXPECT_EQ(d.exp, 5);
    EXPECT_EQ(world.wallet().coins(), 400);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DirectorLevel(3)), 3);
    EXPECT_TRUE(Sent("World_1:upgrade_director:3:3"));
    EXPECT_TRUE(Sent("ManagerUpgrade:3:3:20:500:0:0"));
    EXPECT_EQ(root.msg.curCoin, 0);
    EXPECT_EQ(Recorded().shown, std::vector<int>{3}) << "the new level's effects replace the old";

    // Row 2 asks for 750 coins as well, with 400 left. A refused step must leave the level as it
    // was.
    EXPECT_FALSE(root.DirectorUpgrade(3)) << "30 cards needed, 5 held";
    EXPECT_EQ(d.level, 3);

    // Exactly the price of row 3, 40 cards and 1000 coins, so the step must also pass when nothing
    // is left over.
    Save(3, 4, 40);
    world.wallet().Put(ResourcesType::Coin, 1000);
    // Start builds the managers anew from the store, so the manager is fetched again and d is not
    // used from here on.
    Director& four = Start({Manager(3, 12, "level", 2, 10)}).directorDict.at(3);
    ASSERT_TRUE(DirectorManager::Instance().DirectorUpgrade(3));
    EXPECT_EQ(four.directorState, DirectorState::FullLevel);
    // No row follows the fifth, so the next value repeats the current one, 0.25, rather than
    // reading past the end.
    EXPECT_FLOAT_EQ(four.GetNextLevelEffectValue(), four.GetCurLevelEffectValue());

    // At full level the cards and coins of the last row are held again: still refused.
    four.AddExp(100);
    EXPECT_FALSE(four.IsCanUpGrade());
    EXPECT_FALSE(DirectorManager::Instance().DirectorUpgrade(3));
    EXPECT_EQ(four.level, 5);
    four.UpGrade();
    EXPECT_EQ(four.level, 5) << "the step itself never passes the last row";
}

// The developers' "all to full level": a new manager is hired and a hired one raised from his own
// level, each step's coins given and spent; a step short of cards is given them, so no saved card
// count falls below 0 (a reload would lock the manager); each post then shows the last row.
TEST_F(DirectorCards, AllToFullLevelRaisesEveryManagerFromWhereHeStands) {
    Save(2, 0, 0);
    // At level 3 the steps to come use rows 2 and 3, so 100 − 70 leaves the 30 cards checked
    // below.
    Save(3, 3, 100);  // rows 2 and 3 take 30 + 40 cards; from level 1 it would take 110
    DirectorManager& root = Start({Manager(2, 11, "event", 0, 10), Manager(3, 12, "level", 2, 10)});
    root.GM_DIrectorFullLevel();
    for (int id : {2, 3}) {
        const Director& d = root.directorDict.at(id);
        EXPECT_EQ(d.directorState, DirectorState::FullLevel) << id;
        EXPECT_EQ(prefs->GetInt(PrefKeys::DirectorLevel(id)), 5) << id;
        // A Director built from the table row alone takes its level and cards from the store, as a
        // restart would, so this checks what was saved and not what is in memory.
        EXPECT_EQ(Director(d.directorData).directorState, DirectorState::FullLevel) << id;
    }
    EXPECT_EQ(prefs->GetInt(PrefKeys::DirectorExp(2)), 0) << "the cards short were given";
    EXPECT_EQ(prefs->GetInt(PrefKeys::DirectorExp(3)), 30) << "raised from level 3";
    EXPECT_EQ(world.wallet().coins(), 0) << "each step's coins given, then spent";
    // Manager 2 goes through a hire and four steps but appears once: the post and the panel are
    // refreshed after a manager's last step, not after each one.
    EXPECT_EQ(Recorded().shown, (std::vector<int>{2, 3}));
    EXPECT_EQ(Recorded().redrawn, (std::vector<int>{2, 3}));
}

TEST_F(DirectorCards, CardsOfAnotherWorldsManagerStillCountAndReportProgress) {
    DirectorManager& root = Start({Manager(17, 27, "event", 0, 10)});
    // Belonging to this world is not a condition for receiving cards; the grant below still
    // succeeds and is counted.
    EXPECT_FALSE(root.WorksInWorld(17)) << "no world configuration loaded";
    ASSERT_TRUE(root.AddDirectorCards(17, 4, "Roulette_reward"));
    EXPECT_EQ(root.GetDiretorCardCount(17), 4);
    EXPECT_EQ(root.GetDiretorLevel(17), 0);
    // An id outside the table reads as level 0, and as Rare below, instead of failing.
    EXPECT_EQ(root.GetDiretorLevel(99), 0);
    EXPECT_EQ(root.GetDirectorQuality(99), DirectorQuality::Rare);
    // Holding cards is enough to be listed: manager 17 is still at level 0.
    EXPECT_EQ(root.GetAllGainDirector(), std::vector<int>{17});
}

TEST_F(DirectorCards, EffectAddChangesOnlyKeysTheTableHolds) {
    DirecotEffectData::Init({});
    DirectorManager::DirectorEffect("morgue_income", 0.1f);
    // DirectorEffect sets a value and would create a missing key, while DirectorEffectAdd adds to
    // an existing one: 0.1 + 0.05 = 0.15. The unknown key must stay absent, which the count of 45
    // below confirms too.
    DirectorManager::DirectorEffectAdd("morgue_income", 0.05f);
    DirectorManager::DirectorEffectAdd("no_such_key", 0.05f);
    EXPECT_FLOAT_EQ(DirecotEffectData::Effect("morgue_income"), 0.15f);
    EXPECT_EQ(DirecotEffectData::directorEffect.find("no_such_key"),
              DirecotEffectData::directorEffect.end());

    DirectorJsonData table;
    // The table has no managers of its own; the "key:value" texts come from the static effect
    // table filled above.
    table.UpDirectorEffectData();
    EXPECT_EQ(table.directorEffectString.size(), 45u);
    EXPECT_NE(std::find(table.directorEffectString.begin(), table.directorEffectString.end(),
                        "morgue_income:0.15"),
              table.directorEffectString.end());
    // This fixture's TearDown does not reset the static effect table, so the test empties it
    // itself. The checks above are EXPECTs, which do not return early, so a failed one still
    // reaches this line.
    DirecotEffectData::directorEffect.clear();
}

}  // namespace
