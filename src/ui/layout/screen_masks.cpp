/*
 * Sizes backdrops from the screen's pixel size, read once in Start, so a later change of
 * resolution leaves them as they are.
 */
#include "ui/layout/screen_masks.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}
}  // namespace

void MaskWH::RegisterType() {
    engine::ComponentRegistry::Register<MaskWH>("MaskWH");
}

void MaskWH::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->set_sizeDelta(ScreenSize());
}

void MaskCover::RegisterType() {
    engine::ComponentRegistry::Register<MaskCover>("MaskCover");
}

void MaskCover::Start() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    // At a coverRate of 1.1 a 1000 x 2000 screen gives 1100 x 2200, an even overhang if the image
    // is centred.
    image->rectTransform().set_sizeDelta(ScreenSize() * coverRate);
}
