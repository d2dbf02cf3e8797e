#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/switchmaploading.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/audio.hpp"
#include "engine/scene.hpp"
#include "engine/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "world_fixture.hpp"

namespace {

constexpr float kFrame = 0.25f;

// A world scene with its controller and its map-switch screen (panel hidden, bar, card, texts),
// a minimum load time of 1 s and a tip change every 0.6 s. Loading "PlayScene_2" records it.
class WorldSwitch : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        DataCenter::Instance().Reset();
        G::dc.gd = std::make_unique<GameData>();
        LoadingConfig& config = G::dc.gd->loadingConfig;
        config.MinLoadtime = 1;
        config.RefreshTime = 0.6f;
        config.LoadingTipTextId = {"Loading_Tip_1", "Loading_Tip_2"};
        config.LoadingWorld_2NameText = "World_2_Name";
        for (const int id : {1, 2, 3}) {  // every world open
            G::dc.gd->worldConfigs.emplace_back();
            G::dc.gd->worldConfigs.back().id = id;
        }
        for (const char* name : {"PlayScene", "PlayScene_2", "Other"})
            engine.scenes().RegisterBuilder(
                name, [this](engine::Scene& s) { built.push_back(s.name()); });
        engine::GameObject& screenObject = engine::GameObject::Create("Switchmaploading");
        screen = &screenObject.AddComponent<Switchmaploading>();
        panel = &engine::GameObject::Create("loading", &screenObject.transform());
        panel->SetActive(false);
        screen->loading = panel;
        screen->progress = &Add<engine::Image>("bar");
        screen->worldicon = &Add<engine::Image>("card");
        screen->worldname = &Add<engine::Text>("name");
        screen->TipText = &Add<engine::Text>("tip");
        registry.parkingLot = &Add<ParkingLot>("ParkingLot");
        game.gameSceneManager = &registry;
        engine.StepFrame(kFrame);
    }
    void TearDown() override {
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }

    // Steps frames until "PlayScene_2" is built (at most `limit` frames); the bar's fill after
    // each frame, as long as the bar lives.
    std::vector<float> RunUntilBuilt(int limit) {
        std::vector<float> fills;
        for (int i = 0; i < limit && built.empty(); ++i) {
            engine.StepFrame(kFrame);
            fills.push_back(screen && screen->progress ? screen->progress->fillAmount() : -1);
        }
        return fills;
    }

    std::vector<std::string> built;
    GameManager& game = Add<GameManager>("GameManager");
    GameSceneManager& registry = Add<GameSceneManager>("GameSceneManager");
    engine::Ref<Switchmaploading> screen;
    engine::Ref<engine::GameObject> panel;
};

struct TimingCase {
    const char* name;
    int loadFrames;    // frames the background load takes to reach its hold
    int builtAtFrame;  // frame after the switch in which the new scene is built; the hold is
                       // seen in the frame after the load reached it
};

class WorldSwitchTiming : public WorldSwitch, public ::testing::WithParamInterface<TimingCase> {};

// The bar fills to 0.9 over the minimum time; the held load is released only after a further
// minimum time once it has reached its hold, so a quick load takes 2 x 1 s and a slow one longer.
TEST_P(WorldSwitchTiming, TheLoadIsHeldBehindTheTwoMinimumPhases) {
    const TimingCase& c = GetParam();
    engine.scenes().asyncLoadFrames = c.loadFrames;
    screen->SwitchMap("PlayScene_2");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(screen->Switching());
    EXPECT_FALSE(screen->asyncOperation->allowSceneActivation);
    const std::vector<float> fills = RunUntilBuilt(40);
    ASSERT_EQ(built, std::vector<std::string>{"PlayScene_2"});
    ASSERT_EQ(static_cast<int>(fills.size()), c.builtAtFrame);
    EXPECT_NEAR(fills[1], 0.45f, 1e-5f) << "half way through the first fill";
    EXPECT_NEAR(fills[3], 0.9f, 1e-5f) << "0.9 after MinLoadtime";
    EXPECT_NEAR(fills[fills.size() - 2], 0.975f, 1e-5f)
        << "the fill to 1 runs until the frame of the activation";
    EXPECT_FALSE(screen) << "the screen goes with its scene";
}

INSTANTIATE_TEST_SUITE_P(
    Loads, WorldSwitchTiming,
    ::testing::Values(TimingCase{"QuickLoadTakesTwiceTheMinimum", 2, 8},
                      TimingCase{"LoadHoldingAsTheBarReachesItsHold", 4, 9},
                      TimingCase{"SlowLoadAddsTheMinimumAfterItsHold", 12, 17}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

// Tips change whenever the timer passes RefreshTime (0.6 s in frames of 0.25 s).
TEST_F(WorldSwitch, TipsRotateWhileSwitching) {
    engine.scenes().asyncLoadFrames = 100;
    screen->SwitchMap("PlayScene_2");
    EXPECT_FALSE(screen->TipText->text().empty());
    std::vector<float> timers;
    for (int i = 0; i < 7; ++i) {
        engine.StepFrame(kFrame);
        timers.push_back(screen->timer);
    }
    EXPECT_EQ(timers, (std::vector<float>{0.25f, 0.5f, 0, 0.25f, 0.5f, 0, 0.25f}));
}

// The card and name follow the scene name; another scene keeps them and still loads.
TEST_F(WorldSwitch, TheCardFollowsTheSceneName) {
    struct Case {
        const char* scene;
        const char* sprite;    // empty: the card stays as it was
        const char* nameText;  // empty: the name stays as it was
    };
    const Case cases[] = {
        {"PlayScene_2", "UI/world_card_2", "World_2_Name"},
        {"Other", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        screen->worldicon->sprite = "before";
        screen->worldname->set_text("before");
        screen->asyncOperation = nullptr;
        screen->SwitchMap(c.scene);
        const std::string sprite =
            *c.sprite ? ResourcesLoadManager::Instance().GetSprite(c.sprite).name : "before";
        const std::string name =
            *c.nameText ? LanguageManager::Instance().GetNewLanguage(c.nameText) : "before";
        ASSERT_FALSE(sprite.empty());
        EXPECT_EQ(screen->worldicon->sprite, sprite);
        EXPECT_EQ(screen->worldname->text(), name);
    }
    RunUntilBuilt(20);
    EXPECT_EQ(built, std::vector<std::string>{"Other"});
}

// A second request while a switch runs is ignored: the first scene loads, once, and "World"
// keeps the first choice.
TEST_F(WorldSwitch, ASwitchAskedForWhileOneRunsIsIgnored) {
    LogicNodeMgr::Instance().SendNow(GameEvents::ChangeWorld{2});
    const auto first = screen->asyncOperation;
    LogicNodeMgr::Instance().SendNow(GameEvents::ChangeWorld{3});
    screen->SwitchMap("PlayScene");
    EXPECT_EQ(screen->asyncOperation, first);
    EXPECT_EQ(prefs->GetInt(PrefKeys::World), 2);
    RunUntilBuilt(20);
    engine.StepFrame(kFrame);
    EXPECT_EQ(built, std::vector<std::string>{"PlayScene_2"});
}

// A scene that does not exist starts no switch: the screen stays hidden and a later switch runs.
TEST_F(WorldSwitch, AnUnknownSceneStartsNoSwitch) {
    screen->SwitchMap("Nowhere");
    EXPECT_FALSE(screen->Switching());
    EXPECT_FALSE(panel->activeSelf());
    screen->SwitchMap("PlayScene_2");
    RunUntilBuilt(20);
    EXPECT_EQ(built, std::vector<std::string>{"PlayScene_2"});
}

// Leaving the world saves the parking count, returns the shop's panel under the shop, plays the
// stored world's music and switches through the screen; without a screen the scene loads at once.
TEST_F(WorldSwitch, LoadSceneSavesReturnsThePanelPlaysMusicAndSwitches) {
    engine::GameObject& shopObject = engine::GameObject::Create("ShopPanel");
    ShopPanel& shop = shopObject.AddComponent<ShopPanel>();
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    shop.panel = &engine::GameObject::Create("panel", &hud.transform());
    engine::GameObject& audioObject = engine::GameObject::Create("AudioManager");
    audioObject.AddComponent<engine::AudioSource>();
    audioObject.AddComponent<engine::AudioSource>();
    AudioManager& audio = audioObject.AddComponent<AudioManager>();
    audio.bgm = {{"world1", 30}, {"world2", 40}};
    engine.StepFrame(kFrame);
    engine::AudioOutput::Clear();
    prefs->SetInt(PrefKeys::World, 2);

    game.LoadScene("PlayScene_2");
    EXPECT_TRUE(prefs->HasKey(PrefKeys::ParkingCarCount(1)));
    EXPECT_EQ(shop.panel->transform().parent(), &shopObject.transform());
    std::vector<std::string> music;
    for (const engine::AudioEvent& e : engine::AudioOutput::Events())
        if (e.kind == engine::AudioEvent::Kind::Play) music.push_back(e.clip);
    EXPECT_EQ(music, std::vector<std::string>{"world2"});
    EXPECT_TRUE(screen->Switching());
    EXPECT_TRUE(built.empty()) << "held behind the screen";
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::kNeverSleep)
        << "the screen asked never to sleep when it started";
}

TEST_F(WorldSwitch, WithoutAScreenTheSceneLoadsAtOnce) {
    engine.DestroyImmediate(&screen->gameObject());
    game.LoadScene("PlayScene_2");
    engine.StepFrame(kFrame);
    EXPECT_EQ(built, std::vector<std::string>{"PlayScene_2"});
}

}  // namespace
