#pragma once

// What the manager panel's files share to reach the parts of its window, blocks, cards and
// pop-ups by path: each a no-op where the part is missing.

#include <string>
#include <string_view>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/game_object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace director_parts {

inline engine::Transform* At(engine::Transform* base, std::string_view path) {
    if (!base) return nullptr;
    return path.empty() ? base : base->Find(path);
}

template <class T>
T* Get(engine::Transform* base, std::string_view path) {
    engine::Transform* t = At(base, path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

inline void Show(engine::Transform* base, std::string_view path, bool shown) {
    if (engine::Transform* t = At(base, path)) t->gameObject().SetActive(shown);
}

inline void Write(engine::Transform* base, std::string_view path, const std::string& value) {
    if (auto* text = Get<engine::Text>(base, path)) text->set_text(value);
}

// The text of the first child of `path`, where the content keeps a part's count.
inline engine::Text* FirstChildText(engine::Transform* base, std::string_view path) {
    engine::Transform* t = At(base, path);
    return t && t->childCount() > 0 ? t->GetChild(0)->gameObject().GetComponent<engine::Text>()
                                    : nullptr;
}

inline void SetSprite(engine::Transform* base, std::string_view path, const std::string& sprite) {
    if (auto* image = Get<engine::Image>(base, path)) image->sprite = sprite;
}

// The grey look of a locked manager's card and portrait, or the plain look.
inline void Ash(engine::Transform* base, std::string_view path, bool grey, engine::Color ash) {
    if (auto* image = Get<engine::Image>(base, path))
        image->set_color(grey ? ash : engine::Color::White());
}

inline const UITextData& Texts() {
    return DataCenter::Instance().Ltext.uITextData;
}

inline std::string Tr(const std::string& key) {
    return dialog::Localized(key);
}

}  // namespace director_parts
