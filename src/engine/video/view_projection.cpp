/*
 * Turns world points into raster pixels in two steps, ToView and then ToRaster, and tells early
 * whether a box can be skipped. The constructor reads all it needs from the camera, so a camera
 * that moves afterwards needs a new object. Between the two steps the caller cuts shapes to the
 * near and far planes, because the perspective step divides by the distance.
 */
#include "engine/video/view_projection.hpp"

#include <cmath>

#include "engine/game_object.hpp"

namespace engine {

ViewProjection::ViewProjection(const Camera& camera, int rasterWidth, int rasterHeight)
    : position_(camera.transform().position()),
      toView_(camera.transform().rotation().Inverse()),
      orthographic_(camera.orthographic),
      near_(camera.nearClipPlane),
      far_(camera.farClipPlane),
      rasterHeight_(rasterHeight) {
    const Rect r = camera.pixelRect();
    rectX_ = r.x;
    rectY_ = r.y;
    rectWidth_ = r.width;
    rectHeight_ = r.height;
    const float aspect = camera.aspect();
    // Half the view's height: in world units for an orthographic camera, per unit of distance for
    // a perspective one (a 60 degree field gives about 0.577).
    halfHeight_ = orthographic_ ? camera.orthographicSize
                                : std::tan(camera.fieldOfView * 0.5f * mathf::kDeg2Rad);
    halfWidth_ = halfHeight_ * aspect;
    clipX0 = static_cast<int>(std::floor(r.x));
    clipX1 = static_cast<int>(std::ceil(r.x + r.width));
    // The camera's rect counts y from the bottom and the raster from the top, so the rect's upper
    // edge gives the first row: on 100 rows, y 50 with height 50 gives rows 0 to 50.
    clipY0 = static_cast<int>(std::floor(static_cast<float>(rasterHeight) - (r.y + r.height)));
    clipY1 = static_cast<int>(std::ceil(static_cast<float>(rasterHeight) - r.y));
    (void)rasterWidth;
}

Vector3 ViewProjection::ToView(Vector3 world) const {
    return toView_ * (world - position_);
}

RasterVertex ViewProjection::ToRaster(Vector3 v) const {
    // Orthographic depth is the distance itself; a perspective one is -1/distance, which is
    // affine over the screen like the distance is in an orthographic view.
    const float scale = orthographic_ ? 1.0f : 1.0f / v.z;
    const float nx = v.x * scale / halfWidth_, ny = v.y * scale / halfHeight_;
    const float screenY = rectY_ + (0.5f + 0.5f * ny) * rectHeight_;
    // Larger depth means farther in both cases: perspective distances 1 and 10 give -1 and -0.1.
    return {rectX_ + (0.5f + 0.5f * nx) * rectWidth_, static_cast<float>(rasterHeight_) - screenY,
            orthographic_ ? v.z : -scale};
}

bool ViewProjection::OutsideView(const Vector3 (&corners)[8]) const {
    // Outside when every corner lies beyond the same side of the view's volume.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (const Vector3& c : corners) {
        const float reach = orthographic_ ? 1.0f : c.z;
        outside[0] += c.z < near_;
        outside[1] += c.z > far_;
        outside[2] += c.x < -halfWidth_ * reach;
        outside[3] += c.x > halfWidth_ * reach;
        outside[4] += c.y < -halfHeight_ * reach;
        outside[5] += c.y > halfHeight_ * reach;
    }
    // The test errs towards drawing: a box that misses the view across a corner, with no single
    // side excluding all eight points, still counts as visible.
    for (int count : outside)
        if (count == 8) return true;
    return false;
}

}  // namespace engine
