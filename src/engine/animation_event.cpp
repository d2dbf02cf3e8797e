/*
 * A process-wide list ties a function name and a class name to a callback. Add fills it, and
 * Dispatch offers an event to the object's enabled components through every handler of the event's
 * function name, counting the callbacks that return true.
 */
#include "engine/animation_event.hpp"

#include <vector>

#include "engine/game_object.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

struct Handler {
    std::string functionName;
    std::string className;
    std::function<bool(Component&, const AnimationEvent&)> invoke;
};

std::vector<Handler>& Handlers() {
    // Created on first use, so handlers can be added even during static initialization.
    static std::vector<Handler> handlers;
    return handlers;
}

}  // namespace

void AnimationEventHandlers::Add(std::string functionName, std::string className, Invoke invoke) {
    for (Handler& h : Handlers()) {
        if (h.functionName == functionName && h.className == className) {
            // Adding the same pair again replaces its callback, so an event is not handled twice.
            h.invoke = std::move(invoke);
            return;
        }
    }
    Handlers().push_back({std::move(functionName), std::move(className), std::move(invoke)});
}

int AnimationEventHandlers::Dispatch(GameObject& object, const AnimationEvent& event) {
    // Collected before any callback runs, since a callback may change the object's components; the
    // Ref check below skips those destroyed meanwhile.
    std::vector<Ref<Component>> targets;
    for (const auto& component : object.components())
        if (component->enabled() && !component->IsDestroying())
            targets.emplace_back(component.get());
    int handled = 0;
    for (const Handler& h : Handlers()) {
        if (h.functionName != event.functionName) continue;
        for (const Ref<Component>& target : targets)
            if (target && h.invoke(*target, event)) ++handled;
    }
    if (handled == 0)
        LogWarning("AnimationEvent \"" + event.functionName + "\" on \"" + object.name() +
                   "\" has no receiver");
    return handled;
}

}  // namespace engine
