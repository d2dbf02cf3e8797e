#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/math.hpp"
#include "engine/ray.hpp"

namespace engine {

class Camera;

// What a camera renders besides colour, as flags.
namespace DepthTextureMode {
constexpr int None = 0;
constexpr int Depth = 1;
constexpr int DepthNormals = 2;
}  // namespace DepthTextureMode

// The cameras that are enabled, in the order they were enabled.
struct CameraRegistry final : EngineSubsystem {
    explicit CameraRegistry(Engine&) {}
    std::vector<Ref<Camera>> cameras;
};

// A view of the scene from its object's transform, looking along the transform's forward axis.
// Screen points are in pixels of the screen (Screen), origin at the bottom left; their z is the
// distance in front of the camera. Viewport points are the same in 0..1 over the camera's rect.
class Camera : public Cloneable<Camera> {
  public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Rect rect{0, 0, 1, 1};  // the part of the screen drawn into, in 0..1
    int depthTextureMode = DepthTextureMode::None;

    template <class V>
    void Fields(V& v) {
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("depth", depth);
    }

    // The first enabled camera whose object is tagged "MainCamera", or nullptr.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // A ray from the near plane through the point, into the scene.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // True when the point lies in front of the camera and inside its rect.
    bool IsVisible(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float HalfHeightAt(float distance) const;
};

}  // namespace engine
