/*
 * Makes and fills progress bars through the scene's WorldCanvas, which is looked up again on each
 * call.
 */
#include "venues/service_bar.hpp"

#include "framework/log.hpp"
#include "game/find_venue.hpp"
#include "game/world_canvas.hpp"

namespace service_bar {

engine::GameObject& Create(engine::Vector3 position, engine::Transform& fallbackParent) {
    if (WorldCanvas* canvas = FindVenue(&GameSceneManager::sceneCanvas))
        return canvas->CreateBar(position);
    // Callers get a reference, so even without a canvas some object has to be returned; Fill then
    // skips it for as long as no canvas is found.
    Log::Warn("No scene canvas for the bar of '" + fallbackParent.gameObject().name() + "'");
    engine::GameObject& bar = engine::GameObject::Create("Bar", &fallbackParent);
    bar.transform().set_position(position);
    bar.SetActive(false);
    return bar;
}

void Fill(engine::GameObject* bar, float value) {
    if (!bar) return;
    if (WorldCanvas* canvas = FindVenue(&GameSceneManager::sceneCanvas))
        canvas->SetBarProgress(*bar, value);
}

}  // namespace service_bar
