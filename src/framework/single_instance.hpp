#pragma once

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "framework/type_name.hpp"

// Base of the scene singletons that are found or created on first use and then initialised.
// Each acquisition (once per scene for scene-bound classes) runs Init() again.
template <class T>
class SingleInstance : public engine::Component {
  public:
    // The stored instance; else the first active T in the loaded scenes; else a new scene object
    // "Singleton of" + T's name carrying a T. A newly stored instance is initialised.
    static T& Instance() {
        if (T* live = instance.get()) return *live;
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject& object = engine::GameObject::Create("Singleton of" + TypeName<T>());
            found = &object.template AddComponent<T>();
        }
        instance = found;
        static_cast<SingleInstance&>(*found).Init();
        return *found;
    }
    // The stored instance, else the first active T in the loaded scenes, else null; never creates,
    // stores or initialises one.
    static T* Existing() {
        if (T* live = instance.get()) return live;
        return engine::FindObjectOfType<T>();
    }
    // True while no live instance is stored; never creates one.
    static bool InstanceNull() { return instance.get() == nullptr; }

  protected:
    virtual void Init() {}

  private:
    static inline engine::Ref<T> instance;
};
