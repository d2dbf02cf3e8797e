#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"

namespace engine {
class Graphic;
}

// The "+N" label that rises and fades in over the HUD's municipal button when burials are
// counted, then fades out and goes back to the pool "municipal_pool".
class MbuttonUp : public engine::Cloneable<MbuttonUp> {
  public:
    float oldy = kStartY;  // start height
    float Targety = 60;    // end height, set in content
    float xs = 0;          // the rise

    static constexpr float kStartY = -30;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("Targety", Targety);
    }
    static void RegisterType();

    // Places the label under its parent, shows "+" and the number, and starts the rise after
    // `delay` seconds.
    void Init(float number, float delay);
    // A label from the pool, if the pool gives one, showing `number`.
    static void ShowFromPool(float number, float delay);

  private:
    engine::Routine MoveDo(float delay);
    void SetAlpha(float alpha);
    std::vector<engine::Graphic*> Graphics() const;
};
