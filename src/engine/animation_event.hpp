#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/component.hpp"

namespace engine {

class GameObject;

// A call that a clip makes at a time of its own: the handler named `functionName` runs on every
// component of the animated object that has one.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("functionName", functionName);
        v("intParameter", intParameter);
        v("floatParameter", floatParameter);
        v("stringParameter", stringParameter);
    }
};

// The named handlers that clips may call, registered by the component classes that offer them.
class AnimationEventHandlers {
  public:
    template <class T, class Fn>
    static void Register(std::string functionName, Fn handler) {
        Add(std::move(functionName), typeid(T).name(),
            [handler](Component& component, const AnimationEvent& event) {
                auto* target = dynamic_cast<T*>(&component);
                if (target) handler(*target, event);
                return target != nullptr;
            });
    }

    // Runs the event on the object's enabled components; returns how many handled it. An event
    // that nothing handles is logged.
    static int Dispatch(GameObject& object, const AnimationEvent& event);

  private:
    using Invoke = std::function<bool(Component&, const AnimationEvent&)>;
    // A second registration of the same name for the same class replaces the first.
    static void Add(std::string functionName, std::string className, Invoke invoke);
};

}  // namespace engine
