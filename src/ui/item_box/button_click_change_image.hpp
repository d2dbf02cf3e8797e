#pragma once

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/image.hpp"

// The normal and pressed looks of a button's image, for its press, release and click, and the
// button's place among its siblings. Without an image on its object it does nothing.
class ButtonClickChangeImage : public engine::Cloneable<ButtonClickChangeImage> {
  public:
    engine::Ref<engine::Image> image;
    engine::Sprite initialImageSprite;
    engine::Sprite clickImageSprite;

    template <class V>
    void Fields(V& v) {
        v("initialImageSprite", initialImageSprite);
        v("clickImageSprite", clickImageSprite);
    }
    static void RegisterType();

    void Awake() override;

    void ButtonDown();
    void ButtonUp();
    // Switches between the two looks.
    void ButtonClick();
    // Moves the object to the second place among its siblings.
    void InvokeSetGameObjectChildOrderToFrist();
    void InvokeSetGameObjectChildOrderToLast();

  private:
    void Show(const engine::Sprite& sprite);
};
