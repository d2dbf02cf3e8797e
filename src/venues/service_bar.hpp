#pragma once

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// The progress bars of the venues' services, made on the world-space canvas.
namespace service_bar {

// A new hidden bar at `position` on the scene's canvas; without a canvas (logged) a bare hidden
// object under `fallbackParent`, which shows nothing.
engine::GameObject& Create(engine::Vector3 position, engine::Transform& fallbackParent);
// The bar's fill: 1 − remaining / total, 0..1. A missing bar or canvas is skipped.
void Fill(engine::GameObject* bar, float value);
inline void Fill(const engine::Ref<engine::Transform>& bar, float value) {
    Fill(bar ? &bar->gameObject() : nullptr, value);
}
inline void Fill(const engine::Ref<engine::GameObject>& bar, float value) {
    Fill(bar.get(), value);
}

}  // namespace service_bar
