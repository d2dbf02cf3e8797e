#pragma once

#include "engine/game_object.hpp"

class ComUtil {
  public:
    // The object's component of type T, a new one added when it has none.
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return *existing;
        return object.AddComponent<T>();
    }
    template <class T>
    static T& GetOrAddComponent(engine::Transform& transform) {
        return GetOrAddComponent<T>(transform.gameObject());
    }
};
