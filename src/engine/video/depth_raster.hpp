#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.hpp"

namespace engine {

// A corner of a triangle on the raster: x and y in pixels from the top left (y down), and a depth
// key that is affine over the screen and smaller for what is nearer.
struct RasterVertex {
    float x = 0, y = 0, depth = 0;
};

// A picture of 0xAARRGGBB pixels, top row first, with a depth per pixel: flat triangles fill the
// pixels whose centres they cover where they are nearer than what is there.
class DepthRaster {
  public:
    void Resize(int width, int height);
    // Draws into `pixels` (width x height words, rows packed) from now on, or into the raster's
    // own picture again for nullptr. The pixels must outlive the drawing.
    void DrawInto(std::uint32_t* pixels) { target_ = pixels ? pixels : own_.data(); }
    // Every pixel to `argb`, every depth to the farthest, and no clip.
    void Clear(std::uint32_t argb);
    // Limits what the triangles fill to columns x0..x1-1 and rows y0..y1-1 (kept on the raster).
    void SetClip(int x0, int y0, int x1, int y1);
    // An opaque triangle: it writes its colour and its depth.
    void FillTriangle(RasterVertex a, RasterVertex b, RasterVertex c, std::uint32_t argb);
    // A see-through one: it blends `color` (0..1, alpha its coverage) over what is farther and
    // leaves the depth as it is.
    void BlendTriangle(RasterVertex a, RasterVertex b, RasterVertex c, Color color);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint32_t* pixels() const { return target_; }

  private:
    template <class Write>
    void Scan(RasterVertex a, RasterVertex b, RasterVertex c, Write&& write);

    int width_ = 0, height_ = 0;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::vector<std::uint32_t> own_;
    std::uint32_t* target_ = nullptr;  // what the triangles fill: own_ or the caller's pixels
    std::vector<float> depth_;
};

}  // namespace engine
