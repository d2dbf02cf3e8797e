#pragma once

#include "engine/component.hpp"
#include "engine/ui/selectable.hpp"
#include "game/demo_spinner.hpp"

namespace game {

// A panel whose button speeds up a spinner and fades the panel; the sample scene of the headless
// run uses it until the game's own panels exist.
class DemoPanel : public engine::Cloneable<DemoPanel> {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<DemoSpinner> spinner;

    template <class V>
    void Fields(V& v) {
        v("button", button);
        v("spinner", spinner);
    }

    void Start() override;
    int clicks() const { return clicks_; }

    static void RegisterType();

  private:
    void OnClick();
    int clicks_ = 0;
};

}  // namespace game
