/*
 * Drives the game controller from outside, through messages, keys, mouse presses and delayed
 * calls, in a small world of three venues, a camera rig and a HUD. The fixture creates the
 * objects, links them in SetUp and steps one frame, after which the controller answers messages. A
 * test sends a message with SendNow, which takes effect before it returns, and then steps frames
 * for whatever needs time, such as a camera move or a scene load. Game data and message listeners
 * are reached through shared instances, so the fixture resets the data and the tests detach their
 * probes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "engine/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/disposal/cemetery.hpp"
#include "world_fixture.hpp"

namespace {

// A morgue with one camera view: it answers for unit 1301, and adds a step to the finish.
class ViewedMorgue : public Morgue {
  public:
    bool TryGetCameraPosition(int unitKey, int /*dataid*/, engine::Vector3& target, float& size,
                              CallBack<>& finish) override {
        // A refused unit leaves target, size and finish as they came in.
        if (unitKey != 1301) return false;
        target = {4, 0, -2};
        size = 25;
        // Appended with += so that the steps already in finish are kept. The step captures this,
        // so the morgue has to outlive the camera move.
        finish += CallBack<>([this] { ++venueSteps; });
        return true;
    }
    int venueSteps = 0;
};

// Passes the payload of each event it receives to a function supplied by the test. Tests attach it
// by address from their own stack, so they must detach it before it goes out of scope.
class ListenerProbe : public IEventListener {
  public:
    explicit ListenerProbe(std::function<void(const EventPayload&)> onEvent)
        : onEvent_(std::move(onEvent)) {}
    bool HandleEvent(std::uint32_t, const EventPayload& payload) override {
        onEvent_(payload);
        return true;
    }

  private:
    std::function<void(const EventPayload&)> onEvent_;
};

class GameManagerEvents : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        DataCenter::Instance().Reset();
        G::dc.gd = std::make_unique<GameData>();
        CameraBoundary& world = G::dc.gd->cameraBoundary;
        world.minSize = 5;
        world.maxSize = 30;
        world.startSize = 20;
        // Bounds far wider than any position used here, so the view at (4, 0, -2) lies well
        // inside. Its size of 25 likewise lies within the range 5 to 30.
        world.minBoundary = world.maxBoundary = {-1000, 1000, -1000, 1000};
        // World 1 is open from the start, world 2 needs 4 stars and world 3 needs 9. The world
        // switch tests count on these numbers.
        G::dc.gd->worldConfigs = {WorldAt(1, 0), WorldAt(2, 4), WorldAt(3, 9)};
        registry.morgue = &morgue;
        registry.reception = &reception;
        registry.cemetery = &cemetery;
        game.gameSceneManager = &registry;
        game.world().cameraManager() = &camera;
        game.playUI = &hud;
        engine.StepFrame(0.02f);  // the controller and the camera start; the controller listens
    }
    void TearDown() override {
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }
    static WorldConfig WorldAt(int id, int unlockStar) {
        WorldConfig config;
        config.id = id;
        config.unlockStar = unlockStar;
        return config;
    }
    // The camera rig of a world scene: a root, and under it the camera with its controller.
    CameraManager& AddCameraRig() {
        engine::GameObject& root = engine::GameObject::Create("CameraRoot");
        engine::GameObject& eye = engine::GameObject::Create("Main Camera", &root.transform());
        eye.AddComponent<engine::Camera>().orthographic = true;
        return eye.AddComponent<CameraManager>();
    }
    // A focus moves this root, while the zoom is the orthographic size of the camera below it, so
    // the tests read the two separately.
    engine::Transform& Root() { return *camera.cameraRoot; }

    // These initialisers run when the fixture is constructed, before SetUp, which therefore only
    // has to fill in data and link the objects.
    GameSceneManager& registry = Add<GameSceneManager>("Registry");
    ViewedMorgue& morgue = Add<ViewedMorgue>("Morgue");
    Reception& reception = Add<Reception>("Reception");
    Cemetery& cemetery = Add<Cemetery>("Cemetery");
    CameraManager& camera = AddCameraRig();
    PlayUI& hud = Add<PlayUI>("HUD");
    GameManager& game = Add<GameManager>("GameManager");
};

TEST_F(GameManagerEvents, CameraFocusAsksTheVenueOfTheBuildingId) {
    struct Case {
        const char* name;
        int tag, unit, mode;
        bool withCallback, moves, stretch, updatesBackOn;
    };
    // The first four rows stop at different points: ids 0 and 22 have no venue, 23 has one that
    // the registry here does not hold, and the morgue (13) refuses unit 1399. The last three reach
    // the same view in different modes: 5 is a plain move, -1 overshoots the size, 0 ends by
    // switching camera updates back on.
    const Case cases[] = {
        {"no venue for 0", 0, 1301, 5, false, false, false, false},
        {"no venue for Special", 22, 1301, 5, false, false, false, false},
        {"venue missing in this world", 23, 1301, 5, false, false, false, false},
        {"venue has no such view", 13, 1399, 5, false, false, false, false},
        {"unit view", 13, 1301, 5, true, true, false, false},
        {"back view overshoots", 13, 1301, -1, false, true, true, false},
        {"overview switches updates back on", 13, 1301, 0, true, true, false, true},
    };
    for (const Case& c : cases) {
        // The rows share one camera, so a move left from the row before is stopped before position
        // and size are put back.
        camera.StopCamraMove();
        camera.IsUpdateCamera = true;
        Root().set_position({0, 20, 0});
        camera.camera->orthographicSize = 20;
        game.taps().m_bIsUnFollow = false;
        morgue.venueSteps = 0;
        int callerRuns = 0;
        GameEvents::UpdateCamera focus{c.tag, c.unit, c.mode};
        // Without a callback arrived stays empty, and the move must still finish and run the
        // venue's step.
        if (c.withCallback) focus.arrived = CallBack<>([&] { ++callerRuns; });
        LogicNodeMgr::Instance().SendNow(focus);
        // Holds in every row, even where no venue answers and the camera stays put.
        EXPECT_TRUE(game.taps().m_bIsUnFollow) << c.name;
        // Switched off while the move runs: only the overview's arrival step switches it back on.
        camera.IsUpdateCamera = false;

        float largestSize = 0;
        // Sixty frames make one second, time enough for a move to end. The peak is recorded
        // because each move ends at 25, so an overshoot shows only on the way.
        for (int frame = 0; frame < 60; ++frame) {
            engine.StepFrame(1.0f / 60.0f);
            largestSize = std::max(largestSize, camera.CameraOrthoSize());
        }
        if (!c.moves) {
            EXPECT_EQ(Root().position(), (engine::Vector3{0, 20, 0})) << c.name;
            EXPECT_FLOAT_EQ(camera.CameraOrthoSize(), 20) << c.name;
            EXPECT_EQ(morgue.venueSteps, 0) << c.name;
            continue;
        }
        const engine::Vector3 at = Root().position();
        EXPECT_NEAR(at.x, 4, 1e-3f) << c.name;
        EXPECT_NEAR(at.z, -2, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(camera.CameraOrthoSize(), 25) << c.name;
        // The limit of 25.5 leaves half a unit above the final size, so only a real overshoot
        // counts.
        EXPECT_EQ(largestSize > 25.5f, c.stretch) << c.name << " (overshoot)";
        EXPECT_EQ(callerRuns, c.withCallback ? 1 : 0) << c.name;
        // Exactly once, next to the caller's own step: neither replaces the other.
        EXPECT_EQ(morgue.venueSteps, 1) << c.name;
        EXPECT_EQ(camera.IsUpdateCamera, c.updatesBackOn) << c.name;
    }
}

TEST_F(GameManagerEvents, WorldSwitchSavesTheWorldThenTellsAndLoads) {
    // Exactly the 4 stars world 2 asks for, so reaching the need is enough.
    prefs->SetInt(PrefKeys::SceneStar(1), 4);
    std::vector<std::string> built;
    engine.scenes().RegisterBuilder("PlayScene_2",
                                    [&](engine::Scene& s) { built.push_back(s.name()); });
    hud.WordTip = &engine::GameObject::Create("WordTip");
    std::vector<int> tips;
    std::optional<int> worldWhenTold;
    bool savedWhenTold = false;
    ListenerProbe probe([&](const EventPayload& payload) {
        if (const auto* tip = payload.As<GameEvents::SceneLoadTip>()) tips.push_back(tip->world);
        // Sampled while the message is being delivered. Reading the store after SendNow would not
        // show whether the world was saved before or after the listeners were told.
        worldWhenTold = prefs->GetInt(PrefKeys::World);
        savedWhenTold = !prefs->HasPendingChanges();
    });
    LogicNodeMgr::Instance().AttachListener(GameEventKey::SceneLoadTip, &probe);

    // No world is stored yet, and world 1 counts as the current one.
    LogicNodeMgr::Instance().SendNow(GameEvents::ChangeWorld{1});
    engine.StepFrame(0.02f);
    EXPECT_TRUE(tips.empty()) << "the current world is ignored";
    EXPECT_FALSE(prefs->HasKey(PrefKeys::World));
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(hud.WordTip->activeSelf());

    LogicNodeMgr::Instance().SendNow(GameEvents::ChangeWorld{2});
    // No frame has passed since SendNow, so the message has already reached the probe.
    EXPECT_EQ(tips, std::vector<int>{2});
    EXPECT_EQ(worldWhenTold, 2);
    EXPECT_TRUE(savedWhenTold) << "the store is written before anything else";
    EXPECT_FALSE(hud.WordTip->activeSelf());
    EXPECT_EQ(prefs->GetInt(PrefKeys::Word2TipisShow), 1);
    LogicNodeMgr::Instance().DetachListener(GameEventKey::SceneLoadTip, &probe);
    // The new scene is looked for after a further frame, unlike the message and the saved world
    // above.
    engine.StepFrame(0.02f);
    EXPECT_EQ(built, std::vector<std::string>{"PlayScene_2"});
}

// A world whose star need the stars of all worlds do not reach, or one no configuration names,
// is refused by the switch itself: nothing is stored, told or loaded.
TEST_F(GameManagerEvents, ASwitchToALockedWorldIsRefused) {
    std::vector<std::string> built;
    // The unnumbered "PlayScene" is watched too, so a refused switch that loaded it instead would
    // be noticed.
    for (const char* name : {"PlayScene_2", "PlayScene_3", "PlayScene"})
        engine.scenes().RegisterBuilder(name, [&](engine::Scene& s) { built.push_back(s.name()); });
    int told = 0;
    ListenerProbe probe([&](const EventPayload&) { ++told; });
    LogicNodeMgr::Instance().AttachListener(GameEventKey::SceneLoadTip, &probe);
    // The stars of all worlds are added up: 5 + 3 = 8 is one short of the 9 for world 3. World 7
    // has no configuration at all.
    prefs->SetInt(PrefKeys::SceneStar(1), 5);
    prefs->SetInt(PrefKeys::SceneStar(2), 3);
    for (const int world : {3, 7}) {
        LogicNodeMgr::Instance().SendNow(GameEvents::ChangeWorld{world});
        engine.StepFrame(0.02f);
        EXPECT_FALSE(prefs->HasKey(PrefKeys::World)) << world;
    }
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(built.empty());
    // One star more and world 3 opens.
    prefs->SetInt(PrefKeys::SceneStar(2), 4);
    LogicNodeMgr::Instance().SendNow(GameEvents::ChangeWorld{3});
    LogicNodeMgr::Instance().DetachListener(GameEventKey::SceneLoadTip, &probe);
    EXPECT_EQ(prefs->GetInt(PrefKeys::World), 3);
    EXPECT_EQ(told, 1);
}

// The developer keys act only behind the developer switch; a player's game ignores them.
TEST_F(GameManagerEvents, DeveloperKeysNeedTheDeveloperSwitch) {
    struct Case {
        engine::KeyCode key;
        float timeScale;
    };
    // Alpha1 comes last because it sets the scale back to 1, which proves something only after
    // another key has changed it.
    const Case cases[] = {{engine::KeyCode::Alpha2, 5},
                          {engine::KeyCode::Alpha3, 10},
                          {engine::KeyCode::Alpha4, 20},
                          {engine::KeyCode::Alpha1, 1}};
    // Press and release each get their own frame, so the next press starts with the key up.
    auto press = [&](engine::KeyCode key) {
        engine::Input::System().Post(engine::InputEvent::Key(key, true));
        engine.StepFrame(0.02f);
        engine::Input::System().Post(engine::InputEvent::Key(key, false));
        engine.StepFrame(0.02f);
    };

    // Both kinds of key are tried with the switch off: Alpha4 would set the scale to 20, Alpha5
    // would set npcWorkHard.
    press(engine::KeyCode::Alpha4);
    press(engine::KeyCode::Alpha5);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1) << "no developer switch";
    EXPECT_FALSE(reception.npcWorkHard);

    GM::developerKeys = true;
    for (const Case& c : cases) {
        press(c.key);
        EXPECT_FLOAT_EQ(engine.time().timeScale, c.timeScale);
    }
    press(engine::KeyCode::Alpha5);
    // Alpha5 must reach all three venues, hence the && here. After Alpha6 not one may keep the
    // flag, hence the || below.
    EXPECT_TRUE(reception.npcWorkHard && morgue.npcWorkHard && cemetery.npcWorkHard);
    press(engine::KeyCode::Alpha6);
    EXPECT_FALSE(reception.npcWorkHard || morgue.npcWorkHard || cemetery.npcWorkHard);
}

// Press handlers run on a press of the primary button, not on its release.
TEST_F(GameManagerEvents, PressHandlersRunOnPressOnly) {
    int presses = 0;
    game.taps().ClickCallBack += CallBack<>([&] { ++presses; });
    using Kind = engine::InputEvent::Kind;
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, {10, 10}, 0));
    engine.StepFrame(0.02f);
    EXPECT_EQ(presses, 1);
    // A frame with the button held down, which must not count as another press.
    engine.StepFrame(0.02f);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, {10, 10}, 0));
    engine.StepFrame(0.02f);
    EXPECT_EQ(presses, 1);
}

TEST_F(GameManagerEvents, DelayedCallIsLostWithItsController) {
    int runs = 0;
    game.DelayAction(0.1f, [&] { ++runs; });
    // Destroyed before a single frame has run, so the call is still pending. The 0.5 s that follow
    // are five times its delay.
    engine::Destroy(&game.gameObject());
    engine.RunFor(0.5);
    EXPECT_EQ(runs, 0);
}

}  // namespace
