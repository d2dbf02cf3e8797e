#pragma once

#include "engine/engine.hpp"

// Base of the scene singletons that are only found, never created; `Base` is the component class
// they derive from.
template <class T, class Base = engine::Component>
class SingletonMono : public Base {
  public:
    // The stored instance, else the first active T in the loaded scenes, else nothing.
    static T* Instance() {
        if (T* live = instance.get()) return live;
        T* found = engine::FindObjectOfType<T>();
        if (found) instance = found;
        return found;
    }
    static bool IsInitialized() { return instance.get() != nullptr; }

  private:
    static inline engine::Ref<T> instance;
};
