#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/component.hpp"

namespace engine {

// What a control calls when something happens to it: the methods content bound it to, then the
// listeners code added. A copy of a control keeps the content's bindings and starts with no
// listeners.
template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;
    // A bound method, called on the component it is bound to.
    using BoundCall = std::function<void(Component&, Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent& other) : bindings_(other.bindings_) {}
    UIEvent& operator=(const UIEvent& other) {
        bindings_ = other.bindings_;
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    // Removes the listeners code added; the content's bindings stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Binds the event to `call` on `target`, which it holds by handle: a destroyed target is
    // passed over.
    void Bind(Component& target, BoundCall call) {
        bindings_.push_back({Ref<Component>(target), std::move(call)});
    }
    int bindingCount() const { return static_cast<int>(bindings_.size()); }

    // Calls the bindings, then the listeners in the order they were added; changes made while
    // they run apply to the next call.
    void Invoke(Args... args) const {
        auto bindings = bindings_;
        auto listeners = listeners_;
        for (const Binding& binding : bindings)
            if (Component* target = binding.target.get()) binding.call(*target, args...);
        for (const auto& [id, listener] : listeners)
            if (listener) listener(args...);
    }

    // After cloning: a binding to a component of the cloned hierarchy goes to its copy.
    void RemapReferences(const CloneMap& map) {
        for (Binding& binding : bindings_)
            map.Remap(binding.target);
    }

  private:
    struct Binding {
        Ref<Component> target;
        BoundCall call;
    };
    std::vector<Binding> bindings_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
