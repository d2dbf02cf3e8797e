/*
 * Plays whole world scenes in a test engine and checks what the controller leaves in the store,
 * the wallet and the logs. Most tests prepare the preference store, call Play, which builds a
 * scene with a venue probe and a controller and steps it, and then read the results back. The
 * stored guide flag and the progress beside it decide whether a start sets up a new player, so
 * tests not concerned with that store the flag as 1 first. The star thresholds are also checked
 * directly, without a scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_manager.hpp"
#include "data/data_center.hpp"
#include "engine/log.hpp"
#include "engine/low_memory.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "framework/scenes.hpp"
#include "game/process_state.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/upgrade_ctrl.hpp"
#include "world_fixture.hpp"

namespace {

// A venue that starts before the controller: what it sees of the world at its creation and start.
struct VenueProbe : engine::Component {
    // Points to the list of the running test. Awake and Start write through it unchecked, so it
    // must be set before a scene with a probe is loaded.
    static inline std::vector<std::string>* seen = nullptr;
    void Awake() override { seen->push_back("venue awake"); }
    void Start() override {
        GameManager& game = GameManager::Instance();
        // Records three facts that tell how far the controller has come: configuration loaded,
        // phase reached, upgrade models built.
        seen->push_back(std::string("venue start: config ") + (G::dc.gd ? "loaded" : "absent") +
                        ", phase " + std::to_string(static_cast<int>(game.gp)) + ", models " +
                        (game.m_upgradeCtrl ? "built" : "absent"));
    }
};

}  // namespace

// Loads world scenes on demand and gathers the order of events in one list, written by both the
// probe and the scene builder.
class SceneStart : public WorldFixture {
  protected:
    void TearDown() override {
        // The list belongs to this fixture and is about to go, so the static pointer to it is
        // dropped first.
        VenueProbe::seen = nullptr;
        G::dc.gd.reset();
        GameGAEvent::Clear();
        WorldFixture::TearDown();
    }

    // Loads world `world`'s scene holding a venue probe and then its controller, and runs a frame.
    GameManager& Play(int world) {
        const std::string name = Scenes::GetSceneName(world);
        engine.scenes().RegisterBuilder(name, [this, world](engine::Scene&) {
            // The venue is added before the controller, so its Awake comes first and a venue that
            // relies on the controller's creation would show up here.
            Add<VenueProbe>("Venue");
            engine::GameObject& object = engine::GameObject::Create("GameManager");
            // The object stays inactive while the component is added, which holds back Awake until
            // worldId is set. Without this the controller would wake without knowing its world.
            object.SetActive(false);
            GameManager& game = object.AddComponent<GameManager>();
            game.context().worldId = world;
            object.SetActive(true);
            // Runs directly after the activation, so it sees the one-second list as the
            // controller's Awake left it.
            seen.push_back(
                "controller awake, one-second list " +
                std::string(ProcessState::Current().perSecondUpdataAction ? "set" : "empty"));
        });
        VenueProbe::seen = &seen;
        engine.scenes().LoadScene(name);
        // The controller is handed out after two frames, by which time the scene is loaded and the
        // starts have run.
        engine.StepFrame(0.02f);
        engine.StepFrame(0.02f);
        return GameManager::Instance();
    }

    std::vector<std::string> seen;
};

TEST_F(SceneStart, CreationPrecedesEveryVenueStartAndTheControllerStartsLast) {
    // A callback is planted in the one-second list, so finding it empty after the controller wakes
    // proves that creation clears it.
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>([] {});  // left by the previous world
    GameManager& game = Play(1);
    // The venue wakes before the controller exists, yet its start already finds the configuration,
    // so that is loaded at the controller's creation. Phase 0 and absent models show that the
    // controller's own start is still to come.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "venue awake",
                        "controller awake, one-second list empty",
                        "venue start: config loaded, phase 0, models absent",
                    }));
    EXPECT_EQ(game.gp, GamePhase::Play);
    EXPECT_TRUE(game.m_upgradeCtrl);
    EXPECT_EQ(prefs->GetInt(PrefKeys::World), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProcessLoginCounted), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::LegacyVersion), 1) << "the star migration ran";

    // The next world scene of the process counts no further login.
    prefs->SetInt(PrefKeys::AdLoginGiftpackCount, 3);
    Play(2);
    EXPECT_EQ(prefs->GetInt(PrefKeys::World), 2);
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProcessLoginCounted), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::AdLoginGiftpackCount), 3);
    // The two worlds together must give exactly these three Start events, in this order, so a
    // repeated or missing one fails.
    std::vector<std::string> starts;
    for (const GameGAEvent::Sent& sent : GameGAEvent::SentEvents())
        if (sent.kind == "Start") starts.push_back(sent.text);
    EXPECT_EQ(starts, (std::vector<std::string>{"0", "1", "2"}));
}

// World 1's configuration starts a new player with 50 money and 20 diamonds.
TEST_F(SceneStart, NewPlayerSetUpAgainstAReturningPlayer) {
    struct Case {
        const char* name;
        int world;
        bool returning;  // finished the guide, with money and a level stored
        // An empty optional leaves the key out of the store, which is not the same as storing 0:
        // without the key a new player gets the 20 diamonds, while a stored 120 is kept.
        std::optional<int> storedDiamonds;
        int expectedMoney;
        int expectedDiamonds;
    };
    const Case cases[] = {
        {"new player in world 1", 1, false, std::nullopt, 50, 20},
        {"new to world 1 holding diamonds", 1, false, 120, 50, 120},
        {"returning player in world 1", 1, true, 7, 900, 7},
        {"returning player in world 2", 2, true, 7, 900, 7},
    };
    for (const Case& c : cases) {
        // Clearing the store and the login mark makes each case begin like a fresh process, with
        // nothing carried over from the case before.
        prefs->DeleteAll();
        ProcessState::Current().login = false;
        // A level is stored under the world number, an underscore and the building's id.
        const std::string levelKey =
            std::to_string(c.world) + "_" + std::to_string(GameDataID::Parking);
        if (c.returning) {
            prefs->SetInt(PrefKeys::NewbieGuide(c.world), 1);
            prefs->SetInt(PrefKeys::Money(c.world), 900);
            prefs->SetInt(levelKey, 4);
        }
        if (c.storedDiamonds) prefs->SetInt(PrefKeys::Diamond, *c.storedDiamonds);

        GameManager& game = Play(c.world);
        EXPECT_EQ(game.wallet().money(), c.expectedMoney) << c.name;
        EXPECT_EQ(prefs->GetInt(PrefKeys::Money(c.world)), c.expectedMoney) << c.name;
        EXPECT_EQ(game.wallet().diamonds(), c.expectedDiamonds) << c.name;
        if (c.returning) {
            EXPECT_EQ(prefs->GetInt(levelKey), 4) << c.name;
        }
        // Holds for new players too: their set-up ends with the guide already marked as finished,
        // in the context and in the store.
        EXPECT_FALSE(game.context().newbieGuide) << c.name << ": the player is past the guide";
        EXPECT_EQ(prefs->GetInt(PrefKeys::NewbieGuide(c.world)), 1) << c.name;
    }
}

// A guide flag other than 1 (missing, of another type, another number) starts a new player only
// in a world whose store holds none of its progress. Progress found is kept, with one line naming
// the world and what was found, and the flag is stored as finished.
TEST_F(SceneStart, AGuideFlagNotOneResetsOnlyAWorldWithoutProgress) {
    const std::string flagKey = PrefKeys::NewbieGuide(1);
    const std::string levelKey = "1_" + std::to_string(GameDataID::Parking);
    // The save is taken from a real start, so the missions case below stores a text the game
    // itself wrote.
    Play(1);  // a new player's start writes the mission save used below
    const std::string missionSave = prefs->GetString(PrefKeys::MissionsSave(1));
    ASSERT_FALSE(missionSave.empty());

    // The ways in which the flag can fail to be 1. Each store function runs on an emptied store,
    // so the missing case has nothing to do.
    struct Flag {
        const char* name;
        std::function<void()> store;
        const char* described;  // in the log line
    };
    const Flag flags[] = {
        {"missing", [] {}, "is missing"},
        {"a text", [&] { prefs->SetString(flagKey, "1"); }, "is not an int"},
        {"a float", [&] { prefs->SetFloat(flagKey, 1.0f); }, "is not an int"},
        {"2", [&] { prefs->SetInt(flagKey, 2); }, "is the unexpected value 2"},
    };
    // The kinds of progress that must protect a world. Money of 50 marks a new player's start; a
    // world kept for its level or missions shows 0 instead, because no starting money is given.
    struct Progress {
        const char* name;
        std::function<void()> store;
        const char* found;  // in the log line; nullptr: nothing stored, a new player
        int expectedMoney;
        int expectedLevel;  // of the parking lot
    };
    const Progress progresses[] = {
        {"none", [] {}, nullptr, 50, 1},
        {"money", [&] { prefs->SetInt(PrefKeys::Money(1), 900); }, "money", 900, 1},
        {"a level", [&] { prefs->SetInt(levelKey, 4); }, "1 saved levels", 0, 4},
        {"missions", [&] { prefs->SetString(PrefKeys::MissionsSave(1), missionSave); }, "missions",
         0, 1},
    };
    engine.scenes().RegisterBuilder("Elsewhere", [](engine::Scene&) {});
    for (const Flag& flag : flags)
        for (const Progress& progress : progresses) {
            const std::string name =
                std::string("flag ") + flag.name + ", progress " + progress.name;
            // The running world must leave before the store is emptied. It saves its missions on
            // the way out, and if that came after DeleteAll, the save would count as progress and
            // spoil the case without any.
            engine.scenes().LoadScene("Elsewhere");  // the last world leaves, saving its missions
            engine.StepFrame(0.02f);
            prefs->DeleteAll();
            flag.store();
            progress.store();
            // Lines from the previous combination are dropped, so the search below sees what this
            // start logged.
            engine::Logger::ClearConsole();

            GameManager& game = Play(1);
            EXPECT_EQ(prefs->GetInt(PrefKeys::Money(1)), progress.expectedMoney) << name;
            EXPECT_EQ(game.wallet().money(), progress.expectedMoney) << name;
            // The default of 1 covers cases in which no level was stored, as a missing key reads
            // as level 1.
            EXPECT_EQ(prefs->GetInt(levelKey, 1), progress.expectedLevel) << name;
            EXPECT_EQ(prefs->GetInt(flagKey), 1) << name;
            std::vector<std::string> found;
            for (const engine::LogLine& line : engine::Logger::Console())
                if (line.text.find("guide flag") != std::string::npos) found.push_back(line.text);
            // A plain new player is no surprise, so nothing may be logged about the flag.
            if (!progress.found) {
                EXPECT_TRUE(found.empty()) << name;
                continue;
            }
            // One line must carry the world, the state of the flag and the progress found; three
            // separate lines would not do.
            ASSERT_EQ(found.size(), 1u) << name;
            EXPECT_NE(found[0].find("World 1:"), std::string::npos) << name << ": " << found[0];
            EXPECT_NE(found[0].find(flag.described), std::string::npos) << name << ": " << found[0];
            EXPECT_NE(found[0].find(progress.found), std::string::npos) << name << ": " << found[0];
        }
}

// The venues read their manager bonuses from the first frame on: the world scene's creation
// builds the effect table from the shipped manager table.
TEST_F(SceneStart, TheWorldSceneBuildsTheManagerEffectTable) {
    // A finished guide makes this a returning player, and no manager is hired in the store.
    prefs->SetInt(PrefKeys::NewbieGuide(2), 1);
    Play(2);
    // The table must have an entry for each known key, hired manager or not.
    EXPECT_EQ(DirecotEffectData::directorEffect.size(), DirecotEffectData::keys.size());
    engine::Logger::ClearConsole();
    // An effect of 0 alone could also mean an unknown key, so the log is checked as well: the key
    // is present and its value is 0.
    EXPECT_EQ(DirecotEffectData::Effect(DirecotEffectData::churchIncome), 0);
    EXPECT_FALSE(engine::Logger::ConsoleContains("no manager effect"));
}

TEST(StarMigration, PicksTheHighestThresholdReached) {
    std::vector<StarLevelRelationConfig> thresholds(5);
    const int ranges[] = {126, 404, 858, 1464, 2272};
    for (int i = 0; i < 5; ++i)
        thresholds[static_cast<std::size_t>(i)].LevelUpgradeRange = ranges[i];
    // A threshold counts as reached when the sum equals it: 125.9 gives no star and 126 gives one.
    // The sum 2.5 * 404 = 1010 lies between 858 and 1464 and gives 3. Sums beyond the last
    // threshold stay at 5.
    const struct {
        float sum;
        int star;
    } cases[] = {{0, 0},    {125.9f, 0}, {126, 1},  {2.5f * 404, 3},
                 {1464, 4}, {2271, 4},   {2272, 5}, {1e6f, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(GameManager::StarReached(c.sum, thresholds), c.star) << c.sum;

    // With the fourth row at 0, a sum of 1463 passes 858 and gives 3. Taking the 0 as reached
    // would have given 4.
    thresholds[3].LevelUpgradeRange = 0;  // a broken row is skipped, not taken as reached
    EXPECT_EQ(GameManager::StarReached(1463, thresholds), 3);
    EXPECT_EQ(GameManager::StarReached(1e6f, {}), 0);
}

TEST_F(SceneStart, StarMigrationRunsOnce) {
    prefs->SetInt(PrefKeys::NewbieGuide(1), 1);
    // The stored star of 2 has no levels behind it. A sum below the first threshold must leave it
    // alone, not lower it to 0.
    prefs->SetInt(PrefKeys::SceneStar(1), 2);
    Play(1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::LegacyVersion), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::SceneStar(1)), 2) << "no threshold reached keeps the star";
    prefs->SetInt(PrefKeys::SceneStar(1), 4);
    Play(1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::SceneStar(1)), 4) << "the migration does not run again";
}

TEST_F(SceneStart, PauseAndQuitCommitTheWorldToTheStore) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("scene_start_test_prefs-" + std::to_string(getpid()) + ".db");  // one per test process
    // Resuming must commit as well as pausing and quitting, so all three are tried, each on a new
    // file.
    for (const char* how : {"pause", "resume", "quit"}) {
        std::filesystem::remove(file);
        {
            // The store lives in this inner scope, so the file is closed before it is opened again
            // below.
            auto store = engine::PreferenceStore::OpenFile(file);
            engine::PreferenceStore::SetCurrent(store.get());
            store->SetInt(PrefKeys::NewbieGuide(1), 1);
            GameManager& game = Play(1);
            // Written after the start, so this change is still waiting when the pause, resume or
            // quit arrives.
            store->SetInt(PrefKeys::Money(1), 345);
            if (std::string(how) == "pause") game.OnApplicationPause(true);
            if (std::string(how) == "resume") game.OnApplicationPause(false);
            if (std::string(how) == "quit") game.OnApplicationQuit();
            // Checked while the store is still open, so the commit is credited to the controller's
            // handler and not to the closing of the store.
            EXPECT_FALSE(store->HasPendingChanges()) << how;
            // This store is about to be destroyed, so the fixture's own becomes current again
            // first.
            engine::PreferenceStore::SetCurrent(prefs.get());
        }
        // A second store reads the file from disk, which shows that 345 was written there and not
        // just held in memory.
        auto reopened = engine::PreferenceStore::OpenFile(file);
        EXPECT_EQ(reopened->GetInt(PrefKeys::Money(1)), 345) << how;
    }
    std::filesystem::remove(file);
}

// A world's controller answers the engine's low-memory notice by unloading what nothing uses.
TEST_F(SceneStart, LowMemoryUnloadsTheAssetsNothingUses) {
    prefs->SetInt(PrefKeys::NewbieGuide(1), 1);
    Play(1);
    // The console is cleared after the world has started, so an unload line found below comes from
    // the notice and not from loading the scene.
    engine::Logger::ClearConsole();
    engine::LowMemoryNotice::Current().Raise();
    EXPECT_TRUE(engine::Logger::ConsoleContains("Resources: unloaded"));
}
