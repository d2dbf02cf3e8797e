/*
 * Reads the safe area once and turns the reserved height into two layout changes: a lowered top
 * edge for this object's rect and a matching height for the band image. If one of the two rects is
 * missing, the other is still adjusted.
 */
#include "ui/safe_area_all.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/log.hpp"

void SafeArea_All::RegisterType() {
    engine::ComponentRegistry::Register<SafeArea_All>("SafeArea_All");
}

void SafeArea_All::Awake() {
    safeArea = engine::Screen::safeArea();
    // On a screen 2400 high with a safe area 2280 high, 120 is reserved: the top offset becomes
    // -120 and the band's height 120.
    const float reserved = static_cast<float>(engine::Screen::height()) - safeArea.height;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->set_offsetMin({0, 0});
        rect->set_offsetMax({0, -reserved});
    } else {
        Log::Warn("SafeArea_All: \"" + gameObject().name() + "\" has no rect to keep clear");
    }
    safeAreaHeight = reserved;
    engine::Transform* band = transform().root().Find("Safe_Image");
    auto* bandRect = band ? band->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!bandRect) {
        Log::Warn("SafeArea_All: no rect \"Safe_Image\" under \"" +
                  transform().root().gameObject().name() + "\"");
        return;
    }
    bandRect->set_sizeDelta({0, reserved});
}
