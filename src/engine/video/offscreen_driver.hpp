#pragma once

#include <filesystem>
#include <memory>

#include "engine/video/png_file.hpp"
#include "engine/video/video_driver.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class FramePainter;

// Draws each frame it is shown into a picture in memory, at the screen's size, with the software
// renderer: no display is needed. It reads no device.
class OffscreenDriver final : public SettableSafeArea {
  public:
    OffscreenDriver();
    ~OffscreenDriver() override;

    bool drawsPixels() const override { return true; }
    bool PumpEvents(Engine&) override { return true; }
    void Present(Engine& engine) override;

    // The last frame drawn (empty before the first), read out of the drawing surface.
    PixelImage frame() const;
    bool WriteFrame(const std::filesystem::path& file) const { return WritePng(file, frame()); }

  private:
    void Release();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> painter_;
    bool drawn_ = false;
};

}  // namespace engine
