/*
 * Adds the depth bit to the camera on the same object at start; an object without a camera is left
 * alone.
 */
#include "framework/scene_display/depth_camera.hpp"

#include "engine/camera.hpp"
#include "engine/scene_loader.hpp"

void DepthCamera::Start() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->depthTextureMode |= engine::DepthTextureMode::Depth;
}

void DepthCamera::RegisterType() {
    engine::ComponentRegistry::Register<DepthCamera>("DepthCamera");
}
