#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/material.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"

// A fill bar that slides to a new fill with a spark riding its edge, and flashes: the float
// "_Flow1Intensity" of its material goes to 1 for a moment.
class ProgressAnimation : public engine::Cloneable<ProgressAnimation> {
  public:
    static constexpr const char* kFlashProperty = "_Flow1Intensity";

    engine::Ref<engine::Transform> progressLeftPoint;   // the spark at fill 0
    engine::Ref<engine::Transform> progressRightPoint;  // the spark at fill 1
    engine::Ref<engine::GameObject> progressFx;         // the spark
    engine::Material uiFlow;                            // the fill's material, with the flash
    engine::Ref<engine::Image> progressImg;             // the fill, taken from this object

    template <class V>
    void Fields(V& v) {
        v("progressLeftPoint", progressLeftPoint);
        v("progressRightPoint", progressRightPoint);
        v("progressFx", progressFx);
        v("uiFlow", uiFlow);
    }
    static void RegisterType();

    // Takes the fill image of this object; logs when there is none.
    void Awake() override;

    // Slides the fill to `endValue` over `duration` seconds and flashes once, in place of what
    // ran; on an inactive object the fill takes the value at once. Nothing without an image.
    void ShowAnimation(float endValue, float duration);
    void ShakeFlow();
    // Stops the slide and the flash where they are.
    void StopAnimation() { StopAllCoroutines(); }
    void HideFx();

  private:
    engine::Routine Fill(float endValue, float duration);
    engine::Routine Flash();
    void PlaceFx(float fill);
};
