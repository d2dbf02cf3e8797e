#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The HUD button of the market variant without purchases: the next manager that watched ads
// unlock, with its picture and how many ads of how many have been watched. Its click opens the
// shop on the managers; once every manager is unlocked the button hides.
class T3AdManagerShopBtn : public engine::Cloneable<T3AdManagerShopBtn> {
  public:
    std::vector<std::string> ManagerSprites;  // one picture per manager, in the shop list's order
    engine::Ref<engine::Image> Manager;
    engine::Ref<engine::Image> Slider;
    engine::Ref<engine::Text> Number1;  // the ads watched
    engine::Ref<engine::Text> Number2;  // the ads needed

    template <class V>
    void Fields(V& v) {
        v("ManagerSprites", ManagerSprites);
        v("Manager", Manager);
        v("Slider", Slider);
        v("Number1", Number1);
        v("Number2", Number2);
    }
    static void RegisterType();

    void Awake() override;
    // Shows the first manager of the shop's list not yet unlocked; nothing while there is no
    // shop or it has not made its list.
    void UpdateWindow();
};
