#include "ui/item_box/button_click_change_image.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "framework/game_util.hpp"

void ButtonClickChangeImage::RegisterType() {
    engine::ComponentRegistry::Register<ButtonClickChangeImage>("ButtonClickChangeImage");
}

void ButtonClickChangeImage::Awake() {
    image = GetComponent<engine::Image>();
}

void ButtonClickChangeImage::Show(const engine::Sprite& sprite) {
    if (engine::Image* picture = image.get()) picture->sprite = sprite.name;
}

void ButtonClickChangeImage::ButtonDown() {
    Show(clickImageSprite);
}

void ButtonClickChangeImage::ButtonUp() {
    Show(initialImageSprite);
}

void ButtonClickChangeImage::ButtonClick() {
    const engine::Image* picture = image.get();
    if (!picture) return;
    Show(picture->sprite == initialImageSprite.name ? clickImageSprite : initialImageSprite);
}

void ButtonClickChangeImage::InvokeSetGameObjectChildOrderToFrist() {
    if (image) GameUtil::SetGameObjectChildOrder(transform(), 1);
}

void ButtonClickChangeImage::InvokeSetGameObjectChildOrderToLast() {
    const engine::Transform* parent = transform().parent();
    if (image && parent) GameUtil::SetGameObjectChildOrder(transform(), parent->childCount() - 1);
}
