#pragma once

#include "engine/component.hpp"
#include "engine/content_values.hpp"

namespace engine {

// Sizes its object's rect to the object's own minimum or preferred size (from its layout group
// or its text) on each axis it fits.
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    template <class V>
    void Fields(V& v) {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }

    void Fit();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
