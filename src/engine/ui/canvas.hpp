#pragma once

#include "engine/camera.hpp"
#include "engine/component.hpp"
#include "engine/content_values.hpp"

namespace engine {

class CanvasScaler;
class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay,  // over everything, in screen pixels
    WorldSpace           // a rect in the scene, seen through a camera
};

// The root of a tree of UI rects. In screen space the canvas covers the screen: its rect is the
// screen size divided by the scale factor, and one of its units is scaleFactor pixels. Canvases
// are hit-tested in order of sortingOrder (higher first), screen space above world space; a
// canvas inside another canvas is part of that canvas.
class Canvas : public Cloneable<Canvas> {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // The camera of a world-space canvas; the main camera when none is set.
    Ref<Camera> worldCamera;

    template <class V>
    void Fields(V& v) {
        v("renderMode", renderMode);
        v("sortingOrder", sortingOrder);
        v("worldCamera", worldCamera);
    }

    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float value);
    bool isRootCanvas() const;
    // The camera that sees the canvas: none in screen space.
    Camera* eventCamera() const;
    // Fits a screen-space root canvas to the screen and the scale factor; runs at the start of
    // every frame.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The component of class T on this canvas's object, as GetComponent finds it, kept in `kept`
    // between frames; a copied canvas finds its own.
    // None is looked for again while the components' life count stays at `noneAt`.
    template <class T>
    T* OwnComponent(Ref<T>& kept, std::uint64_t& noneAt);

    float scaleFactor_ = 1;
    Ref<CanvasScaler> scaler_;
    Ref<RectTransform> rect_;
    std::uint64_t noScalerAt_ = ~std::uint64_t{0};
    std::uint64_t noRectAt_ = ~std::uint64_t{0};
};

}  // namespace engine
