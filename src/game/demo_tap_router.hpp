#pragma once

#include "engine/component.hpp"

namespace game {

// Casts a ray from the main camera when the primary button is released away from the UI and
// gives the tapped object a bounce; the sample scene of the headless run uses it until the
// game's own input routing exists.
class DemoTapRouter : public engine::Cloneable<DemoTapRouter> {
  public:
    int layerMask = -1;
    float maxDistance = 500;

    template <class V>
    void Fields(V& v) {
        v("layerMask", layerMask);
        v("maxDistance", maxDistance);
    }

    void Update() override;
    int taps() const { return taps_; }

    static void RegisterType();

  private:
    int taps_ = 0;
};

}  // namespace game
