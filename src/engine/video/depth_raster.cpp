/*
 * Rasterizes triangles into a 32-bit colour buffer with a depth buffer beside it. FillTriangle and
 * BlendTriangle share Scan, which finds the covered pixels inside the clip and calls back with
 * each pixel's index and depth. Blending tests depth without storing it, so opaque triangles must
 * be drawn first and blended ones from back to front. Resize has to come before drawing, as it
 * sizes both buffers.
 */
#include "engine/video/depth_raster.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The first row or column whose centre lies at or past `edge`, for edges anywhere on or off the
// raster.
int FirstCentreAt(float edge) {
    // Edge 2.5 gives 2, whose centre is 2.5, and 2.6 gives 3. Using the same rule for both ends of
    // a span means triangles that share an edge do not both draw a pixel on it.
    return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, -1e7f, 1e7f)));
}

bool Finite(const RasterVertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.depth);
}

}  // namespace

void DepthRaster::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    own_.assign(count, 0);
    target_ = own_.data();
    // Infinity lets the first finite depth at a pixel pass the test.
    depth_.assign(count, std::numeric_limits<float>::infinity());
    SetClip(0, 0, width_, height_);
}

void DepthRaster::SetClip(int x0, int y0, int x1, int y1) {
    clipX0_ = std::clamp(x0, 0, width_);
    // Clamped from the lower bound up, so reversed bounds give an empty clip.
    clipX1_ = std::clamp(x1, clipX0_, width_);
    clipY0_ = std::clamp(y0, 0, height_);
    clipY1_ = std::clamp(y1, clipY0_, height_);
}

void DepthRaster::Clear(std::uint32_t argb) {
    std::fill(target_, target_ + depth_.size(), argb);
    std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity());
    SetClip(0, 0, width_, height_);
}

void DepthRaster::FillTriangle(RasterVertex a, RasterVertex b, RasterVertex c, std::uint32_t argb) {
    Scan(a, b, c, [&](std::size_t i, float depth) {
        // Strictly nearer wins, so at equal depth the triangle drawn first stays.
        if (depth < depth_[i]) {
            depth_[i] = depth;
            target_[i] = argb;
        }
    });
}

void DepthRaster::BlendTriangle(RasterVertex a, RasterVertex b, RasterVertex c, Color color) {
    const float alpha = mathf::Clamp01(color.a);
    const float r = mathf::Clamp01(color.r) * 255 * alpha,
                g = mathf::Clamp01(color.g) * 255 * alpha,
                bl = mathf::Clamp01(color.b) * 255 * alpha, keep = 1 - alpha;
    Scan(a, b, c, [&](std::size_t i, float depth) {
        if (depth >= depth_[i]) return;
        const std::uint32_t p = target_[i];
        const auto mix = [&](int shift, float add) {
            // Half-transparent full red over black gives 127.5 + 0.5, cut to 128. The two weights
            // add up to 1, so a channel cannot pass 255 and spill into its neighbour.
            return static_cast<std::uint32_t>(static_cast<float>((p >> shift) & 0xffu) * keep +
                                              add + 0.5f)
                   << shift;
        };
        target_[i] = 0xff000000u | mix(16, r) | mix(8, g) | mix(0, bl);
    });
}

template <class Write>
void DepthRaster::Scan(RasterVertex a, RasterVertex b, RasterVertex c, Write&& write) {
    if (!Finite(a) || !Finite(b) || !Finite(c)) return;
    // The depth over the screen: depth = d0 + dzdx (x - a.x) + dzdy (y - a.y).
    const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
    const float area = e1x * e2y - e2x * e1y;
    // Must come before the divisions by area, and the negated test also rejects NaN.
    if (!(std::fabs(area) > 1e-12f)) return;  // edge-on
    const float dzdx = ((b.depth - a.depth) * e2y - (c.depth - a.depth) * e1y) / area;
    const float dzdy = ((c.depth - a.depth) * e1x - (b.depth - a.depth) * e2x) / area;

    // Rows whose centres lie within the triangle, clipped to the raster.
    if (a.y > b.y) std::swap(a, b);
    // Sorting by y after the slopes are known is fine: the depth plane passes through all three
    // vertices, so any of them can serve as a.
    if (a.y > c.y) std::swap(a, c);
    if (b.y > c.y) std::swap(b, c);
    const int rowBegin = std::max(clipY0_, FirstCentreAt(a.y));
    const int rowEnd = std::min(clipY1_, FirstCentreAt(c.y));
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        // Where the long edge a-c and the short edge in play cross the row's centre line.
        const float longX = a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y);
        float shortX;
        // The short side is a-b above b and b-c from b down. In the first case b.y > a.y holds, so
        // the division is defined.
        if (y < b.y)
            shortX = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        else
            shortX = c.y > b.y ? b.x + (c.x - b.x) * (y - b.y) / (c.y - b.y) : c.x;
        const float left = std::min(longX, shortX), right = std::max(longX, shortX);
        const int colBegin = std::max(clipX0_, FirstCentreAt(left));
        const int colEnd = std::min(clipX1_, FirstCentreAt(right));
        if (colBegin >= colEnd) continue;
        const std::size_t base = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
        // Evaluated once at the first pixel's centre, then stepped by dzdx for each column.
        float depth =
            a.depth + dzdx * (static_cast<float>(colBegin) + 0.5f - a.x) + dzdy * (y - a.y);
        for (int col = colBegin; col < colEnd; ++col, depth += dzdx)
            write(base + static_cast<std::size_t>(col), depth);
    }
}

}  // namespace engine
