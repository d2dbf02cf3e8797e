#pragma once

// What the offscreen screenshot tests of the world scenes share: a new game played until its
// world scene runs, the offscreen driver in place of the null one, and pixels of its frame.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/run_game.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/video_driver.hpp"
#include "game/guide_prompt.hpp"

namespace game::screenshot {

struct Rgb {
    int r, g, b;
};

// A pixel of the picture, by its point from the top left.
inline Rgb At(const engine::PixelImage& frame, int x, int y) {
    const std::uint32_t p = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
    return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff),
            static_cast<int>(p & 0xff)};
}

inline int Brightness(Rgb c) {
    return c.r + c.g + c.b;
}

// `seconds` of play at 30 frames a second.
inline void Play(GameSession& session, double seconds) {
    for (int k = 0; k < seconds * 30; ++k)
        session.StepFrame(1.0 / 30);
}

// A tap at a point of the 750 x 1334 screen from the top left: pressed in one frame of 1/30 s,
// released in the next.
inline void Click(GameSession& session, int x, int y) {
    using Kind = engine::InputEvent::Kind;
    const engine::Vector2 point{static_cast<float>(x), 1334.0f - static_cast<float>(y)};
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, point, 0));
    session.StepFrame(1.0 / 30);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, point, 0));
    session.StepFrame(1.0 / 30);
}

// Puts the offscreen driver in place of the running one and gives it, to draw the session's
// frames with.
inline engine::OffscreenDriver& InstallOffscreen() {
    auto driver = std::make_unique<engine::OffscreenDriver>();
    engine::OffscreenDriver& offscreen = *driver;
    engine::Video::Install(std::move(driver));
    return offscreen;
}

// Draws the frame, and keeps it when FUNERAL_SCREENSHOT_DIR names a folder, to look at.
inline void Keep(GameSession& session, engine::OffscreenDriver& offscreen, const char* name) {
    offscreen.Present(session.engine());
    if (const char* dir = std::getenv("FUNERAL_SCREENSHOT_DIR"))
        offscreen.WriteFrame(std::string(dir) + "/" + name);
}

// Draws the frame and leaves it in the temporary folder under `name`, to look at.
inline void Shot(GameSession& session, engine::OffscreenDriver& offscreen,
                 const std::string& name) {
    offscreen.Present(session.engine());
    const std::filesystem::path picture = std::filesystem::temp_directory_path() / name;
    EXPECT_TRUE(offscreen.WriteFrame(picture)) << "left for a look at " << picture;
}

// A new game in `world`, started on 2026-03-01 in a data folder of its own named after `name`,
// played until the world scene runs (at most 30 s); the folder goes with it.
class WorldStart {
  public:
    // `guided`: a person follows the newbie guide, as in the window (headless runs skip it).
    WorldStart(int world, const std::string& name, bool developer = false, bool guided = false)
        : data_(std::filesystem::temp_directory_path() /
                ("funeral-idle-" + name + "-" + std::to_string(getpid()) + "-" +
                 std::to_string(world))) {
        std::filesystem::remove_all(data_);
        RunOptions options;
        options.dataDir = data_;
        options.world = world;
        options.developer = developer;
        options.startTimeMs = 1'772'355'600'000;  // 2026-03-01
        session_ = GameSession::Open(options, error_);
        GuidePrompt::playerFollows = guided;
        for (int k = 0; session_ && k < 30 * 30 && !Playing(); ++k)
            session_->StepFrame(1.0 / 30);
    }
    ~WorldStart() {
        if (session_) session_->Finish();
        session_.reset();
        std::filesystem::remove_all(data_);
    }
    static bool Playing() {
        const GameManager* game = engine::FindObjectOfType<GameManager>();
        return game && game->gp == GamePhase::Play;
    }
    GameSession* session() { return session_.get(); }
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path data_;
    std::string error_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace game::screenshot
