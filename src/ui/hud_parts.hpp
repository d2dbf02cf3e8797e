#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

// Small steps on the HUD's elements, each held as a reference that may be empty: an empty one is
// skipped.
namespace hud_parts {

inline engine::GameObject* ObjectOf(engine::GameObject* object) {
    return object;
}
inline engine::GameObject* ObjectOf(engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

// Activates or deactivates the element's object.
template <class T>
void SetShown(const engine::Ref<T>& element, bool shown) {
    if (engine::GameObject* object = ObjectOf(element.get())) object->SetActive(shown);
}

// The bar a balance text sits in: the text's parent.
template <class T>
engine::GameObject* BarOf(const engine::Ref<T>& text) {
    engine::GameObject* object = ObjectOf(text.get());
    engine::Transform* bar = object ? object->transform().parent() : nullptr;
    return bar ? &bar->gameObject() : nullptr;
}

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace hud_parts
