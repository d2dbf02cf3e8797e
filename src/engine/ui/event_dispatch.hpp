#pragma once

#include "engine/game_object.hpp"

namespace engine::ui {

// The first object, from `from` upwards, with an active component implementing Handler.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return &t->gameObject();
    }
    return nullptr;
}

// Calls `call` on every active Handler component of `target`; returns whether there was one.
template <class Handler, class Call>
bool Send(GameObject* target, Call&& call) {
    if (!target) return false;
    const Ref<GameObject> alive(target);  // a handler may destroy the object at once
    bool sent = false;
    for (std::size_t i = 0; alive && i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (auto* h = dynamic_cast<Handler*>(c); h && c->isActiveAndEnabled()) {
            call(*h);
            sent = true;
        }
    }
    return sent;
}

}  // namespace engine::ui
