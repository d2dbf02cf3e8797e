/*
 * Sends events and input to a GameManager in a small test world and checks what reaches its
 * camera, HUD, venues, preference store and scene loader. The fixture links these parts and steps
 * one frame, so the controller is listening before the first event. SendEventNow has done its work
 * by the time it returns, whereas scene loads and input need a frame step. The camera only records
 * its requests here, so a test plays the arrival by calling the recorded callback itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/scene.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/update_canmera_msg.hpp"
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
        // Any other unit is refused before an output is touched; the row with unit 1399 takes this
        // path.
        if (unitKey != 1301) return false;
        target = {4, 0, -2};
        size = 7.5f;
        // Added with +=, so a callback the caller already put into finish is kept and both run on
        // arrival.
        finish += CallBack<>([this] { ++venueSteps; });
        return true;
    }
    int venueSteps = 0;
};

// Passes each payload to a function from the test, which can then record the state of the world at
// the moment of the event and not just after it.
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
        // Only these three venues are registered. The camera test's row for id 23 relies on its
        // venue being absent.
        registry.morgue = &morgue;
        registry.reception = &reception;
        registry.cemetery = &cemetery;
        game.gameSceneManager = &registry;
        game.cameraManager = &camera;
        game.playUI = &hud;
        engine.StepFrame(0.02f);  // the controller starts and listens
    }

    // These members are created with the fixture object, before SetUp runs, so all of them exist
    // when SetUp links them and steps the first frame.
    GameSceneManager& registry = Add<GameSceneManager>("Registry");
    ViewedMorgue& morgue = Add<ViewedMorgue>("Morgue");
    Reception& reception = Add<Reception>("Reception");
    Cemetery& cemetery = Add<Cemetery>("Cemetery");
    CameraManager& camera = Add<CameraManager>("Camera");
    PlayUI& hud = Add<PlayUI>("HUD");
    GameManager& game = Add<GameManager>("GameManager");
};

TEST_F(GameManagerEvents, CameraFocusAsksTheVenueOfTheBuildingId) {
    struct Case {
        const char* name;
        // tag picks the venue and unit the view within it. Of the modes used here, -1 asks for a
        // stretched size change, 0 switches camera updates back on at arrival, and 5 does neither.
        int tag, unit, mode;
        bool withCallback, moves, stretch, updatesBackOn;
    };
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
        // All rows share one fixture, so requests, flags and counters left by the previous row are
        // cleared first.
        camera.lookAtRequests.clear();
        camera.sizeRequests.clear();
        camera.IsUpdateCamera = false;
        game.m_bIsUnFollow = false;
        morgue.venueSteps = 0;
        int callerRuns = 0;
        EventPayload payload{UpdateCanmeraMsg{c.tag, c.unit, c.mode}};
        // The callback is an optional second argument; without it the handler receives the message
        // alone and must cope with that.
        if (c.withCallback)
            payload = EventPayload{UpdateCanmeraMsg{c.tag, c.unit, c.mode},
                                   CallBack<>([&] { ++callerRuns; })};
        LogicNodeMgr::Instance().SendEventNow(GameEventKey::UpdateCamera, payload);

        // Following is switched off in every row, even where no venue answers and the camera stays
        // where it is.
        EXPECT_TRUE(game.m_bIsUnFollow) << c.name;
        if (!c.moves) {
            EXPECT_TRUE(camera.lookAtRequests.empty()) << c.name;
            EXPECT_TRUE(camera.sizeRequests.empty()) << c.name;
            continue;
        }
        // Asserted, not merely expected, because the first element is read next.
        ASSERT_EQ(camera.lookAtRequests.size(), 1u) << c.name;
        ASSERT_EQ(camera.sizeRequests.size(), 1u) << c.name;
        const CameraManager::LookAtRequest& look = camera.lookAtRequests[0];
        EXPECT_EQ(look.point, (engine::Vector3{4, 0, -2})) << c.name;
        EXPECT_FLOAT_EQ(look.duration, 0.6f) << c.name;
        EXPECT_FLOAT_EQ(camera.sizeRequests[0].targetSize, 7.5f) << c.name;
        EXPECT_FLOAT_EQ(camera.sizeRequests[0].duration, 0.6f) << c.name;
        EXPECT_EQ(camera.sizeRequests[0].isStretch, c.stretch) << c.name;
        // Only the look request carries the callback. If the size request had it as well, the
        // finish would run twice for one move.
        EXPECT_FALSE(camera.sizeRequests[0].callback) << c.name;

        look.callback();  // the camera arrives
        EXPECT_EQ(callerRuns, c.withCallback ? 1 : 0) << c.name;
        EXPECT_EQ(morgue.venueSteps, 1) << c.name;
        EXPECT_EQ(camera.IsUpdateCamera, c.updatesBackOn) << c.name;
    }
}

TEST_F(GameManagerEvents, WorldSwitchSavesTheWorldThenTellsAndLoads) {
    std::vector<std::string> built;
    // The builder only notes the scene's name, so the test can tell that the load took place
    // without building a world.
    engine.scenes().RegisterBuilder("PlayScene_2",
                                    [&](engine::Scene& s) { built.push_back(s.name()); });
    hud.WordTip = &engine::GameObject::Create("WordTip");
    std::vector<int> tips;
    // Stays empty if the listener is never told, which a plain int could not show.
    std::optional<int> worldWhenTold;
    bool savedWhenTold = false;
    ListenerProbe probe([&](const EventPayload& payload) {
        tips.push_back(payload.Get<int>(0));
        worldWhenTold = prefs->GetInt(PrefKeys::World);
        // Read inside the event: the new world must already be written when listeners hear of the
        // switch, so nothing they do can come before the save.
        savedWhenTold = !prefs->HasPendingChanges();
    });
    LogicNodeMgr::Instance().AttachListener(GameEventKey::SceneLoadTip, &probe);

    // No world is stored yet and world 1 counts as the current one, so the request changes nothing
    // and must not create the key either.
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::ChangeWorld, {1});
    engine.StepFrame(0.02f);
    EXPECT_TRUE(tips.empty()) << "the current world is ignored";
    EXPECT_FALSE(prefs->HasKey(PrefKeys::World));
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(hud.WordTip->activeSelf());

    LogicNodeMgr::Instance().SendEventNow(GameEventKey::ChangeWorld, {2});
    // No frame has passed since the send, so the tip reaches its listener within the call.
    EXPECT_EQ(tips, std::vector<int>{2});
    EXPECT_EQ(worldWhenTold, 2);
    EXPECT_TRUE(savedWhenTold) << "the store is written before anything else";
    EXPECT_FALSE(hud.WordTip->activeSelf());
    EXPECT_EQ(prefs->GetInt(PrefKeys::Word2TipisShow), 1);
    // The manager was given a plain pointer to a local object, so the probe is detached before it
    // goes out of scope.
    LogicNodeMgr::Instance().DetachListener(GameEventKey::SceneLoadTip, &probe);
    // The scene is built in this step, after the tip has gone out.
    engine.StepFrame(0.02f);
    EXPECT_EQ(built, std::vector<std::string>{"PlayScene_2"});
}

// The developer keys act only behind the developer switch; a player's game ignores them.
TEST_F(GameManagerEvents, DeveloperKeysNeedTheDeveloperSwitch) {
    struct Case {
        engine::KeyCode key;
        float timeScale;
    };
    // Alpha1 comes last on purpose: the scale starts at 1, so only after 20 does a return to 1
    // prove that the key works.
    const Case cases[] = {{engine::KeyCode::Alpha2, 5},
                          {engine::KeyCode::Alpha3, 10},
                          {engine::KeyCode::Alpha4, 20},
                          {engine::KeyCode::Alpha1, 1}};
    // Press and release each get a frame of their own, so the press is seen as a new one and the
    // key is up again before the next call.
    auto press = [&](engine::KeyCode key) {
        engine::Input::System().Post(engine::InputEvent::Key(key, true));
        engine.StepFrame(0.02f);
        engine::Input::System().Post(engine::InputEvent::Key(key, false));
        engine.StepFrame(0.02f);
    };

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
    // One key must reach all three venues, so a single venue left off fails here, and below a
    // single one left on does.
    EXPECT_TRUE(reception.npcWorkHard && morgue.npcWorkHard && cemetery.npcWorkHard);
    press(engine::KeyCode::Alpha6);
    EXPECT_FALSE(reception.npcWorkHard || morgue.npcWorkHard || cemetery.npcWorkHard);
}

// Press handlers run on a press of the primary button, not on its release.
TEST_F(GameManagerEvents, PressHandlersRunOnPressOnly) {
    int presses = 0;
    game.ClickCallBack += CallBack<>([&] { ++presses; });
    using Kind = engine::InputEvent::Kind;
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, {10, 10}, 0));
    engine.StepFrame(0.02f);
    EXPECT_EQ(presses, 1);
    engine.StepFrame(0.02f);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, {10, 10}, 0));
    engine.StepFrame(0.02f);
    // Still one: this also covers the frame in which the button was held with no new event.
    EXPECT_EQ(presses, 1);
}

// The wait belongs to the controller, so destroying its object before the 0.1 seconds are over
// drops the action without running it. Work that must happen cannot rely on DelayAction alone.
TEST_F(GameManagerEvents, DelayedCallIsLostWithItsController) {
    int runs = 0;
    game.DelayAction(0.1f, [&] { ++runs; });
    engine::Destroy(&game.gameObject());
    // Half a second is well past the delay, so a surviving call would have shown up.
    engine.RunFor(0.5);
    EXPECT_EQ(runs, 0);
}

}  // namespace
