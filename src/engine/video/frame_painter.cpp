/*
 * Draws one frame in three layers onto the SDL renderer: the main camera's world, the canvases,
 * then the remaining active cameras. The two camera layers are rasterised on the CPU into a
 * DepthRaster and reach the renderer through a streaming texture, while the canvases draw on the
 * renderer directly. Rasters and textures are kept between frames and remade when the screen size
 * changes. A texture that could not be made costs its own layer only and is tried again on the
 * next frame that needs it.
 */
#include "engine/video/frame_painter.hpp"

#include <algorithm>
#include <vector>

#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"

namespace engine {

// canvases_ is built with textures_, so textures_ must stay declared before it in the class:
// members are initialised in declaration order.
FramePainter::FramePainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      world_(MaterialPalette::Load()),
      textures_(renderer),
      canvases_(renderer, textures_) {}

// The renderer is the caller's and must still be alive here, since destroying a renderer also
// frees its textures.
FramePainter::~FramePainter() {
    if (worldTexture_) SDL_DestroyTexture(worldTexture_);
    if (overlayTexture_) SDL_DestroyTexture(overlayTexture_);
}

void FramePainter::Paint() {
    const int width = Screen::width(), height = Screen::height();
    if (raster_.width() != width || raster_.height() != height || !worldTexture_) {
        raster_.Resize(width, height);
        if (worldTexture_) SDL_DestroyTexture(worldTexture_);
        worldTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!worldTexture_)
            LogError(std::string("FramePainter: no texture for the world: ") + SDL_GetError());
    }
    // The world is drawn straight into the texture's memory where the renderer lends it packed,
    // else into the raster's own picture and copied over.
    void* lent = nullptr;
    int pitch = 0;
    const bool direct =
        worldTexture_ && SDL_LockTexture(worldTexture_, nullptr, &lent, &pitch) == 0;
    // The raster assumes packed rows, while pitch counts bytes and may include padding: a width of
    // 100 needs a pitch of exactly 400.
    const bool packed = direct && pitch == width * 4;
    if (direct && !packed) SDL_UnlockTexture(worldTexture_);
    raster_.DrawInto(packed ? static_cast<std::uint32_t*>(lent) : nullptr);
    // Locked memory need not hold the last frame's pixels, so every one has to be written, even
    // with no main camera.
    raster_.Clear(WorldPass::kBackground);
    if (const Camera* camera = Camera::main()) world_.Draw(*camera, raster_);
    // The lent memory is valid only until the unlock, so the raster must let go of it first;
    // pixels() then also names its own picture for the copy below.
    raster_.DrawInto(nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (packed)
        SDL_UnlockTexture(worldTexture_);
    else if (worldTexture_)
        SDL_UpdateTexture(worldTexture_, nullptr, raster_.pixels(), width * 4);
    if (worldTexture_) SDL_RenderCopy(renderer_, worldTexture_, nullptr, nullptr);
    canvases_.Paint(height);
    PaintOverlayCameras(width, height);
}

void FramePainter::PaintOverlayCameras(int width, int height) {
    std::vector<Camera*> overlays;
    const Camera* main = Camera::main();
    for (Camera* camera : Camera::allCameras())
        if (camera != main && camera->gameObject().activeInHierarchy()) overlays.push_back(camera);
    if (overlays.empty()) return;
    // Lower depths are drawn first and so end up underneath; cameras of equal depth keep their
    // order in the list.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (overlayRaster_.width() != width || overlayRaster_.height() != height || !overlayTexture_) {
        overlayRaster_.Resize(width, height);
        if (overlayTexture_) SDL_DestroyTexture(overlayTexture_);
        overlayTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!overlayTexture_) {
            LogError(std::string("FramePainter: no texture for the overlay cameras: ") +
                     SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(overlayTexture_, SDL_BLENDMODE_BLEND);
    }
    // Each camera clears only the depth: what it sees lands over the picture, the rest stays.
    for (const Camera* camera : overlays) {
        // Zero means alpha 0, so pixels the camera leaves untouched let the picture below show
        // through, and nothing of the previous camera is copied twice.
        overlayRaster_.Clear(0);
        world_.Draw(*camera, overlayRaster_);
        SDL_UpdateTexture(overlayTexture_, nullptr, overlayRaster_.pixels(), width * 4);
        SDL_RenderCopy(renderer_, overlayTexture_, nullptr, nullptr);
    }
}

}  // namespace engine
