#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"

// A press bounce for its button: a click shrinks the object to 0.9 and back, once at a time.
class BtnAni : public engine::Cloneable<BtnAni> {
  public:
    engine::Ref<engine::Button> BTN;
    bool isOnBtn = false;  // a bounce runs
    static constexpr float time = 0.08f;

    void Start() override;
    void OnDestroy() override;

    // For press and release events bound in the content.
    void Amplify();
    void Reduce();

    static void RegisterType();

  private:
    void OnClick();

    int clickListener_ = -1;  // its own entry in the button's click listeners
};
