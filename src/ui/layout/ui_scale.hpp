#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/canvas_scaler.hpp"

// Scales a canvas for the 750 x 1334 reference screen: by the smaller of the screen's width and
// height ratios, so the whole reference area fits, or by the larger with `IsMax`, so it covers the
// screen. Worked out again when the screen's width changes.
class UIScale : public engine::Cloneable<UIScale> {
  public:
    static constexpr float kReferenceWidth = 750;
    static constexpr float kReferenceHeight = 1334;

    engine::Ref<engine::CanvasScaler> canvasScaler;  // the one on this object when not set
    int NowOrientWidth = 0;                          // the screen width last scaled for
    bool IsMax = false;

    template <class V>
    void Fields(V& v) {
        v("canvasScaler", canvasScaler);
        v("IsMax", IsMax);
    }
    static void RegisterType();

    void Awake() override;
    void Update() override;

  private:
    void Rescale();
};
