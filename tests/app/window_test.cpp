// The game in a real window on a virtual X display (Xvfb, started here): clicks, the wheel and
// closing the window reach the game as a player's would. Skipped where Xvfb is not installed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/run_game.hpp"
#include "buildings/building_level_data.hpp"
#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/preference_store.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/video/video_driver.hpp"
#include "engine/video/window_driver.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/layer.hpp"
#include "game/world_context.hpp"
#include "ui/newbie_guide.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/return_game_ui.hpp"
#include "ui/upgrade/unit_item.hpp"
#include "ui/upgrade_panel.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// An X server of its own for the suite, on a display number it picks itself.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        installed_ = access("/usr/bin/Xvfb", X_OK) == 0;
        if (!installed_) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes the number, then a newline once it listens, in two writes: it stops
        // when the pipe is closed before the second, so the whole line is read.
        std::string number;
        char c = 0;
        while (number.size() < 16) {
            const ssize_t got = read(fds[0], &c, 1);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (c != '\n' || number.empty()) return;
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }
    bool installed() const { return installed_; }
    bool ready() const { return !display_.empty(); }

  private:
    bool installed_ = false;
    pid_t pid_ = -1;
    std::string display_;
};

class SelectProbe : public IEventListener {
  public:
    std::vector<int> selected;  // building ids
    bool HandleEvent(std::uint32_t, const EventPayload& payload) override {
        if (const auto* select = payload.As<GameEvents::SelectBuilding>())
            selected.push_back(select->buildingId);
        return true;
    }
};

RunOptions WindowOptions(const fs::path& data) {
    RunOptions options;
    options.dataDir = data;
    options.world = 1;
    options.startTimeMs = 1'772'355'600'000;  // 2026-03-01
    options.window = true;
    return options;
}

// A mouse event of the window at its pixel over a point of the screen (origin at the bottom left),
// as the display would send it.
SDL_Event MouseAt(Uint32 type, engine::Vector2 screen, const engine::WindowDriver& window) {
    const float scale = window.scale();
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(screen.x * scale);
    const int y = static_cast<int>((engine::Screen::height() - screen.y) * scale);
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(window.window());
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.windowID = SDL_GetWindowID(window.window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

class WindowGame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { display = std::make_unique<VirtualDisplay>(); }
    static void TearDownTestSuite() { display.reset(); }
    void SetUp() override {
        if (!display->installed()) GTEST_SKIP() << "no Xvfb here";
        ASSERT_TRUE(display->ready()) << "Xvfb did not start";
        data = fs::temp_directory_path() / ("funeral-idle-window-" + std::to_string(getpid()));
        fs::remove_all(data);
    }
    // The game ends (and saves) before its data folder goes, also after a failed assertion.
    void TearDown() override {
        session.reset();
        fs::remove_all(data);
    }

    // A new game of world 1 in a window of the display, played until the world scene runs, its
    // newbie guide skipped (a new player in the window starts in it, and it holds the camera), and
    // a second more.
    void OpenGame() {
        std::string error;
        auto opened = engine::WindowDriver::Open("test", 750, 1334, error);
        ASSERT_TRUE(opened) << error;
        window = opened.get();
        session = GameSession::Open(WindowOptions(data), error);
        ASSERT_TRUE(session) << error;
        engine::Video::Install(std::move(opened));
        const auto playing = [] {
            const GameManager* game = engine::FindObjectOfType<GameManager>();
            return game && game->gp == GamePhase::Play;
        };
        for (int k = 0; k < 30 * 30 && !playing(); ++k)
            Frame();
        ASSERT_TRUE(playing()) << "world 1 plays within 30 s";
        NewbieGuide* guide = NewbieGuide::Of(PlayUI::Current());
        ASSERT_TRUE(guide && WorldContext::GuideRunning()) << "the window plays the guide";
        guide->SkipGuide();
        for (int k = 0; k < 30; ++k)
            Frame();
    }
    void Frame() {
        window->PumpEvents(session->engine());
        session->StepFrame(1.0 / 30);
        window->Present(session->engine());
    }
    // The mouse moved to a point of the screen (origin at the bottom left), pressed and released
    // there, a frame each, as the display sends a click.
    void ClickAt(engine::Vector2 screen) {
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e = MouseAt(type, screen, *window);
            SDL_PushEvent(&e);
            Frame();
        }
    }
    void PressEscape() {
        SDL_Event escape{};
        escape.type = SDL_KEYDOWN;
        escape.key.windowID = SDL_GetWindowID(window->window());
        escape.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&escape);
        Frame();
        SDL_Event release = escape;
        release.type = SDL_KEYUP;
        SDL_PushEvent(&release);
        Frame();
    }
    // Where the reception's collider shows on the screen; false when it is out of view.
    static bool ReceptionOnScreen(engine::Vector2& point) {
        const engine::Camera* eye = engine::Camera::main();
        if (!eye) return false;
        for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>()) {
            const engine::Vector3 centre = box->transform().TransformPoint(box->center());
            if (box->gameObject().layer() != Layer::BUILD ||
                box->gameObject().tag() != Tag::RECEPTION || !eye->IsVisible(centre))
                continue;
            const engine::Vector3 s = eye->WorldToScreenPoint(centre);
            point = {s.x, s.y};
            return true;
        }
        return false;
    }

    static std::unique_ptr<VirtualDisplay> display;
    fs::path data;
    engine::WindowDriver* window = nullptr;  // owned by the video layer once installed
    std::unique_ptr<GameSession> session;
};
std::unique_ptr<VirtualDisplay> WindowGame::display;

// What the player does in the window reaches the game: a step of the wheel zooms, a click on a
// venue in view reaches the tap routing, which selects the venue, Escape arrives as the back key,
// and a resized window resizes the screen, to which the HUD refits.
TEST_F(WindowGame, ThePlayersInputReachesTheGame) {
    ASSERT_NO_FATAL_FAILURE(OpenGame());
    engine::Camera* eye = engine::Camera::main();
    ASSERT_TRUE(eye);
    const float sizeBefore = eye->orthographicSize;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1;
    SDL_PushEvent(&wheel);
    Frame();
    EXPECT_NE(eye->orthographicSize, sizeBefore) << "the wheel zooms";

    engine::Vector2 venue;
    ASSERT_TRUE(ReceptionOnScreen(venue)) << "the reception is in view at the start";
    SelectProbe probe;
    LogicNodeMgr::Instance().AttachListener(GameEventKey::SelectBuilding, &probe);
    ClickAt(venue);
    for (int k = 0; k < 5; ++k)
        Frame();
    LogicNodeMgr::Instance().DetachListener(GameEventKey::SelectBuilding, &probe);
    EXPECT_EQ(probe.selected, std::vector<int>{11}) << "the click selects the reception";

    EXPECT_TRUE(PanelStatus::IsUpgradePanelShow) << "the selection opens the upgrade panel";

    // Escape is the back key: it closes the upgrade panel, and then, with nothing else open,
    // opens the quit dialog.
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.windowID = SDL_GetWindowID(window->window());
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Back));
    for (int k = 0; k < 15; ++k)
        Frame();
    EXPECT_FALSE(PanelStatus::IsUpgradePanelShow) << "the back key closes the upgrade panel";
    SDL_Event release = escape;
    release.type = SDL_KEYUP;
    SDL_PushEvent(&release);
    Frame();
    SDL_PushEvent(&escape);
    Frame();
    const ReturnGameUI* quit = ReturnGameUI::Existing();
    ASSERT_TRUE(quit && quit->panel);
    EXPECT_TRUE(quit->panel->activeSelf());

    // A wider window is a wider screen, and the HUD's canvas refits to it.
    const engine::Canvas* hud =
        engine::GameObject::Find("PlayCanvas")->GetComponent<engine::Canvas>();
    const float scaleBefore = hud->scaleFactor();
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.windowID = SDL_GetWindowID(window->window());
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = static_cast<int>(std::lround(1000 * window->scale()));
    resized.window.data2 = static_cast<int>(std::lround(1334 * window->scale()));
    SDL_PushEvent(&resized);
    Frame();
    Frame();
    EXPECT_NEAR(engine::Screen::width(), 1000, 2);
    EXPECT_NEAR(engine::Screen::height(), 1334, 2);
    EXPECT_NE(hud->scaleFactor(), scaleBefore);
    session->Finish();
}

// The upgrade panel played with the mouse: a click on the reception opens its panel, a click on
// its second tab and then on the unit's buy button spends money and saves the unit's first level,
// and the back key closes the panel.
TEST_F(WindowGame, TheUpgradePanelBuysAUnitWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(OpenGame());
    GameManager* game = engine::FindObjectOfType<GameManager>();
    ASSERT_TRUE(game);
    game->wallet().Put(ResourcesType::Money, 100'000);
    engine::Vector2 venue;
    ASSERT_TRUE(ReceptionOnScreen(venue)) << "the reception is in view at the start";
    ClickAt(venue);
    for (int k = 0; k < 15; ++k)
        Frame();
    const UpgradePanel* panel = engine::FindObjectOfType<UpgradePanel>();
    ASSERT_TRUE(panel && panel->m_bIsShow) << "the click opens the upgrade panel";
    EXPECT_EQ(panel->buildingViewBuffer.bID, 11);

    // Points of the 750 x 1334 screen from the bottom left, where the layout puts the parts.
    const engine::Vector2 secondTab{229, 1334 - 900}, unitButton{585, 1334 - 1290};
    ClickAt(secondTab);
    const UnitItem* unit = panel->unitItem.get();
    ASSERT_TRUE(unit && unit->buildBtn->gameObject().activeSelf()) << "a unit to buy";
    const int dataId = unit->m_iCurUpgradeID;
    const std::string key = BuildingLevelData::HeadStr.value() +
                            std::to_string(BuildingLevelData::GetUnitIDByDataID(dataId)) + "_" +
                            std::to_string(dataId);
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    ASSERT_EQ(prefs.GetInt(key, 0), 0) << key;
    const int money = game->wallet().money();
    ClickAt(unitButton);
    EXPECT_EQ(prefs.GetInt(key, 0), 1) << key << " saved at its first level";
    EXPECT_LT(game->wallet().money(), money) << "paid with money";
    EXPECT_TRUE(panel->m_bIsShow) << "the panel stays up";

    PressEscape();
    for (int k = 0; k < 15; ++k)
        Frame();
    EXPECT_FALSE(panel->m_bIsShow);
    EXPECT_FALSE(PanelStatus::IsUpgradePanelShow) << "the back key closes the upgrade panel";
    session->Finish();
}

// Closing the window ends the play the way the game ends (focus lost, quit, saved). The window
// is closed a while after the saved game is opened, since the frames begin right after it; a
// close timed from the window's opening could come before any frame on a loaded machine.
TEST_F(WindowGame, ClosingTheWindowSavesTheGame) {
    std::atomic<bool> done = false;
    std::thread closer([&] {
        std::error_code ec;
        while (!done && !fs::exists(data / "prefs.db", ec))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const RunOutcome outcome = RunGame(WindowOptions(data));
    done = true;
    closer.join();
    EXPECT_TRUE(outcome.error.empty()) << outcome.error;
    EXPECT_GT(outcome.report.frames, 0);
    auto saved = engine::PreferenceStore::OpenFile(data / "prefs.db");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetInt(PrefKeys::World), 1);
    EXPECT_FALSE(saved->GetString(PrefKeys::SumAllTime).empty()) << "the quit stored the play time";
}

}  // namespace
}  // namespace game
