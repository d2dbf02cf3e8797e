#pragma once

#include <SDL.h>

#include "engine/video/canvas_painter.hpp"
#include "engine/video/depth_raster.hpp"
#include "engine/video/texture_cache.hpp"
#include "engine/video/world_pass.hpp"

namespace engine {

// The one drawing path of the drivers that draw: a frame of the current engine at the screen's
// size onto an SDL renderer (a window's, or a software one on a surface). The main camera's view
// of the world is rasterised with depth, then the canvases are drawn over it, then what every
// other active camera sees, in order of depth, over all of it (a stage shown over the UI).
class FramePainter {
  public:
    explicit FramePainter(SDL_Renderer* renderer);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    void Paint();

  private:
    void PaintOverlayCameras(int width, int height);

    SDL_Renderer* renderer_;
    DepthRaster raster_;
    WorldPass world_;
    TextureCache textures_;
    CanvasPainter canvases_;
    SDL_Texture* worldTexture_ = nullptr;
    DepthRaster overlayRaster_;
    SDL_Texture* overlayTexture_ = nullptr;
};

}  // namespace engine
