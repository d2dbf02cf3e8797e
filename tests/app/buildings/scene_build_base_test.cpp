#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ad_records.hpp"
#include "app/game_manager.hpp"
#include "buildings/counting_show_tween.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/show_tween.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/particle_system.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/temp_resources.hpp"
#include "framework/effect_manager.hpp"
#include "framework/particle_template.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "game/process_state.hpp"
#include "game/toast_manager.hpp"
#include "sdk/ads_manager.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace {

constexpr float kFrame = 0.1f;

// A level model with `leaves` parts, all under one child, each with its own scale.
std::string LevelModel(const std::string& name, int leaves) {
    std::string parts;
    for (int i = 0; i < leaves; ++i) {
        if (i) parts += ",";
        parts += R"({"name": "Part)" + std::to_string(i) + R"(", "position": {"x": )" +
                 std::to_string(i) + R"(, "y": 0, "z": 0}, "scale": {"x": 2, "y": 3, "z": 4}})";
    }
    return R"({"name": ")" + name + R"(", "children": [{"name": "Parts", "children": [)" + parts +
           "]}]}";
}

void ResetRecords() {
    ResetAdRecords();
    ProcessState::Current().perSecondUpdataAction = nullptr;
    ProcessState::Current().dailyRefreshDataAction = nullptr;
    ParticleTemplate::Clear();
    engine::Logger::ClearConsole();
}

// A venue "Venue" with three level holders in world 2 of a resource folder of its own, the shared
// level-up object, the effect manager with its level-up burst, and a game controller that may
// offer interstitials at building upgrades.
class VenueScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetCurrent(store.get());
        ResetRecords();
        store->SetInt(PrefKeys::World, 2);
        DataCenter::Instance().gd = std::make_unique<GameData>();
        for (int level = 1; level <= 3; ++level) {
            const std::string name = "Venue_" + std::to_string(level);
            resources.Write("Model/World2_Scenes/" + name, LevelModel(name, level == 2 ? 7 : 2));
            engine::GameObject& holder = engine::GameObject::Create(name, &venueObject.transform());
            engine::GameObject::Create("Authored", &holder.transform());
            venue.scenes.emplace_back(&holder);
            venue.scenesName.push_back(name);
        }
        resources.Write("Model/World1_Scenes/Venue_3", LevelModel("Venue_3 of world 1", 2));

        engine::GameObject& shared = engine::GameObject::Create("BuildUpgrade");
        levelUpShow = &shared.AddComponent<CountingShowTween>();
        registry.buildUpgreateObj = &shared;

        engine::GameObject& burst = engine::GameObject::Create("LevelUpBurst");
        burst.SetActive(false);
        burst.AddComponent<engine::ParticleSystem>().bursts = {{0, 1}};
        EffectManager::Instance().levelUp = &burst;

        game.playUI = &hud;
        game.ads().openInsertAd = true;
        AdsManager::Instance().SetInterstitialSwitch(InterstitialType::inter_upgradebuilding, 1);
        AdsManager::Instance().InitInterstitialTime(0);
        engine.StepFrame(kFrame);
    }
    void TearDown() override {
        ResetRecords();
        DataCenter::Instance().gd.reset();
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    engine::GameObject& Holder(int i) { return *venue.scenes[i]; }
    // The names of the holder's children that stay past this frame.
    std::vector<std::string> Children(int i) {
        std::vector<std::string> names;
        engine::Transform& holder = Holder(i).transform();
        for (int k = 0; k < holder.childCount(); ++k)
            if (!holder.GetChild(k)->gameObject().IsDestroying())
                names.push_back(holder.GetChild(k)->gameObject().name());
        return names;
    }
    static int Interstitials(const std::string& placement) {
        int n = 0;
        for (const PubSDKDefault::Request& request : PubSDKDefault::Requests())
            if (request.operation == "FullVideoAdShow" && request.text == placement) ++n;
        return n;
    }
    // Where the level-up burst has played (its live copy takes its systems at the first burst).
    static std::vector<engine::Vector3> Bursts() {
        std::vector<engine::Vector3> at;
        ParticleTemplate* copy = ParticleTemplate::Warm(*EffectManager::Instance().levelUp);
        if (copy->tempPars.empty()) return at;
        for (const engine::Particle& p : copy->tempPars[0]->particles())
            at.push_back(p.position);
        return at;
    }
    // The scale of part i of the level model in holder `holder`; (-1, -1, -1) when it is not there.
    engine::Vector3 PartScale(int holder, int i) {
        const engine::Transform* part = Holder(holder).transform().Find(
            "Venue_" + std::to_string(holder + 1) + "/Parts/Part" + std::to_string(i));
        return part ? part->localScale() : engine::Vector3{-1, -1, -1};
    }

    TempResources resources;
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInMemory();
    engine::Engine engine;
    engine::GameObject& venueObject = engine::GameObject::Create("Venue");
    SceneBuildBase& venue = venueObject.AddComponent<SceneBuildBase>();
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    PlayUI& hud = engine::GameObject::Create("PlayUI").AddComponent<PlayUI>();
    CountingShowTween* levelUpShow = nullptr;
};

// Showing a level: which holder shows, what it holds, and that only a level-up seen by the player
// scales, bursts and offers an interstitial.
TEST_F(VenueScene, UpgradeSceneShowsOneHolderWithTheWorldsModel) {
    struct Case {
        const char* name;
        int level;
        bool isInit;
        std::vector<bool> active;  // per holder, after the call
        std::vector<std::vector<std::string>> children;
        const char* logged;
    };
    const std::vector<std::string> authored = {"Authored"};
    const Case cases[] = {
        {"level past the holders",
         4,
         false,
         {true, true, true},
         {authored, authored, authored},
         nullptr},
        {"level 3 at start-up",
         3,
         true,
         {false, false, true},
         {{}, {}, {"Venue_3 of world 1"}},
         nullptr},
        {"level 0", 0, true, {false, false, false}, {{}, {}, {}}, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRecords();
        store->SetInt(PrefKeys::World, c.level == 3 ? 1 : 2);
        venue.UpgradeScene(c.level, c.isInit);
        EXPECT_EQ(venue.scnenCurLevel, c.level);
        engine.RunFor(4, kFrame);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Holder(i).activeSelf(), c.active[i]) << "holder " << i;
            EXPECT_EQ(Children(i), c.children[i]) << "holder " << i;
        }
        if (c.level == 3) {
            ASSERT_EQ(Holder(2).transform().childCount(), 1);
            engine::Transform* part = Holder(2).transform().Find("Venue_3 of world 1/Parts/Part0");
            ASSERT_TRUE(part);
            EXPECT_EQ(part->localScale(), (engine::Vector3{2, 3, 4}));
        }
        if (c.logged) {
            EXPECT_TRUE(engine::Logger::ConsoleContains(c.logged));
        }
        EXPECT_EQ(levelUpShow->showCount, 0);
        EXPECT_TRUE(Bursts().empty());
        EXPECT_EQ(Interstitials("upgrade_scene"), 0);
        // Shown again, with something in each, for the next case.
        for (int i = 0; i < 3; ++i) {
            Holder(i).SetActive(true);
            if (Children(i).empty()) engine::GameObject::Create("Authored", &Holder(i).transform());
        }
    }
}

// A missing holder or model is logged by name; the rest of the level change goes ahead.
TEST_F(VenueScene, MissingHolderOrModelIsLogged) {
    engine::Destroy(&Holder(0));
    engine.StepFrame(kFrame);
    engine::Logger::ClearConsole();
    venue.scenesName[1] = "Gone";
    venue.UpgradeScene(2, true);
    engine.StepFrame(kFrame);
    EXPECT_TRUE(engine::Logger::ConsoleContains("null"));
    EXPECT_TRUE(
        engine::Logger::ConsoleContains("Venue has no level model Model/World2_Scenes/Gone"));
    EXPECT_TRUE(Holder(1).activeSelf());
    EXPECT_TRUE(Children(1).empty());
    EXPECT_FALSE(Holder(2).activeSelf());
}

// A level-up the player sees: bursts at leaves 0, 3 and 6; for 1 s the x and y scale of every
// leaf follow the shared level-up object, z never; one interstitial 1 s after that.
TEST_F(VenueScene, LevelUpScalesTheLeavesForOneSecondThenOffersOneInterstitial) {
    venue.UpgradeScene(2, false);
    EXPECT_EQ(levelUpShow->showCount, 1);
    const std::vector<engine::Vector3> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(bursts[k], (engine::Vector3{3.0f * k, 0, 0}));

    engine::Transform& shared = registry.buildUpgreateObj->transform();
    shared.set_localScale({1.5f, 0.5f, 9});
    engine.RunFor(0.5, kFrame);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(PartScale(1, i), (engine::Vector3{3, 1.5f, 4})) << "leaf " << i;

    shared.set_localScale({1, 1, 1});
    engine.RunFor(0.8, kFrame);
    shared.set_localScale({7, 7, 7});  // past the second: the leaves keep their end state
    engine.RunFor(0.5, kFrame);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(PartScale(1, i), (engine::Vector3{2, 3, 4})) << "leaf " << i;
    EXPECT_EQ(Interstitials("upgrade_scene"), 0);

    engine.RunFor(0.8, kFrame);
    EXPECT_EQ(Interstitials("upgrade_scene"), 1);
    engine.RunFor(3, kFrame);
    EXPECT_EQ(Interstitials("upgrade_scene"), 1);
}

// A level-up whose model goes away while it swells, or without a shared level-up object, still
// ends with its offer.
TEST_F(VenueScene, LevelUpCopesWithGoneLeavesAndNoSharedObject) {
    engine::Destroy(registry.buildUpgreateObj.get());
    engine.StepFrame(kFrame);
    venue.UpgradeScene(2, false);
    venue.UpgradeScene(3, true);  // destroys the level-2 model mid-swell
    engine.RunFor(3, kFrame);
    EXPECT_EQ(Interstitials("upgrade_scene"), 1);
    EXPECT_EQ(Children(1).size(), 0u);
    EXPECT_EQ(Children(2).size(), 1u);
}

// Waypoints are the world positions of a path's children in child order; a path the venue lacks
// gives none and an error line.
TEST_F(VenueScene, GetActorPath) {
    engine::GameObject& path = engine::GameObject::Create("Path", &venueObject.transform());
    path.transform().set_position({10, 0, 0});
    for (float z : {1.0f, 2.0f, 3.0f}) {
        engine::GameObject& point = engine::GameObject::Create("Point", &path.transform());
        point.transform().set_localPosition({0, 0, z});
    }
    venue.actorPath = {&path.transform()};
    venueObject.transform().set_position({0, 5, 0});

    const std::vector<engine::Vector3> expected = {{10, 5, 1}, {10, 5, 2}, {10, 5, 3}};
    EXPECT_EQ(venue.GetActorPath(0), expected);
    for (int index : {1, -1}) {
        engine::Logger::ClearConsole();
        EXPECT_TRUE(venue.GetActorPath(index).empty());
        EXPECT_TRUE(engine::Logger::ConsoleContains("没有这条路! index:" + std::to_string(index),
                                                    engine::LogLevel::Error));
    }
}

// Content sets the holders, names and paths by object path; a copy of the venue refers to its own
// holders and paths, not the original's.
TEST(SceneBuildBaseContent, FieldsFromContentAndCopiesReferToTheirOwnObjects) {
    engine::Engine engine;
    SceneBuildBase::RegisterType();
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [{
        "name": "Venue",
        "components": [{"type": "SceneBuildBase", "scenes": ["Venue/Venue_1", "Venue/Venue_2"],
                        "scenesName": ["Venue_1", "Venue_2"], "actorPath": ["Venue/In"]}],
        "children": [{"name": "Venue_1"}, {"name": "Venue_2"}, {"name": "In"}]}]})",
                                         "venue content"));
    engine::GameObject& original = *engine::GameObject::Find("Venue");
    const SceneBuildBase& read = *original.GetComponent<SceneBuildBase>();
    ASSERT_EQ(read.scenes.size(), 2u);
    EXPECT_EQ(read.scenes[1], &original.transform().Find("Venue_2")->gameObject());
    EXPECT_EQ(read.scenesName, (std::vector<std::string>{"Venue_1", "Venue_2"}));

    engine::GameObject& copy = engine::Instantiate(original);
    const SceneBuildBase& copied = *copy.GetComponent<SceneBuildBase>();
    ASSERT_EQ(copied.scenes.size(), 2u);
    EXPECT_EQ(copied.scenes[0], &copy.transform().Find("Venue_1")->gameObject());
    ASSERT_EQ(copied.actorPath.size(), 1u);
    EXPECT_EQ(copied.actorPath[0], copy.transform().Find("In"));
}

// The guide id sent with event 206 for a guided camera view.
TEST(CameraView, GuideIdOfTheWholeVenueOrOneUnit) {
    EXPECT_EQ(CameraView::GuideId(16, 16), 16);
    EXPECT_EQ(CameraView::GuideId(16, 1602), 16021);
}

}  // namespace
