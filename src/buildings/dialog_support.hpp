#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/language_manager.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/text.hpp"

// What the building dialogs do to their texts and parts, each a no-op where the part is missing.
namespace dialog {

// The text of `key` in the player's language; the key itself before the languages are loaded.
inline std::string Localized(const std::string& key) {
    return LanguageManager::instance ? LanguageManager::instance->GetNewLanguage(key) : key;
}

inline void SetText(engine::Text* text, std::string value) {
    if (text) text->set_text(std::move(value));
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    SetText(text.get(), std::move(value));
}

// The text at `path` below `base` (`base` itself for an empty path); null where either is missing.
inline engine::Text* TextAt(engine::Transform* base, std::string_view path) {
    engine::Transform* found = base ? (path.empty() ? base : base->Find(path)) : nullptr;
    return found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
}

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    SetActive(object.get(), active);
}

}  // namespace dialog
