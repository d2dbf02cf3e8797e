/*
 * Paints frames through a FramePainter into an SDL surface in memory and copies them out on
 * request. Surface, renderer and painter are made together by the first Present and again whenever
 * the screen size changes, and Release takes them down together. The drawn_ flag is set only after
 * a finished frame, so frame() returns an empty picture until then.
 */
#include "engine/video/offscreen_driver.hpp"

#include <SDL.h>

#include <cstring>

#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "engine/video/frame_painter.hpp"

namespace engine {

// Defined here, like the destructor, because the unique_ptr member needs the complete FramePainter
// type.
OffscreenDriver::OffscreenDriver() = default;

OffscreenDriver::~OffscreenDriver() {
    Release();
}

// Works from any half-built state and may be called repeatedly. The order matters: the painter
// uses the renderer, and the renderer draws into the surface.
void OffscreenDriver::Release() {
    drawn_ = false;
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void OffscreenDriver::Present(Engine&) {
    const int width = Screen::width(), height = Screen::height();
    if (!surface_ || surface_->w != width || surface_->h != height) {
        Release();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            LogError(std::string("OffscreenDriver: no software renderer: ") + SDL_GetError());
            Release();
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        painter_ = std::make_unique<FramePainter>(renderer_);
    }
    painter_->Paint();
    // SDL may queue drawing commands; presenting carries them out, so the surface holds the whole
    // frame before frame() reads it.
    SDL_RenderPresent(renderer_);
    drawn_ = true;
}

PixelImage OffscreenDriver::frame() const {
    PixelImage frame;
    if (!drawn_ || !surface_) return frame;
    const int width = surface_->w, height = surface_->h;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_LockSurface(surface_);
    // Rows are copied one by one because the surface's pitch may exceed width * 4, while the
    // picture is packed.
    for (int row = 0; row < height; ++row)
        std::memcpy(&frame.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)],
                    static_cast<const char*>(surface_->pixels) + row * surface_->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(surface_);
    return frame;
}

}  // namespace engine
