#pragma once

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "framework/type_name.hpp"

// Base of the scene singletons that are found or created on first use, without initialisation.
template <class T>
class SingletonAutoMono : public engine::Component {
  public:
    // The stored instance; else the first active T in the loaded scenes; else a new scene object
    // carrying a T, renamed after T once the component is added.
    static T& Instance() {
        if (T* live = instance.get()) return *live;
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject& object = engine::GameObject::Create();
            found = &object.template AddComponent<T>();
            object.set_name(TypeName<T>());
        }
        instance = found;
        return *found;
    }
    static bool IsInitialized() { return instance.get() != nullptr; }

  private:
    static inline engine::Ref<T> instance;
};
