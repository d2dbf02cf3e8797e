/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain the list in the engine's CameraRegistry, which main and
 * allCameras read. Conversions meet in viewport space: the screen versions add only the pixelRect
 * step, and rays and visibility build on the same functions. HalfHeightAt is the one place where
 * perspective and orthographic sizes differ.
 */
#include "engine/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/screen.hpp"

namespace engine {
namespace {
CameraRegistry& Registry() {
    return Engine::Current().Subsystem<CameraRegistry>();
}
}  // namespace

Camera* Camera::main() {
    // The list is in enabling order, so among several tagged cameras the one enabled earliest
    // wins.
    for (const Ref<Camera>& c : Registry().cameras)
        if (c && c->gameObject().CompareTag("MainCamera")) return c.get();
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : Registry().cameras)
        if (c) out.push_back(c.get());
    return out;
}

void Camera::OnEnable() {
    Registry().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    // Empty references are dropped along with this camera, so the list does not collect them.
    std::erase_if(Registry().cameras, [this](const Ref<Camera>& c) { return !c || c == this; });
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A rect of {0.5, 0, 0.5, 1} on a 1920x1080 screen gives {960, 0, 960, 1080}.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // With a field of view of 60 at distance 10 this is 10 * tan(30°), about 5.77.
    return distance * std::tan(fieldOfView * 0.5f * mathf::kDeg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    // Uses position and rotation only, so the object's scale does not affect the view.
    Vector3 local = t.rotation().Inverse() * (world - t.position());
    float depthForScale = local.z;
    if (!orthographic && std::fabs(depthForScale) < 1e-6f) depthForScale = 1e-6f;
    const float halfH = HalfHeightAt(depthForScale);
    const float halfW = halfH * aspect();
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // In perspective a z of 0 gives a zero half height, so every viewport point maps to the
    // camera's position.
    const float halfH = HalfHeightAt(viewport.z);
    const float halfW = halfH * aspect();
    Vector3 local((viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, viewport.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // A rect without width or height yields 0 on that axis instead of a division by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0,
            s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform().forward());
    // Perspective rays fan out from the camera's position, so nearClipPlane must not be 0 or the
    // direction vanishes; orthographic rays all run parallel to forward.
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::IsVisible(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    // Testing z first matters: behind a perspective camera the half sizes turn negative, and a
    // mirrored x and y could still fall within 0..1.
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace engine
