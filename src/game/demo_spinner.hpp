#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace game {

// Turns its object about the vertical axis and counts the turns it made; the sample scene of the
// headless run uses it until the game's own scenes exist.
class DemoSpinner : public engine::Cloneable<DemoSpinner> {
  public:
    float degreesPerSecond = 90.0f;

    template <class V>
    void Fields(V& v) {
        v("degreesPerSecond", degreesPerSecond);
    }

    void FixedUpdate() override;
    double turns() const { return turns_; }

    static void RegisterType();

  private:
    double turns_ = 0;
};

}  // namespace game
