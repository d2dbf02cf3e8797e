#pragma once

#include <vector>

#include "engine/camera.hpp"
#include "engine/video/depth_raster.hpp"
#include "engine/video/look_colors.hpp"
#include "engine/video/view_projection.hpp"

namespace engine {

class Renderer;
class ParticleSystem;
struct DebugLine;

// Draws what a camera sees of the engine's world into a raster: every enabled renderer's shape
// flat-shaded by face in its material's colour, nearer faces over farther ones, then the live
// particles of every particle system and the frame's debug lines. Objects that are switched off,
// or wholly outside the view, cost next to nothing.
class WorldPass {
  public:
    explicit WorldPass(MaterialPalette palette) : palette_(std::move(palette)) {}

    void Draw(const Camera& camera, DepthRaster& raster);

    // What shows where no object is, as 0xAARRGGBB.
    static constexpr std::uint32_t kBackground = 0xff34403aU;

  private:
    struct SeeThrough {
        RasterVertex a, b, c;
        Color color;
        float depth;
    };
    void DrawRenderer(const Renderer& renderer, const ViewProjection& view, DepthRaster& raster);
    void DrawParticles(const ParticleSystem& system, const ViewProjection& view,
                       DepthRaster& raster);
    void DrawDebugLine(const DebugLine& line, const ViewProjection& view, DepthRaster& raster);
    // One triangle in view space, cut to the near and far planes.
    void DrawViewTriangle(const Vector3 (&corners)[3], Color color, const ViewProjection& view,
                          DepthRaster& raster);

    MaterialPalette palette_;
    std::vector<Vector3> worldPoints_, viewPoints_;  // of the shape being drawn
    std::vector<SeeThrough> seeThrough_;             // drawn last, farthest first
};

}  // namespace engine
