#pragma once

#include <memory>
#include <string>

#include "engine/video/video_driver.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class FramePainter;

// Plays in a desktop window: it shows each frame, scaled to the window, and feeds the engine's
// input. The left mouse button is the finger (press, drag, release), the wheel zooms as a pinch
// does, keys are keys and Escape is the platform's back key. A resized window resizes the screen at
// the same scale, so the canvases refit; closing the window ends the play.
class WindowDriver final : public VideoDriver {
  public:
    // Opens a window for a screen of that size, scaled down to fit the desktop; nothing, with the
    // reason in `error`, when no display can be opened. Needs no engine.
    static std::unique_ptr<WindowDriver> Open(const std::string& title, int width, int height,
                                              std::string& error);
    ~WindowDriver() override;

    bool drawsPixels() const override { return true; }
    bool PumpEvents(Engine& engine) override;
    void Present(Engine& engine) override;

    SDL_Window* window() const { return window_; }
    // Window pixels per screen pixel.
    float scale() const { return scale_; }

  private:
    WindowDriver(SDL_Window* window, SDL_Renderer* renderer, float scale);
    void Resized(int windowWidth, int windowHeight);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    float scale_;
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace engine
