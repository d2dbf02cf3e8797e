#pragma once

#include "engine/component.hpp"
#include "engine/content_values.hpp"

namespace engine {

enum class ScaleMode {
    ConstantPixelSize,  // scaleFactor as set
    ScaleWithScreenSize
};

enum class ScreenMatchMode {
    MatchWidthOrHeight,  // between the width ratio (0) and the height ratio (1), logarithmically
    Expand,              // the smaller ratio: the reference area fits inside the screen
    Shrink               // the larger ratio: the reference area covers the screen
};

// Sets the scale factor of the canvas on its object.
class CanvasScaler : public Cloneable<CanvasScaler> {
  public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    template <class V>
    void Fields(V& v) {
        v("uiScaleMode", uiScaleMode);
        v("scaleFactor", scaleFactor);
        v("referenceResolution", referenceResolution);
        v("screenMatchMode", screenMatchMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }

    float ComputeScaleFactor() const;
};

}  // namespace engine
