#include "ui/item_box/button_switch.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "ui/item_box/button_click_change_image.hpp"

void ButtonSwitch::RegisterType() {
    engine::ComponentRegistry::Register<ButtonSwitch>("ButtonSwitch");
}

void ButtonSwitch::Start() {
    engine::Ref<ButtonSwitch> self(this);
    for (const engine::Ref<engine::Button>& entry : buttons) {
        engine::Button* button = entry.get();
        if (!button) continue;
        button->onClick.AddListener([self, entry] {
            ButtonSwitch* group = self.get();
            if (group && entry) group->ClickButton(*entry);
        });
    }
}

void ButtonSwitch::ClickButton(engine::Button& button) {
    for (const engine::Ref<engine::Button>& entry : buttons) {
        engine::Button* other = entry.get();
        if (!other) break;
        if (other == &button) continue;
        for (ButtonClickChangeImage* look :
             other->gameObject().GetComponentsInChildren<ButtonClickChangeImage>())
            look->ButtonUp();
    }
    for (ButtonClickChangeImage* look :
         button.gameObject().GetComponentsInChildren<ButtonClickChangeImage>())
        look->ButtonDown();
}
