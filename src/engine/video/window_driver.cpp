/*
 * Runs the engine in an SDL window. Open does the SDL setup that can fail and hands the finished
 * window and renderer to the constructor, so a driver that exists is ready to use. PumpEvents then
 * empties SDL's queue into the input system, and Present clears, paints and shows the frame. The
 * engine's screen size and the renderer's logical size have to agree, since painting and mouse
 * positions both use them; Resized changes the two together. The scale chosen in Open stays fixed
 * for the driver's life.
 */
#include "engine/video/window_driver.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "engine/video/frame_painter.hpp"
#include "engine/video/sdl_keys.hpp"

namespace engine {
namespace {

// Of the desktop, what a window may take: room for the title bar and a panel.
constexpr float kDesktopShare = 0.9f;

// Whether SDL found a display a player can see: with none it falls back to drivers that draw
// nowhere, which only count when asked for by name.
bool ShowsOnADisplay() {
    // The name is known only once the video subsystem is initialised, so Open asks after
    // SDL_InitSubSystem.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// The mouse's point on the screen (origin at the bottom left) from renderer coordinates.
Vector2 ScreenPoint(float x, float y) {
    // SDL already reports mouse positions in the renderer's logical size, so only y needs turning
    // over: on a screen 2000 high, y 100 becomes 1900.
    return {x, static_cast<float>(Screen::height()) - y};
}

}  // namespace

// Each failure after the subsystem has started shuts it down again before returning, so a failed
// call leaves nothing open.
std::unique_ptr<WindowDriver> WindowDriver::Open(const std::string& title, int width, int height,
                                                 std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display can be opened: ") + SDL_GetError();
        return nullptr;
    }
    if (!ShowsOnADisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display can be opened (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    // Stays 1 when the desktop's size can't be read, and never grows above it. A 1000x2000 screen
    // on a usable 1600x1000 gets min(1, 1.44, 0.45) = 0.45, so a 450x900 window.
    float scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min({1.0f, kDesktopShare * static_cast<float>(usable.w) / width,
                          kDesktopShare * static_cast<float>(usable.h) / height});
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        std::max(1, static_cast<int>(std::lround(width * scale))),
        std::max(1, static_cast<int>(std::lround(height * scale))), SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        // The message is copied before the cleanup, whose own SDL calls could replace it.
        error = std::string("no window can be opened: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the painter makes
    // its first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetLogicalSize(renderer, width, height);
    // The constructor is private, out of reach of std::make_unique. From here the driver owns the
    // window and the renderer.
    return std::unique_ptr<WindowDriver>(new WindowDriver(window, renderer, scale));
}

WindowDriver::WindowDriver(SDL_Window* window, SDL_Renderer* renderer, float scale)
    : window_(window),
      renderer_(renderer),
      scale_(scale),
      painter_(std::make_unique<FramePainter>(renderer)) {}

// Undoes Open in reverse: the renderer goes before the window it draws to, and the last call
// balances the one SDL_InitSubSystem.
WindowDriver::~WindowDriver() {
    painter_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDriver::Resized(int windowWidth, int windowHeight) {
    // Dividing by the fixed scale turns window pixels into screen pixels: at 0.45, a window of
    // 540x900 gives a screen of 1200x2000. The minimum of 1 keeps a collapsed window from giving
    // an empty screen.
    const int width = std::max(1, static_cast<int>(std::lround(windowWidth / scale_)));
    const int height = std::max(1, static_cast<int>(std::lround(windowHeight / scale_)));
    if (width == Screen::width() && height == Screen::height()) return;
    Screen::SetResolution(width, height);
    SDL_RenderSetLogicalSize(renderer_, width, height);
}

bool WindowDriver::PumpEvents(Engine&) {
    InputSystem& input = Input::System();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on, so events queued behind the quit still reach the input. Only
                // the call that reads the quit returns false; a later one starts from true again.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Resized(e.window.data1, e.window.data2);
                break;
            case SDL_MOUSEMOTION:
                input.Post(InputEvent::Mouse(
                    InputEvent::Kind::MouseMove,
                    ScreenPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Left is the finger; right and middle are the engine's buttons 1 and 2.
                const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT  ? 1
                                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
                // Leaves the switch, not the loop: other buttons are dropped and the next event is
                // read.
                if (button < 0) break;
                input.Post(InputEvent::Mouse(
                    e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                  : InputEvent::Kind::MouseUp,
                    ScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                    button));
                break;
            }
            case SDL_MOUSEWHEEL: {
                // With a flipped direction SDL reports the amounts reversed, so the sign is turned
                // back: a preciseY of 1.5 becomes -1.5.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                InputEvent wheel;
                wheel.kind = InputEvent::Kind::Wheel;
                // A wheel event carries its scroll amounts in the position field, not a point on
                // the screen.
                wheel.position = {flip * e.wheel.preciseX, flip * e.wheel.preciseY};
                input.Post(wheel);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The system repeats a held key; dropping the repeats leaves one press and one
                // release.
                if (e.key.repeat) break;
                if (const KeyCode key = KeyFromSdl(e.key.keysym.sym); key != KeyCode::None)
                    input.Post(InputEvent::Key(key, e.type == SDL_KEYDOWN));
                break;
            default:
                break;
        }
    }
    return open;
}

void WindowDriver::Present(Engine&) {
    // The clear ignores the logical size and covers the whole window, so any bars beside the
    // picture turn black too.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    painter_->Paint();
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
