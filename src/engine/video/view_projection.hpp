#pragma once

#include "engine/camera.hpp"
#include "engine/video/depth_raster.hpp"

namespace engine {

// How a camera maps its view onto a raster of the screen's size: view space (x right, y up, z
// ahead of the camera) to raster pixels (y down), as Camera::WorldToScreenPoint does.
class ViewProjection {
  public:
    ViewProjection(const Camera& camera, int rasterWidth, int rasterHeight);

    Vector3 ToView(Vector3 world) const;
    // A point in view space that lies between the near and far planes.
    RasterVertex ToRaster(Vector3 view) const;
    // Whether nothing of a box with these view-space corners can be seen.
    bool OutsideView(const Vector3 (&corners)[8]) const;

    bool orthographic() const { return orthographic_; }
    float nearPlane() const { return near_; }
    float farPlane() const { return far_; }
    // The camera's part of the raster, in pixels from the top left.
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;

  private:
    Vector3 position_;
    Quaternion toView_;
    bool orthographic_;
    float halfWidth_, halfHeight_;  // at distance 1 for a perspective camera
    float near_, far_;
    float rectX_, rectY_, rectWidth_, rectHeight_;
    int rasterHeight_;
};

}  // namespace engine
