#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"

// Makes its buttons a radio group of looks: the clicked one shows pressed, the others normal.
class ButtonSwitch : public engine::Cloneable<ButtonSwitch> {
  public:
    std::vector<engine::Ref<engine::Button>> buttons;  // an empty entry ends the group

    template <class V>
    void Fields(V& v) {
        v("buttons", buttons);
    }
    static void RegisterType();

    void Start() override;
    // Releases the looks under every other button of the group, then presses those under this one.
    void ClickButton(engine::Button& button);
};
